/*
 * Pins the editing of fragments, which are flat byte lists of four-byte entries: X, Y, tile and
 * flip. The tests pass such lists through normalising, row text, mouse placement, turning,
 * removal, the sprite code text and one-pixel moves, and compare the bytes that come back. The
 * editing functions return the changed list, so a test that edits in several steps assigns the
 * result to its code before the next step. An entry whose X, Y and tile are 0 ends the list, and
 * several cases show how an edit keeps clear of that end.
 */
#include <gtest/gtest.h>

#include "core/GbkCodec.h"
#include "core/HexText.h"
#include "graphics/FragmentAssembly.h"
#include "packing/SpriteEncoder.h"

using namespace zarq;

TEST(FragmentAssembly, TheListEndsAtAnEntryOfZeroPositionAndTile) {
  struct Case {
    ByteSet code;
    ByteSet kept;
    // Counts the entries in front of the end, so it can be lower than kept.size() / 4: a kept end
    // takes four bytes but is not listed by this reading.
    std::size_t listed;
  };
  // Bytes behind the end are dropped, and so is a tail too short for an entry: the nine-byte case
  // keeps eight.
  const Case cases[] = {
      {{0x00, 0x00, 0x00, 0x00}, kEmptyFragment, 0},  // a new robot
      {{}, kEmptyFragment, 0},
      {kEmptyFragment, kEmptyFragment, 0},
      {{0x00, 0x70, 0x00, 0x00}, kEmptyFragment, 0},  // what the empty sprite code reads as
      // The end stays as 00 01 00 00, which the next reading lists as an entry.
      {{0x11, 0x22, 0x05, 0x00, 0x00, 0x00, 0x00, 0x00, 0x33, 0x44, 0x06, 0x01},
       {0x11, 0x22, 0x05, 0x00, 0x00, 0x01, 0x00, 0x00},
       1},
      {{0x11, 0x22, 0x05, 0x00, 0x00, 0x01, 0x00, 0x00}, {0x11, 0x22, 0x05, 0x00, 0x00, 0x01, 0x00, 0x00}, 2},
      {{0x00, 0x00, 0x00, 0x00, 0x33, 0x44, 0x06, 0x01}, kEmptyFragment, 0},
      {{0x11, 0x22, 0x05, 0x00, 0x19, 0x22, 0x00, 0x02, 0x07}, {0x11, 0x22, 0x05, 0x00, 0x19, 0x22, 0x00, 0x02}, 2},
      {{0x08, 0x10, 0x00, 0x03}, kEmptyFragment, 0},  // one entry of tile 0 is the empty picture
      {{0x08, 0x10, 0x01, 0x03}, {0x08, 0x10, 0x01, 0x03}, 1},
  };
  for (const Case& c : cases) {
    const FragmentList list = NormaliseFragment(c.code);
    EXPECT_EQ(list.code, c.kept) << BytesToHexText(c.code, " ");
    EXPECT_EQ(list.entries.size(), c.listed) << BytesToHexText(c.code, " ");
  }
}

// X is printed as stored, Y one higher: byte 22 hex is 34 and reads 035, and FF reads 256. The
// flip value is two bits: 1 mirrors left-right, 2 top-bottom, 3 both.
TEST(FragmentAssembly, RowsShowTheEntryWithTheRowItStartsOn) {
  EXPECT_EQ(FragmentRowText(0, {0x11, 0x22, 0x05, 0}), Gbk("000：X:017  Y:035  图块:05  翻转标志:不翻转"));
  EXPECT_EQ(FragmentRowText(12, {0xFF, 0xFF, 0x7F, 3}), Gbk("012：X:255  Y:256  图块:7F  翻转标志:水平垂直翻转"));
  EXPECT_EQ(FlipText(1), Gbk("水平翻转"));
  EXPECT_EQ(FlipText(2), Gbk("垂直翻转"));
}

// The two numbers after the code are the clicked row and the count of listed entries. A row equal
// to the count is the add row.
TEST(FragmentAssembly, AClickOnTheAddRowAddsATileAndOnAnEntryMovesIt) {
  // The empty fragment: the click makes the code exactly one entry.
  ByteSet code = PlaceFragmentTile(kEmptyFragment, 0, 0, 15 + 3 * 20, 15 + 3 * 30, 0x21);
  EXPECT_EQ(code, (ByteSet{20, 30, 0x21, 0}));
  // Three pointer units make one pixel and the remainder is dropped: (107 - 15) / 3 = 92 / 3 = 30.
  code = PlaceFragmentTile(code, 1, 1, 15 + 3 * 28, 15 + 3 * 30 + 2, 0x22);
  EXPECT_EQ(code, (ByteSet{20, 30, 0x21, 0, 28, 30, 0x22, 0}));
  // The first entry moves and takes the new tile; its flip stays.
  code[3] = 2;
  code = PlaceFragmentTile(code, 0, 2, 15, 15 + 3 * 100, 0x30);
  EXPECT_EQ(code, (ByteSet{0, 100, 0x30, 2, 28, 30, 0x22, 0}));
  // Left of and above the pointer's offset the position wraps within the byte.
  EXPECT_EQ(PlaceFragmentTile(code, 0, 2, 0, 3, 1)[0], static_cast<std::uint8_t>(-5));
  // (3 - 15) / 3 = -4 is stored as FC, just as X, (0 - 15) / 3 = -5, is stored as FB.
  EXPECT_EQ(PlaceFragmentTile(code, 0, 2, 0, 3, 1)[1], static_cast<std::uint8_t>(-4));
  // Behind an end the code keeps, the add row's entry goes in front of it.
  const ByteSet ended = {0x11, 0x22, 0x05, 0x00, 0x00, 0x01, 0x00, 0x00};
  EXPECT_EQ(PlaceFragmentTile(ended, 1, 1, 15 + 3 * 20, 15 + 3 * 30, 0x21),
            (ByteSet{0x11, 0x22, 0x05, 0x00, 20, 30, 0x21, 0x00, 0x00, 0x01, 0x00, 0x00}));
  // No row selected, or one past the add row: nothing.
  EXPECT_EQ(PlaceFragmentTile(code, -1, 2, 40, 40, 1), code);
  EXPECT_EQ(PlaceFragmentTile(code, 3, 2, 40, 40, 1), code);
}

TEST(FragmentAssembly, FourRightClicksTurnATileBack) {
  ByteSet code = {1, 2, 3, 0, 4, 5, 6, 0};
  const std::uint8_t flips[] = {1, 2, 3, 0};
  for (const std::uint8_t flip : flips) {
    // A turn adds one to the flip and goes from 3 back to 0. Entry 0 must keep its flip while
    // entry 1 turns.
    code = TurnFragmentTile(code, 1);
    EXPECT_EQ(code[7], flip);
    EXPECT_EQ(code[3], 0);
  }
  // Two entries have rows 0 and 1, so row 2 leaves the list as it is.
  EXPECT_EQ(TurnFragmentTile(code, 2), code);
}

TEST(FragmentAssembly, RemovingAnEntryKeepsTheOthersInOrder) {
  const ByteSet code = {1, 2, 3, 0, 4, 5, 6, 1, 7, 8, 9, 2};
  EXPECT_EQ(RemoveFragmentTile(code, 1), (ByteSet{1, 2, 3, 0, 7, 8, 9, 2}));
  // A row outside 0 to 2, including the -1 of no selection, removes nothing.
  EXPECT_EQ(RemoveFragmentTile(code, 3), code);
  EXPECT_EQ(RemoveFragmentTile(code, -1), code);
}

TEST(FragmentAssembly, TheSpriteCodeTextReadsBackAsTheEntries) {
  const ByteSet own = {0x08, 0x78, 0x05, 0x00, 0x10, 0x78, 0x06, 0x01, 0x20, 0x60, 0x30, 0x03};
  const ByteSet enemy = {0x70, 0x78, 0x05, 0x02, 0x78, 0x80, 0x05, 0x00};
  // The list near the left edge goes with kinds 0 and 2, the one near the right edge with 1 and 3.
  // Writing and reading back are given the same kind.
  for (const auto& [entries, kind] : {std::pair{own, 0}, std::pair{own, 2}, std::pair{enemy, 1}, std::pair{enemy, 3}}) {
    const std::string text = SpriteCodeText(entries, kind);
    EXPECT_EQ(text, BytesToHexText(BuildRobotSpriteData(entries, kind), " "));
    EXPECT_EQ(FragmentFromCodeText(text, kind), entries) << kind;
  }
  EXPECT_EQ(FragmentFromCodeText("", 0), kEmptyFragment);
  EXPECT_EQ(FragmentFromCodeText("00 F0 0", 0), kEmptyFragment);  // three bytes and a half
}

TEST(FragmentAssembly, AMoveShiftsEveryEntryByOnePixel) {
  const ByteSet own = {0x08, 0x78, 0x05, 0x00, 0x10, 0x70, 0x06, 0x01};
  const ByteSet enemy = {0x70, 0x78, 0x05, 0x02};
  struct Case {
    PictureMove move;
    int dx;
    int dy;
  };
  for (const auto& [entries, kind] : {std::pair{own, 0}, std::pair{enemy, 3}}) {
    for (const Case& c : {Case{PictureMove::Right, 1, 0}, Case{PictureMove::Left, -1, 0}, Case{PictureMove::Down, 0, 1},
                          Case{PictureMove::Up, 0, -1}}) {
      // X and Y are stepped within a byte by the casts, while tile and flip at offsets 2 and 3
      // must stay.
      ByteSet expected = entries;
      for (std::size_t i = 0; i < expected.size(); i += 4) {
        expected[i] = static_cast<std::uint8_t>(expected[i] + c.dx);
        expected[i + 1] = static_cast<std::uint8_t>(expected[i + 1] + c.dy);
      }
      EXPECT_EQ(MovedFragment(entries, kind, c.move), expected) << kind;
    }
  }
  EXPECT_EQ(MovedFragment(kEmptyFragment, 0, PictureMove::Right), kEmptyFragment);
}

// X, Y and tile all 0 would end the list: such an entry takes Y 1 instead.
TEST(FragmentAssembly, AMoveOntoTheEndOfTheListTakesY1) {
  // Left from 01 00 00 00 would give four zeros, so the result is 00 01 00 00. Up from 00 01 00 02
  // stays put for the same reason, as a flip of 2 does not stop an entry from counting as the end.
  struct Case {
    ByteSet code;
    int kind;
    PictureMove move;
    ByteSet moved;
  } cases[] = {
      {{0x01, 0x00, 0x00, 0x00, 0x30, 0x30, 0x06, 0x00},
       0,
       PictureMove::Left,
       {0x00, 0x01, 0x00, 0x00, 0x2F, 0x30, 0x06, 0x00}},
      {{0x00, 0x01, 0x00, 0x00, 0x30, 0x30, 0x06, 0x00},
       2,
       PictureMove::Up,
       {0x00, 0x01, 0x00, 0x00, 0x30, 0x2F, 0x06, 0x00}},
      {{0x30, 0x30, 0x06, 0x01, 0x00, 0x01, 0x00, 0x02},
       3,
       PictureMove::Up,
       {0x30, 0x2F, 0x06, 0x01, 0x00, 0x01, 0x00, 0x02}},
  };
  for (const Case& c : cases) EXPECT_EQ(MovedFragment(c.code, c.kind, c.move), c.moved) << BytesToHexText(c.code, " ");
}
