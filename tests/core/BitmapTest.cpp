/*
 * Checks how the in-memory picture handles single pixels, fills, copies and cut-out regions, above
 * all at and beyond its edges. Most cases compare pixels or a whole picture against the expected
 * result. Several pass coordinates near the int limits, where adding offset and size before
 * clipping would overflow.
 */
#include <gtest/gtest.h>

#include <array>
#include <utility>

#include "PrintBitmap.h"
#include "core/Bitmap.h"

using namespace zarq;

TEST(Bitmap, CreateFillsAndPixelsStayInside) {
  Bitmap b(3, 2, 0x123456);
  EXPECT_EQ(b.Width(), 3);
  EXPECT_EQ(b.Height(), 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) EXPECT_EQ(b.Pixel(x, y), 0x123456);
  b.SetPixel(2, 1, 0x7FABCDEF);  // the top byte is not part of a colour
  EXPECT_EQ(b.Pixel(2, 1), 0xABCDEF);
  // Reads outside give black, writes outside change nothing.
  const Bitmap before = b;
  for (auto [x, y] : {std::pair{-1, 0}, {3, 0}, {0, -1}, {0, 2}, {1 << 30, 1 << 30}}) {
    EXPECT_EQ(b.Pixel(x, y), 0);
    b.SetPixel(x, y, 0xFF);
  }
  EXPECT_EQ(b, before);
  // The top byte is dropped here as well, so 0x1000009 fills with 9.
  b.Fill(0x1000009);
  EXPECT_EQ(b, Bitmap(3, 2, 9));
  // A size that is not positive in one direction gives an empty picture, and its other dimension
  // reads 0 too.
  EXPECT_TRUE(Bitmap(-4, 5).Empty());
  EXPECT_TRUE(Bitmap(4, 0).Empty());
  EXPECT_EQ(Bitmap(4, 0).Width(), 0);
  EXPECT_TRUE(Bitmap().Empty());
}

TEST(Bitmap, FillRectIsClipped) {
  Bitmap b(4, 4);
  // The rectangle spans columns -2 to 1 and rows 2 to 101, so only columns 0 and 1 of rows 2 and 3
  // are filled.
  b.FillRect(-2, 2, 4, 100, 0xFF);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(b.Pixel(x, y), (x < 2 && y >= 2) ? 0xFF : 0) << x << "," << y;
  b.FillRect(0, 0, 0x7FFFFFFF, 0x7FFFFFFF, 1);
  EXPECT_EQ(b, Bitmap(4, 4, 1));
}

TEST(Bitmap, CopyLeavesOutOneColourAndClips) {
  Bitmap src(3, 3, 0);
  src.SetPixel(1, 1, 0x00FF00);
  src.SetPixel(2, 2, 0x0000FF);
  Bitmap dst(4, 4, 0xFFFFFF);
  dst.Draw(src, 1, 1, 0);  // black is transparent
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) {
      // Drawing at (1, 1) moves source pixel (1, 1) to (2, 2) and (2, 2) to (3, 3). The black
      // pixels leave the white background alone.
      const int want = (x == 2 && y == 2) ? 0x00FF00 : (x == 3 && y == 3) ? 0x0000FF : 0xFFFFFF;
      EXPECT_EQ(dst.Pixel(x, y), want) << x << "," << y;
    }
  // Without a transparent colour every pixel is copied.
  Bitmap whole(3, 3, 5);
  whole.Draw(src, 0, 0);
  EXPECT_EQ(whole, src);
  // Offsets far outside either picture copy nothing and touch nothing.
  const Bitmap before = dst;
  for (auto [dx, dy, sx, sy] : {std::array{-10, -10, 0, 0},
                                {4, 0, 0, 0},
                                {0, 0, 3, 0},
                                {0, 0, -5, -5},
                                {0x7FFFFFF0, 0, 0, 0},
                                {0, 0, -0x7FFFFFF0, 0}}) {
    dst.Copy(src, dx, dy, sx, sy, 0x7FFFFFFF, 0x7FFFFFFF);
    EXPECT_EQ(dst, before);
  }
  // A region partly outside the source copies only the part inside.
  Bitmap part(3, 3, 7);
  // From (1, 1) the source has only 2 x 2 pixels left, so the target's third column and row keep
  // their 7.
  part.Copy(src, 0, 0, 1, 1, 5, 5);
  EXPECT_EQ(part.Pixel(0, 0), 0x00FF00);
  EXPECT_EQ(part.Pixel(1, 1), 0x0000FF);
  EXPECT_EQ(part.Pixel(2, 2), 7);
}

TEST(Bitmap, CopyOntoItselfReadsTheOriginal) {
  Bitmap b(4, 1);
  for (int x = 0; x < 4; ++x) b.SetPixel(x, 0, x + 1);
  // Source and target overlap by one pixel. 1 2 3 4 must become 1 1 2 3; copying left to right in
  // place would spread the first pixel and give 1 1 1 1.
  b.Copy(b, 1, 0, 0, 0, 3, 1);
  for (int x = 0; x < 4; ++x) EXPECT_EQ(b.Pixel(x, 0), x == 0 ? 1 : x);
}

TEST(Bitmap, RegionCutsOutABlockBlackBeyondTheEdge) {
  Bitmap b(16, 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 16; ++x) b.SetPixel(x, y, x * 256 + y);
  const Bitmap r = b.Region(8, 0, 8, 8);
  ASSERT_EQ(r.Width(), 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) EXPECT_EQ(r.Pixel(x, y), (x + 8) * 256 + y);
  // The block starts at column 12, row 4, so its pixel (3, 3) is the picture's last one, (15, 7).
  // One step further in either direction is outside and black.
  const Bitmap edge = b.Region(12, 4, 8, 8);
  EXPECT_EQ(edge.Pixel(3, 3), 15 * 256 + 7);
  EXPECT_EQ(edge.Pixel(4, 3), 0);
  EXPECT_EQ(edge.Pixel(3, 4), 0);
}
