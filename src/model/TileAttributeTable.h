#pragma once
#include "core/TilePicture.h"
#include "core/Types.h"

namespace zarq {

// Size of a tile set's block in bank 1.
constexpr int kTileSetBlockSize = 84;

// A map tile set with its attributes and pictures. `Block` is the whole
// block as read; the other byte fields are its parts, one byte per map tile.
struct TileAttributeTable {
  ByteSet Block;         // 84 bytes
  ByteSet ColourCodes;   // colour-table code (00, 55, AA, FF) of map tiles 0-15
  ByteSet DefenceBytes;  // sea flag and defence correction
  ByteSet AirMove;
  ByteSet LandMove;
  ByteSet SeaMove;
  ByteSet Colours55;             // the tile set's own three colours for code 55
  int ChrBank = 0;               // graphics block whose tiles draw the map tiles
  Array1<TilePicture> Pictures;  // 16 pictures of 16 x 16 pixels, picture t + 1 for map tile t

  friend bool operator==(const TileAttributeTable&, const TileAttributeTable&) = default;
};

}  // namespace zarq
