/*
 * Translates between a robot's two icon bytes and the items that choose them, and renders the
 * icons on offer. Stage items are one less than the stage byte, and icon items are a quarter of
 * the icon byte because each icon takes four tiles. StoreRobotIcon reverses what IconStageItem and
 * IconNumberItem read, so these three have to change together.
 */
#include "database/RobotIconChoice.h"

#include "core/GbkCodec.h"
#include "core/ListText.h"
#include "core/NesColours.h"

namespace zarq {

std::vector<GbkText> IconStageItems(int stageCount, const Array1<GbkText>& stageTitles) {
  const GbkText colon = Gbk("：");
  std::vector<GbkText> items;
  for (int n = 1; n <= stageCount; ++n)
    items.push_back(ThreeDigits(n) + colon + (stageTitles.has(n) ? stageTitles[n] : ""));
  return items;
}

std::vector<GbkText> IconNumberItems() {
  const GbkText stem = Gbk("图标：");
  std::vector<GbkText> items;
  for (int n = 1; n <= kStageIcons; ++n) items.push_back(stem + EvenDigits(n));
  return items;
}

int IconStageItem(const RobotRecord& robot, int stageCount) {
  return robot.IconStage >= 1 && robot.IconStage <= stageCount ? robot.IconStage - 1 : -1;
}

int IconNumberItem(const RobotRecord& robot) {
  // Bytes 0xBC-0xBF give item 47, the last one; 0xC0 gives 48, which no item matches.
  const int item = robot.Stats.Icon / 4;
  return item < kStageIcons ? item : -1;
}

void StoreRobotIcon(RobotRecord& robot, int stageItem, int iconItem) {
  // The limit keeps the sum within a byte: item 254 is stored as 255.
  if (stageItem >= 0 && stageItem < 255) robot.IconStage = static_cast<std::uint8_t>(stageItem + 1);
  if (iconItem >= 0 && iconItem < kStageIcons) robot.Stats.Icon = static_cast<std::uint8_t>(4 * iconItem);
}

std::array<int, 3> IconPreviewColours(int pictureKind) {
  // Any kind but 1 and 3, -1 included, gets the own-side colours.
  const bool enemy = pictureKind == 1 || pictureKind == 3;
  return enemy ? std::array<int, 3>{NesColourToRgb("37"), NesColourToRgb("27"), NesColourToRgb("16")}
               : std::array<int, 3>{NesColourToRgb("30"), NesColourToRgb("21"), NesColourToRgb("02")};
}

ByteSet RenderStageIcon(const TileBank& tiles, const StageRecord& stage, int row, int column,
                        const std::array<int, 3>& colours) {
  const ByteSet& banks = stage.Icons.IconBanks;
  if (row < 1 || row > static_cast<int>(banks.size()) || column < 0 || column >= kIconsPerRow) return {};
  // Rows count from 1 and columns from 0: row 1, column 5 is tile 20 of banks[0].
  return tiles.RenderBlock(banks[static_cast<std::size_t>(row - 1)], 4 * column, 2, colours[0], colours[1], colours[2]);
}

}  // namespace zarq
