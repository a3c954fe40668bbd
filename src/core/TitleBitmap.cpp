#include "core/TitleBitmap.h"

#include <algorithm>
#include <optional>

#include "core/Bmp.h"
#include "core/NesColours.h"

namespace zarq {

constexpr int kTitleBlock = 0x6D;  // graphics block of codes 0-63

struct TitleBitmap::Drawing {
  int width = 0;
  int zoom = 1;
  ByteSet tiles;    // 16 bytes for each tile drawn, in placing order
  ByteSet lengths;  // how many of those the tile had (a short or missing tile draws black)
  mutable std::optional<ByteSet> bmp;

  bool SameTiles(const Drawing& other) const {
    return width == other.width && zoom == other.zoom && tiles == other.tiles && lengths == other.lengths;
  }

  ByteSet Draw() const {
    const int white = NesColourToRgb("30"), grey = NesColourToRgb("10"), dark = NesColourToRgb("00");
    Bitmap picture(8 * width * zoom, 16 * zoom);
    for (std::size_t i = 0; i < lengths.size(); ++i) {
      const int x = 8 * static_cast<int>(i % static_cast<std::size_t>(width));
      const int y = 8 * static_cast<int>(i / static_cast<std::size_t>(width));
      TileBank::DrawTile(picture, x * zoom, y * zoom, tiles.data() + TileBank::kTileSize * i, lengths[i], zoom, white,
                         grey, dark);
    }
    return EncodeBmp(picture);
  }
};

TitleBitmap::TitleBitmap(ByteSet bmp) {
  if (bmp.empty()) return;
  drawing_ = std::make_shared<Drawing>();
  drawing_->bmp = std::move(bmp);
}

TitleBitmap TitleBitmap::Deferred(const TileBank& tiles, int width, const ByteSet& codes, const ByteSet& banks,
                                  int zoom) {
  TitleBitmap out;
  if (width <= 0 || zoom < 1 || zoom > 4) return out;
  // The run: block 6D, then each bank given; one that is not loaded draws black.
  std::optional<int> run[4] = {kTitleBlock};
  for (std::size_t i = 0; i < 3 && i < banks.size(); ++i) run[i + 1] = banks[i];
  auto bank = [&](int k) -> const ByteSet* {
    if (k >= 4 || !run[k] || *run[k] < 0 || *run[k] >= tiles.BankCount()) return nullptr;
    return &tiles.Bank(*run[k]);
  };

  auto drawing = std::make_shared<Drawing>();
  drawing->width = width;
  drawing->zoom = zoom;
  // Codes after the second row fall outside the picture.
  const std::size_t shown = std::min(codes.size(), 2 * static_cast<std::size_t>(width));
  drawing->tiles.assign(TileBank::kTileSize * shown, 0);
  drawing->lengths.assign(shown, 0);
  for (std::size_t i = 0; i < shown; ++i) {
    const ByteSet* data = bank(codes[i] / TileBank::kTilesPerBank);
    const std::size_t start = static_cast<std::size_t>(codes[i] % TileBank::kTilesPerBank) * TileBank::kTileSize;
    if (!data || start >= data->size()) continue;
    const std::size_t length = std::min<std::size_t>(TileBank::kTileSize, data->size() - start);
    std::copy_n(data->begin() + static_cast<long>(start), length,
                drawing->tiles.begin() + static_cast<long>(TileBank::kTileSize * i));
    drawing->lengths[i] = static_cast<std::uint8_t>(length);
  }
  out.drawing_ = std::move(drawing);
  return out;
}

const ByteSet& TitleBitmap::Bytes() const {
  static const ByteSet none;
  if (!drawing_) return none;
  if (!drawing_->bmp) drawing_->bmp = drawing_->Draw();
  return *drawing_->bmp;
}

bool operator==(const TitleBitmap& a, const TitleBitmap& b) {
  if (a.drawing_ == b.drawing_) return true;
  if (a.drawing_ && b.drawing_ && !a.drawing_->bmp && !b.drawing_->bmp && a.drawing_->SameTiles(*b.drawing_))
    return true;
  return a.Bytes() == b.Bytes();
}

}  // namespace zarq
