/*
 * Checks the NES palette lookup and the import of pictures as tiles. Each accepted screen colour
 * stands for a pixel value from 0 to 3, and BitmapToTiles spreads the two bits of that value over
 * two planes of eight bytes. PictureToTiles does this for each whole 8 x 8 block of a larger
 * picture. Rendering the tiles again, directly or through a TileBank, must give the picture back
 * in the chosen colours.
 */
#include <gtest/gtest.h>

#include "PrintBitmap.h"
#include "core/Bmp.h"
#include "core/NesColours.h"
#include "core/TileBank.h"

using namespace zarq;

TEST(NesColours, MasterPaletteValues) {
  struct Case {
    const char* code;
    int want;
  };
  // Blue is in the high byte and red in the low one, so 0x0050E0 is a red with some green.
  for (const Case& c : {Case{"00", 0x808080}, Case{"01", 0xB00020}, Case{"16", 0x0050E0}, Case{"3D", 0xA0A0A0},
                        Case{"2D", 0x606060}, Case{"20", 0xFFFFFF}, Case{"30", 0xFFFFFF}, Case{"0A", 0x006E32},
                        Case{"2C", 0xE0D060}, Case{"1F", 0}, Case{"39", 0x80F0C8}, Case{"3C", 0xF0FFA0}}) {
    EXPECT_EQ(NesColourToRgb(c.code), c.want) << c.code;
  }
  for (const char* black : {"0D", "0E", "0F", "1D", "1E", "1F", "2E", "2F", "3E", "3F"})
    EXPECT_EQ(NesColourToRgb(black), 0) << black;
}

TEST(NesColours, OnlyTheSixtyFourCodesMatch) {
  for (const std::string code : {"3G", "0", "40", "FF", "0a", "2c", "0A ", " 0A", "000", "", "-1"}) {
    EXPECT_EQ(NesColourToRgb(code), 0) << code;
  }
  // The explicit length keeps the trailing zero byte, so the lookup must compare the whole string
  // and not stop at the zero.
  EXPECT_EQ(NesColourToRgb(std::string("0A\0", 3)), 0);
  // Every code is one of the table's: 54 of them are not black, and every
  // value fits a screen colour.
  int coloured = 0;
  for (int i = 0; i < 64; ++i) {
    // For i = 44 this gives 2 and C, the code "2C".
    const char code[3] = {"0123"[i / 16], "0123456789ABCDEF"[i % 16], 0};
    const int rgb = NesColourToRgb(code);
    EXPECT_EQ(rgb & ~0xFFFFFF, 0);
    coloured += rgb != 0;
  }
  // 64 codes less the ten black ones listed in the test above.
  EXPECT_EQ(coloured, 54);
}

TEST(NesColours, ImportAcceptsTwoShadesPerValue) {
  struct Case {
    int colour;
    int value;
  };
  // A shade must match exactly: 0x00FF01 is one step from green and already gives 0. 0xDCFFFF has
  // the bytes of 0xFFFFDC in reverse and is not accepted either.
  for (const Case& c : {Case{0x00FF00, 1}, Case{0x63CF63, 1}, Case{0xFF0000, 2}, Case{0xFF3339, 2}, Case{0xFFFFFF, 3},
                        Case{0xFFFFDC, 3}, Case{0, 0}, Case{0x00FF01, 0}, Case{0x0000FF, 0}, Case{0xDCFFFF, 0},
                        Case{0x636363, 0}, Case{0x808080, 0}}) {
    EXPECT_EQ(ImportColourValue(c.colour), c.value) << std::hex << c.colour;
  }
  for (int v = 0; v < 4; ++v) EXPECT_EQ(ImportColourValue(kImportColours[v]), v);
}

TEST(NesColours, BitmapToTilesPacksBothPlanes) {
  struct Case {
    std::string what;
    Bitmap picture;
    ByteSet want;
  };
  // Builds a tile whose eight rows are alike: first the plane with bit 0 of the pixel values, then
  // the plane with bit 1.
  auto tile = [](std::uint8_t low, std::uint8_t high) {
    ByteSet t(8, low);
    t.resize(16, high);
    return t;
  };
  Bitmap whiteCorner(8, 8);
  whiteCorner.SetPixel(0, 0, 0xFFFFFF);
  Bitmap greenCorner(8, 8);
  greenCorner.SetPixel(7, 7, 0x00FF00);
  Bitmap withOutside(16, 12, 0xFFFFFF);  // only the top left 8 x 8 counts
  withOutside.FillRect(0, 0, 8, 8, 0x63CF63);
  Bitmap small(4, 4, 0xFF3339);  // missing pixels count as 0
  ByteSet smallWant(16, 0);
  // Value 2 sets bits in the second plane only. Four pixels from the left fill the upper half of
  // each of its first four bytes, hence F0.
  for (int y = 0; y < 4; ++y) smallWant[8 + y] = 0xF0;
  ByteSet whiteWant(16, 0), greenWant(16, 0);
  // The leftmost pixel is the highest bit, and white has value 3, so both planes get 0x80 in their
  // first row.
  whiteWant[0] = whiteWant[8] = 0x80;
  // Pixel 7 of row 7 is the lowest bit of byte 7. Green has value 1, so the second plane stays
  // empty.
  greenWant[7] = 0x01;
  const std::vector<Case> cases = {
      {"green", Bitmap(8, 8, 0x00FF00), tile(0xFF, 0)},
      {"blue", Bitmap(8, 8, 0xFF0000), tile(0, 0xFF)},
      {"white", Bitmap(8, 8, 0xFFFFFF), tile(0xFF, 0xFF)},
      {"light white", Bitmap(8, 8, 0xFFFFDC), tile(0xFF, 0xFF)},
      {"black", Bitmap(8, 8), tile(0, 0)},
      {"nearly green", Bitmap(8, 8, 0x00FF01), tile(0, 0)},
      {"white corner", whiteCorner, whiteWant},
      {"green corner", greenCorner, greenWant},
      {"outside ignored", withOutside, tile(0xFF, 0)},
      {"smaller than a tile", small, smallWant},
      {"empty", Bitmap(), tile(0, 0)},
  };
  for (const Case& c : cases) EXPECT_EQ(BitmapToTiles(c.picture), c.want) << c.what;
}

TEST(NesColours, ImportThenRenderGivesThePictureBack) {
  const int accepted[] = {0x00FF00, 0x63CF63, 0xFF0000, 0xFF3339, 0xFFFFFF, 0xFFFFDC, 0, 0x123456, 0x00FE00};
  // Runs parallel to accepted: what each of those colours becomes after import and rendering. The
  // second shades turn into the first ones, and unknown colours turn black.
  const int firstShade[] = {0x00FF00, 0x00FF00, 0xFF0000, 0xFF0000, 0xFFFFFF, 0xFFFFFF, 0, 0, 0};
  Bitmap picture(8, 8), want(8, 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      // Mixes the nine colours over the tile without a plain row or column pattern. For x = 1, y =
      // 2 it is 5 + 6 + 2 = 13, which gives index 4.
      const int k = (x * 5 + y * 3 + x * y) % 9;
      picture.SetPixel(x, y, accepted[k]);
      want.SetPixel(x, y, firstShade[k]);
    }
  const ByteSet tile = BitmapToTiles(picture);
  ASSERT_EQ(tile.size(), 16u);
  EXPECT_EQ(TileBank::RenderTile(tile, 1, 0x00FF00, 0xFF0000, 0xFFFFFF), want);
  // Through the tile store, as the uploads do, and out again as a BMP file.
  TileBank store;
  MemoryFile image(ByteSet(0x80010, 0));
  store.Load(image);
  // The 5 and 3 must come back in the RenderTiles1x call below, so that it reads the tile just
  // written.
  ASSERT_TRUE(store.WriteTiles(tile, 5, 3));
  Array1<ByteSet> pictures;
  store.RenderTiles1x(1, 1, 5, pictures, 0x00FF00, 0xFF0000, 0xFFFFFF, 3);
  EXPECT_EQ(BitmapFromBmp(pictures[1]), want);
  // A picture drawn in the editing shades imports back to the same tile.
  EXPECT_EQ(BitmapToTiles(TileBank::RenderTile(tile, 1, kImportColours[1], kImportColours[2], kImportColours[3])),
            tile);
}

TEST(NesColours, PictureToTilesTakesBlocksInReadingOrder) {
  // 16 x 16: block k (0-3) is filled with a colour of value k.
  Bitmap picture(16, 16);
  // Block k lies at column k % 2 and row k / 2, so block 2 is the lower left one.
  for (int k = 0; k < 4; ++k) picture.FillRect(8 * (k % 2), 8 * (k / 2), 8, 8, kImportColours[k]);
  const ByteSet tiles = PictureToTiles(picture);
  ASSERT_EQ(tiles.size(), 64u);
  for (int k = 0; k < 4; ++k) {
    // Each block takes 16 bytes, so the tile of block k starts at 16 * k.
    EXPECT_EQ(ByteSet(tiles.begin() + 16 * k, tiles.begin() + 16 * k + 16),
              BitmapToTiles(picture.Region(8 * (k % 2), 8 * (k / 2), 8, 8)))
        << k;
  }
  EXPECT_EQ(tiles[16], 0xFF);  // block 1 has value 1: plane 0 set
  EXPECT_EQ(tiles[16 + 8], 0x00);
  EXPECT_EQ(tiles[32], 0x00);  // block 2 has value 2: plane 1 set
  EXPECT_EQ(tiles[32 + 8], 0xFF);
  // Partial blocks at the edges are left out.
  EXPECT_EQ(PictureToTiles(Bitmap(23, 15)).size(), 32u);
  // A width of 7 holds no whole block, whatever the height. 32 x 32 holds 16 blocks of 16 bytes,
  // 256 in all.
  EXPECT_TRUE(PictureToTiles(Bitmap(7, 100)).empty());
  EXPECT_EQ(PictureToTiles(Bitmap(32, 32)).size(), 256u);
}
