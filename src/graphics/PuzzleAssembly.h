#pragma once
// The robot picture as the puzzle window (机体拼图) edits it: a
// 20 x 20 grid of slot numbers of a bank pair, of which the upper-left 16 x 16
// cells are shown, and its puzzle code as hex text.
#include <optional>
#include <string>

#include "core/Types.h"

namespace zarq {

constexpr int kPictureCellPixels = 24;  // tiles three times enlarged
constexpr int kVisibleCells = 16;

// Small robots (kinds 0 and 1) use one bank of 64 slots; large robots and a
// picture without a kind two banks of 128.
bool UsesSecondBank(int kind);
int SlotCount(int kind);

// The puzzle code of the grid for a robot of `kind`, two hex digits per byte,
// each followed by a blank.
std::string PuzzleCodeText(const ByteSet& grid, int kind);
// The grid the code text reads as; blanks are ignored and an empty text is
// the empty picture.
ByteSet GridFromCodeText(const std::string& text, int kind);

// The code of one of the four preset layouts (0 8x8, 1 7x9, 2 9x7, 3 10x6).
std::string PuzzlePresetCode(int preset, int kind);

enum class PictureMove { Up, Down, Left, Right };
// The code of the picture moved one cell: nothing when a tile lies on the
// visible edge it moves towards, or when the picture has no tile at all.
std::optional<std::string> MovedPuzzleCodeText(const ByteSet& grid, int kind, PictureMove move);

// The slot of the bank grid (8 slots a row) under a pixel, or none.
std::optional<int> BankGridSlotAt(int x, int y, int kind);
// The 0-based grid position c + 20r of the visible cell under a pixel, or none.
std::optional<int> PictureCellAt(int x, int y);

// The guide lines that mark the robot's drawing area on the picture canvas:
// the horizontal line at row 3 for every kind, and for small robots the
// vertical line that closes their 13 columns.
struct GuideLines {
  bool horizontal = false;
  std::optional<int> verticalX;
};
GuideLines PictureGuideLines(int kind);
inline constexpr int kGuideLineY = 72;

}  // namespace zarq
