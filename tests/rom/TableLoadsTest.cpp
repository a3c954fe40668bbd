#include <gtest/gtest.h>

#include <random>

#include "TestCodes.h"
#include "TestImageTables.h"
#include "rom/EventBlock.h"
#include "rom/Items.h"
#include "rom/StageUnits.h"
#include "rom/SystemTexts.h"
#include "rom/TableLoads.h"

using namespace zarq;
using namespace zarq::test;

namespace {

struct FakeUnits {
  Array1<ByteSet> Enemy, Npc, Own;
};
struct FakeStage {
  FakeUnits Units;
  StageSlots StartSlots = EmptyStageSlots();
};
struct FakeRecord {
  GbkText Name;
  std::uint8_t IconStage = 0;
};

// Persons and robots live as long as this object and are not reset by Load, unlike the stages. An
// IconStage from an earlier load is therefore still there when the next one begins.
struct Loaded {
  std::unique_ptr<AppState> state = InitGlobals();
  Array1<FakeStage> stages;
  Array1<FakeRecord> persons{{"P1"}, {"P2"}, {"P3"}};
  Array1<FakeRecord> robots{{"R1"}, {"R2"}, {"R3"}, {"R4"}};
};

// Steps 6 to 13 of opening an image, on stages and records standing in for the earlier steps.
void Load(Loaded& l, const TestImage& image, int stages) {
  l.state->RomBanks = BanksOf(image);
  l.state->Stages = Array1<StageRecord>(stages);
  l.stages = Array1<FakeStage>(stages);
  LoadItemTextAndEventTables(*l.state, FakeCodeToText());
  BuildStageUnitListsOn(l.stages, l.persons, l.robots, l.state->StartingUnits, l.state->RomBanks[14],
                        l.state->EventScripts);
}

// Brings a script to the fixed length in which the state keeps it: its lines move from index 0 to
// index 1 onwards and the rest stay empty. The script must not be longer than that list.
EventLines Padded(const EventScript& script) {
  EventLines lines = EmptyEventLines();
  for (std::size_t i = 0; i < script.size(); ++i) lines[static_cast<int>(i) + 1] = script[i];
  return lines;
}

}  // namespace

TEST(TableLoads, EveryTableHoldsWhatTheImageHolds) {
  const TableImage t = TableImage::Sample(8, 5);
  TestImage image;
  PutTables(image, t);
  Loaded l;
  Load(l, image, 8);
  const AppState& s = *l.state;

  ASSERT_EQ(s.Items.size(), kItemCount);
  for (int k = 1; k <= kItemCount; ++k) EXPECT_EQ(s.Items[k].Price, t.ItemPrices[k - 1]);
  // C9 02 is one two-byte code, which the fake decoder shows in braces.
  EXPECT_EQ(s.Items[3].Name, "CD{C902}");
  ASSERT_EQ(s.Growth.size(), static_cast<int>(t.GrowthRows.size()));
  for (int r = 1; r <= s.Growth.size(); ++r) EXPECT_EQ(s.Growth[r], t.GrowthRows[r - 1]);
  ASSERT_EQ(s.RangeCorrection.size(), 5);
  for (int r = 1; r <= 5; ++r) EXPECT_EQ(s.RangeCorrection[r], t.RangeRows[r - 1]);
  EXPECT_EQ(s.Experience.vector(), t.ExperienceValues);
  EXPECT_EQ(s.SystemTexts.size(), static_cast<int>(t.SystemTexts.size()));
  EXPECT_EQ(s.SpiritCosts, t.SpiritCosts);
  EXPECT_EQ(s.VictoryTexts.size(), kVictoryTexts);
  for (int c = 1; c <= kEventCategories; ++c) {
    ASSERT_EQ(s.EventScripts.Category(c).size(), static_cast<int>(t.Events[c - 1].size())) << c;
    for (int i = 1; i <= s.EventScripts.Category(c).size(); ++i)
      EXPECT_EQ(s.EventScripts.Category(c)[i], Padded(t.Events[c - 1][i - 1]));
  }
  EXPECT_EQ(s.EventScripts.PersuasionRecords.size(), 5);
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(s.StartingUnits[k], t.StartingUnits[k - 1]);

  // Each stage's interface events put person 2 with robot 3 into slot 6 + s % 10.
  EXPECT_EQ(l.stages[1].StartSlots[8], (StageUnitSlot{2, "P2", 3, "R3"}));
  EXPECT_EQ(l.stages[1].StartSlots[1], (StageUnitSlot{1, "P1", 1, "R1"}));
  // Stage s changes robots to 1 + s % 3 and brings robot 2 as reinforcement.
  EXPECT_EQ(l.robots[1].IconStage, 3);
  EXPECT_EQ(l.robots[2].IconStage, 1);
  // 1 + 2 % 3 is 3, so stage 2 is the first to change to robot 3. Stages 5 and 8 do so again, but
  // the lowest stage number stands. Robot 1 gets stage 3 in the same way, ahead of stage 6.
  EXPECT_EQ(l.robots[3].IconStage, 2);
  EXPECT_EQ(l.robots[4].IconStage, 1);
}

// The second image is smaller in stages, growth rows, levels and system texts, so rows left over
// from the first would show. The measure is a state that has seen only the second image.
TEST(TableLoads, ASecondImageReplacesEveryTable) {
  TestImage first;
  PutTables(first, TableImage::Sample(8, 5));
  TableImage t = TableImage::Sample(3, 2);
  t.Levels = 51;
  t.GrowthRows.assign(2, ByteSet(26, 1));
  t.ExperienceValues.assign(51, 3);
  t.SystemTexts.resize(36);
  TestImage second;
  PutTables(second, t);

  Loaded twice;
  Load(twice, first, 8);
  Load(twice, second, 3);
  Loaded once;
  Load(once, second, 3);
  const AppState& a = *twice.state;
  const AppState& b = *once.state;
  EXPECT_EQ(a.Items, b.Items);
  EXPECT_EQ(a.Growth, b.Growth);
  EXPECT_EQ(a.RangeCorrection, b.RangeCorrection);
  EXPECT_EQ(a.Experience, b.Experience);
  EXPECT_EQ(a.SystemTexts, b.SystemTexts);
  EXPECT_EQ(a.SpiritCosts, b.SpiritCosts);
  EXPECT_EQ(a.VictoryTexts, b.VictoryTexts);
  EXPECT_EQ(a.EventScripts, b.EventScripts);
  EXPECT_EQ(a.StartingUnits, b.StartingUnits);
  EXPECT_EQ(a.Growth.size(), 2);
  EXPECT_EQ(a.Experience.size(), 51);
  EXPECT_EQ(a.EventScripts.InterfaceEvents.size(), 3);
  for (int s = 1; s <= 3; ++s) EXPECT_EQ(twice.stages[s].StartSlots, once.stages[s].StartSlots);
  // The robots of the first object still carry icon stages from the eight-stage image, so equality
  // here means that they are set anew and not merely lowered.
  for (int r = 1; r <= 4; ++r) EXPECT_EQ(twice.robots[r].IconStage, once.robots[r].IconStage);
}

// The generator's sequence is fixed by its seed, so a failing image comes back on each run. Only
// the bytes between the header and the tile graphics are random.
TEST(TableLoads, RandomImagesLoadWithoutHarm) {
  // Random banks, once as they come and once with every table word aimed into the bank.
  for (unsigned seed = 1; seed <= 12; ++seed) {
    std::mt19937 random(seed);
    TestImage image;
    for (std::size_t i = TestImage::kHeaderSize; i < TestImage::kChrOffset; ++i)
      image.Bytes()[i] = static_cast<std::uint8_t>(random());
    if (seed % 2 == 0) {
      const auto aim = [&](int bank, int word) {
        // The remainder lies in 0 to 0x3FFF, so the pointer lands in $8000 to $BFFF and the
        // loaders follow it into random data instead of turning it down.
        image.PutWord(bank, word, 0x8000 + static_cast<int>(random() % 0x4000));
      };
      for (int word : {0x802E, 0x806A, 0x809D, 0x80D5, 0x8110, 0x8143, 0x8170}) aim(13, word);
      for (int word : {0x8002, 0x800C, 0x8016}) aim(3, word);
      for (int word : {0x800A, 0x83DD, 0x8A76}) aim(2, word);
      aim(5, 0x969A);
    }
    Loaded l;
    // The stage count varies with the seed: 3, 6 and so on up to 30, then 33 % 33 = 0 for seed 11,
    // which covers an image without stages.
    Load(l, image, static_cast<int>(seed * 3 % 33));
    EXPECT_EQ(l.state->Items.size(), kItemCount);
    EXPECT_EQ(l.state->VictoryTexts.size(), kVictoryTexts);
    for (int c = 1; c <= kEventCategories; ++c)
      for (const EventLines& list : l.state->EventScripts.Category(c)) {
        // Whatever the data, a list has its full length, its last line is empty, and an index jump
        // stays below the line cap, so code walking a list finds an end.
        ASSERT_EQ(list.size(), kEventListLines);
        EXPECT_TRUE(list[kEventListLines].empty());
        for (const ByteSet& line : list) {
          if (IsIndexJumpLine(line)) {
            EXPECT_LT(JumpOperand(line), kEventBlockLineCap);
          }
        }
      }
  }
}
