/*
 * Checks the conversions between numbers, bytes and their hexadecimal or binary text. The cases
 * fix how odd lengths, separators and unreadable digits are treated. They also show where two
 * similar functions differ, in their result or in whether they change the caller's string.
 */
#include <gtest/gtest.h>

#include "core/HexText.h"

using namespace zarq;

TEST(HexText, ToHexText) {
  struct Case {
    std::int32_t value;
    bool plain;
    const char* want;
  };
  // Unless plain is set, the text is padded to whole bytes, so 0x123 becomes 0123. A negative
  // value is written as its 32-bit pattern.
  for (const Case& c :
       {Case{0, false, "00"}, Case{0, true, "0"}, Case{5, false, "05"}, Case{255, false, "FF"},
        Case{0x123, false, "0123"}, Case{4096, false, "1000"}, Case{-1, false, "FFFFFFFF"}, Case{0x123, true, "123"}}) {
    EXPECT_EQ(ToHexText(c.value, c.plain), c.want) << c.value;
  }
}

TEST(HexText, PaddingHelpersWriteBackOnlyWhereTheyShould) {
  struct Case {
    const char* in;
    const char* want;
  };
  for (const Case& c : {Case{"", ""}, Case{"5", "005"}, Case{"42", "042"}, Case{"123", "123"}, Case{"1234", "01234"},
                        Case{"12345", "0012345"}, Case{"123456", "123456"}}) {
    std::string v = c.in;
    EXPECT_EQ(PadHexText(v), c.want);
    // PadHexText changes its argument and also returns the text, and both must agree.
    EXPECT_EQ(v, c.want);
  }
  std::string odd = "ABC";
  // EvenLengthHex returns the padded text but leaves its argument alone; PadHexTextEven writes it
  // back.
  EXPECT_EQ(EvenLengthHex(odd), "0ABC");
  EXPECT_EQ(odd, "ABC");
  EXPECT_EQ(PadHexTextEven(odd), "0ABC");
  EXPECT_EQ(odd, "0ABC");
  std::string even = "AB";
  EXPECT_EQ(PadHexTextEven(even), "AB");
}

TEST(HexText, BytesToHex) {
  EXPECT_EQ(BytesToHexText({0x00, 0x7F}, ","), "00,7F,");
  EXPECT_EQ(BytesToHexText({0x00, 0x7F}, ""), "007F");
  EXPECT_EQ(BytesToHexText({0xA9, 0x0F}, " "), "A9 0F ");
  EXPECT_EQ(BytesToHexText({}, ","), "");
  EXPECT_EQ(BytesToHexTextFast({0xAB, 0x01, 0xF0}), "AB01F0");
  ByteSet big(1500, 0x3C);
  // Each byte takes two digits and one separator, the last byte included.
  EXPECT_EQ(BytesToHexText(big, "-").size(), 1500u * 3);
}

TEST(HexText, HexTextToInt) {
  struct Case {
    const char* in;
    std::int64_t want;
  };
  // Eight F digits give a positive number because the result has 64 bits.
  for (const Case& c : {Case{"", 0}, Case{"FFFF", 65535}, Case{"0x10", 16}, Case{"1F", 31}, Case{"1f", 31},
                        Case{"G1", 1}, Case{" 1", 1}, Case{"FFFFFFFF", 0xFFFFFFFFLL}, Case{"8000", 0x8000}}) {
    EXPECT_EQ(HexTextToInt(c.in), c.want) << c.in;
  }
}

TEST(HexText, HexTextToBytesVariants) {
  EXPECT_EQ(HexTextToBytes("12 34 5"), (ByteSet{0x12, 0x34}));
  // The fast variant takes pairs by position without skipping spaces: "12", " 3" and "4 " give 12,
  // 03 and 40, a space counting as 0. The single digit left at the end is dropped.
  EXPECT_EQ(HexTextToBytesFast("12 34 5"), (ByteSet{0x12, 0x03, 0x40}));
  EXPECT_EQ(HexTextToBytes("A9"), (ByteSet{0xA9}));
  EXPECT_EQ(HexTextToBytes("a9"), (ByteSet{0xA9}));  // lower case is read as typed
  EXPECT_EQ(HexTextToBytes("12\xA1\xA1"
                           "34"),
            (ByteSet{0x12, 0x34}));
  EXPECT_EQ(HexTextToBytes(""), ByteSet{});
  EXPECT_EQ(HexTextToBytesFast("5"), ByteSet{});
  EXPECT_EQ(HexTextToBytesFast("zz1f"), (ByteSet{0x00, 0x1F}));
}

TEST(HexText, BinaryDigits) {
  EXPECT_EQ(BitsToBytes(""), ByteSet{});
  EXPECT_EQ(BitsToBytes("101"), (ByteSet{0x05}));
  EXPECT_EQ(BitsToBytes("00000001"), (ByteSet{0x01}));
  // Digits are filled up with zeros on the left to whole bytes, so nine ones give 01 FF.
  EXPECT_EQ(BitsToBytes("111111111"), (ByteSet{0x01, 0xFF}));
  // A character other than 0 counts as a one here.
  EXPECT_EQ(BitsToBytes("x0000000"), (ByteSet{0x80}));
  EXPECT_EQ(ByteToBinaryText(5), "00000101");
  EXPECT_EQ(BytesToBinaryText({0x80, 0x01}), "1000000000000001");
  EXPECT_EQ(BytesToBinaryText({}), "");
}
