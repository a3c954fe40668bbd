/*
 * Checks how mouse positions on the map turn into edits. A pixel becomes a cell counted from 0,
 * the cell becomes a number counted from 1, and painting writes a tile value at that number.
 * Dragging a unit uses the same pixel-to-cell step and stores the result in the first two bytes of
 * its record. The right-click cases pin the byte pairs and menu flags that depend on what was hit.
 */
#include <gtest/gtest.h>

#include "mapedit/MapPainting.h"

using namespace zarq;

TEST(MapPainting, PixelToCellToKind) {
  EXPECT_EQ(CellAtPixel(0, 0), (MapCellPos{0, 0}));
  EXPECT_EQ(CellAtPixel(15, 15), (MapCellPos{0, 0}));
  EXPECT_EQ(CellAtPixel(16, 31), (MapCellPos{1, 1}));
  // Cells are 16 pixels on each side and the remainder is dropped: 100 / 16 = 6 and 37 / 16 = 2.
  EXPECT_EQ(CellAtPixel(100, 37), (MapCellPos{6, 2}));
  EXPECT_EQ(CellAtPixel(511, 511), (MapCellPos{31, 31}));
  // The cell named "3,2" of a 20-wide map is the 44th.
  EXPECT_EQ(CellKind({3, 2}, 20), 44);
  // The number is y * width + x + 1, so the smallest is 1 and the corner of a 32 x 32 map gives 31
  // * 32 + 31 + 1 = 1024.
  EXPECT_EQ(CellKind({0, 0}, 1), 1);
  EXPECT_EQ(CellKind({31, 31}, 32), 1024);
}

TEST(MapPainting, CoordinateLabels) {
  EXPECT_EQ(CoordinateTextX(0), "X坐标：0");
  EXPECT_EQ(CoordinateTextY(0), "Y坐标：0");
  EXPECT_EQ(CoordinateTextX(100), "X坐标：6");
  EXPECT_EQ(CoordinateTextY(37), "Y坐标：2");
}

TEST(MapPainting, BothButtonsHeldPaintNothing) {
  EXPECT_EQ(ActiveBrush(1, 0), Brush::Left);
  EXPECT_EQ(ActiveBrush(0, 1), Brush::Right);
  EXPECT_EQ(ActiveBrush(1, 1), Brush::None);
  EXPECT_EQ(ActiveBrush(0, 0), Brush::None);
}

TEST(MapPainting, BrushOfTileBoxFivePaintsFour) {
  StageMap map{20, 10, ByteSet(200, 0)};
  // Both arguments count from 1 while cells and tile values are stored from 0, so number 44 with
  // tile box 5 puts 4 into Cells[43].
  ASSERT_TRUE(PaintCell(map, CellKind({3, 2}, 20), 5));
  ByteSet want(200, 0);
  want[43] = 4;
  EXPECT_EQ(map.Cells, want);
  ASSERT_TRUE(PaintCell(map, 1, 16));
  ASSERT_TRUE(PaintCell(map, 200, 1));
  EXPECT_EQ(map.Cells[0], 15);
  EXPECT_EQ(map.Cells[199], 0);
}

TEST(MapPainting, RefusedPaintChangesNothing) {
  struct Case {
    const char* what;
    int kind;
    int tile;
  };
  const Case cases[] = {
      {"kind 0", 0, 3},       {"kind past the map", 7, 3}, {"tile box 0", 1, 0},
      {"tile box 17", 1, 17}, {"negative kind", -1, 3},
  };
  for (const Case& c : cases) {
    // Number 7 has an element in this vector but lies outside 3 x 2 = 6 cells, so the limit has to
    // come from the map's size. A refusal must keep the stray cells too.
    StageMap map{3, 2, {0, 1, 2, 3, 4, 5, 9, 9}};  // two stray cells
    const StageMap before = map;
    EXPECT_FALSE(PaintCell(map, c.kind, c.tile)) << c.what;
    EXPECT_EQ(map, before) << c.what;
  }
}

TEST(MapPainting, PaintingDropsStrayCells) {
  StageMap map{3, 2, {0, 1, 2, 3, 4, 5, 9, 9}};
  ASSERT_TRUE(PaintCell(map, 2, 8));
  EXPECT_EQ(map.Cells, (ByteSet{0, 7, 2, 3, 4, 5}));
}

TEST(MapPainting, DraggedUnitTakesTheCellUnderThePointer) {
  struct Case {
    const char* what;
    int x, y;
    std::uint8_t wantX, wantY;
  };
  const Case cases[] = {
      {"pixel 100, 37", 100, 37, 6, 2},
      {"top-left", 0, 0, 0, 0},
      {"past the right and bottom edges", 900, 700, 19, 9},
      {"left of and above the map", -40, -3, 0, 0},
  };
  for (const Case& c : cases) {
    UnitConfig enemy{1, 1, 5, 7, 3, 0};
    // Positions off the map are clamped to the nearest cell: 900 / 16 = 56 becomes 19 on a map 20
    // wide.
    ASSERT_TRUE(MoveUnitToPixel(enemy, c.x, c.y, 20, 10)) << c.what;
    EXPECT_EQ(enemy, (UnitConfig{c.wantX, c.wantY, 5, 7, 3, 0})) << c.what;
  }
  UnitConfig broken{4};
  // A record of one byte has no room for both coordinates.
  EXPECT_FALSE(MoveUnitToPixel(broken, 100, 37, 20, 10));
  EXPECT_EQ(broken, UnitConfig{4});
}

TEST(MapPainting, DragFindsTheUnitBySideAndPosition) {
  StageUnits units;
  units.Enemy.append({0, 0, 1, 1, 0, 0});
  units.Enemy.append({1, 1, 2, 2, 0, 0});
  units.Npc.append({2, 2, 3, 3, 0, 0});
  // Own records have four bytes and the others six, with the position first in both.
  units.Own.append({3, 3, 0, 0});

  ASSERT_TRUE(MoveUnitToPixel(units, UnitSide::Enemy, 2, 100, 37, 20, 10));
  EXPECT_EQ(units.Enemy[2], (UnitConfig{6, 2, 2, 2, 0, 0}));
  EXPECT_EQ(units.Enemy[1], (UnitConfig{0, 0, 1, 1, 0, 0}));
  ASSERT_TRUE(MoveUnitToPixel(units, UnitSide::Npc, 1, 16, 16, 20, 10));
  EXPECT_EQ(units.Npc[1], (UnitConfig{1, 1, 3, 3, 0, 0}));
  ASSERT_TRUE(MoveUnitToPixel(units, UnitSide::Own, 1, 32, 48, 20, 10));
  EXPECT_EQ(units.Own[1], (UnitConfig{2, 3, 0, 0}));

  const StageUnits before = units;
  EXPECT_FALSE(MoveUnitToPixel(units, UnitSide::Enemy, 3, 0, 0, 20, 10));
  // Unit indices count from 1, so 0 is refused just like an index past the end.
  EXPECT_FALSE(MoveUnitToPixel(units, UnitSide::Npc, 0, 0, 0, 20, 10));
  EXPECT_EQ(units, before);
}

TEST(MapPainting, RightClickTargets) {
  EXPECT_EQ(UnitSelectionFor(UnitSide::Enemy, 3), (ByteSet{0, 3}));
  EXPECT_EQ(UnitSelectionFor(UnitSide::Npc, 1), (ByteSet{2, 1}));
  EXPECT_EQ(UnitSelectionFor(UnitSide::Own, 11), (ByteSet{1, 11}));
  EXPECT_EQ(ObjectCell(96, 32), (ByteSet{6, 2}));
  EXPECT_EQ(ObjectCell(0, 0), (ByteSet{0, 0}));
}

TEST(MapPainting, RightClickMenuItems) {
  const UnitMenuState emptyCell = UnitMenuFor(false, false);
  EXPECT_EQ(emptyCell, (UnitMenuState{.add = true}));
  // Paste follows the second argument alone, with or without a unit on the cell.
  EXPECT_EQ(UnitMenuFor(false, true), (UnitMenuState{.add = true, .paste = true}));
  EXPECT_EQ(UnitMenuFor(true, false),
            (UnitMenuState{.add = true, .change = true, .copy = true, .cut = true, .paste = false, .remove = true}));
  EXPECT_TRUE(UnitMenuFor(true, true).paste);
}

TEST(MapPainting, UnitListsBySideCode) {
  StageUnits units;
  // Comparing addresses proves that the list itself is returned, so edits through the result reach
  // the stage.
  EXPECT_EQ(&UnitList(units, UnitSide::Enemy), &units.Enemy);
  EXPECT_EQ(&UnitList(units, UnitSide::Own), &units.Own);
  EXPECT_EQ(&UnitList(units, UnitSide::Npc), &units.Npc);
}
