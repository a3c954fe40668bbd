// Random bank contents must never crash the person, weapon and robot loaders
// nor make them read outside a bank (the sanitizers watch).
#include <gtest/gtest.h>

#include <random>

#include "TestImageUnits.h"
#include "model/AppState.h"
#include "rom/Robots.h"

using namespace zarq;
using namespace zarq::test;

namespace {

// The header words and code operands the loaders start from.
struct Start {
  int bank;
  int address;
};
constexpr Start kStarts[] = {{2, 0x8002}, {2, 0x8004}, {2, 0x8006}, {2, 0x8008},  {2, 0x800C}, {2, 0x82A1},
                             {3, 0x8004}, {3, 0x8006}, {3, 0x8008}, {3, 0x800A},  {3, 0x894E}, {3, 0x86B1},
                             {3, 0x86B2}, {3, 0x86BC}, {4, 0x8006}, {12, 0x8012}, {5, 0x8002}, {5, 0x897C}};

void CheckShapes(const AppState& state) {
  EXPECT_LE(state.Persons.size(), 8192);
  EXPECT_LE(state.Weapons.size(), 8192);
  EXPECT_LE(state.Robots.size(), 8192);
  for (const PersonRecord& p : state.Persons) {
    EXPECT_EQ(p.Stats.SpiritSet.size(), 3u);
    const PersonDialogue& d = p.Dialogue;
    for (const ByteSet* r : {&d.DefenceSuccess, &d.Undamaged, &d.LightDamage, &d.ModerateDamage, &d.HeavyDamage,
                             &d.ShotDown, &d.AttackBlocked, &d.CannotCounter})
      ASSERT_EQ(r->size(), 2u);
    for (const ByteSet* r : {&d.FirstAttack, &d.CanCounter, &d.SecondAttack, &d.TransformDialogue})
      ASSERT_EQ(r->size() % 4, 0u);
    for (const ByteSet* pic : {&p.Portrait.BackPicture, &p.Portrait.FrontPicture, &p.Portrait.EffectPicture})
      ASSERT_TRUE(pic->empty() || pic->size() == 54 + 32 * 32 * 3);
  }
  for (const RobotRecord& r : state.Robots) {
    ASSERT_EQ(r.PuzzleCode.size(), 400u);
    ASSERT_EQ(r.FragmentCode.size() % 4, 0u);
    ASSERT_LE(r.Picture.Kind, 3);
  }
}

}  // namespace

TEST(UnitLoaders, RandomBanksNeverCrash) {
  std::mt19937 rng(0x5EED7);
  std::uniform_int_distribution<int> byte(0, 255), address(0x8000, 0xBFFF);
  for (int round = 0; round < 24; ++round) {
    TestImage img;
    for (int bank : {2, 3, 4, 5, 12}) {
      ByteSet bytes(0x4000);
      for (auto& b : bytes) b = static_cast<std::uint8_t>(byte(rng));
      img.Put(bank, 0x8000, bytes);
    }
    for (std::size_t i = TestImage::kChrOffset; i < TestImage::kImageSize; i += 7)
      img.Bytes()[i] = static_cast<std::uint8_t>(byte(rng));
    // Half the rounds follow real table addresses into the random bytes.
    if (round % 2 == 0)
      for (const Start& s : kStarts) img.PutWord(s.bank, s.address, address(rng));
    if (round % 4 < 2) img.Put(4, 0x8006, {0xFF, 0xFF});
    if (round % 3 == 0) img.Put(3, 0x86AC, {0xA6, 0xE6});
    const auto state = LoadUnits(img);
    CheckShapes(*state);
  }
}

TEST(UnitLoaders, TablesReachingTheBankEndStopThere) {
  // Every table starts at $BFF0 and every pointer in it names $BFFC, four
  // bytes before the bank end.
  ByteSet tail;
  for (int i = 0; i < 8; ++i) tail.insert(tail.end(), {0xFC, 0xBF});
  TestImage img;
  for (int bank : {2, 3, 4, 5, 12}) img.Put(bank, 0xBFF0, tail);
  for (const Start& s : kStarts) img.PutWord(s.bank, s.address, 0xBFF0);
  img.Put(3, 0x86AC, {0xA6, 0xE6});
  const auto state = LoadUnits(img);
  CheckShapes(*state);
  // The pointer words run up to $BFFA, the last one to the first entry.
  ASSERT_EQ(state->Weapons.size(), 5);
  const WeaponStats& w = state->Weapons[5].Stats;
  EXPECT_EQ((ByteSet{w.Range, w.Hit, w.TerrainEffect, w.Air, w.Land, w.Sea}), (ByteSet{13, 0xBF, 0xFC, 0xBF, 0, 0}));
  ASSERT_EQ(state->Persons.size(), 5);
  EXPECT_EQ(state->Persons[5].Name, state->FontTable.CodeToText({0xFC}) + state->FontTable.CodeToText({0xBF}) +
                                        state->FontTable.CodeToText({0xFC}) + state->FontTable.CodeToText({0xBF}));
  EXPECT_EQ(state->Persons[5].Dialogue.DefenceSuccess, (ByteSet{0xFC, 0xBF}));
  EXPECT_EQ(state->Persons[5].Dialogue.ShotDown, (ByteSet{0, 0}));
  EXPECT_EQ(state->Persons[5].Dialogue.FirstAttack, ByteSet{});
  ASSERT_EQ(state->Robots.size(), 5);
  EXPECT_EQ(ReadPuzzleCodeBytes(*state, 5).value(), (ByteSet{0xFC, 0xBF, 0xFC, 0xBF}));
  EXPECT_EQ(ReadFragmentCodeBytes(*state, 5).value(), (ByteSet{0xFC, 0xBF, 0xFC, 0xBF}));
  EXPECT_EQ(state->Robots[5].Stats.Mobility, 0xBF);
  EXPECT_EQ(state->Robots[5].Stats.Hp, 0);
}
