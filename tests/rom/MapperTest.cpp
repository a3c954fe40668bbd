/*
 * Checks how bytes 6 and 7 of a ROM header give a mapper number, which of the two menu items is
 * then checked, and what applying an item writes back. Each test puts a header into a fresh state,
 * calls ApplyMapperHeader on it and compares the whole byte set, so a change to another byte fails
 * as well.
 */
#include <gtest/gtest.h>

#include "model/AppState.h"
#include "rom/Mapper.h"

using namespace zarq;

namespace {

// The i * 7 filler gives neighbouring bytes different values, so a write to the wrong offset shows
// up in the full comparison.
ByteSet Head(std::uint8_t b6, std::uint8_t b7) {
  ByteSet head(0x4010);
  for (std::size_t i = 0; i < head.size(); ++i) head[i] = static_cast<std::uint8_t>(i * 7);
  head[4] = 0x10;
  head[6] = b6;
  head[7] = b7;
  return head;
}

}  // namespace

TEST(Mapper, TheCheckedItemAndTheHeaderAfterOpening) {
  struct Case {
    std::uint8_t b6, b7;
    int number, checked;
    std::uint8_t want6, want7;
  };
  // The number joins the high nibble of byte 7 to that of byte 6: A3 40 gives 4A, which is 74, and
  // 23 C0 gives C2, which is 194. Any number other than 74 checks item 194.
  for (const Case& c : {
           Case{0xA3, 0x40, 74, 74, 0xA3, 0x40},
           Case{0x23, 0xC0, 194, 194, 0x23, 0xC0},
           Case{0xA2, 0x40, 74, 74, 0xA3, 0x40},  // mapper 74 without the battery bit
           Case{0xA0, 0x41, 74, 74, 0xA3, 0x40},  // other flag bits too
           Case{0x00, 0x00, 0, 194, 0x23, 0xC0},
           Case{0xB3, 0x40, 75, 194, 0x23, 0xC0},
       }) {
    auto state = InitGlobals();
    state->RomHead = Head(c.b6, c.b7);
    EXPECT_EQ(MapperNumber(state->RomHead), c.number);
    ASSERT_EQ(CheckedMapperFor(state->RomHead), c.checked);
    ByteSet want = state->RomHead;
    want[6] = c.want6;
    want[7] = c.want7;
    ApplyMapperHeader(*state, c.checked);
    EXPECT_EQ(state->RomHead, want) << std::hex << int(c.b6) << " " << int(c.b7);
  }
}

TEST(Mapper, ChoosingTheOtherItemChangesOnlyBytes6And7) {
  auto state = InitGlobals();
  state->RomHead = Head(0x23, 0xC0);
  ByteSet want = state->RomHead;
  ApplyMapperHeader(*state, kMapper74);
  want[6] = 0xA3;
  want[7] = 0x40;
  EXPECT_EQ(state->RomHead, want);
  ApplyMapperHeader(*state, kMapper74);  // again: the same bytes
  EXPECT_EQ(state->RomHead, want);
  ApplyMapperHeader(*state, kMapper194);
  want[6] = 0x23;
  want[7] = 0xC0;
  EXPECT_EQ(state->RomHead, want);
  ApplyMapperHeader(*state, 0);  // no item checked
  EXPECT_EQ(state->RomHead, want);
}

TEST(Mapper, AShortHeaderIsLeftAlone) {
  auto state = InitGlobals();
  state->RomHead = {1, 2, 3};
  EXPECT_EQ(MapperNumber(state->RomHead), -1);
  // Item 194 is checked even when no number can be read, yet applying it must not lengthen the
  // header.
  EXPECT_EQ(CheckedMapperFor(state->RomHead), kMapper194);
  ApplyMapperHeader(*state, kMapper194);
  EXPECT_EQ(state->RomHead, (ByteSet{1, 2, 3}));
}
