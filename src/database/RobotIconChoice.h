#pragma once
// The map icon of a robot: the stage whose three icon blocks hold it and one
// of that stage's 48 icons, as 机体图标设置 chooses them.
#include <array>
#include <cstdint>
#include <vector>

#include "core/TileBank.h"
#include "core/Types.h"
#include "model/RobotRecord.h"
#include "model/StageRecord.h"

namespace zarq {

inline constexpr int kStageIconRows = 3;
inline constexpr int kIconsPerRow = 16;
inline constexpr int kStageIcons = kStageIconRows * kIconsPerRow;

// "001：" + the stage's title, one item per stage; a stage beyond the title
// list has an empty title.
std::vector<GbkText> IconStageItems(int stageCount, const Array1<GbkText>& stageTitles);
// "图标：01" … "图标：48".
std::vector<GbkText> IconNumberItems();

// The items the robot's bytes select; -1 where no item fits (a stage byte of 0
// or beyond the stages, an icon byte of 0xC0 or more).
int IconStageItem(const RobotRecord& robot, int stageCount);
int IconNumberItem(const RobotRecord& robot);

// 确定: `IconStage` := stage item + 1, `Icon` := 4 x icon item. An item of -1
// (nothing chosen) keeps its byte.
void StoreRobotIcon(RobotRecord& robot, int stageItem, int iconItem);

// Screen colours of tile values 1-3 for a selection of 组合框_机体图片类型:
// the own side (0, 2) in "30", "21", "02", the enemy side (1, 3) in "37", "27", "16".
std::array<int, 3> IconPreviewColours(int pictureKind);

// Icon `column` (0-15) of icon row `row` (1-3) of the stage at zoom 2 (32 x 32),
// empty when the stage has no block for that row.
ByteSet RenderStageIcon(const TileBank& tiles, const StageRecord& stage, int row, int column,
                        const std::array<int, 3>& colours);

}  // namespace zarq
