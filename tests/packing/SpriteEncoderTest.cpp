/*
 * Checks the coding of sprite pictures from four-byte entries of X, Y, tile and flip into the byte
 * code that PlacePuzzleTiles reads. Worked cases pin the single bytes; random pictures are coded
 * and read back with the mode that belongs to their kind. The code opens with the first tile's
 * position and goes on with steps from tile to tile.
 */
#include <gtest/gtest.h>

#include <array>

#include "RandomPictures.h"
#include "packing/PuzzleEncoder.h"
#include "packing/SpriteEncoder.h"
#include "rom/SpriteCode.h"

using namespace zarq;

namespace {

ByteSet Entries(std::initializer_list<std::array<int, 4>> list) {
  ByteSet out;
  for (const auto& e : list)
    for (int v : e) out.push_back(static_cast<std::uint8_t>(v));
  return out;
}

const ByteSet kEmptyPicture{0x00, 0xF0, 0x00, 0x00, 0xFF};

}  // namespace

TEST(ToUnsignedByte, NegativeValuesGet256) {
  EXPECT_EQ(ToUnsignedByte(-1), 0xFF);
  // The difference of two bytes lies between -255 and 255, so adding 256 once is enough: -255 +
  // 256 = 1.
  EXPECT_EQ(ToUnsignedByte(-255), 1);
  EXPECT_EQ(ToUnsignedByte(0), 0);
  EXPECT_EQ(ToUnsignedByte(200), 200);
}

TEST(BuildRobotSpriteData, WorkedExamples) {
  struct Case {
    const char* what;
    int kind;
    ByteSet entries;
    ByteSet want;
  };
  // The header holds X, less 120 on the enemy side, and Y less 128: {100, 140} gives -20 and 12,
  // so EC and 0C. In a command 01 marks the enemy side, 10 repeats the tile, 20 brings a tile
  // byte, and neither means tile + 1. 04 adds an X step, 08 an X step and 8 down, 0C an X and a Y
  // step; 40 and 80 are the flips. AA 09 F0 thus reads: flip 2, tile 9, 16 left, 8 down.
  const Case cases[] = {
      {"one own tile, flipped", 0, Entries({{16, 120, 5, 1}}), {0x10, 0xF8, 0x05, 0x42, 0xFF}},
      {"one enemy tile", 1, Entries({{100, 140, 7, 0}}), {0xEC, 0x0C, 0x07, 0x03, 0xFF}},
      {"every step kind",
       2,
       Entries({{0, 128, 1, 0}, {8, 128, 2, 0}, {16, 128, 2, 2}, {0, 136, 9, 0}, {200, 100, 9, 3}}),
       {0x00, 0x00, 0x01, 0x02, 0x12, 0xAA, 0x09, 0xF0, 0x1E, 0xC8, 0xDC, 0xC2, 0xFF}},
      {"255 then 0 is no next tile, own",
       0,
       Entries({{0, 128, 255, 0}, {8, 128, 0, 0}}),
       {0x00, 0x00, 0xFF, 0x22, 0x00, 0x02, 0xFF}},
      {"255 then 0 is no next tile, enemy",
       3,
       Entries({{0, 128, 255, 0}, {8, 128, 0, 0}}),
       {0x88, 0x00, 0xFF, 0x23, 0x00, 0x03, 0xFF}},
      {"X 248 then 0 is a same-row step",
       0,
       Entries({{248, 128, 4, 0}, {0, 128, 5, 0}}),
       {0xF8, 0x00, 0x04, 0x06, 0x08, 0x02, 0xFF}},
      {"8 right and 8 down", 0, Entries({{0, 128, 4, 0}, {8, 136, 5, 0}}), {0x00, 0x00, 0x04, 0x0A, 0x08, 0x02, 0xFF}},
      {"kinds past 3 are the enemy side", 9, Entries({{120, 128, 7, 0}}), {0x00, 0x00, 0x07, 0x03, 0xFF}},
      {"flips past 3 give no flip bits",
       0,
       Entries({{0, 128, 7, 4}, {8, 128, 8, 0xC1}}),
       {0x00, 0x00, 0x07, 0x02, 0x02, 0xFF}},
  };
  for (const Case& c : cases) EXPECT_EQ(BuildRobotSpriteData(c.entries, c.kind), c.want) << c.what;
}

TEST(BuildRobotSpriteData, EmptyPicture) {
  // A single tile-0 entry, wherever it stands, and no entry at all.
  for (int kind : {0, 1, 2, 3}) {
    EXPECT_EQ(BuildRobotSpriteData(Entries({{0, 1, 0, 0}}), kind), kEmptyPicture);
    EXPECT_EQ(BuildRobotSpriteData(Entries({{77, 200, 0, 3}}), kind), kEmptyPicture);
    EXPECT_EQ(BuildRobotSpriteData({}, kind), kEmptyPicture);
  }
  // Tile 0 among two or more entries is an ordinary tile.
  EXPECT_EQ(BuildRobotSpriteData(Entries({{0, 128, 0, 0}, {8, 128, 1, 0}}), 0),
            (ByteSet{0x00, 0x00, 0x00, 0x02, 0x02, 0xFF}));
  // A partial last entry is left out.
  ByteSet partial = Entries({{16, 120, 5, 1}});
  partial.insert(partial.end(), {9, 9});
  EXPECT_EQ(BuildRobotSpriteData(partial, 0), (ByteSet{0x10, 0xF8, 0x05, 0x42, 0xFF}));
}

TEST(BuildRobotSpriteData, ReadsBackThroughPlacePuzzleTiles) {
  test::RandomPictures random(4242);
  for (int i = 0; i < 3000; ++i) {
    // At least two entries, because a lone tile-0 entry turns into the empty picture and would not
    // read back.
    const ByteSet entries = random.FragmentEntries(random.Between(2, 40));
    const int kind = random.Between(0, 3);
    const ByteSet code = BuildRobotSpriteData(entries, kind);
    ASSERT_EQ(PlacePuzzleTiles(PictureModeOfKind(kind), code), entries) << i;
    // Command bytes never reach FF; the code ends at its first FF command.
    ASSERT_EQ(code.back(), 0xFF);
    // entries.size() counts bytes, four per tile. With n tiles the longest code has 2 header
    // bytes, the first tile, n - 1 steps of 4 bytes, the last command and FF, so 4n + 1. The
    // shortest has one byte per command, so n + 4. Two tiles give 6 to 9 bytes.
    ASSERT_LE(code.size(), 4 * entries.size() / 4 + 1);
    ASSERT_GE(code.size(), entries.size() / 4 + 4);
  }
  // One entry with a tile other than 0 reads back as well.
  for (int kind : {0, 1}) {
    const ByteSet one = Entries({{250, 3, 0x41, 2}});
    EXPECT_EQ(PlacePuzzleTiles(PictureModeOfKind(kind), BuildRobotSpriteData(one, kind)), one);
  }
}

TEST(BuildRobotSpriteData, HeaderBytesMoveTheWholePicture) {
  const ByteSet entries = Entries({{10, 130, 1, 0}, {18, 130, 2, 1}, {40, 150, 9, 3}});
  ByteSet code = BuildRobotSpriteData(entries, 0);
  // The steps behind the header are differences, so the later tiles follow the first; the Y byte
  // goes from 2 (130 - 128) to 1.
  code[0] += 1;
  code[1] -= 1;
  EXPECT_EQ(PlacePuzzleTiles(1, code), Entries({{11, 129, 1, 0}, {19, 129, 2, 1}, {41, 149, 9, 3}}));
}
