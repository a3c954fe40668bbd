/*
 * Resizes a stage map stored row after row in one byte array, with its width and height kept
 * beside it. The cells are first fitted to the current size, then changed, and the stored side is
 * updated in the same call, so array and size stay in step.
 */
#include "mapedit/MapSize.h"

#include <algorithm>

namespace zarq {

// A negative side counts as 0, which empties the array.
void FitCellsToSize(ByteSet& cells, int width, int height) {
  cells.resize(static_cast<std::size_t>(std::max(width, 0)) * static_cast<std::size_t>(std::max(height, 0)),
               kNewCellTile);
}

int ResizeStageMap(ByteSet& cells, int mode, std::uint8_t& width, std::uint8_t& height) {
  const bool allowed = (mode == kAddColumn && width < kMaxMapSide) || (mode == kRemoveColumn && width > kMinMapSide) ||
                       (mode == kAddRow && height < kMaxMapSide) || (mode == kRemoveRow && height > kMinMapSide);
  if (!allowed) return 0;
  FitCellsToSize(cells, width, height);

  const std::size_t w = width;
  switch (mode) {
    case kAddColumn:
    case kRemoveColumn: {
      const std::size_t newWidth = mode == kAddColumn ? w + 1 : w - 1;
      ByteSet next;
      next.reserve(newWidth * height);
      // A new width shifts each row after the first, so the rows are copied one by one: going from
      // 3 to 4 columns, row 1 is read from cell 3 and lands at cell 4.
      for (std::size_t row = 0; row < height; ++row) {
        const auto begin = cells.begin() + static_cast<std::ptrdiff_t>(row * w);
        next.insert(next.end(), begin, begin + static_cast<std::ptrdiff_t>(std::min(w, newWidth)));
        if (mode == kAddColumn) next.push_back(kNewCellTile);
      }
      cells = std::move(next);
      width = static_cast<std::uint8_t>(newWidth);
      break;
    }
    case kAddRow:
      cells.insert(cells.end(), w, kNewCellTile);
      ++height;
      break;
    case kRemoveRow:
      // The bottom row is the last `w` bytes, which holds only because the cells were fitted
      // above.
      cells.resize(cells.size() - w);
      --height;
      break;
  }
  return 1;
}

}  // namespace zarq
