#include <gtest/gtest.h>

#include "packing/MapRle.h"

using namespace zarq;

TEST(EncodeMapRle, RunsOfUpToSixteenCells) {
  struct Case {
    const char* what;
    ByteSet cells;
    ByteSet want;
  };
  const Case cases[] = {
      {"one cell", {5}, {0x05}},
      {"sixteen equal", ByteSet(16, 3), {0xF3}},
      {"seventeen equal", ByteSet(17, 3), {0xF3, 0x03}},
      {"thirty-two equal", ByteSet(32, 0xF), {0xFF, 0xFF}},
      {"pair then single", {1, 1, 2}, {0x11, 0x02}},
      {"2 by 2 map across the row end", {0, 0, 0, 0}, {0x30}},
      {"no two alike", {0, 1, 0, 1}, {0x00, 0x01, 0x00, 0x01}},
      {"run at the end", {7, 9, 9, 9}, {0x07, 0x29}},
      {"no cells", {}, {}},
      // Only the low nibble is stored: a stray high bit cannot shift later runs.
      {"tile above 15", {0x12, 0x02, 4}, {0x12, 0x04}},
  };
  for (const Case& c : cases) EXPECT_EQ(EncodeMapRle(c.cells), c.want) << c.what;
}

TEST(EncodeMapRle, WholeMapLength) {
  // A 32 x 32 map of one tile is 64 runs of sixteen.
  EXPECT_EQ(EncodeMapRle(ByteSet(1024, 6)), ByteSet(64, 0xF6));
}
