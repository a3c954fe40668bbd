#pragma once
// The run-length form of a stage map's cells as the game stores it.
#include "core/Types.h"

namespace zarq {

// One byte per run of 1 to 16 equal cells, taken in cell order across row
// ends: (run length - 1) * 16 + tile. Tiles are 0-15; only the low nibble of a
// cell is stored, so a stray value cannot shift the runs after it. No cells
// give no bytes.
ByteSet EncodeMapRle(const ByteSet& cells);

}  // namespace zarq
