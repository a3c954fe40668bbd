// Unit configurations, tile attributes and map events edited as the main
// window edits them, packed as 保存 packs them, and read back from the
// image the packers wrote.
#include <gtest/gtest.h>

#include "ScriptedPlatform.h"
#include "TestImagePacking.h"
#include "mapedit/MapEvents.h"
#include "mapedit/TileAttributes.h"
#include "mapedit/UnitConfigs.h"
#include "model/AppState.h"
#include "packing/PuzzleTitleShopPacker.h"
#include "packing/StageMapPacker.h"
#include "rom/Stages.h"

using namespace zarq;

namespace {

struct SavedEdits : ::testing::Test {
  test::ScriptedScope ui;
  test::TestImage image = test::MakeFullImage(test::FullImageSpec::Standard(4, 8, 6));
  std::unique_ptr<AppState> state = test::LoadImageState(image);

  // 保存's two packers, then the saved image opened again.
  std::unique_ptr<AppState> SaveAndReopen() {
    EXPECT_EQ(SaveStageMaps(*state), 1);
    EXPECT_EQ(SavePuzzleTitlesShops(*state), 1);
    EXPECT_TRUE(ui.ui.messages.empty());
    return test::Reload(image, *state);
  }
};

}  // namespace

TEST_F(SavedEdits, UnitConfigurationsSurvive) {
  ASSERT_EQ(state->Stages.size(), 4);
  StageRecord& one = state->Stages[1];
  StageRecord& two = state->Stages[2];
  // A new enemy and a new own unit from the defaults.
  state->MapUnitSelection.clear();
  state->MapUnitCell = {5, 3};
  ASSERT_TRUE(ApplyUnitConfiguration(*state, one, {kEnemySide, 0, 0, 0, 0, 0}));
  ASSERT_TRUE(ApplyUnitConfiguration(*state, one, {kOwnSide, 0, 0, 0, 0, 4}));
  // An enemy cut in stage 1 and pasted in stage 2.
  state->MapUnitSelection = {0, 1};
  ASSERT_TRUE(CutUnitConfiguration(*state, one));
  state->MapUnitCell = {2, 2};
  ASSERT_TRUE(PasteUnitConfiguration(*state, two));
  // An enemy of stage 2 turned into an NPC, and an own unit deleted.
  state->MapUnitSelection = {0, 2};
  UnitConfigChoice npc = PresetUnitConfigChoice(*state, two);
  npc.side = kNpcSide;
  ASSERT_TRUE(ApplyUnitConfiguration(*state, two, npc));
  state->MapUnitSelection = {1, 1};
  ASSERT_TRUE(DeleteUnitConfiguration(*state, two));

  const auto again = SaveAndReopen();
  for (int s = 1; s <= 4; ++s) EXPECT_EQ(again->Stages[s].Units, state->Stages[s].Units) << s;
  EXPECT_EQ(again->Stages[1].Units.Enemy.vector().back(), (UnitConfig{5, 3, 1, 1, 0, 0}));
  EXPECT_EQ(again->Stages[1].Units.Own.vector().back(), (UnitConfig{5, 3, 4, 0}));
  // Every own record keeps its 4 bytes and every other one its 6.
  for (const StageRecord& st : again->Stages) {
    for (const UnitConfig& u : st.Units.Enemy) EXPECT_EQ(u.size(), 6u);
    for (const UnitConfig& u : st.Units.Npc) EXPECT_EQ(u.size(), 6u);
    for (const UnitConfig& u : st.Units.Own) EXPECT_EQ(u.size(), 4u);
  }
}

TEST_F(SavedEdits, TileAttributesReachBankOne) {
  ASSERT_TRUE(BeginTileAttributeEdit(*state, 1));
  SetTileColourTable(*state, 4, 3);
  SetTileSetColour(*state, 1, "0F");
  ApplyTileAttributes(*state, 1, 4, {"20", true, 3, 0, 16});
  const ByteSet edited = state->TileSetPictures[2].Block;
  ASSERT_EQ(edited[4 - 1], 0xFF);
  ASSERT_EQ(edited[16 + 4 - 1], 0x94);
  ASSERT_EQ(edited[80], 0x0F);

  const auto again = SaveAndReopen();
  ASSERT_EQ(again->TileSetPictures.size(), 4);
  EXPECT_EQ(again->TileSetPictures, state->TileSetPictures);
  EXPECT_EQ(again->TileSetPictures[2].Block, edited);
  // The stages of 位图B still find their tile set.
  for (int s = 1; s <= 4; ++s) EXPECT_EQ(again->Stages[s].TileSet, state->Stages[s].TileSet) << s;
}

TEST_F(SavedEdits, ShopsAndMapEventsSurviveWithTheMarker) {
  StageRecord& one = state->Stages[1];
  StageRecord& two = state->Stages[2];
  one.MapEvents = {NoMapEventRecord()};
  AddMapEvent(one, ShopEntry({5, 7}, 3, 0));
  AddMapEvent(one, EventEntry({0, 0}, 0));
  while (!HasNoMapEvents(two)) DeleteMapEvent(two, two.MapEvents[1]);
  ASSERT_EQ(two.MapEvents, (Array1<MapEvent>{NoMapEventRecord()}));

  const auto again = SaveAndReopen();
  EXPECT_EQ(again->Stages[1].MapEvents, (Array1<MapEvent>{{0x05, 0x07, 0x03, 0xF0}, {0x00, 0x00, 0xFF, 0x00}}));
  EXPECT_EQ(again->Stages[2].MapEvents, (Array1<MapEvent>{NoMapEventRecord()}));
  for (int s = 1; s <= 4; ++s) EXPECT_EQ(again->Stages[s].MapEvents, state->Stages[s].MapEvents) << s;
}
