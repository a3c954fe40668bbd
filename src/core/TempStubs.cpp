// Stand-ins so the image reader links before the tile store and the character
// map are merged. Dropped at merge.
#include "core/TileBank.h"

namespace zarq {

bool TileBank::Load(MemoryFile& file) {
  banks_.clear();
  file.Seek(0x40010);
  for (int b = 0; b < 256; ++b) banks_.append(file.Read(0x400));
  return true;
}

const ByteSet& TileBank::Bank(int bank) const { return banks_[bank + 1]; }

void TileBank::RenderTiles(int, int, int, int, Array1<ByteSet>& pictures, int, int, int, int, std::optional<int>,
                           std::optional<int>, std::optional<int>) const {
  pictures.clear();
}
ByteSet TileBank::RenderBlock(int, int, std::optional<int>, int, int, int) const { return {}; }
}  // namespace zarq
