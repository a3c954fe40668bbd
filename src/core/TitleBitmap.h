#pragma once
// A stage title's picture (BMP). Opening an image would otherwise draw every
// title at once; here reading a title only takes the tile bytes it shows, and
// the picture is drawn from them when it is first asked for, so it is the
// picture of the tiles as they were when the title was read.
#include "core/TileBank.h"
#include "core/TilePicture.h"
#include "core/Types.h"

namespace zarq {

class TitleBitmap {
 public:
  TitleBitmap() = default;
  // A picture already drawn (or none, for no bytes).
  TitleBitmap(ByteSet bmp) : picture_(std::move(bmp)) {}  // NOLINT(google-explicit-constructor): stands for the BMP
  // The title of `width` tiles across and two rows: code t is tile t of the
  // run formed by block 6D and the three `banks`, in the colours 30, 10 and
  // 00. No picture for a width of 0 or a zoom outside 1-4.
  static TitleBitmap Deferred(const TileBank& tiles, int width, const ByteSet& codes, const ByteSet& banks, int zoom);

  // The BMP, drawn on the first call; empty when there is no picture.
  const ByteSet& Bytes() const { return picture_.Bytes(); }
  void clear() { picture_ = TilePicture(); }

  // Equal when the pictures are; two titles taken from the same tiles compare
  // without being drawn.
  friend bool operator==(const TitleBitmap&, const TitleBitmap&) = default;

 private:
  TilePicture picture_;
};

}  // namespace zarq
