/*
 * Implements the tile menu on top of TileBank, with BMP bytes as the clipboard format. The three
 * editing functions pass on the result of WriteTiles, so their callers learn whether anything
 * changed.
 */
#include "graphics/TileEditing.h"

#include "core/Bmp.h"
#include "core/NesColours.h"

namespace zarq {

ByteSet CopyPairTile(const TileBank& tiles, int slot, int bank1, std::optional<int> bank2) {
  return EncodeBmp(tiles.RenderRunTile(1, slot, kImportColours[1], kImportColours[2], kImportColours[3], bank1, bank2));
}

bool PastePairTile(TileBank& tiles, const ByteSet& picture, int slot, int bank1, std::optional<int> bank2) {
  const BmpReadResult read = DecodeBmp(picture);
  if (!read) return false;
  return tiles.WriteTiles(BitmapToTiles(*read.picture), slot, bank1, bank2);
}

bool DeletePairTile(TileBank& tiles, int slot, int bank1, std::optional<int> bank2) {
  return tiles.WriteTiles(ByteSet(TileBank::kTileSize, 0), slot, bank1, bank2);
}

bool ClearPairBank(TileBank& tiles, int slot, int bank1, std::optional<int> bank2) {
  // Here the slot only selects a bank, so WriteTiles never sees a bad one: without this test -1
  // would clear the first bank and 128 the second.
  if (slot < 0 || slot >= 2 * TileBank::kTilesPerBank) return false;
  const int first = slot < TileBank::kTilesPerBank ? 0 : TileBank::kTilesPerBank;
  return tiles.WriteTiles(ByteSet(TileBank::kBankSize, 0), first, bank1, bank2);
}

}  // namespace zarq
