/*
 * Checks growing and shrinking a map by one column or row at its right or bottom edge. Cells lie
 * row after row in one vector, so a column change has to touch every row while a row change only
 * touches the end. Before resizing, the vector is brought to width * height, and new or missing
 * cells get tile 1. A result of 1 means the map changed, and 0 means it was left as it was.
 */
#include <gtest/gtest.h>

#include "mapedit/MapSize.h"

using namespace zarq;

namespace {

// A 3 x 2 map whose cells are 0 1 2 / 3 4 5.
StageMap SmallMap() { return {3, 2, {0, 1, 2, 3, 4, 5}}; }

// Cell i holds i % 16, so a shift by anything but a multiple of 16 shows in a comparison.
ByteSet Counting(int count) {
  ByteSet cells;
  for (int i = 0; i < count; ++i) cells.push_back(static_cast<std::uint8_t>(i % 16));
  return cells;
}

}  // namespace

TEST(ResizeStageMap, EachModeOnASmallMap) {
  struct Case {
    const char* what;
    int mode;
    int result;
    StageMap want;
  };
  // Removing a column from 0 1 2 / 3 4 5 takes out positions 2 and 5, not the last two elements.
  const Case cases[] = {
      {"add a column", kAddColumn, 1, {4, 2, {0, 1, 2, 1, 3, 4, 5, 1}}},
      {"remove a column", kRemoveColumn, 1, {2, 2, {0, 1, 3, 4}}},
      {"add a row", kAddRow, 1, {3, 3, {0, 1, 2, 3, 4, 5, 1, 1, 1}}},
      {"remove a row", kRemoveRow, 1, {3, 1, {0, 1, 2}}},
      {"unknown mode 4", 4, 0, SmallMap()},
      {"unknown mode -1", -1, 0, SmallMap()},
  };
  for (const Case& c : cases) {
    StageMap map = SmallMap();
    EXPECT_EQ(ResizeStageMap(map, c.mode), c.result) << c.what;
    EXPECT_EQ(map, c.want) << c.what;
  }
}

TEST(ResizeStageMap, StopsAtOneAndThirtyTwo) {
  struct Case {
    const char* what;
    std::uint8_t width, height;
    int mode;
    int result;
  };
  // Each limit is tried from both sides: the step that would cross 1 or 32 is refused, and the
  // step that lands exactly on it is allowed.
  const Case cases[] = {
      {"narrowing a 1-wide map", 1, 5, kRemoveColumn, 0},      {"widening a 32-wide map", 32, 5, kAddColumn, 0},
      {"removing a row of a 1-high map", 5, 1, kRemoveRow, 0}, {"adding a row to a 32-high map", 5, 32, kAddRow, 0},
      {"widening a 31-wide map", 31, 2, kAddColumn, 1},        {"adding a row to a 31-high map", 2, 31, kAddRow, 1},
      {"narrowing a 2-wide map", 2, 3, kRemoveColumn, 1},      {"removing a row of a 2-high map", 3, 2, kRemoveRow, 1},
  };
  for (const Case& c : cases) {
    StageMap map{c.width, c.height, Counting(c.width * c.height)};
    const StageMap before = map;
    EXPECT_EQ(ResizeStageMap(map, c.mode), c.result) << c.what;
    if (c.result == 0) {
      EXPECT_EQ(map, before) << c.what;
    } else {
      EXPECT_GE(map.Width, 1) << c.what;
      EXPECT_LE(map.Width, 32) << c.what;
      EXPECT_GE(map.Height, 1) << c.what;
      EXPECT_LE(map.Height, 32) << c.what;
      EXPECT_EQ(map.Cells.size(), std::size_t{map.Width} * map.Height) << c.what;
    }
  }
}

TEST(ResizeStageMap, AddedColumnEndsEveryRowWithTileOne) {
  StageMap map{20, 10, ByteSet(200, 7)};
  ASSERT_EQ(ResizeStageMap(map, kAddColumn), 1);
  EXPECT_EQ(map.Width, 21);
  EXPECT_EQ(map.Height, 10);
  ASSERT_EQ(map.Cells.size(), 210u);
  for (std::size_t pos = 1; pos <= 210; ++pos)  // 1-based: 21, 42, ..., 210 are new
    EXPECT_EQ(map.Cells[pos - 1], pos % 21 == 0 ? 1 : 7) << "position " << pos;
}

TEST(ResizeStageMap, RemovedBottomRowKeepsTheRest) {
  StageMap map{20, 10, Counting(200)};
  // Nine rows of 20 cells remain, which is the first 180 elements.
  const ByteSet first180(map.Cells.begin(), map.Cells.begin() + 180);
  ASSERT_EQ(ResizeStageMap(map, kRemoveRow), 1);
  EXPECT_EQ(map.Height, 9);
  EXPECT_EQ(map.Cells, first180);
}

TEST(ResizeStageMap, GrowingRepeatedlyFromOneCell) {
  StageMap map{1, 1, {9}};
  // From width 1, 31 of the 40 calls succeed and the other 9 are refused at 32. The rows that
  // follow are therefore added at full width.
  for (int i = 0; i < 40; ++i) ResizeStageMap(map, kAddColumn);
  for (int i = 0; i < 40; ++i) ResizeStageMap(map, kAddRow);
  EXPECT_EQ(map.Width, 32);
  EXPECT_EQ(map.Height, 32);
  ByteSet want(1024, 1);
  want[0] = 9;
  EXPECT_EQ(map.Cells, want);
}

// The map decoder can leave up to 15 cells of a run past the map. They are
// dropped first; kept, a new row would start behind them and shift the map.
TEST(ResizeStageMap, StrayCellsPastTheMapAreDroppedFirst) {
  struct Case {
    const char* what;
    int mode;
    StageMap want;
  };
  const Case cases[] = {
      {"add a row", kAddRow, {3, 3, {0, 1, 2, 3, 4, 5, 1, 1, 1}}},
      {"add a column", kAddColumn, {4, 2, {0, 1, 2, 1, 3, 4, 5, 1}}},
      {"remove a row", kRemoveRow, {3, 1, {0, 1, 2}}},
      {"remove a column", kRemoveColumn, {2, 2, {0, 1, 3, 4}}},
  };
  for (const Case& c : cases) {
    StageMap map = SmallMap();
    // The value 9 is neither in the small map nor the fill tile, so a stray cell that was kept
    // would show up.
    map.Cells.insert(map.Cells.end(), 15, 9);
    ASSERT_EQ(ResizeStageMap(map, c.mode), 1) << c.what;
    EXPECT_EQ(map, c.want) << c.what;
  }
}

TEST(ResizeStageMap, MissingCellsAreFilledWithTileOne) {
  StageMap map{3, 2, {0, 1, 2, 3}};
  // The two missing cells are filled before the new row is added: 4 + 2 + 3 = 9 cells.
  ASSERT_EQ(ResizeStageMap(map, kAddRow), 1);
  EXPECT_EQ(map, (StageMap{3, 3, {0, 1, 2, 3, 1, 1, 1, 1, 1}}));
}

TEST(ResizeStageMap, SizesOutsideTheLimitsFromABrokenImage) {
  // A width byte of 0 only grows; one above 32 only shrinks.
  StageMap zero{0, 2, {}};
  // The refusal at 0 keeps the width from going below zero; growing then gives each of the two
  // rows one cell of tile 1.
  EXPECT_EQ(ResizeStageMap(zero, kRemoveColumn), 0);
  EXPECT_EQ(ResizeStageMap(zero, kAddColumn), 1);
  EXPECT_EQ(zero, (StageMap{1, 2, {1, 1}}));

  StageMap wide{40, 1, ByteSet(40, 3)};
  EXPECT_EQ(ResizeStageMap(wide, kAddColumn), 0);
  // Shrinking goes one step at a time, from 40 to 39, and does not jump to the limit of 32.
  EXPECT_EQ(ResizeStageMap(wide, kRemoveColumn), 1);
  EXPECT_EQ(wide, (StageMap{39, 1, ByteSet(39, 3)}));
}

TEST(FitCellsToSize, CutsAndPads) {
  ByteSet cells{1, 2, 3, 4, 5};
  FitCellsToSize(cells, 2, 2);
  EXPECT_EQ(cells, (ByteSet{1, 2, 3, 4}));
  // Only the length changes, no cell is moved to its old row: 1 2 / 3 4 is then read as 1 2 3 / 4
  // 1 1.
  FitCellsToSize(cells, 3, 2);
  EXPECT_EQ(cells, (ByteSet{1, 2, 3, 4, 1, 1}));
}

TEST(SpinModes, ArrowsChooseTheModes) {
  EXPECT_EQ(WidthSpinMode(1), kAddColumn);
  EXPECT_EQ(WidthSpinMode(-1), kRemoveColumn);
  // The height arrows run opposite to the width arrows: -1 adds a row and 1 removes one.
  EXPECT_EQ(HeightSpinMode(-1), kAddRow);
  EXPECT_EQ(HeightSpinMode(1), kRemoveRow);
}
