/*
 * Holds the tile banks read from the file, draws their tiles as pictures and writes tile bytes
 * back into the banks in memory. The drawing methods turn a tile number into a bank and a byte
 * offset, and the pixels are then made in DrawTile. Bank numbers count from 0 while the list
 * counts from 1, hence the + 1 in each lookup. Data that is not there is drawn black, whereas a
 * write that does not fit is refused.
 */
#include "core/TileBank.h"

#include <algorithm>

#include "core/Bmp.h"

namespace zarq {

namespace {

constexpr int kMaxPictures = 4 * TileBank::kTilesPerBank;

// DrawTile's line buffer holds 32 pixels, 8 times the largest zoom, so a higher limit needs a
// larger buffer.
bool ValidZoom(int zoom) { return zoom >= 1 && zoom <= 4; }

}  // namespace

bool TileBank::Load(MemoryFile& file) {
  banks_.clear();
  file.Seek(kFileOffset);
  // The reads follow on from one another after the single Seek. A file that ends early leaves
  // short or empty banks, which is why later code checks the size of a bank as well as its number.
  for (int b = 0; b < kBankCount; ++b) banks_.append(file.Read(kBankSize));
  return true;
}

ByteSet TileBank::Data() const {
  ByteSet out;
  out.reserve(static_cast<std::size_t>(kBankCount) * kBankSize);
  for (const ByteSet& bank : banks_) out.insert(out.end(), bank.begin(), bank.end());
  return out;
}

Bitmap TileBank::RenderTile(const std::uint8_t* tile, std::size_t length, int zoom, int colour1, int colour2,
                            int colour3) {
  if (!ValidZoom(zoom)) return Bitmap();
  Bitmap picture(8 * zoom, 8 * zoom);
  DrawTile(picture, 0, 0, tile, length, zoom, colour1, colour2, colour3);
  return picture;
}

void TileBank::DrawTile(Bitmap& picture, int x, int y, const std::uint8_t* tile, std::size_t length, int zoom,
                        int colour1, int colour2, int colour3) {
  if (!ValidZoom(zoom)) return;
  const std::uint32_t colours[4] = {0, static_cast<std::uint32_t>(colour1) & 0xFFFFFF,
                                    static_cast<std::uint32_t>(colour2) & 0xFFFFFF,
                                    static_cast<std::uint32_t>(colour3) & 0xFFFFFF};
  // One tile row of pixels at a time, repeated for the zoom.
  std::uint32_t line[32];
  const int size = 8 * zoom;
  // Clips the tile to the picture's width: at zoom 1 in a picture 16 wide, x = -3 draws columns
  // 3-7 and x = 12 draws columns 0-3.
  const int x0 = std::max(0, -x), x1 = std::min(size, picture.Width() - x);
  for (int ty = 0; ty < 8; ++ty) {
    // Row ty needs bytes ty and 8 + ty, so testing the later one covers both. A 12-byte tile shows
    // rows 0-3 only, and a null tile with length 0 is never read.
    if (static_cast<std::size_t>(8 + ty) >= length) {
      std::fill_n(line, size, 0u);  // a plane byte is missing: black
    } else {
      for (int tx = 0; tx < 8; ++tx) {
        // The first plane gives the low bit and the second the high bit, leftmost pixel in bit 7:
        // 80 in both planes makes the first pixel value 3.
        const int value = ((tile[ty] >> (7 - tx)) & 1) | (((tile[8 + ty] >> (7 - tx)) & 1) << 1);
        std::fill_n(line + zoom * tx, zoom, colours[value]);
      }
    }
    for (int k = 0; k < zoom; ++k) {
      const int row = y + zoom * ty + k;
      if (row < 0 || row >= picture.Height() || x0 >= x1) continue;
      std::copy(line + x0, line + x1, picture.Row(row) + x + x0);
    }
  }
}

const ByteSet* TileBank::Find(int bank) const {
  return bank >= 0 && bank < banks_.size() ? &banks_[bank + 1] : nullptr;
}

Bitmap TileBank::RenderOne(const ByteSet* bank, long long tile, int zoom, int colour1, int colour2, int colour3) {
  const std::size_t start = static_cast<std::size_t>(tile) * kTileSize;
  // A negative tile makes start wrap to a huge number, but the tile < 0 test rejects it before
  // start is used.
  if (!bank || tile < 0 || tile >= kTilesPerBank || start >= bank->size())
    return RenderTile(nullptr, 0, zoom, colour1, colour2, colour3);
  return RenderTile(bank->data() + start, std::min<std::size_t>(kTileSize, bank->size() - start), zoom, colour1,
                    colour2, colour3);
}

Bitmap TileBank::RenderRunTile(int zoom, long long number, int colour1, int colour2, int colour3, int bank1,
                               std::optional<int> bank2, std::optional<int> bank3, std::optional<int> bank4) const {
  if (!ValidZoom(zoom)) return Bitmap();
  // The run of tiles: the banks given, in order; one that is not loaded adds
  // 64 black tiles so the numbering of the others stays.
  int run[4];
  int length = 0;
  for (const std::optional<int>& b : {std::optional<int>(bank1), bank2, bank3, bank4}) {
    // An omitted bank takes no place, so the ones after it move up; a given bank that is not
    // loaded still keeps its place.
    if (b) run[length++] = *b;
  }
  // Tile 130 is tile 2 of the third bank in the run (k = 2). A negative number gets k = -1, which
  // finds no bank and draws black.
  const long long k = number >= 0 ? number / kTilesPerBank : -1;
  const ByteSet* bank = k >= 0 && k < length ? Find(run[k]) : nullptr;
  return RenderOne(bank, number - k * kTilesPerBank, zoom, colour1, colour2, colour3);
}

void TileBank::RenderTiles(int zoom, int across, int down, int firstTile, Array1<ByteSet>& pictures, int colour1,
                           int colour2, int colour3, int bank1, std::optional<int> bank2, std::optional<int> bank3,
                           std::optional<int> bank4) const {
  pictures.clear();
  if (!ValidZoom(zoom)) return;
  // Multiplied as long long so that large arguments cannot overflow int; a product of zero or less
  // gives an empty list.
  const long long count = std::min<long long>(static_cast<long long>(across) * down, kMaxPictures);
  for (long long i = 0; i < count; ++i) {
    pictures.append(
        EncodeBmp(RenderRunTile(zoom, firstTile + i, colour1, colour2, colour3, bank1, bank2, bank3, bank4)));
  }
}

ByteSet TileBank::RenderBlock(int bank, int firstTile, std::optional<int> zoom, int colour1, int colour2,
                              int colour3) const {
  const int z = zoom.value_or(1);
  if (!ValidZoom(z)) return {};
  Bitmap block(16 * z, 16 * z);
  const ByteSet* data = Find(bank);
  for (int k = 0; k < 4; ++k) {
    // RenderOne's tile, drawn in place.
    const long long tile = static_cast<long long>(firstTile) + k;
    const std::size_t start = static_cast<std::size_t>(tile) * kTileSize;
    const bool there = data && tile >= 0 && tile < kTilesPerBank && start < data->size();
    // Tiles go top left, top right, bottom left, bottom right. The block does not run on into
    // another bank: from tile 62, the lower two are black.
    DrawTile(block, 8 * z * (k % 2), 8 * z * (k / 2), there ? data->data() + start : nullptr,
             there ? std::min<std::size_t>(kTileSize, data->size() - start) : 0, z, colour1, colour2, colour3);
  }
  return EncodeBmp(block);
}

ByteSet* TileBank::Writable(int bank) { return bank >= 0 && bank < banks_.size() ? &banks_[bank + 1] : nullptr; }

// Writes to one bank or across the seam of two. Every check comes before the first copy, so a
// refused write changes neither bank.
bool TileBank::WriteTiles(const ByteSet& tileBytes, int firstTile, int bank, std::optional<int> nextBank) {
  const std::size_t n = tileBytes.size();
  if (n == 0) return true;
  if (firstTile < 0 || firstTile >= 2 * kTilesPerBank) return false;
  // Tiles 64-127 of the pair lie in the second bank; nothing runs on from it.
  if (firstTile >= kTilesPerBank) {
    ByteSet* second = nextBank ? Writable(*nextBank) : nullptr;
    const std::size_t offset = static_cast<std::size_t>(firstTile - kTilesPerBank) * kTileSize;
    // The offset is compared first because size() - offset would wrap if the offset were larger.
    if (!second || offset > second->size() || n > second->size() - offset) return false;
    std::copy(tileBytes.begin(), tileBytes.end(), second->begin() + offset);
    return true;
  }
  ByteSet* first = Writable(bank);
  const std::size_t offset = static_cast<std::size_t>(firstTile) * kTileSize;
  if (!first || offset > first->size()) return false;
  const std::size_t room = first->size() - offset;
  if (n <= room) {
    std::copy(tileBytes.begin(), tileBytes.end(), first->begin() + offset);
    return true;
  }
  // The second bank is looked at only when the bytes run on into it.
  ByteSet* second = nextBank ? Writable(*nextBank) : nullptr;
  // With full 1024-byte banks, 64 bytes at tile 62 start at offset 992: 32 fit in the first bank
  // and 32 go to the start of the second.
  if (!second || n - room > second->size()) return false;
  std::copy(tileBytes.begin(), tileBytes.begin() + room, first->begin() + offset);
  std::copy(tileBytes.begin() + room, tileBytes.end(), second->begin());
  return true;
}

}  // namespace zarq
