/*
 * Checks the conversions between a 20 x 20 grid of tiles, where FF marks an empty cell, and the
 * code text that draws it. The central check is the round trip: a grid becomes code text and
 * GridFromCodeText reads it back, for kinds 0 to 3. Presets and moves are judged through the same
 * reader, so a change to it can show up in several tests at once. The other cases cover bank
 * labels, the mapping from pixels to slots and cells, and the guide lines.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "core/HexText.h"
#include "graphics/BankItems.h"
#include "graphics/PuzzleAssembly.h"
#include "packing/PuzzleEncoder.h"
#include "rom/PuzzleCode.h"

using namespace zarq;

namespace {

// A grid with `tile` at the visible cell (column, row).
ByteSet GridWith(std::initializer_list<std::array<int, 3>> cells) {
  // Rows are 20 cells apart although only 16 columns are visible, so column 4 of row 14 is index 4
  // + 20 * 14 = 284.
  ByteSet grid(400, 0xFF);
  for (const auto& [column, row, tile] : cells) grid[column + 20 * row] = static_cast<std::uint8_t>(tile);
  return grid;
}

}  // namespace

TEST(BankItems, NameTheBankInHexAndDecimalAndItsFileOffset) {
  // The literal is split before the offset because a hex escape takes in the hex digits that
  // follow it, and would swallow 40010. Each bank adds 400 hex to the offset: bank 16 is at 40010
  // + 4000 = 44010.
  EXPECT_EQ(BankItemText(0),
            "[00]000\xA3\xBA"
            "40010");
  EXPECT_EQ(BankItemText(16),
            "[10]016\xA3\xBA"
            "44010");
  EXPECT_EQ(BankItemText(255),
            "[FF]255\xA3\xBA"
            "7FC10");
  EXPECT_EQ(ThreeDigitNumber(7), "007");
  EXPECT_EQ(ThreeDigitNumber(42), "042");
  EXPECT_EQ(ThreeDigitNumber(123), "123");
}

TEST(PuzzleAssembly, SmallKindsUseOneBankAndTheRestTwo) {
  EXPECT_EQ(SlotCount(0), 64);
  EXPECT_EQ(SlotCount(1), 64);
  EXPECT_EQ(SlotCount(2), 128);
  EXPECT_EQ(SlotCount(3), 128);
  // The value -1, which is none of the kinds 0 to 3, gets the two-bank size.
  EXPECT_EQ(SlotCount(-1), 128);
  EXPECT_FALSE(UsesSecondBank(1));
  EXPECT_TRUE(UsesSecondBank(3));
}

TEST(PuzzleAssembly, TheCodeTextReadsBackAsItsGridForEveryKind) {
  // Tiles 40 and 7F hex lie past the 64 slots of kinds 0 and 1, yet must survive the round trip
  // there too. The gap at column 3 and the changes of row keep the tiles from forming one plain
  // run.
  const ByteSet grid = GridWith({{0, 15, 1}, {1, 15, 2}, {2, 15, 3}, {4, 14, 0x40}, {12, 3, 0x7F}});
  for (int kind = 0; kind < 4; ++kind) {
    const std::string text = PuzzleCodeText(grid, kind);
    EXPECT_EQ(text, BytesToHexText(BuildPuzzleCode(grid, kind), " ")) << kind;
    EXPECT_EQ(text.substr(0, 3), "F3 ") << kind;
    EXPECT_EQ(text.back(), ' ') << kind;
    EXPECT_EQ(GridFromCodeText(text, kind), grid) << kind;
  }
}

TEST(PuzzleAssembly, AnEmptyCodeTextIsTheEmptyPicture) {
  EXPECT_EQ(GridFromCodeText("", 0), ByteSet(400, 0xFF));
  EXPECT_EQ(GridFromCodeText("   ", 3), ByteSet(400, 0xFF));
  // With no tile to draw, the code is the closing FF alone, without the leading F3 move.
  EXPECT_EQ(PuzzleCodeText(ByteSet(400, 0xFF), 0), "FF ");
}

TEST(PuzzleAssembly, PresetsAreARunOfTilesFromSlotZero) {
  struct Case {
    int preset;
    const char* own;
    const char* enemy;
    int width;
    int tiles;
  };
  // Byte 1 is a signed row step from row 15, byte 2 a signed column step from column 0 for own and
  // column 15 for enemy pictures. In preset 0, F9 is -7: the first row is 15 - 7 = 8, and the
  // enemy picture starts at column 8, so its 8 tiles end at column 15.
  const Case cases[] = {{0, "F3 F9 00 FD 20 08 F9 40 00 FF", "F3 F9 F9 FD 20 08 F9 40 00 FF", 8, 64},
                        {1, "F3 F8 00 FD 20 07 F9 3F 00 FF", "F3 F8 FA FD 20 07 F9 3F 00 FF", 7, 63},
                        {2, "F3 FA 00 FD 20 09 F9 3F 00 FF", "F3 FA F8 FD 20 09 F9 3F 00 FF", 9, 63},
                        {3, "F3 FB 00 FD 20 0A F9 3C 00 FF", "F3 FB F7 FD 20 0A F9 3C 00 FF", 10, 60}};
  for (const Case& c : cases) {
    // Kinds 0 and 2 share the own code, kinds 1 and 3 the enemy code. Preset texts have no space
    // after the last byte, unlike those of PuzzleCodeText.
    EXPECT_EQ(PuzzlePresetCode(c.preset, 0), c.own);
    EXPECT_EQ(PuzzlePresetCode(c.preset, 2), c.own);
    EXPECT_EQ(PuzzlePresetCode(c.preset, 1), c.enemy);
    EXPECT_EQ(PuzzlePresetCode(c.preset, 3), c.enemy);
    // The own picture stands on row 15 against column 0; tile k at k mod width.
    const ByteSet grid = GridFromCodeText(c.own, 0);
    const int rows = c.tiles / c.width;
    // Preset 3 has 60 / 10 = 6 rows, so tile 0 stands on row 10 and tile 59 at column 9 of row 15.
    EXPECT_EQ(grid[20 * (16 - rows)], 0) << c.preset;
    EXPECT_EQ(grid[20 * 15 + c.width - 1], c.tiles - 1) << c.preset;
    EXPECT_EQ(std::count_if(grid.begin(), grid.end(), [](std::uint8_t v) { return v != 0xFF; }), c.tiles);
    // The enemy picture ends at column 15.
    const ByteSet enemy = GridFromCodeText(c.enemy, 1);
    EXPECT_EQ(enemy[20 * 15 + 15], c.tiles - 1) << c.preset;
  }
  // A number past the last preset gives an empty text.
  EXPECT_EQ(PuzzlePresetCode(4, 0), "");
}

TEST(PuzzleAssembly, AMoveChangesOnlyTheLeadingMoveOfTheCode) {
  const ByteSet grid = GridWith({{3, 10, 5}, {4, 10, 6}, {3, 11, 7}});
  for (int kind = 0; kind < 4; ++kind) {
    const ByteSet code = BuildPuzzleCode(grid, kind);
    struct Case {
      PictureMove move;
      int byte;
      int change;
      int dx;
      int dy;
    };
    // Byte 1 of the code holds the vertical step and byte 2 the horizontal one; the remaining
    // bytes must stay as they were.
    for (const Case& c : {Case{PictureMove::Up, 1, -1, 0, -1}, Case{PictureMove::Down, 1, 1, 0, 1},
                          Case{PictureMove::Left, 2, -1, -1, 0}, Case{PictureMove::Right, 2, 1, 1, 0}}) {
      const std::optional<std::string> moved = MovedPuzzleCodeText(grid, kind, c.move);
      ASSERT_TRUE(moved) << kind;
      ByteSet expected = code;
      // The cast keeps the low byte, so a step below 00 gives FF, as the move itself does.
      expected[c.byte] = static_cast<std::uint8_t>(expected[c.byte] + c.change);
      EXPECT_EQ(*moved, BytesToHexText(expected, " "));
      const ByteSet after = GridFromCodeText(*moved, kind);
      EXPECT_EQ(after[(3 + c.dx) + 20 * (10 + c.dy)], 5) << kind;
      EXPECT_EQ(after[(3 + c.dx) + 20 * (11 + c.dy)], 7) << kind;
    }
  }
}

TEST(PuzzleAssembly, AMoveWrapsItsByte) {
  // A tile on the start cell of its side: the code starts F3 00 00, and up gives FF.
  for (const auto& [kind, column] : {std::pair{0, 0}, std::pair{1, 15}}) {
    const ByteSet grid = GridWith({{column, 15, 1}});
    ASSERT_EQ(PuzzleCodeText(grid, kind).substr(0, 9), "F3 00 00 ") << kind;
    const std::optional<std::string> up = MovedPuzzleCodeText(grid, kind, PictureMove::Up);
    ASSERT_TRUE(up) << kind;
    EXPECT_EQ(up->substr(0, 9), "F3 FF 00 ") << kind;
    // Reading FF back as -1 puts the tile on row 14, one above its start.
    EXPECT_EQ(GridFromCodeText(*up, kind)[column + 20 * 14], 1) << kind;
  }
}

TEST(PuzzleAssembly, AMoveTowardsAnOccupiedEdgeOrOfAnEmptyPictureDoesNothing) {
  // A tile on row 0 blocks the way up but not the way down; a refused move returns no text.
  EXPECT_FALSE(MovedPuzzleCodeText(GridWith({{5, 0, 1}}), 0, PictureMove::Up));
  EXPECT_TRUE(MovedPuzzleCodeText(GridWith({{5, 0, 1}}), 0, PictureMove::Down));
  EXPECT_FALSE(MovedPuzzleCodeText(GridWith({{5, 15, 1}}), 0, PictureMove::Down));
  EXPECT_FALSE(MovedPuzzleCodeText(GridWith({{0, 7, 1}}), 0, PictureMove::Left));
  EXPECT_FALSE(MovedPuzzleCodeText(GridWith({{15, 7, 1}}), 1, PictureMove::Right));
  // Cells beyond the visible 16 x 16 are not its edge.
  EXPECT_TRUE(MovedPuzzleCodeText(GridWith({{8, 8, 1}, {16, 8, 2}}), 0, PictureMove::Right));
  for (const PictureMove move : {PictureMove::Up, PictureMove::Down, PictureMove::Left, PictureMove::Right})
    EXPECT_FALSE(MovedPuzzleCodeText(ByteSet(400, 0xFF), 0, move));
}

TEST(PuzzleAssembly, PixelsFindSlotsAndCells) {
  EXPECT_EQ(BankGridSlotAt(0, 0, 0), 0);
  // Cells are 24 pixels wide and the bank grid has 8 slots to a row: pixel 77, 71 is column 3 of
  // row 2, which is slot 2 * 8 + 3 = 19.
  EXPECT_EQ(BankGridSlotAt(24 * 3 + 5, 24 * 2 + 23, 0), 3 + 16);
  EXPECT_EQ(BankGridSlotAt(24 * 7 + 1, 24 * 7 + 1, 0), 63);
  EXPECT_EQ(BankGridSlotAt(1, 24 * 8, 0), std::nullopt);  // the lower half is empty for small kinds
  EXPECT_EQ(BankGridSlotAt(1, 24 * 8, 2), 64);
  EXPECT_EQ(BankGridSlotAt(24 * 7 + 1, 24 * 15 + 1, 3), 127);
  EXPECT_EQ(BankGridSlotAt(192, 0, 2), std::nullopt);  // the grid's closing line
  EXPECT_EQ(BankGridSlotAt(-1, 5, 2), std::nullopt);
  EXPECT_EQ(PictureCellAt(0, 0), 0);
  // The result is an index into the 20-wide grid, not into the 16 visible columns: column 5 of row
  // 3 is 65.
  EXPECT_EQ(PictureCellAt(24 * 5 + 2, 24 * 3 + 2), 5 + 20 * 3);
  EXPECT_EQ(PictureCellAt(24 * 15 + 23, 24 * 15 + 23), 15 + 20 * 15);
  // Sixteen cells of 24 pixels end at 383, so 384 is already outside.
  EXPECT_EQ(PictureCellAt(384, 10), std::nullopt);
  EXPECT_EQ(PictureCellAt(10, 384), std::nullopt);
}

TEST(PuzzleAssembly, GuideLinesMarkTheRobotArea) {
  EXPECT_TRUE(PictureGuideLines(0).horizontal);
  // The vertical line leaves 13 columns on the robot's own side: 13 * 24 = 312 from the left for
  // kind 0, and 384 - 72 = 312 from the right for kind 1.
  EXPECT_EQ(PictureGuideLines(0).verticalX, 312);
  EXPECT_EQ(PictureGuideLines(1).verticalX, 72);
  EXPECT_TRUE(PictureGuideLines(2).horizontal);
  EXPECT_EQ(PictureGuideLines(2).verticalX, std::nullopt);
  EXPECT_EQ(PictureGuideLines(3).verticalX, std::nullopt);
  EXPECT_FALSE(PictureGuideLines(-1).horizontal);
  EXPECT_EQ(kGuideLineY, 72);
}
