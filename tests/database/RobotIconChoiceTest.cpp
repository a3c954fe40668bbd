/*
 * Checks the choice of a robot's icon: the item texts offered for stage and icon number, the
 * mapping between those zero-based items and the robot's two bytes in both directions, and the
 * preview picture. Reading gives -1 for a byte that has no item, and storing -1 leaves the byte
 * alone.
 */
#include <gtest/gtest.h>

#include "core/GbkCodec.h"
#include "core/NesColours.h"
#include "database/RobotIconChoice.h"

using namespace zarq;

namespace {

TEST(RobotIconItems, StagesAndIconNumbers) {
  Array1<GbkText> titles(32);
  titles[1] = Gbk("序章");
  titles[32] = Gbk("终章");
  // There are 33 stages but 32 titles: a stage without a title keeps its bare number.
  const std::vector<GbkText> stages = IconStageItems(33, titles);
  ASSERT_EQ(stages.size(), 33u);
  EXPECT_EQ(stages[0], Gbk("001：序章"));
  EXPECT_EQ(stages[1], Gbk("002："));
  EXPECT_EQ(stages[31], Gbk("032：终章"));
  EXPECT_EQ(stages[32], Gbk("033："));
  const std::vector<GbkText> icons = IconNumberItems();
  ASSERT_EQ(icons.size(), 48u);
  EXPECT_EQ(icons[0], Gbk("图标：01"));
  EXPECT_EQ(icons[47], Gbk("图标：48"));
}

TEST(RobotIconItems, TheRobotsBytesSelectTheirItems) {
  // The stage item is the byte minus one, the icon item the byte divided by four: 0xBF is 191 and
  // still gives 47, while 0xC0 gives 48, one past the last item, hence -1.
  const struct {
    std::uint8_t stage, icon;
    int stageItem, iconItem;
  } cases[] = {{1, 0x00, 0, 0},    {5, 0x14, 4, 5},   {32, 0x40, 31, 16}, {32, 0xBC, 31, 47},
               {33, 0xBF, -1, 47}, {0, 0xC0, -1, -1}, {255, 0xFF, -1, -1}};
  for (const auto& c : cases) {
    RobotRecord robot;
    robot.IconStage = c.stage;
    robot.Stats.Icon = c.icon;
    EXPECT_EQ(IconStageItem(robot, 32), c.stageItem) << int(c.stage);
    EXPECT_EQ(IconNumberItem(robot), c.iconItem) << int(c.icon);
  }
}

TEST(RobotIconStore, StoresStageAndFourTimesTheIcon) {
  RobotRecord robot;
  robot.IconStage = 3;
  robot.Stats.Icon = 0x14;
  StoreRobotIcon(robot, 6, 47);
  EXPECT_EQ(robot.IconStage, 7);
  EXPECT_EQ(robot.Stats.Icon, 0xBC);
  StoreRobotIcon(robot, 0, 0);
  EXPECT_EQ(robot.IconStage, 1);
  EXPECT_EQ(robot.Stats.Icon, 0x00);
}

TEST(RobotIconStore, NothingChosenKeepsTheByte) {
  RobotRecord robot;
  robot.IconStage = 40;
  robot.Stats.Icon = 0xC4;
  const RobotRecord before = robot;
  StoreRobotIcon(robot, -1, -1);
  // Item 255 would need stage 256, which a byte cannot hold, and 48 is past the last icon.
  StoreRobotIcon(robot, 255, 48);
  EXPECT_EQ(robot, before);
}

TEST(RobotIconPreview, ColoursFollowTheSide) {
  const std::array<int, 3> own = {NesColourToRgb("30"), NesColourToRgb("21"), NesColourToRgb("02")};
  const std::array<int, 3> enemy = {NesColourToRgb("37"), NesColourToRgb("27"), NesColourToRgb("16")};
  EXPECT_EQ(IconPreviewColours(0), own);
  EXPECT_EQ(IconPreviewColours(2), own);
  EXPECT_EQ(IconPreviewColours(1), enemy);
  EXPECT_EQ(IconPreviewColours(3), enemy);
  EXPECT_EQ(IconPreviewColours(-1), own);
  EXPECT_NE(own, enemy);
}

TEST(RobotIconPreview, EachRowDrawsFromItsOwnBlock) {
  ByteSet graphics(TileBank::kFileOffset + 256 * TileBank::kBankSize, 0);
  // A different solid tile in each of the three blocks' icon 5 (tiles 20-23).
  for (const auto& [block, value] : {std::pair{0x21, 0xFF}, {0x22, 0x00}, {0x23, 0xFF}})
    for (int t = 20; t < 24; ++t)
      for (int i = 0; i < 8; ++i) {
        // The first 8 bytes of a tile are the low bit plane, the next 8 the high one, so block
        // 0x22 gets pixel value 2 and the other two blocks value 1.
        graphics[TileBank::kFileOffset + block * 0x400 + t * 16 + i] = static_cast<std::uint8_t>(value);
        graphics[TileBank::kFileOffset + block * 0x400 + t * 16 + 8 + i] =
            static_cast<std::uint8_t>(block == 0x22 ? 0xFF : 0);
      }
  MemoryFile file(graphics);
  TileBank tiles;
  tiles.Load(file);
  StageRecord stage;
  stage.Icons.IconBanks = {0x21, 0x22, 0x23};
  const std::array<int, 3> colours = IconPreviewColours(1);
  for (int row = 1; row <= 3; ++row) {
    const ByteSet picture = RenderStageIcon(tiles, stage, row, 5, colours);
    // Icon 5 starts at tile 5 * 4 = 20.
    EXPECT_EQ(picture, tiles.RenderBlock(0x20 + row, 20, 2, colours[0], colours[1], colours[2])) << row;
    EXPECT_FALSE(picture.empty());
  }
  EXPECT_NE(RenderStageIcon(tiles, stage, 1, 5, colours), RenderStageIcon(tiles, stage, 2, 5, colours));
  // Rows run from 1 to 3 and icons from 0 to 15; beyond them, or when the bank list is too short
  // for the row, the picture is empty.
  EXPECT_TRUE(RenderStageIcon(tiles, stage, 4, 0, colours).empty());
  EXPECT_TRUE(RenderStageIcon(tiles, stage, 1, 16, colours).empty());
  stage.Icons.IconBanks = {0x21};
  EXPECT_TRUE(RenderStageIcon(tiles, stage, 2, 0, colours).empty());
}

}  // namespace
