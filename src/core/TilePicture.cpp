/*
 * Holds a tile picture either as a finished BMP or as a copy of the tile bytes it needs, and turns
 * the latter into a BMP on demand. The constructors and Block fill a Drawing; Bytes() runs Draw
 * once and keeps the result there. Copies point to the same Drawing, so a draw through one serves
 * them all.
 */
#include "core/TilePicture.h"

#include <algorithm>
#include <optional>

#include "core/Bmp.h"

namespace zarq {

struct TilePicture::Drawing {
  TileGrid grid;
  mutable std::optional<ByteSet> bmp;

  bool SameTiles(const Drawing& other) const {
    const TileGrid& a = grid;
    const TileGrid& b = other.grid;
    return a.width == b.width && a.height == b.height && a.zoom == b.zoom && a.colours == b.colours &&
           a.tiles == b.tiles && a.lengths == b.lengths;
  }

  ByteSet Draw() const {
    const int zoom = grid.zoom;
    Bitmap picture(8 * grid.width * zoom, 8 * grid.height * zoom);
    for (std::size_t i = 0; i < grid.lengths.size(); ++i) {
      // Tiles are placed row by row: with width 2 and zoom 2, entry 3 is column 1, row 1, so it
      // lands at pixel (16, 16).
      const int x = 8 * static_cast<int>(i % static_cast<std::size_t>(grid.width));
      const int y = 8 * static_cast<int>(i / static_cast<std::size_t>(grid.width));
      TileBank::DrawTile(picture, x * zoom, y * zoom, grid.tiles.data() + TileBank::kTileSize * i, grid.lengths[i],
                         zoom, grid.colours[0], grid.colours[1], grid.colours[2]);
    }
    return EncodeBmp(picture);
  }
};

TilePicture::TilePicture(ByteSet bmp) {
  if (bmp.empty()) return;
  drawing_ = std::make_shared<Drawing>();
  drawing_->bmp = std::move(bmp);
}

TilePicture::TilePicture(TileGrid grid) {
  // A null drawing_ stands for no picture. Draw divides by the width, so a width of 0 must not get
  // past here.
  if (grid.width <= 0 || grid.height <= 0 || grid.zoom < 1 || grid.zoom > 4) return;
  drawing_ = std::make_shared<Drawing>();
  drawing_->grid = std::move(grid);
}

TilePicture TilePicture::Block(const TileBank& tiles, int bank, int firstTile, int colour1, int colour2, int colour3) {
  TileGrid grid;
  grid.width = 2;
  grid.height = 2;
  grid.colours = {colour1, colour2, colour3};
  grid.tiles.assign(4 * TileBank::kTileSize, 0);
  grid.lengths.assign(4, 0);
  const ByteSet* data = bank >= 0 && bank < tiles.BankCount() ? &tiles.Bank(bank) : nullptr;
  for (int k = 0; k < 4; ++k) {
    // Widened so that adding k to a firstTile near the int limit cannot overflow.
    const long long tile = static_cast<long long>(firstTile) + k;
    const std::size_t start = static_cast<std::size_t>(tile) * TileBank::kTileSize;
    // A skipped tile keeps its length of 0. The test for a negative tile must precede the use of
    // `start`, which has wrapped by then.
    if (!data || tile < 0 || tile >= TileBank::kTilesPerBank || start >= data->size()) continue;
    // In a bank cut to 1000 bytes, tile 62 starts at 992 and has 8 bytes.
    const std::size_t length = std::min<std::size_t>(TileBank::kTileSize, data->size() - start);
    std::copy_n(data->begin() + static_cast<long>(start), length,
                grid.tiles.begin() + static_cast<long>(TileBank::kTileSize) * k);
    grid.lengths[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(length);
  }
  return TilePicture(std::move(grid));
}

const ByteSet& TilePicture::Bytes() const {
  static const ByteSet none;
  if (!drawing_) return none;
  if (!drawing_->bmp) drawing_->bmp = drawing_->Draw();
  return *drawing_->bmp;
}

bool operator==(const TilePicture& a, const TilePicture& b) {
  if (a.drawing_ == b.drawing_) return true;
  // A wrapped BMP leaves its grid at the defaults, so grids are compared only while neither side
  // has bytes. Differing grids may still give the same picture, so a mismatch goes on to compare
  // the bytes.
  if (a.drawing_ && b.drawing_ && !a.drawing_->bmp && !b.drawing_->bmp && a.drawing_->SameTiles(*b.drawing_))
    return true;
  return a.Bytes() == b.Bytes();
}

}  // namespace zarq
