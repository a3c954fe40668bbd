#pragma once
// Growing and shrinking a stage map one column or one row at a time.
#include <cstdint>

#include "core/Types.h"
#include "model/StageRecord.h"

namespace zarq {

constexpr int kMinMapSide = 1;
constexpr int kMaxMapSide = 32;
// Every cell a resize adds shows tile box 2.
constexpr std::uint8_t kNewCellTile = 1;

enum ResizeMode {
  kAddColumn = 0,
  kRemoveColumn = 1,
  kAddRow = 2,
  kRemoveRow = 3,
};

// Makes `cells` exactly width x height long: cells past the map (the map
// decoder may leave a run's tail there) are dropped, missing ones get
// kNewCellTile. Without this an added row would start after the stray cells.
void FitCellsToSize(ByteSet& cells, int width, int height);

// Adds or removes the right-hand column or the bottom row. 1 when the map
// changed; 0, changing nothing, at the 1 and 32 limits or for another mode.
// The cells are fitted to the size first.
int ResizeStageMap(ByteSet& cells, int mode, std::uint8_t& width, std::uint8_t& height);
inline int ResizeStageMap(StageMap& map, int mode) { return ResizeStageMap(map.Cells, mode, map.Width, map.Height); }

// What the spin controls ask for: the width control adds a column on its up
// arrow (+1); the height control adds a row on its down arrow (-1).
inline int WidthSpinMode(int step) { return step == 1 ? kAddColumn : kRemoveColumn; }
inline int HeightSpinMode(int step) { return step == -1 ? kAddRow : kRemoveRow; }

}  // namespace zarq
