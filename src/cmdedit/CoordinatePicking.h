#pragma once
// What the coordinate picker 坐标选择 works out apart from its window: where
// each map tile goes, the caption under the mouse and the cell of a click.
#include <string>
#include <vector>

#include "core/Types.h"
#include "model/StageRecord.h"

namespace zarq {

constexpr int kPickerCellPixels = 16;
constexpr int kPickerCells = 32;  // the canvas holds 32 x 32 cells
constexpr int kPickerPixels = kPickerCells * kPickerCellPixels;

struct PickerTile {
  int x = 0;  // pixels
  int y = 0;
  int tile = 0;  // the cell's tile number
  friend bool operator==(const PickerTile&, const PickerTile&) = default;
};
// The map's cells row by row, Width to a row; cells the canvas has no room
// for and the decoder's cells past the map are left out.
std::vector<PickerTile> PlaceMapTiles(const StageMap& map);

// "坐标选择    X=05   Y=12" for the cell under pixel (px, py), UTF-8.
std::string CoordinatePickerCaption(int px, int py);
// {column, row} of the cell under the pixel, within the canvas.
ByteSet PickedCell(int px, int py);

}  // namespace zarq
