#pragma once
// The tile menu of the assembly windows: copying, pasting, deleting and
// clearing tiles of a bank pair, slot s meaning tile s of the first bank for
// s < 64 and tile s - 64 of the second bank otherwise. Every write goes
// through TileBank::WriteTiles, so a slot outside the pair writes nothing.
#include <optional>

#include "core/TileBank.h"
#include "core/Types.h"

namespace zarq {

// Tile `slot` as one 8 x 8 picture (a BMP file) in the import colours, so a
// paste reads it back unchanged.
ByteSet CopyPairTile(const TileBank& tiles, int slot, int bank1, std::optional<int> bank2);
// The tile of the picture `picture` (a BMP file) at `slot`; false, writing
// nothing, for an unreadable picture or a slot the pair does not hold.
bool PastePairTile(TileBank& tiles, const ByteSet& picture, int slot, int bank1, std::optional<int> bank2);
// 16 zero bytes at `slot`.
bool DeletePairTile(TileBank& tiles, int slot, int bank1, std::optional<int> bank2);
// The whole bank that holds `slot`: 1024 zero bytes from slot 0 or slot 64.
bool ClearPairBank(TileBank& tiles, int slot, int bank1, std::optional<int> bank2);

}  // namespace zarq
