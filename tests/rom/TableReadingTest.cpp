/*
 * Checks the helpers that the table loaders share: splitting and decoding names, counting pointer
 * words and reading single pointers. Each test writes a few bytes into an otherwise zero-filled
 * bank and calls a helper directly, with no image involved. The same names are read with a plain
 * code map and through a cache of it, and both must agree.
 */
#include <gtest/gtest.h>

#include "model/AppState.h"
#include "rom/TableReading.h"

using namespace zarq;

namespace {

RomBank BankWith(int address, const ByteSet& bytes) {
  RomBank bank;
  bank.Write(address, bytes);
  return bank;
}

// Puts each code in its own brackets, with its bytes in decimal, so that the output shows where
// one code ends and the next begins.
GbkText Bracketed(const ByteSet& code) {
  GbkText out = "<";
  for (std::uint8_t b : code) out += std::to_string(b) + ".";
  return out + ">";
}

}  // namespace

TEST(TableReading, TwoByteCodesAreSplitAsOneUnit) {
  const RomBank bank = BankWith(0x9000, {0xC8, 0x01, 0x80, 0xB9, 0xFF, 0xDB, 0x02, 0xC7, 0xFF, 0x55});
  const std::vector<ByteSet> codes = SplitGameName(bank, 0x9000);
  // C7 lies just below the lead bytes C8 to CB and so stands alone; the FF after it ends the name
  // and 0x55 is not reached.
  const std::vector<ByteSet> want = {{0xC8, 0x01}, {0x80}, {0xB9, 0xFF}, {0xDB, 0x02}, {0xC7}};
  EXPECT_EQ(codes, want);  // the FF behind B9 is its second byte, not the end
}

TEST(TableReading, EveryLeadByteStartsATwoByteCode) {
  // With 0x10 behind it, a lead byte makes one code of two bytes and any other byte leaves two
  // codes. FF itself is left out because it would end the name.
  for (int b = 0; b < 0xFF; ++b) {
    const RomBank bank = BankWith(0x9000, {static_cast<std::uint8_t>(b), 0x10, 0xFF});
    const bool lead = (b >= 0xC8 && b <= 0xCB) || (b >= 0xB8 && b <= 0xBB) || (b >= 0xD8 && b <= 0xDB);
    EXPECT_EQ(SplitGameName(bank, 0x9000).size(), lead ? 1u : 2u) << b;
  }
}

TEST(TableReading, NamesDecodeCodeByCodeAndStopAtTheBankEnd) {
  const RomBank bank = BankWith(0xBFFA, {0x80, 0xC9, 0x05, 0x81, 0x82, 0xCA});
  EXPECT_EQ(DecodeGameName(bank, 0xBFFA, Bracketed), "<128.><201.5.><129.><130.>");  // CA without its pair
  // $BFFF holds the lone CA, so nothing is left to decode.
  EXPECT_EQ(DecodeGameName(bank, 0xBFFF, Bracketed), "");
  EXPECT_EQ(DecodeGameName(BankWith(0x9000, {0xFF}), 0x9000, Bracketed), "");
  EXPECT_EQ(DecodeGameName(bank, 0, Bracketed), "");
}

// The source bytes end in FF even where the bank ran out before one, as at $BFFD, so they form a
// complete name. Address 0 means no name at all and gives no bytes, not even the FF, unlike an
// empty name.
TEST(TableReading, NameSourcesKeepTheCodesTheNameWasReadFrom) {
  const CharCodeMap map;  // nothing bound: every code reads "_"
  struct Case {
    int address;
    ByteSet image;
    GbkText text;
    ByteSet bytes;
  };
  const Case cases[] = {
      {0x9000, {0x12, 0xC9, 0x0E, 0xFF, 0x80}, "__", {0x12, 0xC9, 0x0E, 0xFF}},
      {0x9000, {0xFF}, "", {0xFF}},
      {0xBFFD, {0x13, 0x14, 0xCA}, "__", {0x13, 0x14, 0xFF}},  // CA without its pair is dropped
      {0, {}, "", {}},
  };
  for (const Case& c : cases) {
    const TextSource source = ReadGameNameSource(BankWith(c.address, c.image), c.address, map);
    EXPECT_EQ(source.text, c.text) << c.address;
    EXPECT_EQ(source.bytes, c.bytes) << c.address;
    EXPECT_EQ(source.text, ReadGameName(BankWith(c.address, c.image), c.address, map)) << c.address;
    // The loaders read whole tables of names through one cache of the map.
    CodeTextCache codes(map);
    const TextSource cached = ReadGameNameSource(BankWith(c.address, c.image), c.address, codes);
    EXPECT_EQ(cached.text, c.text) << c.address;
    EXPECT_EQ(cached.bytes, c.bytes) << c.address;
  }
}

// The words begin at table + 2, and the first one tells where the records start: (0x9100 - 0x9002)
// / 2 = 127 words. If that distance is odd, zero or negative, it says nothing about the table and
// the count is 257.
TEST(TableReading, PointerWordsRunUpToTheFirstRecord) {
  struct Case {
    int first;
    int count;
  };
  for (const Case& c : {Case{0x9100, 127}, Case{0x9200, 255}, Case{0x9004, 1}, Case{0x9003, 257}, Case{0x9002, 257},
                        Case{0x8000, 257}, Case{0, 257}}) {
    const RomBank bank =
        BankWith(0x9002, {static_cast<std::uint8_t>(c.first), static_cast<std::uint8_t>(c.first >> 8)});
    const PointerWords words = TablePointerWords(bank, 0x9000);
    EXPECT_EQ(words.first, 0x9002);
    EXPECT_EQ(words.Count(), c.count) << std::hex << c.first;
  }
}

// A pointer reads as 0 when its bank is absent, when its second byte would lie past $BFFF, or when
// its target is outside the bank, as $C234 is. Callers thus have one value to test for.
TEST(TableReading, MissingBanksReadAsZeros) {
  AppState state;
  EXPECT_EQ(PrgBank(state, 2).Get(0x8000), 0);
  EXPECT_EQ(TablePointer(PrgBank(state, 2), 0x8002), 0);
  EXPECT_EQ(TablePointer(BankWith(0xBFFF, {0x00}), 0xBFFF), 0);
  EXPECT_EQ(TablePointer(BankWith(0x9000, {0x34, 0x92}), 0x9000), 0x9234);
  EXPECT_EQ(TablePointer(BankWith(0x9000, {0x34, 0xC2}), 0x9000), 0);
}

// The name has no FF and runs from $BF00 to $BFFF, 256 bytes. C9 0E is one code and the second 0E
// another, which leaves 255 codes. Zero is an ordinary code here and does not end a name, and a
// row of equal bytes must not be folded into one.
TEST(TableReading, NamesReadRunsOfOneByteAsEachOfTheirBytes) {
  const CharCodeMap map;  // nothing bound: every code reads "_"
  // A name of repeated codes that runs on through the zero-filled rest of the bank.
  const RomBank bank = BankWith(0xBF00, {0x12, 0x12, 0x80, 0x80, 0x80, 0xC9, 0x0E, 0x0E});
  ByteSet bytes = {0x12, 0x12, 0x80, 0x80, 0x80, 0xC9, 0x0E, 0x0E};
  bytes.resize(0xC000 - 0xBF00, 0);
  // The bank holds no end mark for this name, so the FF is added by the reader.
  bytes.push_back(0xFF);
  CodeTextCache codes(map);
  for (const TextSource& source : {ReadGameNameSource(bank, 0xBF00, map), ReadGameNameSource(bank, 0xBF00, codes)}) {
    EXPECT_EQ(source.text, ReadGameName(bank, 0xBF00, map));
    EXPECT_EQ(source.text, GbkText(0xC000 - 0xBF00 - 1, '_'));
    EXPECT_EQ(source.bytes, bytes);
  }
  EXPECT_EQ(DecodeGameName(BankWith(0x9000, {0x81, 0x81, 0x82, 0xFF}), 0x9000, Bracketed), "<129.><129.><130.>");
}
