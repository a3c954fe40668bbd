#include "packing/SaveAll.h"

#include <gtest/gtest.h>

#include "ScriptedPlatform.h"
#include "TestImagePacking.h"
#include "core/AppState.h"
#include "packing/PuzzleTitleShopPacker.h"

using namespace zarq;

TEST(SaveAll, GrowthComesBackFromItsTextsBeforeThePackersRun) {
  test::ScriptedScope s;
  auto state = test::LoadImageState(test::MakeFullImage(test::FullImageSpec::Standard(4, 8, 4)));
  ASSERT_GE(state->Growth.size(), 2);
  state->GrowthTexts = Array1<GbkText>(state->Growth.size());
  for (int i = 1; i <= state->GrowthTexts.size(); ++i) state->GrowthTexts[i] = "0000";
  state->GrowthTexts[1] = "0F1A";
  state->GrowthTexts[2] = "A";  // an odd last digit is dropped
  SaveAll(*state);
  EXPECT_EQ(state->Growth[1], (ByteSet{0x0F, 0x1A}));
  EXPECT_TRUE(state->Growth[2].empty());
  EXPECT_EQ(state->Growth[3], (ByteSet{0x00, 0x00}));
  EXPECT_TRUE(s.ui.messages.empty());
}

TEST(SaveAll, PacksTheBanksAsThePackersDo) {
  test::ScriptedScope s;
  const test::TestImage image = test::MakeFullImage(test::FullImageSpec::Standard(4, 8, 4));
  auto state = test::LoadImageState(image);
  auto expected = test::LoadImageState(image);
  state->Robots[3].PuzzleCode.assign(400, 0xFF);
  expected->Robots[3].PuzzleCode.assign(400, 0xFF);
  SaveAll(*state);
  SavePuzzleTitlesShops(*expected);
  EXPECT_EQ(state->RomBanks, expected->RomBanks);
  // The edit reached the banks: opening them again reads it back.
  EXPECT_EQ(test::Reload(image, *state)->Robots[3].PuzzleCode, ByteSet(400, 0xFF));
}

TEST(SaveAll, WithoutGrowthTextsTheGrowthTablesStayAsTheyAre) {
  test::ScriptedScope s;
  auto state = test::LoadImageState(test::MakeFullImage(test::FullImageSpec::Standard(4, 8, 4)));
  const Array1<ByteSet> growth = state->Growth;
  state->GrowthTexts.clear();
  SaveAll(*state);
  EXPECT_EQ(state->Growth, growth);
}
