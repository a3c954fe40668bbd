/*
 * Pins the table that gives an event command's length and its effect on the reading path, both
 * looked up by opcode. A length of 0 and the flow None go together and mark a byte that is no
 * command, and the block decoder relies on both to step from line to line.
 */
#include <gtest/gtest.h>

#include <vector>

#include "rom/EventOpcodes.h"

using namespace zarq;

namespace {

// Entry i of the list belongs to opcode first + i, so a value left out shifts all that follow.
void ExpectLengths(int first, const std::vector<int>& lengths) {
  for (std::size_t i = 0; i < lengths.size(); ++i)
    EXPECT_EQ(EventCommandLength(static_cast<std::uint8_t>(first + static_cast<int>(i))), lengths[i])
        << std::hex << first + static_cast<int>(i);
}

}  // namespace

TEST(EventOpcodes, LengthsByOpcode) {
  // 31 entries cover 0x00 to 0x1E.
  ExpectLengths(0x00, {2, 2, 3, 2, 2, 2, 2, 2, 2, 3, 5, 5, 4, 2, 2, 3, 5, 2, 2, 5, 1, 2, 2, 3, 3, 3, 2, 2, 3, 1, 2});
  ExpectLengths(0x40, {4, 4, 4, 2, 3, 1, 3, 2, 2, 3, 7, 7, 5, 4, 3, 2, 3, 2, 2, 3, 3, 3, 1, 3, 3, 2,
                       2, 2, 2, 2, 2, 2, 2, 2, 1, 1, 2, 3, 2, 1, 1, 2, 1, 1, 1, 5, 2, 5, 3, 1, 1, 1});
  ExpectLengths(0xC0, {4, 4, 4});
  // The 0 stands for 0xD6, a gap between commands.
  ExpectLengths(0xD5, {3, 0, 3, 3});
  EXPECT_EQ(EventCommandLength(0xDF), 1);
}

TEST(EventOpcodes, NinetyOpcodesHaveALength) {
  int commands = 0;
  for (int op = 0; op < 256; ++op) {
    // The gaps hold 33 + 76 + 18 + 1 + 6 + 32 = 166 opcodes, which leaves 256 - 166 = 90.
    const bool none = (op >= 0x1F && op <= 0x3F) || (op >= 0x74 && op <= 0xBF) || (op >= 0xC3 && op <= 0xD4) ||
                      op == 0xD6 || (op >= 0xD9 && op <= 0xDE) || op >= 0xE0;
    const std::uint8_t length = EventCommandLength(static_cast<std::uint8_t>(op));
    EXPECT_EQ(length == 0, none) << std::hex << op;
    EXPECT_EQ(EventOpcodeFlow(static_cast<std::uint8_t>(op)) == EventFlow::None, none) << std::hex << op;
    if (length) ++commands;
  }
  EXPECT_EQ(commands, 90);
  static_assert(EventCommandLength(0x17) == 3 && EventCommandLength(0x49) == 3 && EventCommandLength(0x5F) == 2);
}

TEST(EventOpcodes, Flow) {
  EXPECT_EQ(EventOpcodeFlow(0xDF), EventFlow::End);
  for (std::uint8_t op : {0x55, 0xD5}) EXPECT_EQ(EventOpcodeFlow(op), EventFlow::Jump);
  for (std::uint8_t op : {0x57, 0xD7, 0x58, 0xD8}) EXPECT_EQ(EventOpcodeFlow(op), EventFlow::Branch);
  int jumps = 0;
  for (int op = 0; op < 256; ++op)
    if (IsEventJump(static_cast<std::uint8_t>(op))) {
      ++jumps;
      // One opcode byte and a two-byte operand.
      EXPECT_EQ(EventCommandLength(static_cast<std::uint8_t>(op)), 3);
    }
  EXPECT_EQ(jumps, 6);
  EXPECT_EQ(EventOpcodeFlow(0x14), EventFlow::Next);
  EXPECT_EQ(EventOpcodeFlow(0x20), EventFlow::None);
}
