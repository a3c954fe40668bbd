// Stand-ins so the image reader links before the tile store, the character
// map and the colours are merged. Dropped at merge.
#include "core/CharCodeMap.h"
#include "core/TileBank.h"

namespace zarq {

bool TileBank::Load(MemoryFile&) { return true; }
void TileBank::RenderTiles(int, int, int, int, Array1<ByteSet>& pictures, int, int, int, int, std::optional<int>,
                           std::optional<int>, std::optional<int>) const {
  pictures.clear();
}
ByteSet TileBank::RenderBlock(int, int, std::optional<int>, int, int, int) const { return {}; }
void CharCodeMap::Load(const std::string&, MemoryFile&) {}

}  // namespace zarq
