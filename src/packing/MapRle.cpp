/*
 * Compares each map cell with its successor and writes a byte when a run ends.
 */
#include "packing/MapRle.h"

namespace zarq {

ByteSet EncodeMapRle(const ByteSet& cells) {
  ByteSet runs;
  if (cells.empty()) return runs;
  int extra = 0;  // cells of the current run beyond its first
  for (std::size_t i = 0; i + 1 < cells.size(); ++i) {
    const int tile = cells[i] & 0x0F;
    // The count must fit the high nibble: 17 cells of tile 3 give F3 03.
    if (tile == (cells[i + 1] & 0x0F) && extra < 15) {
      ++extra;
    } else {
      runs.push_back(static_cast<std::uint8_t>(extra * 16 + tile));
      extra = 0;
    }
  }
  // The loop never closes the last cell's run.
  runs.push_back(static_cast<std::uint8_t>(extra * 16 + (cells.back() & 0x0F)));
  return runs;
}

}  // namespace zarq
