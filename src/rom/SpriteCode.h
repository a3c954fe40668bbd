#pragma once
// The fragment picture as the image stores it: a sprite code, a start
// position and tile, then one command byte for each further tile. Pure functions.
#include "core/Types.h"

namespace zarq {

// Decodes a sprite code into 4-byte fragment entries (X, Y, tile, flip). Mode
// 1: own side (start X 0); any other mode: enemy side (start X 0x78).
ByteSet PlacePuzzleTiles(int mode, const ByteSet& code);

}  // namespace zarq
