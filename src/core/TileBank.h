#pragma once
// The image's graphics data: 256 blocks ("banks") of 1 KB of NES tiles, and
// their rendering into tile pictures (complete 24-bit BMP files).
#include <optional>

#include "core/MemoryFile.h"
#include "core/Types.h"

namespace zarq {

class TileBank {
 public:
  // Discards all banks, then reads 256 x 1 KB from offset 0x40010 of `file`.
  bool Load(MemoryFile& file);
  // All banks joined in bank order.
  ByteSet Data() const;
  int BankCount() const { return banks_.size(); }
  const ByteSet& Bank(int bank) const;  // bank 0-255

  // Renders across x down consecutive tiles of the run formed by the given
  // banks (tiles 0-63 of bank1, 64-127 of bank2, ...) at zoom 1-4, one BMP
  // picture per tile into `pictures`. Colours are screen colours (0x00BBGGRR);
  // pixel value 0 is black.
  void RenderTiles(int zoom, int across, int down, int firstTile, Array1<ByteSet>& pictures, int colour1,
                   int colour2, int colour3, int bank1, std::optional<int> bank2 = std::nullopt,
                   std::optional<int> bank3 = std::nullopt, std::optional<int> bank4 = std::nullopt) const;
  // The 2 x 2 block of tiles firstTile..firstTile+3 as a 16z x 16z picture;
  // empty for a zoom outside 1-4.
  ByteSet RenderBlock(int bank, int firstTile, std::optional<int> zoom, int colour1, int colour2, int colour3) const;
  // Writes tile bytes into `bank` from tile `firstTile`; bytes past its end go
  // to `nextBank`. False, writing nothing, when they do not fit.
  bool WriteTiles(const ByteSet& tileBytes, int firstTile, int bank, std::optional<int> nextBank = std::nullopt);

  friend bool operator==(const TileBank&, const TileBank&) = default;

 private:
  Array1<ByteSet> banks_;
};

}  // namespace zarq
