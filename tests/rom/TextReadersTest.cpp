#include "rom/TextReaders.h"

#include <gtest/gtest.h>

#include "TestCodes.h"

using namespace zarq;
using zarq::test::FakeCodeToText;

namespace {

RomBank BankWith(int address, const ByteSet& bytes) {
  RomBank bank;
  bank.Write(address, bytes);
  return bank;
}

}  // namespace

TEST(TextReaders, TwoByteLeads) {
  for (int b = 0; b < 256; ++b) {
    const bool lead = (b >= 0xB8 && b <= 0xBB) || (b >= 0xC8 && b <= 0xCB) || (b >= 0xD8 && b <= 0xDB);
    EXPECT_EQ(IsTwoByteLead(static_cast<std::uint8_t>(b)), lead) << b;
  }
}

TEST(TextReaders, PlainText) {
  struct Case { ByteSet bytes; GbkText want; };
  const Case cases[] = {
      {{0x80, 0x81, 0xFF, 0x82}, "AB"},
      {{0xFF}, ""},
      {{0x80, 0xC9, 0x05, 0x81, 0xFF}, "A{C905}B"},
      {{0xB8, 0xFF, 0x80, 0xFF}, "{B8FF}A"},  // FF as the second byte of a code does not end the text
      {{0x80, 0xF2, 0xF1, 0xF9, 0x07, 0xFF}, "A\\@\xA1\xBE_"},  // no markup in plain texts
      {{0x9D, 0xFF}, "_"},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadPlainText(BankWith(0x9000, c.bytes), 0x9000, FakeCodeToText()), c.want);
}

TEST(TextReaders, MarkedText) {
  struct Case { ByteSet bytes; GbkText want; };
  const Case cases[] = {
      {{0x80, 0xF2, 0x81, 0xFF}, "A\\\r\nB"},
      {{0x80, 0xF6, 0xFF}, "A\xA1\xBF\r\n"},
      {{0x80, 0xF9, 0x07, 0x81, 0xFF}, "A\r\n\xA1\xBE" "007B"},
      {{0xF9, 0x12, 0xFF}, "\r\n\xA1\xBE" "018"},
      {{0xF5, 0xFF, 0x80, 0xFF}, "*255A"},  // the number byte is never the end
      {{0x80, 0xF1, 0x81, 0xFF}, "A\r\n@B"},
      {{0xC9, 0xF2, 0xFF}, "{C9F2}"},  // a two-byte code is never markup
      {{0xFF}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadMarkedText(BankWith(0x9000, c.bytes), 0x9000, FakeCodeToText()), c.want);
}

TEST(TextReaders, TextsEndAtTheBankEnd) {
  const RomBank bank = BankWith(0xBFFC, {0x80, 0x81, 0x82, 0x83});
  EXPECT_EQ(ReadPlainText(bank, 0xBFFC, FakeCodeToText()), "ABCD");
  EXPECT_EQ(ReadMarkedText(bank, 0xBFFC, FakeCodeToText()), "ABCD");
  // A lead byte or a number mark in the bank's last byte has nothing behind it.
  EXPECT_EQ(ReadPlainText(BankWith(0xBFFE, {0x80, 0xC9}), 0xBFFE, FakeCodeToText()), "A_");
  EXPECT_EQ(ReadMarkedText(BankWith(0xBFFF, {0xF5}), 0xBFFF, FakeCodeToText()), "*000");
  EXPECT_EQ(ReadPlainText(bank, 0x7FFF, FakeCodeToText()), "");
  EXPECT_EQ(ReadPlainText(bank, 0xC000, FakeCodeToText()), "");
}

TEST(TextReaders, CodesGoThroughTheGivenMap) {
  std::vector<ByteSet> asked;
  const CodeToTextFn spy = [&asked](const ByteSet& code) {
    asked.push_back(code);
    return GbkText("x");
  };
  EXPECT_EQ(ReadPlainText(BankWith(0x8000, {0x80, 0xDA, 0x31, 0xFF}), 0x8000, spy), "xx");
  EXPECT_EQ(asked, (std::vector<ByteSet>{{0x80}, {0xDA, 0x31}}));
}
