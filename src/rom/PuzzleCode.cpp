#include "rom/PuzzleCode.h"

#include <array>

namespace zarq {

namespace {

constexpr std::uint8_t kEmptyCell = 0xFF;
constexpr std::uint8_t kEnd = 0xFF;
// Tiles drawn just below row 19 land in the 50 extra cells and are not shown.
constexpr int kWorkCells = 450;

std::uint8_t StoredTile(int v) { return (v & 0xFF) >= 0x80 ? 0 : static_cast<std::uint8_t>(v & 0xFF); }

// Puzzle-code drawing state; x and y are not clamped, a cell is found by its
// linear index, so a column outside 0-19 falls into the neighbouring row.
struct PuzzlePen {
  std::array<std::uint8_t, kWorkCells> cells;
  int x, y;
  bool columns = false;
  int rowLength = 0, columnLength = 0;  // 0: a run never wraps
  int counter = 0;

  void Lay(int tile) {
    const int cell = x + 20 * y;
    if (cell >= 0 && cell < kWorkCells) cells[cell] = StoredTile(tile);  // else dropped
    ++counter;
    if (columns) {
      ++y;
      if (counter == columnLength) x += 1, y -= counter, counter = 0;
    } else {
      ++x;
      if (counter == rowLength) y += 1, x -= counter, counter = 0;
    }
  }
};

}  // namespace

int ToSignedByte(std::uint8_t b) { return b >= 0x80 ? b - 256 : b; }

ByteSet ParsePuzzleCode(int mode, const ByteSet& code) {
  PuzzlePen pen;
  pen.cells.fill(kEmptyCell);
  pen.x = mode == 1 ? 0 : 15;
  pen.y = 15;
  const std::size_t n = code.size();
  if (n > 0 && code[0] == 0xF3) {
    // A command whose operands lie past the end of the code is not applied.
    for (std::size_t p = 0; p < n && code[p] != kEnd;) {
      const std::uint8_t b = code[p];
      const bool hasTwo = p + 2 < n;
      if (b == 0xF3) {
        if (!hasTwo) break;
        pen.y += ToSignedByte(code[p + 1]);
        pen.x += ToSignedByte(code[p + 2]);
        pen.counter = 0;
        p += 3;
      } else if (b == 0xFD && p + 1 < n && (code[p + 1] == 0xA0 || code[p + 1] == 0x20)) {
        if (!hasTwo) break;
        pen.columns = code[p + 1] == 0xA0;
        (pen.columns ? pen.columnLength : pen.rowLength) = code[p + 2];
        p += 3;
      } else if (b == 0xF9 || b == 0xF8) {
        if (!hasTwo) break;
        const int count = code[p + 1], first = code[p + 2];
        for (int i = 0; i < count; ++i) pen.Lay(b == 0xF9 ? first + i : first);
        p += 3;
      } else {
        pen.Lay(b);
        p += 1;
      }
    }
  }
  return ByteSet(pen.cells.begin(), pen.cells.begin() + kPuzzleGridSize);
}

}  // namespace zarq
