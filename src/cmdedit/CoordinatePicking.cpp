/*
 * Converts between map cells and canvas pixels for the coordinate picker, with the caption and the
 * click sharing one conversion so that they agree on the cell.
 */
#include "cmdedit/CoordinatePicking.h"

#include <algorithm>

#include "core/HexText.h"
#include "model/StageView.h"

namespace zarq {
namespace {

// Clamping comes before the division: pixel 600 becomes 511 and gives cell 31, and -5 gives cell
// 0.
int CellOf(int pixel) { return std::clamp(pixel, 0, kPickerPixels - 1) / kPickerCellPixels; }

std::string Two(int n) {
  std::string t = std::to_string(n);
  return PadHexTextEven(t);
}

}  // namespace

std::vector<PickerTile> PlaceMapTiles(const StageMap& map) {
  std::vector<PickerTile> tiles;
  // A zero width would divide by zero below.
  if (map.Width == 0) return tiles;
  const std::size_t cells = DrawnCellCount(map);
  for (std::size_t i = 0; i < cells; ++i) {
    const int x = static_cast<int>(i % map.Width);
    const int y = static_cast<int>(i / map.Width);
    // Skips rather than stops, because on a map wider than 32 cells the next row fits again.
    if (x >= kPickerCells || y >= kPickerCells) continue;
    tiles.push_back({x * kPickerCellPixels, y * kPickerCellPixels, map.Cells[i]});
  }
  return tiles;
}

std::string CoordinatePickerCaption(int px, int py) {
  return "坐标选择    X=" + Two(CellOf(px)) + "   Y=" + Two(CellOf(py));
}

ByteSet PickedCell(int px, int py) {
  return {static_cast<std::uint8_t>(CellOf(px)), static_cast<std::uint8_t>(CellOf(py))};
}

}  // namespace zarq
