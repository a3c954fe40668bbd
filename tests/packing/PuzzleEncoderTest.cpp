#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "RandomPictures.h"
#include "packing/PuzzleEncoder.h"
#include "rom/PuzzleCode.h"

using namespace zarq;

namespace {

using Cells = std::map<std::pair<int, int>, int>;  // (column, row) -> tile

ByteSet Grid(const Cells& cells) {
  ByteSet g(kPuzzleGridSize, 0xFF);
  for (const auto& [at, tile] : cells) g[at.first + 20 * at.second] = static_cast<std::uint8_t>(tile);
  return g;
}

// `w` x `h` tiles from `first` (ascending, or all equal) at column x, row y.
Cells Block(int x, int y, int w, int h, int first, bool ascending = true) {
  Cells c;
  for (int i = 0; i < w * h; ++i) c[{x + i % w, y + i / w}] = ascending ? first + i : first;
  return c;
}

// The first move from the start cell of the kind's side.
ByteSet FirstMove(int column, int row, int kind) {
  const int startColumn = IsOwnPictureKind(kind) ? 0 : 15;
  return {0xF3, static_cast<std::uint8_t>(row - 15), static_cast<std::uint8_t>(column - startColumn)};
}

ByteSet Cat(ByteSet a, const ByteSet& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Checked without the encoder's own check: the code reads back as the grid
// (empty cells may become tile 0), FF is a command only at the end, and a
// non-empty code begins with a move.
::testing::AssertionResult ReadsBackAs(const ByteSet& code, const ByteSet& grid, int kind) {
  for (std::size_t p = 0;;) {
    if (p >= code.size()) return ::testing::AssertionFailure() << "no end command";
    const std::uint8_t b = code[p];
    if (b == 0xFF) {
      if (p + 1 != code.size()) return ::testing::AssertionFailure() << "FF command at " << p;
      break;
    }
    const bool width = b == 0xFD && p + 1 < code.size() && (code[p + 1] == 0x20 || code[p + 1] == 0xA0);
    p += (b == 0xF3 || b == 0xF8 || b == 0xF9 || width) ? 3 : 1;
  }
  if (code.size() > 500) return ::testing::AssertionFailure() << code.size() << " bytes";
  const ByteSet read = ParsePuzzleCode(IsOwnPictureKind(kind) ? 1 : 0, code);
  bool any = false;
  for (int i = 0; i < 400; ++i) {
    const int want = grid[i] == 0xFF ? 0xFF : grid[i] >= 0x80 ? 0 : grid[i];
    any = any || want != 0xFF;
    if (read[i] != want && !(want == 0xFF && read[i] == 0))
      return ::testing::AssertionFailure()
             << "cell (" << i % 20 << ", " << i / 20 << ") reads " << int(read[i]) << ", want " << want;
  }
  if (any && code[0] != 0xF3) return ::testing::AssertionFailure() << "no first move";
  return ::testing::AssertionSuccess();
}

constexpr int kKinds[] = {0, 1, 2, 3};

}  // namespace

TEST(BuildPuzzleCode, EmptyOrShortGridIsTheEndByteAlone) {
  for (int kind : kKinds) {
    EXPECT_EQ(BuildPuzzleCode(Grid({}), kind), ByteSet{0xFF});
    EXPECT_EQ(BuildPuzzleCode(ByteSet(399, 0x05), kind), ByteSet{0xFF});
    EXPECT_EQ(BuildPuzzleCode({}, kind), ByteSet{0xFF});
  }
}

TEST(BuildPuzzleCode, WorkedExamples) {
  struct Case {
    const char* what;
    Cells cells;
    int column, row;  // of the first tile
    ByteSet rest;     // after the first move
  };
  const Case cases[] = {
      {"one tile", {{{3, 5}, 0x10}}, 3, 5, {0x10, 0xFF}},
      {"tile in cell 1", {{{0, 0}, 0x33}}, 0, 0, {0x33, 0xFF}},
      {"4 x 3 rectangle, row by row",
       Block(2, 4, 4, 3, 0x10),
       2,
       4,
       {0xF9, 0x04, 0x10, 0xF3, 0x01, 0xFC, 0xF9, 0x04, 0x14, 0xF3, 0x01, 0xFC, 0xF9, 0x04, 0x18, 0xFF}},
      {"5 x 2 rectangle, one width and one run",
       Block(1, 3, 5, 2, 0x20),
       1,
       3,
       {0xFD, 0x20, 0x05, 0xF9, 0x0A, 0x20, 0xFF}},
      {"five equal tiles", Block(4, 6, 5, 1, 0x30, false), 4, 6, {0xF8, 0x05, 0x30, 0xFF}},
      {"three equal tiles", Block(4, 6, 3, 1, 0x30, false), 4, 6, {0x30, 0x30, 0x30, 0xFF}},
      {"four ascending tiles", Block(0, 15, 4, 1, 0x40), 0, 15, {0xF9, 0x04, 0x40, 0xFF}},
      {"gap of one", {{{2, 8}, 0x20}, {{4, 8}, 0x21}}, 2, 8, {0x20, 0x00, 0x21, 0xFF}},
      {"gap of two", {{{2, 8}, 0x20}, {{5, 8}, 0x21}}, 2, 8, {0x20, 0x00, 0x00, 0x21, 0xFF}},
      {"gap of three", {{{2, 8}, 0x20}, {{6, 8}, 0x21}}, 2, 8, {0x20, 0x00, 0x00, 0x00, 0x21, 0xFF}},
      {"gap of four is a move", {{{2, 8}, 0x20}, {{7, 8}, 0x21}}, 2, 8, {0x20, 0xF3, 0x00, 0x04, 0x21, 0xFF}},
      {"tile below the last one", {{{6, 2}, 0x11}, {{6, 3}, 0x15}}, 6, 2, {0x11, 0xF3, 0x01, 0xFF, 0x15, 0xFF}},
  };
  for (const Case& c : cases) {
    for (int kind : kKinds) {
      const ByteSet grid = Grid(c.cells);
      const ByteSet want = Cat(FirstMove(c.column, c.row, kind), c.rest);
      EXPECT_EQ(BuildPuzzleCode(grid, kind), want) << c.what << ", kind " << kind;
      EXPECT_EQ(EncodePuzzleRuns(grid, kind), want) << c.what << ", kind " << kind;
    }
  }
  // The literal bytes for tile 10 at column 3, row 5.
  EXPECT_EQ(BuildPuzzleCode(Grid({{{3, 5}, 0x10}}), 0), (ByteSet{0xF3, 0xF6, 0x03, 0x10, 0xFF}));
  EXPECT_EQ(BuildPuzzleCode(Grid({{{3, 5}, 0x10}}), 1), (ByteSet{0xF3, 0xF6, 0xF4, 0x10, 0xFF}));
  // Kinds outside 0-3 are the enemy side.
  EXPECT_EQ(BuildPuzzleCode(Grid({{{3, 5}, 0x10}}), 7), (ByteSet{0xF3, 0xF6, 0xF4, 0x10, 0xFF}));
}

TEST(BuildPuzzleCode, ValuesFrom80AreWrittenAsTile0) {
  const ByteSet grid = Grid({{{3, 5}, 0x85}, {{4, 5}, 0xF3}, {{5, 5}, 0xFE}});
  EXPECT_EQ(BuildPuzzleCode(grid, 0), (ByteSet{0xF3, 0xF6, 0x03, 0x00, 0x00, 0x00, 0xFF}));
  EXPECT_TRUE(ReadsBackAs(BuildPuzzleCode(grid, 0), grid, 0));
}

TEST(BuildPuzzleCode, RulesThatDrawAWrongPictureFallBackToTheSimpleCode) {
  // Five 35s with a 36 under the first: the rules make a width-5 block of six 35s.
  Cells cells = Block(6, 12, 5, 1, 0x35, false);
  cells[{6, 13}] = 0x36;
  const ByteSet grid = Grid(cells);
  for (int kind : kKinds) {
    const auto runs = EncodePuzzleRuns(grid, kind);
    ASSERT_TRUE(runs.has_value());
    EXPECT_FALSE(ReadsBackAs(*runs, grid, kind));
    EXPECT_FALSE(PuzzleCodeReproduces(*runs, grid, kind));
    EXPECT_EQ(BuildPuzzleCode(grid, kind), BuildSimplePuzzleCode(grid, kind));
    EXPECT_TRUE(ReadsBackAs(BuildPuzzleCode(grid, kind), grid, kind));
  }
  EXPECT_EQ(BuildPuzzleCode(grid, 0), (ByteSet{0xF3, 0xFD, 0x06, 0xF8, 0x05, 0x35, 0xF3, 0x01, 0xFB, 0x36, 0xFF}));
}

TEST(BuildPuzzleCode, RulesThatNeverEndFallBackToTheSimpleCode) {
  // 01-06 over 07-0C with 0D below left: the blank-tile restart repeats forever.
  Cells cells = Block(4, 7, 6, 2, 0x01);
  cells[{3, 9}] = 0x0D;
  const ByteSet grid = Grid(cells);
  for (int kind : kKinds) {
    EXPECT_FALSE(EncodePuzzleRuns(grid, kind).has_value());
    EXPECT_EQ(BuildPuzzleCode(grid, kind), BuildSimplePuzzleCode(grid, kind));
    EXPECT_TRUE(ReadsBackAs(BuildPuzzleCode(grid, kind), grid, kind));
  }
  EXPECT_EQ(BuildPuzzleCode(grid, 0), (ByteSet{0xF3, 0xF8, 0x04, 0xF9, 0x06, 0x01, 0xF3, 0x01, 0xFA, 0xF9, 0x06, 0x07,
                                               0xF3, 0x01, 0xF9, 0x0D, 0xFF}));
}

TEST(BuildPuzzleCode, RunAcrossTheRowEndFallsBackToTheSimpleCode) {
  // 10-28 from column 10 of row 3 on, in cell order: the row count passes 20 and
  // the rules repeat FD 20 14 without end.
  ByteSet grid(400, 0xFF);
  for (int i = 0; i < 25; ++i) grid[3 * 20 + 10 + i] = static_cast<std::uint8_t>(0x10 + i);
  EXPECT_FALSE(EncodePuzzleRuns(grid, 0).has_value());
  EXPECT_EQ(BuildPuzzleCode(grid, 0),
            (ByteSet{0xF3, 0xF4, 0x0A, 0xF9, 0x0A, 0x10, 0xF3, 0x01, 0xEC, 0xF9, 0x0F, 0x1A, 0xFF}));
}

TEST(BuildPuzzleCode, StepBudgetEndsTheRules) {
  const ByteSet grid = Grid(Block(1, 3, 5, 2, 0x20));
  EXPECT_FALSE(EncodePuzzleRuns(grid, 0, 3).has_value());
  EXPECT_TRUE(EncodePuzzleRuns(grid, 0, 20).has_value());
}

TEST(BuildPuzzleCode, BlankTileRestartWidensTheRectangle) {
  // 01-04 over 05-09, one column further left in the second row: tile 0 left of
  // the 01 makes a 5 x 2 rectangle 00-09.
  Cells cells = Block(4, 7, 4, 1, 0x01);
  for (int i = 0; i < 5; ++i) cells[{3 + i, 8}] = 0x05 + i;
  const ByteSet grid = Grid(cells);
  const ByteSet code = BuildPuzzleCode(grid, 0);
  EXPECT_TRUE(ReadsBackAs(code, grid, 0));
  EXPECT_EQ(code, (ByteSet{0xF3, 0xF8, 0x03, 0xFD, 0x20, 0x05, 0xF9, 0x0A, 0x00, 0xFF}));
}

TEST(BuildPuzzleCode, OnlyTheFirst400CellsArePartOfThePicture) {
  // Two pictures, one for the run rules and one they misdraw: neither code
  // changes for tiles behind the grid.
  Cells misdrawn = Block(6, 12, 5, 1, 0x35, false);
  misdrawn[{6, 13}] = 0x36;
  for (const ByteSet& grid : {Grid(Block(2, 2, 6, 3, 0x10)), Grid(misdrawn)}) {
    ByteSet longer = grid;
    longer.resize(460, 0x22);
    for (int kind : kKinds) {
      EXPECT_EQ(BuildPuzzleCode(longer, kind), BuildPuzzleCode(grid, kind)) << "kind " << kind;
      EXPECT_EQ(BuildSimplePuzzleCode(longer, kind), BuildSimplePuzzleCode(grid, kind)) << "kind " << kind;
    }
  }
}

TEST(BuildPuzzleCode, RandomPicturesReadBack) {
  test::RandomPictures random(20260101);
  int total = 0, byRules = 0;
  for (test::PictureShape shape : test::kPictureShapes) {
    for (int i = 0; i < 800; ++i) {
      const ByteSet grid = random.Grid(shape);
      const int kind = random.Between(0, 3);
      const ByteSet code = BuildPuzzleCode(grid, kind);
      ASSERT_TRUE(ReadsBackAs(code, grid, kind)) << "shape " << int(shape) << ", picture " << i << ", kind " << kind;
      const auto runs = EncodePuzzleRuns(grid, kind);
      byRules += runs && *runs == code;
      ++total;
    }
  }
  // Most pictures keep the short code of the run rules.
  EXPECT_GT(byRules, total * 3 / 4) << byRules << " of " << total;
}

TEST(BuildPuzzleCode, AnyGridReadsBack) {
  // Tiles in columns 16-19 and row 19, values from 80: the rules may loop or
  // misdraw there; the result still reads back.
  test::RandomPictures random(7);
  for (int i = 0; i < 1500; ++i) {
    const ByteSet grid = i % 2 ? random.WildGrid() : random.Grid(test::kPictureShapes[i / 2 % 4], 20);
    const int kind = random.Between(0, 3);
    ASSERT_TRUE(ReadsBackAs(BuildPuzzleCode(grid, kind), grid, kind)) << i;
    ASSERT_TRUE(ReadsBackAs(BuildSimplePuzzleCode(grid, kind), grid, kind)) << i;
  }
}

TEST(BuildSimplePuzzleCode, OneMovePerRowPiece) {
  Cells cells = Block(2, 1, 4, 1, 0x10);               // F9 run
  cells[{9, 1}] = 0x22;                                // after a gap of three: blank tiles
  cells[{15, 1}] = 0x23;                               // after a gap of five: a move
  for (int i = 0; i < 20; ++i) cells[{i, 19}] = 0x07;  // a full row: F8 run
  const ByteSet grid = Grid(cells);
  EXPECT_EQ(BuildSimplePuzzleCode(grid, 2), (ByteSet{0xF3, 0xF2, 0x02, 0xF9, 0x04, 0x10, 0x00, 0x00, 0x00, 0x22, 0xF3,
                                                     0x00, 0x05, 0x23, 0xF3, 0x12, 0xF0, 0xF8, 0x14, 0x07, 0xFF}));
  EXPECT_EQ(BuildSimplePuzzleCode(Grid({}), 1), ByteSet{0xFF});
  // The longest form still fits the 500 bytes the loader reads.
  ByteSet worst(400);
  for (int i = 0; i < 400; ++i) worst[i] = static_cast<std::uint8_t>(i % 2 ? 0x10 + (i / 2) % 3 : 0x60 + i % 7);
  EXPECT_LE(BuildSimplePuzzleCode(worst, 0).size(), 500u);
  EXPECT_TRUE(ReadsBackAs(BuildSimplePuzzleCode(worst, 0), worst, 0));
}
