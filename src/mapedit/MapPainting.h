#pragma once
// What the map canvas's mouse events do to the stage, without the canvas:
// which cell a pixel lies in, painting a cell with a brush, moving a unit to
// the cell under the pointer, and which pop-up items a right-click enables.
#include <string>

#include "core/Types.h"
#include "model/StageRecord.h"
#include "model/StageView.h"

namespace zarq {

constexpr int kTileBoxCount = 16;

struct MapCellPos {
  int column = 0;
  int row = 0;
  friend bool operator==(const MapCellPos&, const MapCellPos&) = default;
};

// The cell a canvas pixel lies in (truncating division).
inline MapCellPos CellAtPixel(int x, int y) { return {x / kCellPixels, y / kCellPixels}; }
// The 1-based position of a cell in `Cells` (the kind of its canvas object).
inline int CellKind(MapCellPos cell, int width) { return cell.row * width + cell.column + 1; }

// The coordinate labels under the map: "X坐标：" / "Y坐标：" and the cell (UTF-8).
std::string CoordinateTextX(int x);
std::string CoordinateTextY(int y);

enum class Brush { None, Left, Right };
// The brush a held button paints with; both buttons held paint nothing.
Brush ActiveBrush(int leftDown, int rightDown);

// Cells[kind] := brushTile - 1, brushTile being a tile box number 1-16. The
// cells are fitted to the map's size first. False, changing nothing, for a
// kind outside the map or a tile box that does not exist.
bool PaintCell(StageMap& map, int kind, int brushTile);

// The list of one side.
Array1<UnitConfig>& UnitList(StageUnits& units, UnitSide side);

// Puts the unit on the cell under the pixel (x, y), held to the map so that a
// pointer dragged past its edge leaves the unit on the edge cell. False,
// changing nothing, for an entry without coordinates.
bool MoveUnitToPixel(UnitConfig& unit, int x, int y, int width, int height);
// The same for the `position`-th unit of `side`; false when there is none.
bool MoveUnitToPixel(StageUnits& units, UnitSide side, int position, int x, int y, int width, int height);

// `MapUnitSelection` for a right-clicked unit: its side and 1-based position.
inline ByteSet UnitSelectionFor(UnitSide side, int position) {
  return {static_cast<std::uint8_t>(side), static_cast<std::uint8_t>(position)};
}
// `MapUnitCell` for a right-clicked object at canvas position (x, y).
ByteSet ObjectCell(int x, int y);

// Which items of the unit configuration menu 配置修改 a right-click enables.
struct UnitMenuState {
  bool add = false;     // 添加配置
  bool change = false;  // 更改配置
  bool copy = false;    // 复制
  bool cut = false;     // 剪切
  bool paste = false;   // 粘贴
  bool remove = false;  // 删除配置
  friend bool operator==(const UnitMenuState&, const UnitMenuState&) = default;
};
UnitMenuState UnitMenuFor(bool onUnit, bool clipboardFilled);

}  // namespace zarq
