/*
 * Loads small made-up images and checks the weapon table read from them: its length, the split of
 * an entry's first byte into range and skill, and the names. The low four bits of that byte hold
 * the range minus one, the high four the skill code. EntrySkillCode leads back to the high bits,
 * and must do so even for codes that stand for no listed skill.
 */
#include <gtest/gtest.h>

#include "TestImageUnits.h"
#include "core/GbkCodec.h"
#include "model/AppState.h"
#include "rom/Weapons.h"

using namespace zarq;
using namespace zarq::test;

namespace {

// Weapon table at $9000 whose pointer words run up to `firstEntry`, each word
// pointing at one shared entry there.
TestImage CountImage(int firstEntry, int words) {
  TestImage img;
  img.PutWord(2, 0x8008, 0x9000);
  // Word i lies at $9000 + 2 * i, so weapon 1 has its pointer at $9002 and the word at $9000
  // itself is not set.
  for (int i = 1; i <= words; ++i) img.PutWord(2, 0x9000 + 2 * i, firstEntry);
  img.Put(2, firstEntry, {0x01, 2, 3, 4, 5, 6});
  return img;
}

}  // namespace

TEST(Weapons, CountIsTheWordsBeforeTheFirstEntry) {
  // The words from $9002 to $90FE fit before the entry at $9100: (0x9100 - 0x9000) / 2 - 1 = 127.
  EXPECT_EQ(LoadUnits(CountImage(0x9100, 127))->Weapons.size(), 127);
  // The first entry below T + 4: 257 words are read, however many are valid.
  EXPECT_EQ(LoadUnits(CountImage(0x8000, 300))->Weapons.size(), 257);
  TestImage gap = CountImage(0x9100, 127);
  // Word 40 is the first bad one, so weapons 1 to 39 remain and the valid words behind it are not
  // reached.
  gap.PutWord(2, 0x9000 + 2 * 40, 0x1234);  // not a bank address: the table ends
  EXPECT_EQ(LoadUnits(gap)->Weapons.size(), 39);
  TestImage none;
  EXPECT_EQ(LoadUnits(none)->Weapons.size(), 0);
}

TEST(Weapons, AttributeEntriesDecode) {
  struct Case {
    std::uint8_t head;
    int range;
    int skill;
    const char* text;
  };
  // 0x25 splits into 5 and 0x20: range 5 + 1 = 6 and skill 2. 0x3F and 0x9A carry unlisted codes,
  // which read as skill 0 with the text "无".
  for (const Case& c : {Case{0x25, 6, 2, "吸收HP"}, Case{0xF0, 1, 4, "修理装置"}, Case{0x3F, 16, 0, "无"},
                        Case{0x10, 1, 1, "阻止反击"}, Case{0xE7, 8, 3, "地图跑"}, Case{0x9A, 11, 0, "无"}}) {
    TestUnits u;
    u.weapons = {TestWeapon{{c.head, 90, 7, 1, 2, 3}}};
    TestImage img;
    PutUnits(img, u);
    const auto state = LoadUnits(img);
    ASSERT_EQ(state->Weapons.size(), 1);
    const WeaponStats& s = state->Weapons[1].Stats;
    EXPECT_EQ(s.Range, c.range) << int(c.head);
    EXPECT_EQ(s.Skill, c.skill) << int(c.head);
    EXPECT_EQ(s.SkillText, Gbk(c.text)) << int(c.head);
    // The raw high bits are kept beside the skill number, so 0x9A still has 0x90 here although its
    // skill is 0.
    EXPECT_EQ(s.SkillCode, c.head & 0xF0);
    // Range and skill are copied to both sides and the skill text is left empty on both, so this
    // compares the remaining entry bytes.
    EXPECT_EQ((WeaponStats{s.Range, s.Skill, {}, s.Hit, s.TerrainEffect, s.Air, s.Land, s.Sea}),
              (WeaponStats{s.Range, s.Skill, {}, 90, 7, 1, 2, 3}));
  }
}

TEST(Weapons, EveryHeadByteIsWrittenBackAsRead) {
  TestUnits u;
  for (int b = 0; b < 256; ++b) u.weapons.push_back(TestWeapon{{static_cast<std::uint8_t>(b), 0, 0, 0, 0, 0}});
  TestImage img;
  PutUnits(img, u);
  const auto state = LoadUnits(img);
  ASSERT_EQ(state->Weapons.size(), 256);
  for (int b = 0; b < 256; ++b) {
    const WeaponStats& s = state->Weapons[b + 1].Stats;
    // For 0x3F the range is 16, so (16 - 1) & 0x0F gives 0x0F, and the kept code 0x30 completes
    // the byte.
    EXPECT_EQ(((s.Range - 1) & 0x0F) | EntrySkillCode(s), b);
  }
}

TEST(Weapons, AChangedSkillWritesItsListedCode) {
  WeaponStats s;
  s.SkillCode = 0x30;  // unlisted, read as skill 0
  s.Skill = 0;
  // The stored code is kept as long as it still reads as the chosen skill. 0x30 reads as skill 0,
  // so it stays until the skill becomes 3, whose listed code is 0xE0.
  EXPECT_EQ(EntrySkillCode(s), 0x30);
  s.Skill = 3;
  EXPECT_EQ(EntrySkillCode(s), 0xE0);
  s.SkillCode = 0x10;
  s.Skill = 0;
  EXPECT_EQ(EntrySkillCode(s), 0x00);
  // Numbers outside the listed skills give code 0 and an empty text.
  EXPECT_EQ(WeaponSkillCode(7), 0);
  EXPECT_EQ(WeaponSkillText(5), "");
}

TEST(Weapons, NamesAreReadForEachWeapon) {
  TestUnits u;
  u.weapons = {TestWeapon{}, TestWeapon{}, TestWeapon{}};
  u.weapons[0].name = {0xC8, 0x01, 0x80, 0xFF};
  u.weapons[1].name = {};  // pointer 0
  // A name of only the end mark is empty, like a name without a pointer, and both weapons still
  // count.
  u.weapons[2].name = {0xFF};
  TestImage img;
  PutUnits(img, u);
  const auto state = LoadUnits(img);
  ASSERT_EQ(state->Weapons.size(), 3);
  EXPECT_EQ(state->Weapons[1].Name, state->FontTable.CodeToText({0xC8, 0x01}) + state->FontTable.CodeToText({0x80}));
  EXPECT_EQ(state->Weapons[2].Name, "");
  EXPECT_EQ(state->Weapons[3].Name, "");
}

TEST(Weapons, NameTableAtAddressZeroGivesEmptyNames) {
  TestUnits u;
  u.weapons = {TestWeapon{{0x01, 0, 0, 0, 0, 0}, {0x80, 0xFF}}};
  TestImage img;
  PutUnits(img, u);
  // $7000 lies below the bank window at $8000, so no name can be read, but the entries come from
  // another table and still load.
  img.PutWord(3, 0x800A, 0x7000);
  const auto state = LoadUnits(img);
  ASSERT_EQ(state->Weapons.size(), 1);
  EXPECT_EQ(state->Weapons[1].Name, "");
  EXPECT_EQ(state->Weapons[1].Stats.Range, 2);
}

TEST(Weapons, LoadingAgainReplacesTheTable) {
  TestUnits u;
  u.weapons = {TestWeapon{}, TestWeapon{}};
  TestImage img;
  PutUnits(img, u);
  auto state = LoadUnits(img);
  // LoadUnits has already filled the table; a loader that appended would leave four weapons.
  LoadWeapons(*state);
  EXPECT_EQ(state->Weapons.size(), 2);
}
