#pragma once
// A picture (BMP) of tiles from the tile store, drawn when it is first asked
// for. Making one only takes the bytes of the tiles it shows, so it is the
// picture of the tiles as they were when it was made, drawn or not; opening
// an image thus draws none of the pictures nobody looks at.
#include <array>
#include <memory>

#include "core/TileBank.h"
#include "core/Types.h"

namespace zarq {

// What a picture is drawn from: `tiles` laid `width` to a row from the top
// left, in a picture of `width` x `height` tiles at `zoom` (1-4).
struct TileGrid {
  int width = 0;
  int height = 0;
  int zoom = 1;
  std::array<int, 3> colours{};  // screen colours of pixel values 1-3; 0 is black
  ByteSet tiles;                 // 16 bytes for each tile, in placing order
  ByteSet lengths;  // how many of those the tile had: a short or missing tile draws black where it lacks bytes
};

class TilePicture {
 public:
  TilePicture() = default;
  // A picture already drawn (or none, for no bytes).
  TilePicture(ByteSet bmp);  // NOLINT(google-explicit-constructor): stands for the BMP it holds
  // The grid's picture; none for a side of 0 or a zoom outside 1-4.
  explicit TilePicture(TileGrid grid);
  // Tiles firstTile..firstTile+3 of `bank` as TileBank::RenderBlock draws
  // them at zoom 1: a tile the bank lacks is black.
  static TilePicture Block(const TileBank& tiles, int bank, int firstTile, int colour1, int colour2, int colour3);

  // The BMP, drawn on the first call; empty when there is no picture.
  const ByteSet& Bytes() const;

  // Equal when the pictures are; two taken from the same tiles compare
  // without being drawn.
  friend bool operator==(const TilePicture& a, const TilePicture& b);

 private:
  struct Drawing;
  // Copies share the drawing, which never changes once made.
  std::shared_ptr<Drawing> drawing_;  // null: no picture
};

}  // namespace zarq
