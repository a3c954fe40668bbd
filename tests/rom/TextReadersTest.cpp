#include <gtest/gtest.h>

#include "TestCodes.h"
#include "rom/TextReaders.h"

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
  struct Case {
    ByteSet bytes;
    GbkText want;
  };
  const Case cases[] = {
      {{0x80, 0x81, 0xFF, 0x82}, "AB"},
      {{0xFF}, ""},
      {{0x80, 0xC9, 0x05, 0x81, 0xFF}, "A{C905}B"},
      {{0xB8, 0xFF, 0x80, 0xFF}, "{B8FF}A"},                    // FF as the second byte of a code does not end the text
      {{0x80, 0xF2, 0xF1, 0xF9, 0x07, 0xFF}, "A\\@\xA1\xBE_"},  // no markup in plain texts
      {{0x9D, 0xFF}, "_"},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadPlainText(BankWith(0x9000, c.bytes), 0x9000, FakeCodeToText()), c.want);
}

TEST(TextReaders, MarkedText) {
  struct Case {
    ByteSet bytes;
    GbkText want;
  };
  const Case cases[] = {
      {{0x80, 0xF2, 0x81, 0xFF}, "A\\\r\nB"},
      {{0x80, 0xF6, 0xFF}, "A\xA1\xBF\r\n"},
      {{0x80, 0xF9, 0x07, 0x81, 0xFF},
       "A\r\n\xA1\xBE"
       "007B"},
      {{0xF9, 0x12, 0xFF},
       "\r\n\xA1\xBE"
       "018"},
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

TEST(TextReaders, SourcesKeepTheBytesTheTextWasReadFrom) {
  struct Case {
    bool marked;
    int address;
    ByteSet image;  // written at `address`
    ByteSet bytes;  // the source's bytes
  };
  const Case cases[] = {
      {false, 0x9000, {0x80, 0x12, 0xC9, 0x0E, 0xFF, 0x81}, {0x80, 0x12, 0xC9, 0x0E, 0xFF}},
      {false, 0x9000, {0xB8, 0xFF, 0x80, 0xFF}, {0xB8, 0xFF, 0x80, 0xFF}},
      // Every mark, a code without a character, and a number byte FF.
      {true,
       0x9000,
       {0x80, 0xF2, 0xF9, 0x07, 0x13, 0xF1, 0xF5, 0xFF, 0x81, 0xFF, 0x82},
       {0x80, 0xF2, 0xF9, 0x07, 0x13, 0xF1, 0xF5, 0xFF, 0x81, 0xFF}},
      {true, 0x9000, {0xFF}, {0xFF}},
      // A text the bank ends gets its FF; a number byte beyond it reads 0.
      {false, 0xBFFD, {0x80, 0x12, 0x81}, {0x80, 0x12, 0x81, 0xFF}},
      {true, 0xBFFE, {0x80, 0xF5}, {0x80, 0xF5, 0x00, 0xFF}},
      // A lead byte without its second byte reads as no bytes can give again.
      {false, 0xBFFE, {0x80, 0xC9}, {}},
      {true, 0xBFFE, {0x80, 0xC9}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.image));
    const auto read = c.marked ? ReadMarkedTextSource : ReadPlainTextSource;
    const auto text = c.marked ? ReadMarkedText : ReadPlainText;
    const TextSource source = read(BankWith(c.address, c.image), c.address, FakeCodeToText());
    EXPECT_EQ(source.text, text(BankWith(c.address, c.image), c.address, FakeCodeToText()));
    EXPECT_EQ(source.bytes, c.bytes);
    // Wherever the bytes are written, they read as the same text again.
    if (!c.bytes.empty()) {
      EXPECT_EQ(text(BankWith(0xA000, c.bytes), 0xA000, FakeCodeToText()), source.text);
    }
  }
}

TEST(TextReaders, UntouchedBytesOnlyWhileTheTextIsAsRead) {
  const TextSource source = ReadPlainTextSource(BankWith(0x9000, {0x80, 0x12, 0xFF}), 0x9000, FakeCodeToText());
  ASSERT_EQ(source.text, "A_");
  ASSERT_NE(UntouchedBytes(source, "A_"), nullptr);
  EXPECT_EQ(*UntouchedBytes(source, "A_"), (ByteSet{0x80, 0x12, 0xFF}));
  EXPECT_EQ(UntouchedBytes(source, "A_B"), nullptr);
  EXPECT_EQ(UntouchedBytes(TextSource{}, ""), nullptr);  // read from nowhere: encoded
  const Array1<TextSource> sources = {TextSource{}, source};
  EXPECT_NE(UntouchedBytes(sources, 2, "A_"), nullptr);
  EXPECT_EQ(UntouchedBytes(sources, 1, ""), nullptr);
  EXPECT_EQ(UntouchedBytes(sources, 3, "A_"), nullptr);
}

TEST(TextReaders, RunsOfOneByteReadAsEachOfTheirBytes) {
  const GbkText zero = FakeCodeToText()({0x00});
  GbkText zeros;
  for (int i = 0; i < 0xBFFF - 0xBF02 + 1; ++i) zeros += zero;
  // Through the zero-filled rest of the bank, with no end mark.
  const RomBank tail = BankWith(0xBF00, {0x80, 0x81});
  EXPECT_EQ(ReadPlainText(tail, 0xBF00, FakeCodeToText()), "AB" + zeros);
  EXPECT_EQ(ReadMarkedText(tail, 0xBF00, FakeCodeToText()), "AB" + zeros);
  ByteSet bytes = {0x80, 0x81};
  bytes.resize(0xC000 - 0xBF00, 0);
  bytes.push_back(0xFF);
  EXPECT_EQ(ReadPlainTextSource(tail, 0xBF00, FakeCodeToText()).bytes, bytes);

  struct Case {
    ByteSet bytes;
    GbkText plain, marked;
  };
  const Case cases[] = {
      {{0x80, 0x80, 0x80, 0x81, 0x81, 0xFF}, "AAABB", "AAABB"},
      {{0xF1, 0xF1, 0x80, 0xFF}, "@@A", "\r\n@\r\n@A"},  // markup stays one byte at a time
      {{0xF5, 0xF5, 0xF5, 0xF5, 0xFF}, "****", "*245*245"},
      {{0xF2, 0xF2, 0xF6, 0xF6, 0xFF}, "\\\\\xA1\xBF\xA1\xBF", "\\\r\n\\\r\n\xA1\xBF\r\n\xA1\xBF\r\n"},
      {{0x80, 0xC9, 0x80, 0x80, 0xFF}, "A{C980}A", "A{C980}A"},  // a lead takes its pair from the run
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadPlainText(BankWith(0x9000, c.bytes), 0x9000, FakeCodeToText()), c.plain);
    EXPECT_EQ(ReadMarkedText(BankWith(0x9000, c.bytes), 0x9000, FakeCodeToText()), c.marked);
    EXPECT_EQ(ReadMarkedTextSource(BankWith(0x9000, c.bytes), 0x9000, FakeCodeToText()).bytes, c.bytes);
  }
}
