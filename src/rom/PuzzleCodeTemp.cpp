// Throwaway stand-ins until the real picture code readers are merged.
#include "rom/PuzzleCode.h"

namespace zarq {

int ToSignedByte(std::uint8_t b) { return b >= 0x80 ? b - 256 : b; }

// In mode 1, F3 FF 02 05 FF starts at (0, 15), moves to (2, 14) and puts tile 05 into cell 2 + 20
// * 14 = 282.
ByteSet ParsePuzzleCode(int mode, const ByteSet& code) {
  ByteSet grid(kPuzzleGridSize, 0xFF);
  if (code.empty() || code[0] != 0xF3) return grid;
  int x = mode == 1 ? 0 : 15, y = 15;
  for (std::size_t i = 0; i < code.size() && code[i] != 0xFF;) {
    if (code[i] == 0xF3 && i + 2 < code.size()) {
      y += ToSignedByte(code[i + 1]);
      x += ToSignedByte(code[i + 2]);
      i += 3;
      continue;
    }
    const int cell = x + 20 * y;
    // A cell off the grid is dropped, but x still moves on.
    if (cell >= 0 && cell < kPuzzleGridSize) grid[cell] = code[i] < 0x80 ? code[i] : 0;
    ++x;
    ++i;
  }
  return grid;
}

ByteSet PlacePuzzleTiles(int mode, const ByteSet& code) {
  if (code.size() < 4 || code[3] == 0xFF) return {};
  // In mode 1, 00 F0 00 00 gives x = 00 and y = 80 - 10 = 70 (hex).
  const int x = (mode == 1 ? 0 : 0x78) + ToSignedByte(code[0]);
  const int y = 0x80 + ToSignedByte(code[1]);
  return {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), code[2], 0};
}

}  // namespace zarq
