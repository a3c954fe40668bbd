// One list as the bytes of its block: jumps become addresses inside it.
#include <gtest/gtest.h>

#include <vector>

#include "EventTestLists.h"
#include "core/HexText.h"
#include "events/EventScriptFormat.h"
#include "rom/EventBlock.h"

using namespace zarq;
using test::List;

namespace {

// Jump operands in `rows` are row numbers counted from 0, low byte first. In `block` they are
// addresses, also low byte first, and `address` is where the block's first byte lies.
struct BlockCase {
  const char* what;
  std::vector<ByteSet> rows;
  int address;
  ByteSet block;
};

// gtest finds this overload by its name and shows a failing case by `what`, not by a dump of the
// struct.
void PrintTo(const BlockCase& c, std::ostream* os) { *os << c.what; }

class EventBlockBytesOf : public ::testing::TestWithParam<BlockCase> {};

TEST_P(EventBlockBytesOf, List) {
  EXPECT_EQ(BytesToHexText(EventListToBytes(List(GetParam().rows), GetParam().address), " "),
            BytesToHexText(GetParam().block, " "));
}

// A target address is the block's address plus the sizes of the rows in front of the target. In
// "forward jump" the 55 takes 9000-9002 and the 14 takes 9003, so row 2 is at 9004, written 04 90.
// In the raw jump case the marked line takes 9003-9005 without its fourth byte, which puts the DF
// at 9006.
INSTANTIATE_TEST_SUITE_P(
    Rules, EventBlockBytesOf,
    ::testing::Values(
        BlockCase{"no command", {}, 0x9000, {}},
        BlockCase{"plain lines unchanged",
                  {{0x4A, 1, 2, 3, 4, 5, 6}, {0x5F, 9}, {0xDF}},
                  0x9000,
                  {0x4A, 1, 2, 3, 4, 5, 6, 0x5F, 9, 0xDF}},
        BlockCase{"forward jump", {{0x55, 2, 0}, {0x14}, {0xDF}}, 0x9000, {0x55, 0x04, 0x90, 0x14, 0xDF}},
        BlockCase{"backward branch", {{0x00, 5}, {0x58, 0, 0}, {0xDF}}, 0xA1FE, {0x00, 5, 0x58, 0xFE, 0xA1, 0xDF}},
        BlockCase{"every jump opcode",
                  {{0x55, 5, 0}, {0xD5, 5, 0}, {0x57, 5, 0}, {0xD7, 5, 0}, {0x58, 5, 0}, {0xD8, 0, 0}},
                  0x8000,
                  {0x55, 0x0F, 0x80, 0xD5, 0x0F, 0x80, 0x57, 0x0F, 0x80, 0xD7, 0x0F, 0x80, 0x58, 0x0F, 0x80, 0xD8, 0x00,
                   0x80}},
        BlockCase{"empty rows take no room", {{}, {0x14}, {}, {}, {0xDF}}, 0x9000, {0x14, 0xDF}},
        BlockCase{"jump to an empty row reaches the next command",
                  {{0x57, 2, 0}, {0x14}, {}, {0xDF}},
                  0x9000,
                  {0x57, 0x04, 0x90, 0x14, 0xDF}},
        BlockCase{"jump past the last command reaches the block's end",
                  {{0x55, 0xF3, 0x01}, {0xDF}},
                  0x9000,
                  {0x55, 0x04, 0x90, 0xDF}},
        BlockCase{"jump past row 499 reaches the block's end",
                  {{0x58, 0xE8, 0x03}, {0xDF}},
                  0x9000,
                  {0x58, 0x04, 0x90, 0xDF}},
        BlockCase{"raw jump kept and counted as three bytes",
                  {{0x57, 2, 0}, {0x55, 0x34, 0x12, 0xFF}, {0xDF}},
                  0x9000,
                  {0x57, 0x06, 0x90, 0x55, 0x34, 0x12, 0xDF}},
        BlockCase{"short jump line written whole", {{0x55}, {0xDF}}, 0x9000, {0x55, 0x00, 0x90, 0xDF}}));

// Indexes start at 1, so lines[500] is row 499. The insertion pushes the DF out of the list, which
// stays at 500 rows: index 501 still throws.
TEST(EventBlockBytes, LinesPushedPastRow499AreNotWritten) {
  EventLines lines = List({{0x14}});
  lines[500] = {0xDF};
  lines.insert(1, {0x14});  // the DF would be row 500
  EXPECT_EQ(EventListToBytes(lines, 0x9000), (ByteSet{0x14, 0x14}));
  EXPECT_THROW(lines[501] = {0xDF}, IndexError);
}

TEST(EventBlockBytes, ReadsBackAsTheSameList) {
  // No list here has an empty row between commands, because packing closes such gaps and the rows
  // read back would differ. The raw operand 1234 lies below every address used, so it names no
  // row.
  const std::vector<std::vector<ByteSet>> lists = {
      {{0x6F, 6, 2, 3, 0}, {0x57, 3, 0}, {0x55, 4, 0}, {0x4E, 2, 1}, {0xDF}},
      {{0x00, 5}, {0x58, 3, 0}, {0x55, 0, 0}, {0xDF}},  // a loop, then the branch target
      {{0x14}, {0x55, 0x34, 0x12, 0xFF}},               // a raw jump ends its path
      {{0x57, 0x34, 0x12, 0xFF}, {0x40, 1, 2, 0}, {0xDF}},
  };
  for (const auto& rows : lists) {
    // The same rows are expected at each address, since a row number doesn't depend on where the
    // block lies.
    for (int address : {0x8000, 0x93A5, 0xBF00}) {
      RomBank bank;
      ASSERT_TRUE(bank.Write(address, EventListToBytes(List(rows), address)));
      EXPECT_EQ(DecodeEventBlock(bank, address), List(rows)) << std::hex << address;
    }
  }
}

// The word for a patch is the table's address plus `offset`; offset 1 reaches the high byte of the
// table's first slot.
TEST(EventTablePatches, BothWordsOfEveryCategory) {
  EXPECT_EQ(EventTablePatches(1).size(), 2u);
  const Patches own = EventTablePatches(4);
  ASSERT_EQ(own.size(), 4u);
  EXPECT_EQ(own[1].address, 0x8C93);
  EXPECT_EQ(own[1].offset, 0);
  EXPECT_EQ(own[3].address, 0x8C99);
  EXPECT_EQ(own[3].offset, 1);
  EXPECT_EQ(EventTablePatches(7)[1].address, 0x8176);
  EXPECT_THROW(EventTablePatches(0), IndexError);
  EXPECT_THROW(EventTablePatches(8), IndexError);
}

}  // namespace
