/*
 * Feeds short byte codes to ParsePuzzleCode and compares the complete returned grid with an
 * expected one built from a sparse list of cells. The expected grid starts out as 0xFF throughout,
 * so a tile in an unlisted cell fails a test just like a missing one. Mode 1 starts at column 0
 * and mode 0 at column 15, both in row 15, and moves are signed steps from the current cell. Later
 * tests cover runs, widths, codes that are cut short and positions outside the grid.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <utility>

#include "rom/PuzzleCode.h"

using namespace zarq;

namespace {

using Cells = std::map<std::pair<int, int>, int>;  // (column, row) -> tile

// A cell's index is column + 20 * row, so (0, 15) is 300 and (15, 15) is 315. The index is not
// checked here: columns must be 0-19 and rows 0-19, or the write misses its cell or leaves the
// 400-byte grid.
ByteSet Grid(const Cells& cells) {
  ByteSet g(kPuzzleGridSize, 0xFF);
  for (const auto& [at, tile] : cells) g[at.first + 20 * at.second] = static_cast<std::uint8_t>(tile);
  return g;
}

}  // namespace

// The values sit on both sides of the sign change: 0x7F stays 127, while 0x80 becomes 128 - 256 =
// -128.
TEST(ToSignedByte, BytesFrom80AreNegative) {
  EXPECT_EQ(ToSignedByte(0xFF), -1);
  EXPECT_EQ(ToSignedByte(0x80), -128);
  EXPECT_EQ(ToSignedByte(0x7F), 127);
  EXPECT_EQ(ToSignedByte(0x00), 0);
}

TEST(ParsePuzzleCode, WorkedExamples) {
  struct Case {
    const char* what;
    int mode;
    ByteSet code;
    Cells want;
  };
  // F3 takes a row step and then a column step. In the enemy case F6 is -10 and F4 is -12, so the
  // start (15, 15) becomes column 3, row 5. FD 20 sets a width for rows and FD A0 a height for
  // columns. After a width of 2 is set at count 4, tile 06 still lands in row 15, so a test for
  // "at least the width" instead of "equal" would fail that case.
  const Case cases[] = {
      {"FF alone", 1, {0xFF}, {}},
      {"empty code", 1, {}, {}},
      {"first byte not F3", 1, {0x05, 0xF3, 0x00, 0x00, 0x05, 0xFF}, {}},
      {"two tiles from the own start", 1, {0xF3, 0x00, 0x00, 0x05, 0x06, 0xFF}, {{{0, 15}, 0x05}, {{1, 15}, 0x06}}},
      {"move up one, right two", 1, {0xF3, 0xFF, 0x02, 0x07, 0xFF}, {{{2, 14}, 0x07}}},
      {"own picture, tile 10 at (3, 5)", 1, {0xF3, 0xF6, 0x03, 0x10, 0xFF}, {{{3, 5}, 0x10}}},
      {"enemy picture, tile 10 at (3, 5)", 0, {0xF3, 0xF6, 0xF4, 0x10, 0xFF}, {{{3, 5}, 0x10}}},
      {"a run without width never wraps",
       0,
       {0xF3, 0x00, 0x00, 0xF9, 0x06, 0x00, 0xFF},
       {{{15, 15}, 0}, {{16, 15}, 1}, {{17, 15}, 2}, {{18, 15}, 3}, {{19, 15}, 4}, {{0, 16}, 5}}},
      {"columns of three",
       1,
       {0xF3, 0x00, 0x00, 0xFD, 0xA0, 0x03, 0x01, 0x02, 0x03, 0x04, 0x05, 0xFF},
       {{{0, 15}, 1}, {{0, 16}, 2}, {{0, 17}, 3}, {{1, 15}, 4}, {{1, 16}, 5}}},
      {"run numbers wrap, from 80 stored as 0",
       1,
       {0xF3, 0x00, 0x00, 0xF9, 0x04, 0xFE, 0xFF},
       {{{0, 15}, 0}, {{1, 15}, 0}, {{2, 15}, 0}, {{3, 15}, 1}}},
      {"single tiles from 80 stored as 0",
       1,
       {0xF3, 0x00, 0x00, 0x80, 0xC5, 0x7F, 0xFF},
       {{{0, 15}, 0}, {{1, 15}, 0}, {{2, 15}, 0x7F}}},
      {"a wrap counts only the tiles since the last move",
       1,
       {0xF3, 0x00, 0x00, 0xFD, 0x20, 0x03, 0x01, 0x02, 0xF3, 0x00, 0x00, 0x03, 0x04, 0x05, 0x06, 0xFF},
       {{{0, 15}, 1}, {{1, 15}, 2}, {{2, 15}, 3}, {{3, 15}, 4}, {{4, 15}, 5}, {{2, 16}, 6}}},
      {"a second width keeps the count",
       1,
       {0xF3, 0x00, 0x00, 0xFD, 0x20, 0x05, 0x01, 0x02, 0xFD, 0x20, 0x03, 0x03, 0x04, 0xFF},
       {{{0, 15}, 1}, {{1, 15}, 2}, {{2, 15}, 3}, {{0, 16}, 4}}},
      {"a width below the count waits for the next move",
       1,
       {0xF3, 0x00, 0x00, 0x01, 0x02, 0x03, 0x04, 0xFD, 0x20, 0x02, 0x05, 0x06, 0xFF},
       {{{0, 15}, 1}, {{1, 15}, 2}, {{2, 15}, 3}, {{3, 15}, 4}, {{4, 15}, 5}, {{5, 15}, 6}}},
      {"FD before another byte is a tile", 1, {0xF3, 0x00, 0x00, 0xFD, 0x07, 0xFF}, {{{0, 15}, 0}, {{1, 15}, 7}}},
      {"blank tile in a gap",
       1,
       {0xF3, 0x00, 0x00, 0x20, 0x00, 0x21, 0xFF},
       {{{0, 15}, 0x20}, {{1, 15}, 0}, {{2, 15}, 0x21}}},
      {"a later tile replaces an earlier one",
       1,
       {0xF3, 0x00, 0x00, 0x05, 0xF3, 0x00, 0xFF, 0x06, 0xFF},
       {{{0, 15}, 6}}},
  };
  // The expectation does not stop the loop, so one run reports every failing case, named by its
  // text.
  for (const Case& c : cases) {
    EXPECT_EQ(ParsePuzzleCode(c.mode, c.code), Grid(c.want)) << c.what;
  }
}

TEST(ParsePuzzleCode, WidthCommandLaysRectangles) {
  // 4 x 2 rows of 10-17 from the start cell of either side.
  const ByteSet code{0xF3, 0x00, 0x00, 0xFD, 0x20, 0x04, 0xF9, 0x08, 0x10, 0xFF};
  for (int mode : {1, 0}) {
    const int x0 = mode == 1 ? 0 : 15;
    Cells want;
    // Tile i = 5 lands at column x0 + 1, row 16, with value 0x15. The wrap returns to the start
    // column of the side, not to column 0.
    for (int i = 0; i < 8; ++i) want[{x0 + i % 4, 15 + i / 4}] = 0x10 + i;
    EXPECT_EQ(ParsePuzzleCode(mode, code), Grid(want)) << mode;
  }
  // After a move to column 1, FD 20 05 F9 0A 10 fills 5 x 2 cells.
  Cells want;
  // The left edge is the column reached by the move: i = 5 is back at column 1, one row down.
  for (int i = 0; i < 10; ++i) want[{1 + i % 5, 15 + i / 5}] = 0x10 + i;
  EXPECT_EQ(ParsePuzzleCode(1, {0xF3, 0x00, 0x01, 0xFD, 0x20, 0x05, 0xF9, 0x0A, 0x10, 0xFF}), Grid(want));
}

TEST(ParsePuzzleCode, F8LaysEqualTiles) {
  EXPECT_EQ(ParsePuzzleCode(1, {0xF3, 0x00, 0x00, 0xF8, 0x05, 0x30, 0xFF}),
            Grid({{{0, 15}, 0x30}, {{1, 15}, 0x30}, {{2, 15}, 0x30}, {{3, 15}, 0x30}, {{4, 15}, 0x30}}));
  // A count of 0 still consumes its tile byte 0x30 but lays nothing and does not advance, so 01
  // takes the first cell.
  EXPECT_EQ(ParsePuzzleCode(1, {0xF3, 0x00, 0x00, 0xF8, 0x00, 0x30, 0x01, 0xFF}), Grid({{{0, 15}, 0x01}}));
  // Equal runs follow the width like F9.
  EXPECT_EQ(ParsePuzzleCode(0, {0xF3, 0x00, 0x00, 0xFD, 0x20, 0x02, 0xF8, 0x03, 0x11, 0xFF}),
            Grid({{{15, 15}, 0x11}, {{16, 15}, 0x11}, {{15, 16}, 0x11}}));
  // The 0x80 rule for single tiles holds for equal runs too: 0x90 is stored as 0 in both cells.
  EXPECT_EQ(ParsePuzzleCode(1, {0xF3, 0x00, 0x00, 0xF8, 0x02, 0x90, 0xFF}), Grid({{{0, 15}, 0}, {{1, 15}, 0}}));
}

TEST(ParsePuzzleCode, StaysInsideItsCodeAndWorkArea) {
  // No FF: reading stops at the end; a command cut short is not applied.
  EXPECT_EQ(ParsePuzzleCode(1, {0xF3, 0x00, 0x00, 0x05}), Grid({{{0, 15}, 5}}));
  // F9 needs a count and a first tile. With the count alone nothing is laid, and the 05 before it
  // stays.
  EXPECT_EQ(ParsePuzzleCode(1, {0xF3, 0x00, 0x00, 0x05, 0xF9, 0x03}), Grid({{{0, 15}, 5}}));
  EXPECT_EQ(ParsePuzzleCode(1, {0xF3, 0x00, 0x00, 0x05, 0xF8, 0x03}), Grid({{{0, 15}, 5}}));
  EXPECT_EQ(ParsePuzzleCode(1, {0xF3, 0x00, 0x00, 0x05, 0xF3, 0x01}), Grid({{{0, 15}, 5}}));
  EXPECT_EQ(ParsePuzzleCode(1, {0xF3, 0x00, 0x00, 0x05, 0xFD, 0x20}), Grid({{{0, 15}, 5}}));
  EXPECT_EQ(ParsePuzzleCode(1, {0xF3, 0x00}), Grid({}));
  // FD is a command when 20 or A0 follows. As the last byte it has no follower, so it counts as a
  // tile and is stored as 0, unlike the FD 20 without its width above.
  EXPECT_EQ(ParsePuzzleCode(1, {0xF3, 0x00, 0x00, 0x05, 0xFD}), Grid({{{0, 15}, 5}, {{1, 15}, 0}}));

  // Tiles outside the 450 work cells are dropped, those below row 19 not shown.
  // Rows -17, 20 and 4; the column still advances past a dropped tile.
  EXPECT_EQ(ParsePuzzleCode(1, {0xF3, 0xE0, 0x00, 0x05, 0xF3, 0x25, 0x00, 0x06, 0xF3, 0xF0, 0x00, 0x07, 0xFF}),
            Grid({{{2, 4}, 0x07}}));
  EXPECT_EQ(ParsePuzzleCode(1, {0xF3, 0x08, 0x00, 0x05, 0xFF}), Grid({}));  // row 23
  // Both steps are -128, giving row and column -113 and a negative cell index, which must be
  // dropped before any write.
  EXPECT_EQ(ParsePuzzleCode(0, {0xF3, 0x80, 0x80, 0x05, 0xFF}), Grid({}));

  // A column outside 0-19 wraps into the neighbouring row.
  EXPECT_EQ(ParsePuzzleCode(1, {0xF3, 0x00, 0xFF, 0x07, 0xFF}), Grid({{{19, 14}, 0x07}}));
  // Column 15 + 5 = 20 in row 15 is cell 320, which is column 0 of row 16.
  EXPECT_EQ(ParsePuzzleCode(0, {0xF3, 0x00, 0x05, 0x07, 0xFF}), Grid({{{0, 16}, 0x07}}));

  // The loader's 500 bytes of one long run, without FF.
  ByteSet code{0xF3, 0x00, 0x00};
  // The resize adds 497 tiles, enough to run from cell 300 far past the 450 work cells.
  code.resize(500, 0x01);
  const ByteSet grid = ParsePuzzleCode(1, code);
  ASSERT_EQ(grid.size(), 400u);
  // The visible part ends at cell 399, so the run fills 300-399 and the cells before it keep 0xFF.
  for (int cell = 0; cell < 400; ++cell) EXPECT_EQ(grid[cell], cell >= 300 ? 0x01 : 0xFF) << cell;

  // A run of 255 tiles from row 20 on.
  EXPECT_EQ(ParsePuzzleCode(1, {0xF3, 0x05, 0x00, 0xF9, 0xFF, 0x00, 0xFF}), Grid({}));
}

TEST(ParsePuzzleCode, CodeIsNotChanged) {
  // The code holds an F9 run, whose tile number counts up while it is laid. Counting inside the
  // caller's bytes would show up in the comparison.
  const ByteSet code{0xF3, 0x00, 0x00, 0xF9, 0x03, 0x10, 0xFF};
  const ByteSet copy = code;
  ParsePuzzleCode(1, code);
  EXPECT_EQ(code, copy);
}
