/*
 * Checks the conversions between a person's stored bytes and the controls that show them. Two
 * combos derive their index from the portrait address and one from the music code, the spirit
 * check boxes map to single bits of a byte set, and two flags choose which portrait picture is
 * drawn.
 */
#include <gtest/gtest.h>

#include "database/PersonFields.h"

using namespace zarq;

TEST(PersonFields, AddressCombosShowOnePortraitPerSixteenTiles) {
  struct Case {
    std::uint8_t address;
    int back;
    int front;
  };
  // The back index is (address - 0xC0) / 16 and goes negative below 0xC0, so 0x80 gives -4. The
  // front index repeats every 0x40, so 0x80 and 0xC0 both give 0.
  for (const Case& c : {Case{0xC0, 0, 0}, Case{0xD0, 1, 1}, Case{0xF0, 3, 3}, Case{0x80, -4, 0}, Case{0xB0, -1, 3},
                        Case{0x90, -3, 1}}) {
    EXPECT_EQ(BackAddressIndex(c.address), c.back) << int(c.address);
    EXPECT_EQ(FrontAddressIndex(c.address), c.front) << int(c.address);
  }
}

TEST(PersonFields, MusicComboHoldsTheDefaultThenTheCodes80ToFF) {
  struct Case {
    std::uint8_t music;
    int index;
  };
  // From 0x80 on the index is code - 0x7F: 0x94 is 21. Codes 0x01 to 0x7F have no entry and give
  // -1.
  for (const Case& c : {Case{0x00, 0}, Case{0x80, 1}, Case{0x94, 21}, Case{0xFF, 128}, Case{0x7F, -1}, Case{0x01, -1}})
    EXPECT_EQ(MusicComboIndex(c.music), c.index) << int(c.music);
}

TEST(PersonFields, SpiritMarksAreTheBitsOfTheSetFromTheTop) {
  ByteSet set = {0x00, 0x00, 0x00};
  SetSpiritMark(set, 0, true);
  EXPECT_EQ(set, (ByteSet{0x80, 0x00, 0x00}));
  SetSpiritMark(set, 23, true);
  EXPECT_EQ(set, (ByteSet{0x80, 0x00, 0x01}));
  // Mark k is bit 0x80 >> (k % 8) of byte k / 8; mark 9 is therefore 0x40 in the second byte.
  SetSpiritMark(set, 9, true);
  EXPECT_EQ(set, (ByteSet{0x80, 0x40, 0x01}));
  SetSpiritMark(set, 0, false);
  EXPECT_EQ(set, (ByteSet{0x00, 0x40, 0x01}));
  for (int k = 0; k < 24; ++k) EXPECT_EQ(SpiritMark(set, k), k == 9 || k == 23) << k;
  // Marks outside the 24 change nothing; a short set is filled out first.
  SetSpiritMark(set, 24, true);
  SetSpiritMark(set, -1, true);
  EXPECT_EQ(set, (ByteSet{0x00, 0x40, 0x01}));
  ByteSet shortSet = {0xFF};
  // Reading past the end of a short set gives false; only setting a mark lengthens it.
  EXPECT_FALSE(SpiritMark(shortSet, 8));
  SetSpiritMark(shortSet, 16, true);
  EXPECT_EQ(shortSet, (ByteSet{0xFF, 0x00, 0x80}));
}

TEST(PersonFields, TheShownPortraitFollowsTheTwoCheckBoxes) {
  PersonPortrait p;
  p.BackPicture = {1};
  p.FrontPicture = {2};
  p.EffectPicture = {3};
  // The front flag comes first, then the back flag.
  EXPECT_EQ(ShownPortrait(p, true, true), ByteSet{3});
  EXPECT_EQ(ShownPortrait(p, true, false), ByteSet{2});
  EXPECT_EQ(ShownPortrait(p, false, true), ByteSet{1});
  EXPECT_TRUE(ShownPortrait(p, false, false).empty());
}
