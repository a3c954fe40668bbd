#pragma once
// The picture colours and graphics addresses that the robot and person pages
// let the user choose.
#include <cstdint>
#include <optional>
#include <string>

#include "model/PersonRecord.h"
#include "model/RobotRecord.h"

namespace zarq {

// Colour k (0-5) of a robot: 0-2 its picture, 3-5 its fragment.
std::uint8_t& RobotColour(RobotPicture& picture, int k);
// Colour k (0-2) of a portrait.
std::uint8_t& PortraitColour(PersonPortrait& portrait, int k);

// The colour byte of a picked code ("00"-"3F"); nothing when the picker was
// closed without a pick.
std::optional<std::uint8_t> PickedColourByte(const std::string& code);

// Fragment tiles live in a bank pair f, f + 1 that starts on an even bank.
bool IsFragmentBank(int bank);
// The first fragment bank from `bank` on in `direction` (1 up, -1 down) among
// banks 0 to count - 1; -1 when there is none.
int FragmentBankFrom(int bank, int direction, int count);

// A portrait's first tile from the value of its 地址 item ($80 + 16 × item).
// The front picture lies in the upper half of an odd bank; the back one
// always does.
std::uint8_t FrontAddressFor(int itemValue, int frontBank);
std::uint8_t BackAddressFor(int itemValue);

}  // namespace zarq
