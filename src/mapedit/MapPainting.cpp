/*
 * Turns canvas pixels and button states into changes to a stage's map cells and units. Pixels
 * become cells by division by kCellPixels, and results are limited before they are narrowed to
 * bytes. Cell kinds, tile boxes and unit positions count from 1, while coordinates and stored
 * tiles count from 0.
 */
#include "mapedit/MapPainting.h"

#include <algorithm>

#include "mapedit/MapSize.h"

namespace zarq {

std::string CoordinateTextX(int x) { return "X坐标：" + std::to_string(x / kCellPixels); }
std::string CoordinateTextY(int y) { return "Y坐标：" + std::to_string(y / kCellPixels); }

Brush ActiveBrush(int leftDown, int rightDown) {
  if (leftDown == 1 && rightDown == 0) return Brush::Left;
  if (rightDown == 1 && leftDown == 0) return Brush::Right;
  return Brush::None;
}

// Both checks come before the cells are resized, so a refused call leaves the map untouched. On a
// map 10 wide, column 3 of row 2 is kind 24 and is written to Cells[23]; tile box 16 stores 15.
bool PaintCell(StageMap& map, int kind, int brushTile) {
  if (brushTile < 1 || brushTile > kTileBoxCount) return false;
  if (kind < 1 || kind > map.Width * map.Height) return false;
  FitCellsToSize(map.Cells, map.Width, map.Height);
  map.Cells[static_cast<std::size_t>(kind - 1)] = static_cast<std::uint8_t>(brushTile - 1);
  return true;
}

Array1<UnitConfig>& UnitList(StageUnits& units, UnitSide side) {
  switch (side) {
    case UnitSide::Enemy: return units.Enemy;
    case UnitSide::Npc: return units.Npc;
    case UnitSide::Own: break;
  }
  return units.Own;
}

bool MoveUnitToPixel(UnitConfig& unit, int x, int y, int width, int height) {
  if (unit.size() < 2) return false;
  const MapCellPos cell = CellAtPixel(std::max(x, 0), std::max(y, 0));
  // The inner max keeps the upper bound at 0 for a map of width 0, as std::clamp needs a bound not
  // below the lower one.
  unit[0] = static_cast<std::uint8_t>(std::clamp(cell.column, 0, std::max(width - 1, 0)));
  unit[1] = static_cast<std::uint8_t>(std::clamp(cell.row, 0, std::max(height - 1, 0)));
  return true;
}

bool MoveUnitToPixel(StageUnits& units, UnitSide side, int position, int x, int y, int width, int height) {
  Array1<UnitConfig>& list = UnitList(units, side);
  if (!list.has(position)) return false;
  // Works on a copy, so the list entry is replaced only after the move has succeeded.
  UnitConfig moved = list[position];
  if (!MoveUnitToPixel(moved, x, y, width, height)) return false;
  list[position] = std::move(moved);
  return true;
}

ByteSet ObjectCell(int x, int y) {
  const MapCellPos cell = CellAtPixel(std::max(x, 0), std::max(y, 0));
  // Capped at 255 because a larger cell number would wrap around in a byte: 256 would become 0.
  return {static_cast<std::uint8_t>(std::min(cell.column, 255)), static_cast<std::uint8_t>(std::min(cell.row, 255))};
}

// Adding is always possible, pasting depends on the clipboard alone, and the other items need a
// unit under the pointer.
UnitMenuState UnitMenuFor(bool onUnit, bool clipboardFilled) {
  UnitMenuState state;
  state.add = true;
  state.change = state.copy = state.cut = state.remove = onUnit;
  state.paste = clipboardFilled;
  return state;
}

}  // namespace zarq
