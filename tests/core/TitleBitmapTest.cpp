#include <gtest/gtest.h>

#include <optional>

#include "TestImage.h"
#include "core/Bmp.h"
#include "core/NesColours.h"
#include "core/TilePicture.h"
#include "core/TitleBitmap.h"

using namespace zarq;

namespace {

// Graphics byte i of the image; differs between neighbouring banks and tiles.
std::uint8_t Pattern(std::size_t i) { return static_cast<std::uint8_t>(i * 11 + i / 1024 * 5 + 3); }

// The tiles of an image, cut `shortBy` bytes before the end of its file.
TileBank Loaded(std::size_t shortBy = 0) {
  test::TestImage img;
  for (std::size_t i = 0; i < test::TestImage::kChrSize; ++i) img.Bytes()[test::TestImage::kChrOffset + i] = Pattern(i);
  ByteSet bytes = img.Bytes();
  bytes.resize(bytes.size() - shortBy);
  MemoryFile file(std::move(bytes));
  TileBank tiles;
  tiles.Load(file);
  return tiles;
}

// The title drawn tile by tile through the tile store, as the windows saw it
// before titles were drawn on demand.
ByteSet DrawnNow(const TileBank& tiles, int width, const ByteSet& codes, const ByteSet& banks, int zoom) {
  if (width <= 0 || zoom < 1 || zoom > 4) return {};
  auto bank = [&](std::size_t i) { return i < banks.size() ? std::optional<int>(banks[i]) : std::nullopt; };
  const int white = NesColourToRgb("30"), grey = NesColourToRgb("10"), dark = NesColourToRgb("00");
  Bitmap picture(8 * width * zoom, 16 * zoom);
  int x = 0, y = 0;
  for (const std::uint8_t code : codes) {
    if (y >= 16) break;
    picture.Draw(tiles.RenderRunTile(zoom, code, white, grey, dark, 0x6D, bank(0), bank(1), bank(2)), x * zoom,
                 y * zoom);
    x += 8;
    if (x >= 8 * width) x = 0, y += 8;
  }
  return EncodeBmp(picture);
}

struct Case {
  int width;
  ByteSet codes;
  ByteSet banks;
  int zoom;
};

const Case kCases[] = {
    {6, {0x00, 0x3F, 0x40, 0x7F, 0x80, 0xBF, 0xC0, 0xFF, 0x12, 0x55}, {0x28, 0x29, 0x2A}, 2},
    {4, {0x01, 0x41, 0x81, 0xC1}, {0x30}, 1},  // codes past the banks given draw black
    {3, {0x41, 0x02, 0x81, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08}, {0x31, 0x32}, 3},  // a third row is left out
    {2, {}, {0x01, 0x02, 0x03}, 4},                                                // no codes: a black picture
    {5, {0x10, 0x50}, {}, 2},                                                      // no banks at all
    {1, {0x20, 0x60}, {0xFF, 0x00, 0x00}, 2},  // the last block, which the short file lacks
    {2, {0x7E, 0x7F, 0x3E}, {0xFE}, 2},        // in the short file: tile 62 cut, 63 missing
    {0, {0x01}, {0x01, 0x02, 0x03}, 2},        // no width: no picture
    {4, {0x01}, {0x01, 0x02, 0x03}, 0},        // zoom outside 1-4: no picture
    {4, {0x01}, {0x01, 0x02, 0x03}, 5},
};

}  // namespace

TEST(TitleBitmap, DrawsWhatTheTileStoreDraws) {
  for (const std::size_t shortBy : {std::size_t{0}, std::size_t{0x400 + 0x14}}) {
    const TileBank tiles = Loaded(shortBy);
    for (const Case& c : kCases) {
      const ByteSet want = DrawnNow(tiles, c.width, c.codes, c.banks, c.zoom);
      EXPECT_EQ(TitleBitmap::Deferred(tiles, c.width, c.codes, c.banks, c.zoom).Bytes(), want)
          << "width " << c.width << " zoom " << c.zoom << " short by " << shortBy;
      EXPECT_EQ(TitleBitmap(want).Bytes(), want);
    }
  }
}

TEST(TitleBitmap, KeepsTheTilesOfWhenItWasTaken) {
  TileBank tiles = Loaded();
  const Case& c = kCases[0];
  const ByteSet before = DrawnNow(tiles, c.width, c.codes, c.banks, c.zoom);
  const TitleBitmap title = TitleBitmap::Deferred(tiles, c.width, c.codes, c.banks, c.zoom);
  const TitleBitmap copy = title;
  ASSERT_TRUE(tiles.WriteTiles(ByteSet(64 * 16, 0xA5), 0, 0x6D));
  ASSERT_TRUE(tiles.WriteTiles(ByteSet(64 * 16, 0x5A), 0, 0x2A));
  ASSERT_NE(DrawnNow(tiles, c.width, c.codes, c.banks, c.zoom), before);
  EXPECT_EQ(title.Bytes(), before);
  EXPECT_EQ(copy.Bytes(), before);
  EXPECT_EQ(title, copy);
}

TEST(TitleBitmap, EqualWhenThePicturesAre) {
  TileBank tiles = Loaded();
  const Case& c = kCases[0];
  const TitleBitmap a = TitleBitmap::Deferred(tiles, c.width, c.codes, c.banks, c.zoom);
  const TitleBitmap b = TitleBitmap::Deferred(tiles, c.width, c.codes, c.banks, c.zoom);
  EXPECT_EQ(a, b);  // neither drawn yet
  EXPECT_EQ(a, TitleBitmap(DrawnNow(tiles, c.width, c.codes, c.banks, c.zoom)));
  EXPECT_EQ(b, a);  // one drawn, one not
  // Other tiles that look the same: a black bank missing from the run draws as black tiles do.
  ASSERT_TRUE(tiles.WriteTiles(ByteSet(64 * 16, 0), 0, 0x20));
  EXPECT_EQ(TitleBitmap::Deferred(tiles, 2, {0x40, 0x80}, {0x20}, 1),
            TitleBitmap::Deferred(tiles, 2, {0x40, 0x80}, {0x20, 0x20}, 1));
  EXPECT_NE(a, TitleBitmap::Deferred(tiles, c.width, c.codes, {0x28, 0x29, 0x2B}, c.zoom));
  EXPECT_NE(a, TitleBitmap());

  TitleBitmap cleared = a;
  cleared.clear();
  EXPECT_TRUE(cleared.Bytes().empty());
  EXPECT_EQ(cleared, TitleBitmap(ByteSet{}));
  EXPECT_FALSE(a.Bytes().empty());
}

TEST(TilePicture, BlockDrawsWhatTheTileStoreDraws) {
  const int c1 = NesColourToRgb("16"), c2 = NesColourToRgb("2A"), c3 = NesColourToRgb("30");
  struct BlockCase {
    int bank;
    int firstTile;
  };
  // Tiles inside a bank, running past its end, before its start, and banks
  // the store lacks; the short file cuts the last bank's last tiles.
  const BlockCase blocks[] = {{0x28, 0}, {0x28, 60}, {0x28, 254}, {0x28, -2},
                              {-1, 0},   {0xFF, 60}, {0xFF, 252}, {256, 0}};
  for (const std::size_t shortBy : {std::size_t{0}, std::size_t{0x14}}) {
    TileBank tiles = Loaded(shortBy);
    for (const BlockCase& b : blocks) {
      const TilePicture picture = TilePicture::Block(tiles, b.bank, b.firstTile, c1, c2, c3);
      const ByteSet want = tiles.RenderBlock(b.bank, b.firstTile, 1, c1, c2, c3);
      ASSERT_TRUE(tiles.WriteTiles(ByteSet(64 * 16, 0xC3), 0, 0x28));  // drawn later, from the tiles taken
      EXPECT_EQ(picture.Bytes(), want) << "bank " << b.bank << " tile " << b.firstTile << " short by " << shortBy;
      tiles = Loaded(shortBy);
    }
  }
}
