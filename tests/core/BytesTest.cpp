/*
 * Checks how an int is cut into a low-first pair of bytes and how such pairs are appended.
 */
#include <gtest/gtest.h>

#include "core/Bytes.h"

using namespace zarq;

TEST(Bytes, WordsAreSplitLowByteFirstAndCutToSixteenBits) {
  struct Case {
    int value;
    std::uint8_t low, high;
  };
  // Bits above 15 drop out: 0x12345 gives 45 23, and -0x100, ending in FF00 in two's complement,
  // gives 00 FF.
  for (const Case& c : {Case{0, 0x00, 0x00}, Case{0x34, 0x34, 0x00}, Case{0x1234, 0x34, 0x12}, Case{0xBFFF, 0xFF, 0xBF},
                        Case{0x12345, 0x45, 0x23}, Case{-1, 0xFF, 0xFF}, Case{-0x100, 0x00, 0xFF}}) {
    EXPECT_EQ(LowByte(c.value), c.low) << c.value;
    EXPECT_EQ(HighByte(c.value), c.high) << c.value;
    EXPECT_EQ(WordBytes(c.value), (ByteSet{c.low, c.high})) << c.value;
  }
}

TEST(Bytes, AppendWordKeepsWhatIsThere) {
  ByteSet bytes = {0xA9};
  AppendWord(bytes, 0x8D4A);
  AppendWord(bytes, 0x0101);
  EXPECT_EQ(bytes, (ByteSet{0xA9, 0x4A, 0x8D, 0x01, 0x01}));
}
