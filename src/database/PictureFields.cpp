/*
 * Gives access to a picture's colour bytes by number and works out fragment banks and tile
 * addresses from what the user chose.
 */
#include "database/PictureFields.h"

#include "core/HexText.h"

namespace zarq {

// The reference points into the record, so assigning to it edits the picture. k is not checked and
// must be 0-5.
std::uint8_t& RobotColour(RobotPicture& picture, int k) {
  std::uint8_t* colours[] = {&picture.Colour1, &picture.Colour2, &picture.Colour3,
                             &picture.Colour4, &picture.Colour5, &picture.Colour6};
  return *colours[k];
}

std::uint8_t& PortraitColour(PersonPortrait& portrait, int k) {
  std::uint8_t* colours[] = {&portrait.Colour1, &portrait.Colour2, &portrait.Colour3};
  return *colours[k];
}

std::optional<std::uint8_t> PickedColourByte(const std::string& code) {
  if (code.empty()) return std::nullopt;
  return static_cast<std::uint8_t>(HexTextToInt(code) & 0xFF);
}

bool IsFragmentBank(int bank) { return bank >= 0 && bank % 2 == 0; }

int FragmentBankFrom(int bank, int direction, int count) {
  // From bank 3 the search gives 4 going up and 2 going down. A direction of 0 would never leave
  // an odd bank.
  for (; bank >= 0 && bank < count; bank += direction)
    if (IsFragmentBank(bank)) return bank;
  return -1;
}

std::uint8_t FrontAddressFor(int itemValue, int frontBank) {
  // Item value 0x90 stays 0x90 on an even bank and becomes 0xD0 on an odd one.
  return static_cast<std::uint8_t>(itemValue + (frontBank % 2 != 0 ? 64 : 0));
}

std::uint8_t BackAddressFor(int itemValue) { return static_cast<std::uint8_t>(itemValue + 64); }

}  // namespace zarq
