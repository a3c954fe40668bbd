#pragma once
// The image's graphics data: 256 blocks ("banks") of 1 KB of NES tiles, and
// their rendering into tile pictures (complete 24-bit BMP files). Copying or
// assigning a TileBank copies every bank; the windows back up and restore
// TileStore that way.
#include <cstdint>
#include <optional>

#include "core/Bitmap.h"
#include "core/MemoryFile.h"
#include "core/Types.h"

namespace zarq {

class TileBank {
 public:
  static constexpr std::size_t kFileOffset = 0x40010;  // behind the header and 16 PRG banks
  static constexpr int kBankCount = 256;
  static constexpr int kBankSize = 0x400;
  static constexpr int kTileSize = 16;
  static constexpr int kTilesPerBank = kBankSize / kTileSize;

  // Discards all banks, then reads 256 x 1 KB from offset 0x40010 of `file`.
  // A short file leaves the last banks short or empty. Always true.
  bool Load(MemoryFile& file);
  void Clear() { banks_.clear(); }
  // All banks joined in bank order.
  ByteSet Data() const;
  int BankCount() const { return banks_.size(); }
  const ByteSet& Bank(int bank) const { return banks_[bank + 1]; }  // bank 0-255

  // Renders across x down consecutive tiles of the run formed by the given
  // banks (tiles 0-63 of bank1, 64-127 of the next bank given, ...) at zoom
  // 1-4, one BMP picture per tile into `pictures` (replacing its contents).
  // Colours are screen colours (0x00BBGGRR); pixel value 0 is black. A tile
  // outside the run, or of a bank that is not loaded, renders black; a zoom
  // outside 1-4 leaves `pictures` empty. At most 256 pictures are made.
  void RenderTiles(int zoom, int across, int down, int firstTile, Array1<ByteSet>& pictures, int colour1, int colour2,
                   int colour3, int bank1, std::optional<int> bank2 = std::nullopt,
                   std::optional<int> bank3 = std::nullopt, std::optional<int> bank4 = std::nullopt) const;
  void RenderTiles1x(int across, int down, int firstTile, Array1<ByteSet>& pictures, int colour1, int colour2,
                     int colour3, int bank1, std::optional<int> bank2 = std::nullopt,
                     std::optional<int> bank3 = std::nullopt, std::optional<int> bank4 = std::nullopt) const {
    RenderTiles(1, across, down, firstTile, pictures, colour1, colour2, colour3, bank1, bank2, bank3, bank4);
  }
  void RenderTiles2x(int across, int down, int firstTile, Array1<ByteSet>& pictures, int colour1, int colour2,
                     int colour3, int bank1, std::optional<int> bank2 = std::nullopt,
                     std::optional<int> bank3 = std::nullopt, std::optional<int> bank4 = std::nullopt) const {
    RenderTiles(2, across, down, firstTile, pictures, colour1, colour2, colour3, bank1, bank2, bank3, bank4);
  }
  void RenderTiles3x(int across, int down, int firstTile, Array1<ByteSet>& pictures, int colour1, int colour2,
                     int colour3, int bank1, std::optional<int> bank2 = std::nullopt,
                     std::optional<int> bank3 = std::nullopt, std::optional<int> bank4 = std::nullopt) const {
    RenderTiles(3, across, down, firstTile, pictures, colour1, colour2, colour3, bank1, bank2, bank3, bank4);
  }
  void RenderTiles4x(int across, int down, int firstTile, Array1<ByteSet>& pictures, int colour1, int colour2,
                     int colour3, int bank1, std::optional<int> bank2 = std::nullopt,
                     std::optional<int> bank3 = std::nullopt, std::optional<int> bank4 = std::nullopt) const {
    RenderTiles(4, across, down, firstTile, pictures, colour1, colour2, colour3, bank1, bank2, bank3, bank4);
  }

  // Tile `number` of the same run as RenderTiles, as one 8z x 8z picture
  // (black outside the run); empty for a zoom outside 1-4.
  Bitmap RenderRunTile(int zoom, long long number, int colour1, int colour2, int colour3, int bank1,
                       std::optional<int> bank2 = std::nullopt, std::optional<int> bank3 = std::nullopt,
                       std::optional<int> bank4 = std::nullopt) const;

  // The 2 x 2 block of tiles firstTile..firstTile+3 of one bank (top left,
  // top right, bottom left, bottom right) as a 16z x 16z picture, z = zoom or
  // 1; empty for a zoom outside 1-4.
  ByteSet RenderBlock(int bank, int firstTile, std::optional<int> zoom, int colour1, int colour2, int colour3) const;

  // One tile (16 bytes: plane 0, then plane 1) as an 8z x 8z picture; pixels
  // whose plane-0 or plane-1 byte is missing are black. Empty for a bad zoom.
  static Bitmap RenderTile(const std::uint8_t* tile, std::size_t length, int zoom, int colour1, int colour2,
                           int colour3);
  static Bitmap RenderTile(const ByteSet& tile, int zoom, int colour1, int colour2, int colour3) {
    return RenderTile(tile.data(), tile.size(), zoom, colour1, colour2, colour3);
  }
  // RenderTile's picture drawn into `picture` at (x, y), as far as it fits;
  // nothing for a bad zoom.
  static void DrawTile(Bitmap& picture, int x, int y, const std::uint8_t* tile, std::size_t length, int zoom,
                       int colour1, int colour2, int colour3);

  // Writes tile bytes from tile `firstTile` (0-127) of the bank pair
  // (bank, nextBank): tiles 0-63 lie in `bank`, 64-127 in `nextBank`; bytes
  // past the end of `bank` continue at the start of `nextBank`. Without a
  // next bank only `bank` is written. Returns false, writing nothing, when the
  // bytes do not fit or a bank needed is not loaded; true for no bytes.
  bool WriteTiles(const ByteSet& tileBytes, int firstTile, int bank, std::optional<int> nextBank = std::nullopt);

  friend bool operator==(const TileBank&, const TileBank&) = default;

 private:
  const ByteSet* Find(int bank) const;  // null when not loaded
  ByteSet* Writable(int bank);
  // Tile `tile` (0-63) of a bank, black when the bank or the tile is missing.
  static Bitmap RenderOne(const ByteSet* bank, long long tile, int zoom, int colour1, int colour2, int colour3);

  Array1<ByteSet> banks_;
};

}  // namespace zarq
