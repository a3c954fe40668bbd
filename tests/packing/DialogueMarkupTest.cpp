/*
 * Runs EncodeDialogueMarkup with a small sample font and compares the game bytes it gives. A table
 * of single cases covers the escapes |, [ and {, which stand for one, two and three raw bytes, and
 * what is read where digits are wrong or missing. Three further tests check that spaces between
 * characters do not matter, that texts without escapes match EncodeGameText, and that system texts
 * loaded by LoadTexts16 encode back to the bytes kept beside them.
 */
#include <gtest/gtest.h>

#include <cctype>

#include "ScriptedPlatform.h"
#include "TestImageDialogue.h"
#include "core/GbkCodec.h"
#include "core/HexText.h"
#include "model/AppState.h"
#include "packing/DialogueMarkup.h"
#include "text/DialogueReader.h"
#include "text/GameText.h"

using namespace zarq;
using namespace zarq::test;

namespace {

// The sample font's image: 甲 C900, 乙 C901, 丙 C942, 丁 CA10, 戊 D905, 己 DB2D.
class DialogueMarkupTest : public ::testing::Test {
 protected:
  void SetUp() override { OpenTestImage(*state, TestImage(), SampleFont(), dir.Path()); }
  ByteSet Encode(const char* utf8) const { return EncodeDialogueMarkup(state->FontTable, Gbk(utf8)); }

  ScriptedScope scripted;
  TempDir dir;
  std::unique_ptr<AppState> state = InitGlobals();
};

std::string Hex(const ByteSet& bytes) { return BytesToHexText(bytes, " "); }

struct MarkupCase {
  const char* name;
  const char* text;  // UTF-8
  // BytesToHexText puts the separator behind each byte, the last one included, so every expected
  // string ends in a space.
  const char* bytes;
};

// In a raw byte escape a character that is no hex digit counts as 0 and still uses up its place,
// apart from spaces and line breaks, which are dropped: "[1|23" reads 1, 0, 2, 3 and gives 10 23.
// The number behind a star is decimal and cut to one byte: 300 is 12C in hex, so 2C is left.
const MarkupCase kCases[] = {
    {"empty text", "", "FF "},
    {"spaces and line breaks only", " \r\n　 \r\n", "FF "},
    {"one raw byte", "|0A", "0A FF "},
    {"letters that are no hex digits", "|xy", "00 FF "},
    {"lower case digits", "|fe", "FE FF "},
    {"two raw bytes", "[12AB", "12 AB FF "},
    {"three raw bytes", "{0102ff", "01 02 FF FF "},
    {"open mark and its number", "【005", "F9 05 FF "},
    {"star keeps the low 8 bits", "*300", "F5 2C FF "},
    {"a bar among the digits is digit 0", "[1|23", "10 23 FF "},
    {"an escape among the digits is digit 0", "{0[0|00", "00 00 00 FF "},
    {"the number of a star takes a bar as a character", "*|12", "F5 00 FF "},
    {"a two-byte character is digit 0", "|甲1", "01 FF "},
    {"escapes between characters", "甲|C8乙[F012丙", "C9 00 C8 C9 01 F0 12 C9 42 FF "},
    {"spaces inside an escape are dropped", "[ 12 AB", "12 AB FF "},
    {"a line break inside an escape is dropped", "|0\r\nA", "0A FF "},
    {"a bar at the end reads 0", "甲|", "C9 00 00 FF "},
    {"digits missing at the end read 0", "[12", "12 00 FF "},
    {"one digit of three bytes", "{1", "10 00 00 FF "},
    {"open mark with one digit at the end", "【1", "F9 01 FF "},
    {"control characters", "\\】@_", "F2 F6 F1 AF FF "},
    {"character without code", "庚", "AF FF "},
};

class DialogueMarkupCases : public DialogueMarkupTest, public ::testing::WithParamInterface<MarkupCase> {};

TEST_P(DialogueMarkupCases, GivesTheGameBytes) { EXPECT_EQ(Hex(Encode(GetParam().text)), GetParam().bytes); }

// GoogleTest accepts only letters, digits and underscores in these names and wants them unique, so
// two case names must not differ in punctuation alone.
INSTANTIATE_TEST_SUITE_P(Table, DialogueMarkupCases, ::testing::ValuesIn(kCases), [](const auto& info) {
  std::string name;
  for (const char* p = info.param.name; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
  return name;
});

TEST_F(DialogueMarkupTest, ASpaceOrLineBreakBetweenTwoCharactersChangesNothing) {
  const ByteSet alone = Encode("甲乙");
  for (const char* text : {"甲 乙", "甲　乙", "甲\r\n乙", " 甲\r\n \r\n乙 "}) EXPECT_EQ(Encode(text), alone) << text;
}

TEST_F(DialogueMarkupTest, WithoutEscapesItGivesWhatTheGameTextEncoderGives) {
  for (const char* text : {"", "甲乙丙丁戊己", "*-01", "【abc", "\r\n【005甲】\r\n", "*012\r\n@丁", "\n", "\r", "甲【",
                           "AZ09:：!,?/%-+", "￥", "庚a", "*1甲2乙", "*\t12", "甲 乙　丙"}) {
    EXPECT_EQ(Encode(text), EncodeGameText(state->FontTable, Gbk(text))) << text;
  }
}

TEST_F(DialogueMarkupTest, DecodedSystemTextsEncodeBackToTheirBytes) {
  // The reader writes every raw byte of the system dialogue as an escape, so
  // even without the kept bytes a system text goes back unchanged.
  TestImage image;
  PutDialogues(image, SampleDialogues());
  OpenTestImage(*state, image, SampleFont(), dir.Path());
  LoadTexts16(*state);
  const DialogueSet& store = state->DialogueStore;
  // Guards the loop below, which would pass without comparing anything if no text had been loaded.
  ASSERT_EQ(store.SystemDialogues.size(), 4);
  for (int i = 1; i <= store.SystemDialogues.size(); ++i)
    EXPECT_EQ(EncodeDialogueMarkup(state->FontTable, store.SystemDialogues[i]), store.SystemSources[i].variants.at(0))
        << i;
}

}  // namespace
