/*
 * Collects the tile bytes a title shows into a two-row TileGrid and hands it to TilePicture, which
 * draws it later. Each code selects a bank of a four-bank run and a tile within that bank.
 */
#include "core/TitleBitmap.h"

#include <algorithm>
#include <optional>

#include "core/NesColours.h"

namespace zarq {

constexpr int kTitleBlock = 0x6D;  // graphics block of codes 0-63

TitleBitmap TitleBitmap::Deferred(const TileBank& tiles, int width, const ByteSet& codes, const ByteSet& banks,
                                  int zoom) {
  TitleBitmap out;
  if (width <= 0 || zoom < 1 || zoom > 4) return out;
  // The run: block 6D, then each bank given; one that is not loaded draws black.
  std::optional<int> run[4] = {kTitleBlock};
  // Banks after the third are ignored; with fewer than three, the remaining slots stay empty and
  // their codes copy nothing.
  for (std::size_t i = 0; i < 3 && i < banks.size(); ++i) run[i + 1] = banks[i];
  auto bank = [&](int k) -> const ByteSet* {
    if (k >= 4 || !run[k] || *run[k] < 0 || *run[k] >= tiles.BankCount()) return nullptr;
    return &tiles.Bank(*run[k]);
  };

  TileGrid grid;
  grid.width = width;
  grid.height = 2;
  grid.zoom = zoom;
  grid.colours = {NesColourToRgb("30"), NesColourToRgb("10"), NesColourToRgb("00")};
  // Codes after the second row fall outside the picture.
  const std::size_t shown = std::min(codes.size(), 2 * static_cast<std::size_t>(width));
  grid.tiles.assign(TileBank::kTileSize * shown, 0);
  grid.lengths.assign(shown, 0);
  for (std::size_t i = 0; i < shown; ++i) {
    // Code 130 gives slot 2, the second of `banks`, and tile 2 there, at byte 32. A code is one
    // byte, so the slot is at most 3.
    const ByteSet* data = bank(codes[i] / TileBank::kTilesPerBank);
    const std::size_t start = static_cast<std::size_t>(codes[i] % TileBank::kTilesPerBank) * TileBank::kTileSize;
    if (!data || start >= data->size()) continue;
    const std::size_t length = std::min<std::size_t>(TileBank::kTileSize, data->size() - start);
    std::copy_n(data->begin() + static_cast<long>(start), length,
                grid.tiles.begin() + static_cast<long>(TileBank::kTileSize * i));
    // Stays 0 for a tile skipped above, and is below 16 where the bank ends inside the tile.
    grid.lengths[i] = static_cast<std::uint8_t>(length);
  }
  out.picture_ = TilePicture(std::move(grid));
  return out;
}

}  // namespace zarq
