/*
 * Runs SaveAll on scripted database images and compares the ROM banks it leaves with those the
 * single packers give when called by hand. A state goes from image to tables, gets edits and is
 * packed back into its RomBanks; one test then opens those banks again. SaveAll first turns
 * GrowthTexts back into Growth, so the texts have to be in place before the call. A packer that
 * runs out of room shows a message, which the tests read from the ScriptedScope declared at their
 * start.
 */
#include <gtest/gtest.h>

#include "ScriptedPlatform.h"
#include "TestDatabaseState.h"
#include "core/HexText.h"
#include "model/AppState.h"
#include "packing/AttributeTablePacker.h"
#include "packing/DialoguePackers.h"
#include "packing/NameTextPacker.h"
#include "packing/PuzzleTitleShopPacker.h"
#include "packing/SaveAll.h"
#include "text/DialogueReader.h"

using namespace zarq;

namespace {

// A state as 数据库 holds it while open: the dialogue decoded and GrowthTexts built.
std::unique_ptr<AppState> OpenedState(const test::TestImage& image) {
  auto state = test::LoadImageState(image);
  LoadTexts16(*state);
  // SaveAll refills Growth from these texts, so text i has to stand for row i; texts left from
  // before would shift that pairing.
  state->GrowthTexts.clear();
  for (const ByteSet& row : state->Growth) state->GrowthTexts.append(BytesToHexTextFast(row));
  return state;
}

bool StartsWith(const std::string& text, const std::string& head) { return text.compare(0, head.size(), head) == 0; }

}  // namespace

TEST(SaveAll, GrowthComesBackFromItsTextsBeforeThePackersRun) {
  test::ScriptedScope s;
  auto state = OpenedState(test::MakeDatabaseImage());
  ASSERT_GE(state->Growth.size(), 3);
  state->GrowthTexts[1] = "0F1A";
  state->GrowthTexts[2] = "A";  // an odd last digit is dropped
  EXPECT_TRUE(SaveAll(*state));
  EXPECT_EQ(state->Growth[1], (ByteSet{0x0F, 0x1A}));
  EXPECT_TRUE(state->Growth[2].empty());
  EXPECT_TRUE(s.ui.messages.empty());
}

TEST(SaveAll, RunsEveryPackerOfTheDatabaseInItsOrder) {
  test::ScriptedScope s;
  const test::TestImage image = test::MakeDatabaseImage();
  auto state = OpenedState(image);
  auto expected = OpenedState(image);
  // Both states get the same edits, so a difference in the banks can come just from SaveAll
  // calling other packers, or in another order, than the six calls below.
  for (AppState* st : {state.get(), expected.get()}) {
    st->Robots[3].PuzzleCode.assign(400, 0xFF);
    st->Weapons[2].Stats.Hit = 99;
    st->Items[4].Price = 321;
    st->SpiritCosts[0] = 77;
  }
  EXPECT_TRUE(SaveAll(*state));
  EXPECT_EQ(SaveAttributeTables(*expected), 1);
  EXPECT_EQ(SaveNameAndTextTables(*expected), 1);
  EXPECT_EQ(SavePuzzleTitlesShops(*expected), 1);
  EXPECT_EQ(SaveDialogues00To03(*expected), 1);
  EXPECT_EQ(SaveDialogues04To07(*expected), 1);
  EXPECT_EQ(SaveStory0BAndSystem0F(*expected), 1);
  EXPECT_TRUE(s.ui.messages.empty());
  EXPECT_EQ(state->RomBanks, expected->RomBanks);
  // The edits reached the banks: opening them again reads them back.
  const auto reopened = test::Reload(image, *state);
  EXPECT_EQ(reopened->Robots[3].PuzzleCode, ByteSet(400, 0xFF));
  EXPECT_EQ(reopened->Weapons[2].Stats.Hit, 99);
  EXPECT_EQ(reopened->Items[4].Price, 321);
  EXPECT_EQ(reopened->SpiritCosts[0], 77);
}

TEST(SaveAll, EveryPackerThatOverflowsShowsItsMessageAndTheOthersStillRun) {
  test::ScriptedScope s;
  const test::TestImage image = test::MakeDatabaseImage();
  auto state = OpenedState(image);
  const std::string huge(40000, 'A');
  // 40000 hex digits make 20000 bytes, more than the 16384 of a bank from $8000 to $BFFF.
  state->GrowthTexts[1] = huge;                          // bank 2
  state->Robots[1].Name = huge;                          // bank 3
  state->Items[1].Description = huge;                    // bank 5, after banks 4, 12 and 15
  state->DialogueStore.BattleDialogues[1].append(huge);  // bank 6
  state->DialogueStore.BattleDialogues[3].append(huge);  // bank 7
  state->DialogueStore.SystemDialogues.append(huge);     // bank 11
  const Array1<RomBank> before = state->RomBanks;
  EXPECT_FALSE(SaveAll(*state));

  const char* heads[] = {"保存成长属性",   "保存机体名称",   "保存道具说明文字",
                         "保存战斗对话00", "保存战斗对话04", "保存系统对话0F"};
  // The loop indexes messages by the same i, so a wrong count has to stop the test here. The heads
  // stand in the order the packers run, which makes a swapped call fail.
  ASSERT_EQ(s.ui.messages.size(), std::size(heads));
  for (std::size_t i = 0; i < std::size(heads); ++i) {
    EXPECT_TRUE(StartsWith(s.ui.messages[i].text, heads[i])) << s.ui.messages[i].text;
    EXPECT_EQ(s.ui.messages[i].title, "错误");
  }
  // The growth bytes were rebuilt even though their packer refused them.
  EXPECT_EQ(state->Growth[1].size(), 20000u);
  // Each refused bank keeps its bytes; bank 5's packer had already stored banks 4, 12 and 15.
  for (int bank : {2, 3, 5, 6, 7, 11}) EXPECT_EQ(state->RomBanks[bank], before[bank]) << bank;
  EXPECT_EQ(state->RomBanks[14], before[14]);  // written with bank 2 only
}

TEST(SaveAll, APackerRefusedInItsLastBankLeavesTheEarlierBanksPacked) {
  test::ScriptedScope s;
  const test::TestImage image = test::MakeDatabaseImage();
  auto state = OpenedState(image);
  auto expected = OpenedState(image);
  // The puzzle edit goes into both states, the oversized description into one: expected packs to
  // its end and gives the reference for banks 4, 12 and 15.
  for (AppState* st : {state.get(), expected.get()}) st->Robots[5].PuzzleCode.assign(400, 0xFF);
  state->Items[1].Description = std::string(40000, 'A');
  EXPECT_FALSE(SaveAll(*state));
  EXPECT_EQ(SavePuzzleTitlesShops(*expected), 1);
  ASSERT_EQ(s.ui.messages.size(), 1u);
  for (int bank : {4, 12, 15}) EXPECT_EQ(state->RomBanks[bank], expected->RomBanks[bank]) << bank;
  // Bank 12 has to differ from the freshly loaded image, so the match above cannot come from a
  // pack that wrote nothing.
  EXPECT_NE(state->RomBanks[12], test::LoadImageState(image)->RomBanks[12]);
}

TEST(SaveAll, WithoutGrowthTextsTheGrowthTablesStayAsTheyAre) {
  test::ScriptedScope s;
  auto state = test::LoadImageState(test::MakeDatabaseImage());
  const Array1<ByteSet> growth = state->Growth;
  // With no texts at all SaveAll has to keep Growth; taking the empty list for the new table would
  // erase the rows.
  state->GrowthTexts.clear();
  EXPECT_TRUE(SaveAll(*state));
  EXPECT_EQ(state->Growth, growth);
}
