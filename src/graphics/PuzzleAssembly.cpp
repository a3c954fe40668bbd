/*
 * Converts between the picture grid, its puzzle code as text, and pixels on the two canvases of
 * the puzzle window. The functions keep no state: a move or a preset yields new code text, which
 * GridFromCodeText turns back into a grid. Slots and cells returned for a pixel are 0-based.
 */
#include "graphics/PuzzleAssembly.h"

#include <array>

#include "core/Helpers.h"
#include "core/HexText.h"
#include "packing/PuzzleEncoder.h"
#include "rom/PuzzleCode.h"

namespace zarq {
namespace {

constexpr std::uint8_t kEmptyCell = 0xFF;

bool CellEmpty(const ByteSet& grid, int column, int row) {
  // GridIndex20 counts from 1, hence the - 1. A cell past the end of a short grid counts as empty.
  const std::size_t at = static_cast<std::size_t>(GridIndex20(column, row) - 1);
  return at >= grid.size() || grid[at] == kEmptyCell;
}

}  // namespace

bool UsesSecondBank(int kind) { return kind != 0 && kind != 1; }
int SlotCount(int kind) { return UsesSecondBank(kind) ? 128 : 64; }

std::string PuzzleCodeText(const ByteSet& grid, int kind) { return BytesToHexText(BuildPuzzleCode(grid, kind), " "); }

ByteSet GridFromCodeText(const std::string& text, int kind) {
  // An empty text is replaced by the lone end byte FF, so the parser is given a code to read.
  return ParsePuzzleCode(PictureModeOfKind(kind), HexTextToBytes(text.empty() ? "FF" : text));
}

std::string PuzzlePresetCode(int preset, int kind) {
  static constexpr std::array<std::array<const char*, 2>, 4> kPresets = {{
      {"F3 F9 00 FD 20 08 F9 40 00 FF", "F3 F9 F9 FD 20 08 F9 40 00 FF"},
      {"F3 F8 00 FD 20 07 F9 3F 00 FF", "F3 F8 FA FD 20 07 F9 3F 00 FF"},
      {"F3 FA 00 FD 20 09 F9 3F 00 FF", "F3 FA F8 FD 20 09 F9 3F 00 FF"},
      {"F3 FB 00 FD 20 0A F9 3C 00 FF", "F3 FB F7 FD 20 0A F9 3C 00 FF"},
  }};
  if (preset < 0 || preset >= static_cast<int>(kPresets.size())) return {};
  // The first text of each pair is for own robots, the second for enemies. An unknown preset has
  // already returned an empty string.
  return kPresets[preset][IsOwnPictureKind(kind) ? 0 : 1];
}

std::optional<std::string> MovedPuzzleCodeText(const ByteSet& grid, int kind, PictureMove move) {
  // Looks at all 16 cells of the edge the picture moves towards; one tile there stops the move,
  // since it would leave the visible area.
  for (int i = 0; i < kVisibleCells; ++i) {
    const bool blocked = move == PictureMove::Up     ? !CellEmpty(grid, i, 0)
                         : move == PictureMove::Down ? !CellEmpty(grid, i, kVisibleCells - 1)
                         : move == PictureMove::Left ? !CellEmpty(grid, 0, i)
                                                     : !CellEmpty(grid, kVisibleCells - 1, i);
    if (blocked) return std::nullopt;
  }
  ByteSet code = BuildPuzzleCode(grid, kind);
  // An empty picture is FF alone: there is no leading move to change.
  if (code.size() < 3 || code[0] != 0xF3) return std::nullopt;
  // The move changes one byte of the leading F3 command: the second for up and down, the third for
  // left and right. From F3 F9 00, up gives F3 F8 00, and left gives F3 F9 FF because the byte
  // wraps below zero.
  std::uint8_t& step = move == PictureMove::Up || move == PictureMove::Down ? code[1] : code[2];
  step = static_cast<std::uint8_t>(move == PictureMove::Up || move == PictureMove::Left ? step - 1 : step + 1);
  return BytesToHexText(code, " ");
}

std::optional<int> BankGridSlotAt(int x, int y, int kind) {
  // Negative values must go first: -5 / 24 truncates to 0 and would pass for the first column.
  if (x < 0 || y < 0) return std::nullopt;
  const int column = x / kPictureCellPixels, row = y / kPictureCellPixels;
  if (column >= 8) return std::nullopt;
  // Pixel (50, 30) is column 2, row 1, so slot 10. The slot count also limits the rows: row 8
  // starts at slot 64, which a small kind does not have.
  const int slot = column + 8 * row;
  if (slot >= SlotCount(kind)) return std::nullopt;
  return slot;
}

std::optional<int> PictureCellAt(int x, int y) {
  if (x < 0 || y < 0) return std::nullopt;
  const int column = x / kPictureCellPixels, row = y / kPictureCellPixels;
  if (column >= kVisibleCells || row >= kVisibleCells) return std::nullopt;
  return GridIndex20(column, row) - 1;
}

GuideLines PictureGuideLines(int kind) {
  switch (kind) {
    // 312 is 13 cells of 24 pixels, so own robots have columns 0 to 12; 72 is 3 cells, which
    // leaves columns 3 to 15 to enemies.
    case 0: return {true, 312};
    case 1: return {true, 72};
    case 2:
    case 3: return {true, std::nullopt};
    default: return {};
  }
}

}  // namespace zarq
