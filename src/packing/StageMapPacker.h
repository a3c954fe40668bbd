#pragma once
// Bank 1 as 保存 rebuilds it: the stage maps, the four tile-set blocks with
// each stage's choice among them, the stage icon entries and the unit
// configurations.
#include "core/Types.h"
#include "rom/StageRecord.h"

namespace zarq {

struct AppState;

// First address the map table may start at: the game's code below it holds
// the operands this packer patches.
constexpr int kStageMapTableLowest = 0x8F5E;

// A map entry: width, height, then the run-length code of the cells.
ByteSet StageMapEntry(const StageRecord& stage);
// A unit entry: FF, the enemy, NPC and own configurations, each list closed by FF.
ByteSet StageUnitEntry(const StageRecord& stage);

// Packs `Stages` and `TileSetPictures` into bank 1. 1 when the bank was
// replaced; 0 after the overflow message, with bank 1 as it was.
[[nodiscard]] int SaveStageMaps(AppState& state);

}  // namespace zarq
