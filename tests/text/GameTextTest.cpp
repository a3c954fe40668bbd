/*
 * Checks both directions between game bytes and the editor's text form: EncodeGameText,
 * DecodeGameText and the number reader behind the markup signs. The fixture opens a blank image
 * with the sample font, which supplies the character map. Two case tables drive the parameterised
 * tests, and the remaining tests cover the end of a bank and the round trip. Decoding depends on
 * the DialogueKind, while encoding takes only the map and the text.
 */
#include <gtest/gtest.h>

#include <cctype>

#include "ScriptedPlatform.h"
#include "TestImageDialogue.h"
#include "core/GbkCodec.h"
#include "core/HexText.h"
#include "model/AppState.h"
#include "text/GameText.h"

using namespace zarq;
using namespace zarq::test;

namespace {

// The sample font's image: 甲 C900, 乙 C901, 丙 C942, 丁 CA10, 戊 D905, 己 DB2D.
class GameTextTest : public ::testing::Test {
 protected:
  void SetUp() override { OpenTestImage(*state, TestImage(), SampleFont(), dir.Path()); }
  const CharCodeMap& map() const { return state->FontTable; }

  ScriptedScope scripted;
  TempDir dir;
  std::unique_ptr<AppState> state = InitGlobals();
};

// The separator also follows the last byte, which is why the expected strings end in a space.
std::string Hex(const ByteSet& bytes) { return BytesToHexText(bytes, " "); }

struct EncodeCase {
  const char* name;
  const char* text;  // UTF-8
  const char* bytes;
};

// A markup sign takes up to three characters as its number, digits or not. In "*1甲2乙" it takes
// "1甲2", reads 1 and leaves 乙, giving F5 01 C9 01. The value keeps its low 8 bits, so 300 becomes
// 2C and -01 becomes FF. A CR LF pair vanishes, but either character alone has no code and becomes
// AF.
const EncodeCase kEncodeCases[] = {
    {"empty text is FF alone", "", "FF "},
    {"line breaks and spaces only", " \r\n　\r\n", "FF "},
    {"star with a sign", "*-01", "F5 FF FF "},
    {"open mark with letters", "【abc", "F9 00 FF "},
    {"open mark, digits, character", "【005丁", "F9 05 CA 10 FF "},
    {"third number character is consumed", "*12\\", "F5 0C FF "},
    {"number keeps its low 8 bits", "*300", "F5 2C FF "},
    {"number stops at a non-digit", "*1甲2乙", "F5 01 C9 01 FF "},
    {"leading white space of the number", "*\t12", "F5 0C FF "},
    {"open mark at the end reads 0", "甲【", "C9 00 F9 00 FF "},
    {"star with one digit at the end", "*7", "F5 07 FF "},
    {"lone LF", "\n", "AF FF "},
    {"lone CR", "\r", "AF FF "},
    {"CR LF pairs removed", "\r\n甲\r\n乙\r\n", "C9 00 C9 01 FF "},
    {"spaces dropped", "甲 乙　丙", "C9 00 C9 01 C9 42 FF "},
    {"row glyph 0 stays at its own code", "甲", "C9 00 FF "},
    {"second region", "戊己", "D9 05 DB 2D FF "},
    {"yen sign", "￥", "F0 00 FF "},
    {"fixed codes", "AZ09:：!,?/%-+", "80 99 30 39 2D 2D 2F 9B 9E 9F A0 A2 9A FF "},
    {"markup characters", "\\】@_", "F2 F6 F1 AF FF "},
    {"character without code", "庚", "AF FF "},
    {"lower-case letter", "a", "AF FF "},
};

class EncodeGameTextCases : public GameTextTest, public ::testing::WithParamInterface<EncodeCase> {};

TEST_P(EncodeGameTextCases, GivesTheGameBytes) {
  EXPECT_EQ(Hex(EncodeGameText(map(), Gbk(GetParam().text))), GetParam().bytes);
}

// GoogleTest accepts only letters, digits and underscores here and needs unique names, so two case
// names must not differ in punctuation alone.
INSTANTIATE_TEST_SUITE_P(Table, EncodeGameTextCases, ::testing::ValuesIn(kEncodeCases), [](const auto& info) {
  std::string name;
  for (const char* p = info.param.name; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
  return name;
});

TEST(ReadMarkupNumber, TakesUpToThreeCharactersAsTheCLibraryReadsThem) {
  const Array1<GbkText> chars{"*", "1", "2", "a", "9"};
  // Positions count from 1. From position 2 the reader takes "12a": the letter ends the value but
  // still counts as taken.
  EXPECT_EQ(ReadMarkupNumber(chars, 2).value, 12);
  EXPECT_EQ(ReadMarkupNumber(chars, 2).taken, 3);
  EXPECT_EQ(ReadMarkupNumber(chars, 4).value, 0);  // "a9" has no leading digit
  EXPECT_EQ(ReadMarkupNumber(chars, 4).taken, 2);  // only two characters are left
  EXPECT_EQ(ReadMarkupNumber(chars, 6).taken, 0);  // at the very end
  EXPECT_EQ(ReadMarkupNumber(chars, 6).value, 0);
  // The sign is one of the three characters, and -1 cut to 8 bits is FF.
  EXPECT_EQ(ReadMarkupNumber(Array1<GbkText>{"-", "0", "1"}, 1).value, 0xFF);
  EXPECT_EQ(ReadMarkupNumber(Array1<GbkText>{"+", "9", "9"}, 1).value, 99);
  EXPECT_EQ(ReadMarkupNumber(Array1<GbkText>{"9", "9", "9"}, 1).value, 999 & 0xFF);
  EXPECT_EQ(ReadMarkupNumber(Array1<GbkText>{Gbk("甲"), "1", "2"}, 1).value, 0);
}

struct DecodeCase {
  const char* name;
  ByteSet bytes;  // FF included
  DialogueKind kind;
  const char* text;  // UTF-8
};

// Markup numbers are printed as three decimal digits, so 0C reads "012", while the system codes
// print their operands in hex, so F0 12 reads "[F012". Unknown one-byte codes become "_" in a
// story text but "|9D" in a system text. An operand is taken before the end is looked for, so FF
// behind F9 is the number 255.
const DecodeCase kDecodeCases[] = {
    {"open mark", {0xF9, 0x05, 0xFF}, DialogueKind::Story, "\r\n【005"},
    {"open mark takes FF as its number", {0xF9, 0xFF, 0xC9, 0x00, 0xFF}, DialogueKind::Story, "\r\n【255甲"},
    {"star", {0xF5, 0x0C, 0xFF}, DialogueKind::Battle, "*012"},
    {"close mark", {0xF6, 0xC9, 0x01, 0xFF}, DialogueKind::Story, "】\r\n乙"},
    {"backslash", {0xF2, 0xFF}, DialogueKind::Story, "\\\r\n"},
    {"at sign", {0xF1, 0xFF}, DialogueKind::Story, "\r\n@"},
    {"AF", {0xAF, 0xFF}, DialogueKind::Story, "_"},
    {"unknown one-byte code", {0x9D, 0xFF}, DialogueKind::Story, "_"},
    {"unknown two-byte code", {0xC8, 0x05, 0xFF}, DialogueKind::Story, "_"},
    {"two-byte codes", {0xC9, 0x00, 0xC9, 0x0E, 0xC9, 0x0F, 0xDB, 0x2D, 0xFF}, DialogueKind::Story, "甲甲甲己"},
    {"fixed codes", {0x80, 0x99, 0x30, 0x2D, 0x9A, 0xFF}, DialogueKind::Battle, "AZ0：+"},
    // F0 is no lead byte of the walk, so F0 00 reads as two one-byte codes.
    {"yen code outside the system dialogue", {0xF0, 0x00, 0xFF}, DialogueKind::Story, "__"},
    {"empty text", {0xFF}, DialogueKind::Story, ""},
    {"system F0", {0xF0, 0x12, 0xC9, 0x00, 0xFF}, DialogueKind::System, "[F012甲"},
    {"system EE", {0xEE, 0xFF, 0xFF}, DialogueKind::System, "[EEFF"},
    {"system FC", {0xFC, 0x01, 0x02, 0xFF}, DialogueKind::System, "{FC0102"},
    {"system unknown one-byte code", {0x05, 0x9D, 0xFF}, DialogueKind::System, "|05|9D"},
    {"system AF", {0xAF, 0xFF}, DialogueKind::System, "_"},
    {"system unknown two-byte code", {0xB8, 0x01, 0xFF}, DialogueKind::System, "_"},
    {"system markup", {0xF9, 0x01, 0xF5, 0x02, 0xF6, 0xFF}, DialogueKind::System, "\r\n【001*002】\r\n"},
};

class DecodeGameTextCases : public GameTextTest, public ::testing::WithParamInterface<DecodeCase> {};

TEST_P(DecodeGameTextCases, GivesTheTextFormAndKeepsTheBytes) {
  RomBank bank;
  bank.Write(0x9000, GetParam().bytes);
  const DecodedText decoded = DecodeGameText(map(), bank, 0x9000, GetParam().kind);
  EXPECT_EQ(decoded.text, Gbk(GetParam().text));
  // The kept bytes include the closing FF and, unlike the text, still tell unknown codes apart.
  EXPECT_EQ(Hex(decoded.bytes), Hex(GetParam().bytes));
}

INSTANTIATE_TEST_SUITE_P(Table, DecodeGameTextCases, ::testing::ValuesIn(kDecodeCases), [](const auto& info) {
  std::string name;
  for (const char* p = info.param.name; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
  return name;
});

TEST_F(GameTextTest, ATextWithoutFFEndsWithTheBankAndNothingBeyondIsRead) {
  RomBank bank;
  // The four bytes fill the bank up to 0xBFFF, leaving no room for an FF; the decoder adds one to
  // the bytes it returns.
  bank.Write(0xBFFC, {0xC9, 0x01, 0xC9, 0x00});
  const DecodedText plain = DecodeGameText(map(), bank, 0xBFFC, DialogueKind::Story);
  EXPECT_EQ(plain.text, Gbk("乙甲"));
  EXPECT_EQ(Hex(plain.bytes), "C9 01 C9 00 FF ");

  struct Cut {
    std::uint8_t last;
    DialogueKind kind;
    const char* text;
    const char* bytes;
  };
  // A code whose operand would lie past $BFFF reads that operand as 0.
  for (const Cut& c :
       {Cut{0xF9, DialogueKind::Story, "\r\n【000", "F9 00 FF "}, Cut{0xF5, DialogueKind::Battle, "*000", "F5 00 FF "},
        Cut{0xC9, DialogueKind::Story, "甲", "C9 00 FF "}, Cut{0xF0, DialogueKind::System, "[F000", "F0 00 FF "},
        Cut{0xFC, DialogueKind::System, "{FC0000", "FC 00 00 FF "}}) {
    RomBank edge;
    // Only the code itself fits. C9 therefore reads as C9 00, which is 甲, and FC gets two zero
    // operands.
    edge.Set(0xBFFF, c.last);
    const DecodedText decoded = DecodeGameText(map(), edge, 0xBFFF, c.kind);
    EXPECT_EQ(decoded.text, Gbk(c.text)) << int(c.last);
    EXPECT_EQ(Hex(decoded.bytes), c.bytes) << int(c.last);
  }
  // An address on either side of the bank gives an empty text, whose bytes are a lone FF.
  EXPECT_EQ(DecodeGameText(map(), bank, 0, DialogueKind::Story).text, "");
  EXPECT_EQ(Hex(DecodeGameText(map(), bank, 0xC000, DialogueKind::Story).bytes), "FF ");
}

TEST_F(GameTextTest, DecodingThenEncodingGivesTheBytesBackExceptUnknownCodes) {
  RomBank bank;
  // Decoding adds a CR LF around several of these marks, and encoding drops the pairs again, so
  // the bytes come back equal.
  const ByteSet story = {0xF9, 0x05, 0xC9, 0x00, 0xF6, 0xF5, 0x0C, 0xF2, 0xF1,
                         0xCA, 0x10, 0x80, 0x9A, 0x9A, 0xD9, 0x05, 0xAF, 0xFF};
  bank.Write(0x8000, story);
  EXPECT_EQ(Hex(EncodeGameText(map(), DecodeGameText(map(), bank, 0x8000, DialogueKind::Story).text)), Hex(story));

  // 9D and C8 05 give one "_" apiece and F0 00 gives two, so five bytes come back as four AF.
  bank.Write(0x8100, {0x9D, 0xC8, 0x05, 0xF0, 0x00, 0xFF});
  EXPECT_EQ(Hex(EncodeGameText(map(), DecodeGameText(map(), bank, 0x8100, DialogueKind::Story).text)),
            "AF AF AF AF FF ");
}

}  // namespace
