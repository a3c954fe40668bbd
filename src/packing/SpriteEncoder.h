#pragma once
// Encodes a robot's fragment picture (4-byte entries X, Y, tile, flip) into the
// sprite data the game stores in the fragment table.
#include "core/Types.h"

namespace zarq {

// value + 256 for a negative value, else the value: a signed step as its byte.
int ToUnsignedByte(int value);

// The sprite data for `entries` of a robot of picture kind `kind` (0 and 2 own
// side, any other the enemy side). A single entry with tile 0, or no entry at
// all, is the empty picture 00 F0 00 00 FF. A partial last entry is ignored.
ByteSet BuildRobotSpriteData(const ByteSet& entries, int kind);

}  // namespace zarq
