/*
 * Checks the small rules behind picking colours, banks and portrait addresses. Bank functions
 * accept even banks only and search for the nearest one in a direction, address functions derive
 * the stored byte from the chosen item, and colour functions give access to a numbered field of a
 * picture.
 */
#include <gtest/gtest.h>

#include <array>

#include "database/PictureFields.h"

using namespace zarq;

TEST(PictureFields, APickedCodeIsItsHexByteAndNoPickIsNothing) {
  // No pick has to stay distinct from the valid colour 0x00.
  EXPECT_EQ(PickedColourByte(""), std::nullopt);
  EXPECT_EQ(PickedColourByte("00"), 0x00);
  EXPECT_EQ(PickedColourByte("2A"), 0x2A);
  EXPECT_EQ(PickedColourByte("3F"), 0x3F);
  EXPECT_EQ(PickedColourByte("1FF"), 0xFF);  // low 8 bits
}

TEST(PictureFields, FragmentPairsStartOnEvenBanks) {
  for (int bank : {0, 2, 12, 254}) EXPECT_TRUE(IsFragmentBank(bank)) << bank;
  for (int bank : {-1, 1, 7, 255}) EXPECT_FALSE(IsFragmentBank(bank)) << bank;

  struct Case {
    int bank, direction, found;
  } cases[] = {{6, 1, 6}, {7, 1, 8}, {7, -1, 6}, {255, -1, 254}, {255, 1, -1}, {0, -1, 0}, {-1, -1, -1}, {256, -1, -1}};
  // The search begins at the given bank itself, so 6 stays 6 and 7 moves to 8 or 6. From 255
  // upwards nothing is left below 256, giving -1. A start outside the range also gives -1: 256
  // downwards does not arrive at 254.
  for (const Case& c : cases) EXPECT_EQ(FragmentBankFrom(c.bank, c.direction, 256), c.found) << c.bank;
}

TEST(PictureFields, PortraitAddressesFromTheirItems) {
  struct Case {
    int item, bank;
    std::uint8_t front, back;
  } cases[] = {
      {0x80, 0, 0x80, 0xC0},   {0x90, 2, 0x90, 0xD0},  {0x90, 3, 0xD0, 0xD0},
      {0xB0, 255, 0xF0, 0xF0}, {0xA0, 12, 0xA0, 0xE0},
  };
  // The back address is always item + 0x40. The front address gets the 0x40 only in an odd bank:
  // item 0x90 stays 0x90 in bank 2 and becomes 0xD0 in bank 3.
  for (const Case& c : cases) {
    EXPECT_EQ(FrontAddressFor(c.item, c.bank), c.front) << c.item << " " << c.bank;
    EXPECT_EQ(BackAddressFor(c.item), c.back) << c.item;
  }
}

TEST(PictureFields, ColourSlotsNameTheirFields) {
  RobotPicture picture;
  // RobotColour returns a reference into the picture, so assigning to it writes the field; slot 0
  // is Colour1.
  for (int k = 0; k < 6; ++k) RobotColour(picture, k) = static_cast<std::uint8_t>(0x10 + k);
  EXPECT_EQ((std::array{picture.Colour1, picture.Colour2, picture.Colour3, picture.Colour4, picture.Colour5,
                        picture.Colour6}),
            (std::array<std::uint8_t, 6>{0x10, 0x11, 0x12, 0x13, 0x14, 0x15}));
  PersonPortrait portrait;
  for (int k = 0; k < 3; ++k) PortraitColour(portrait, k) = static_cast<std::uint8_t>(0x20 + k);
  EXPECT_EQ((std::array{portrait.Colour1, portrait.Colour2, portrait.Colour3}),
            (std::array<std::uint8_t, 3>{0x20, 0x21, 0x22}));
}
