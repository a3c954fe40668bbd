#pragma once
// The robot picture as the image stores it: a puzzle code, tile runs on a
// 20 x 20 grid. Pure functions.
#include "core/Types.h"

namespace zarq {

constexpr int kPuzzleGridSize = 400;  // 20 rows of 20 cells; FF is an empty cell

// b - 256 for b >= 0x80, else b.
int ToSignedByte(std::uint8_t b);
// Decodes a puzzle code into its 400-cell grid. Mode 1: own side (start
// cell (0, 15)); any other mode: enemy side (start cell (15, 15)).
ByteSet ParsePuzzleCode(int mode, const ByteSet& code);

}  // namespace zarq
