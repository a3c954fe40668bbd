/*
 * Checks tile edits on a pair of banks addressed by one slot number: 0 to 63 fall in the first
 * bank, 64 to 127 in the second. Edits write straight into the tile store, so the tests compare it
 * with known patterns or with a copy taken beforehand. Each edit returns whether it was carried
 * out, and a refused one must leave the store as it was.
 */
#include <gtest/gtest.h>

#include "TestGraphicsState.h"
#include "core/Bmp.h"
#include "graphics/TileEditing.h"

using namespace zarq;
using test::StoredTile;
using test::TilePattern;

TEST(TileEditing, ACopiedTilePastesBackUnchangedAnywhereInThePair) {
  auto state = test::MakeGraphicsState();
  TileBank& tiles = state->TileStore;
  const ByteSet copied = CopyPairTile(tiles, 70, 10, 11);  // tile 6 of bank 11
  EXPECT_EQ(test::BmpWidth(copied), 8);
  ASSERT_TRUE(PastePairTile(tiles, copied, 3, 10, 11));
  EXPECT_EQ(StoredTile(tiles, 10, 3), TilePattern(11, 6));
  // Slot 127 is the last tile of the second bank, 127 - 64 = 63; the check on tile 62 shows that
  // its neighbour is untouched.
  ASSERT_TRUE(PastePairTile(tiles, CopyPairTile(tiles, 5, 10, 11), 127, 10, 11));
  EXPECT_EQ(StoredTile(tiles, 11, 63), TilePattern(10, 5));
  EXPECT_EQ(StoredTile(tiles, 11, 62), TilePattern(11, 62));
}

TEST(TileEditing, DeletingAndClearingWriteZerosIntoTheBankOfTheSlot) {
  auto state = test::MakeGraphicsState();
  TileBank& tiles = state->TileStore;
  const TileBank before = tiles;
  ASSERT_TRUE(DeletePairTile(tiles, 65, 10, 11));
  // A tile takes 16 bytes, so a bank of 64 tiles is 1024 bytes.
  EXPECT_EQ(StoredTile(tiles, 11, 1), ByteSet(16, 0));
  EXPECT_EQ(StoredTile(tiles, 11, 0), TilePattern(11, 0));

  tiles = before;
  // The slot merely selects the bank: 70 clears the whole of bank 11, and 10 clears bank 10.
  ASSERT_TRUE(ClearPairBank(tiles, 70, 10, 11));
  EXPECT_EQ(tiles.Bank(11), ByteSet(1024, 0));
  EXPECT_EQ(tiles.Bank(10), before.Bank(10));
  tiles = before;
  ASSERT_TRUE(ClearPairBank(tiles, 10, 10, 11));
  EXPECT_EQ(tiles.Bank(10), ByteSet(1024, 0));
  EXPECT_EQ(tiles.Bank(11), before.Bank(11));
}

TEST(TileEditing, ASlotOutsideThePairWritesNothing) {
  auto state = test::MakeGraphicsState();
  TileBank& tiles = state->TileStore;
  const TileBank before = tiles;
  // A small robot's one bank: slots from 64 on are not there.
  EXPECT_FALSE(DeletePairTile(tiles, 64, 10, std::nullopt));
  EXPECT_FALSE(ClearPairBank(tiles, 64, 10, std::nullopt));
  EXPECT_FALSE(ClearPairBank(tiles, 128, 10, 11));
  EXPECT_FALSE(DeletePairTile(tiles, -1, 10, 11));
  EXPECT_FALSE(PastePairTile(tiles, ByteSet{1, 2, 3}, 0, 10, 11));  // no picture
  // The bank after the last one does not exist.
  EXPECT_FALSE(DeletePairTile(tiles, 70, 255, 256));
  EXPECT_EQ(tiles, before);
  // Copying from a bank that does not exist still gives a readable picture, with 0 at its first
  // pixel.
  EXPECT_EQ(test::BmpPixel(CopyPairTile(tiles, 70, 255, 256), 0, 0), 0);
}
