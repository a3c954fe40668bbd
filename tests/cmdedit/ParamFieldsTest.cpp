/*
 * Checks that event command bytes survive the trip into dialog fields and back. The first byte of
 * a command selects its page; the page decodes the line into fields, and the encoder turns those
 * fields back into bytes. New commands start from the page's default fields instead and are
 * encoded without an original line. Results are compared as hex text, and the expected values
 * depend on the small tables of the shared test state, such as five persons and four items.
 */
#include <gtest/gtest.h>

#include <functional>

#include "TestCommandState.h"
#include "cmdedit/ParamFields.h"
#include "core/HexText.h"
#include "rom/EventOpcodes.h"
#include "rom/NameLists.h"

using namespace zarq;
using C = ParamControl;

namespace {

ByteSet Hex(const char* text) { return HexTextToBytes(text); }
std::string Show(const ByteSet& bytes) { return BytesToHexText(bytes, " "); }

struct ParamFieldsTest : ::testing::Test {
  std::unique_ptr<AppState> state = test::MakeCommandState();

  // EXPECT_NE records a missing page but does not stop the test, so an empty page is returned to
  // keep the reference valid. It is static because the reference outlives the call.
  const ParamPage& Page(std::uint8_t opcode) {
    const ParamPage* page = ParamPageFor(opcode);
    EXPECT_NE(page, nullptr) << std::hex << int(opcode);
    static const ParamPage none;
    return page ? *page : none;
  }
  ParamFields Decode(const ByteSet& line) { return DecodeParamCommand(*state, Page(line.at(0)), line); }
  // Acts like opening a command and confirming it untouched. The original line goes to the encoder
  // as well, because a jump kept as an address has no selected row to be written from.
  ByteSet Confirm(const ByteSet& line) { return EncodeParamCommand(Page(line.at(0)), Decode(line), line); }
  // The opcode only picks the page here. Which variant is written follows from the fields, so
  // asking for 5C gives 5E, and the untouched page of 4A gives 4B.
  ByteSet New(std::uint8_t opcode, const std::function<void(ParamFields&)>& edit = {}) {
    ParamFields f = DefaultParamFields(*state, Page(opcode), false);
    if (edit) edit(f);
    return EncodeParamCommand(Page(opcode), f);
  }
};

}  // namespace

// One existing command of every opcode the dialog writes, opened and
// confirmed unchanged, gives back the same bytes.
TEST_F(ParamFieldsTest, EveryCommandComesBackUnchanged) {
  // Rows must already be in the form the encoder writes, with operands inside the test state's
  // lists: 04 05 names the last of five persons, 08 03 the last of four items, and D5 F3 01 is row
  // 0x01F3 = 499, the last jump target.
  const char* lines[] = {
      "00 0C",
      "01 85",
      "01 0F",
      "02 03 05",
      "03 02",
      "04 05",
      "05 01",
      "06 09",
      "07 0A",
      "08 03",
      "09 03 C8",
      "0A 03 04 0A 0C",
      "0B 01 02 03 04",
      "0C 05 06 05",
      "0C 01 02 FD",
      "0C 01 02 FE",
      "0D 07",
      "0E 04",
      "0F 0A 0B",
      "10 1F 1E 1D 1C",
      "11 05",
      "12 30",
      "13 02 03 B0 10",
      "13 05 04 B0 20",
      "13 01 01 B0 00",
      "15 02",
      "16 03",
      "17 04 05",
      "18 04 05",
      "19 06 07",
      "1A 05",
      "1B 02",
      "1C 05 02",
      "1E 04",
      "40 01 02 00",
      "41 02 03 04",
      "42 05 06 05",
      "C0 03 08 01",
      "C1 04 09 09",
      "C2 01 0A 02",
      "43 0F",
      "44 0A 05",
      "46 03 04",
      "47 02",
      "48 05",
      "49 03 0A",
      "4A 01 02 03 04 04 02",
      "4B 1F 0B 05 05 31 05",
      "4C 05 06 03 00",
      "4D 01 02 03",
      "4E 02 03",
      "4F 03",
      "50 7B 00",
      "50 FF FF",
      "51 0F",
      "52 80",
      "53 02 07",
      "54 03 00",
      "55 1F 00",
      "D5 F3 01",
      "57 02 00",
      "58 10 00",
      "D7 03 00",
      "D8 04 01",
      "59 80",
      "5A C3",
      "5B EB",
      "5E 1E",
      "60 05",
      "61 07",
      "64 02",
      "65 0C 2C",
      "66 03",
      "67",
      "68",
      "69 0F",
      "6D 64 00 FA 00",
      "6E 03",
      "6F 03 05 02 09",
      "70 02 03",
  };
  for (const char* text : lines) {
    const ByteSet line = Hex(text);
    EXPECT_EQ(Show(Confirm(line)), Show(line)) << text;
  }
}

// Existing commands whose bytes the dialog cannot show come back in the form
// the dialog writes.
TEST_F(ParamFieldsTest, CommandsItCannotShowAreWrittenInItsOwnForm) {
  // The replacement depends on the operand: a person byte 09 falls to 00, an item byte 09 to FF.
  // Row F4 01 is 0x01F4 = 500, one past the last target, and becomes FF FF. In 40 01 0C 00 the
  // unknown segment takes the text number with it, so both bytes turn to FF.
  const struct {
    const char* line;
    const char* confirmed;
  } cases[] = {
      {"01 10", "01 00"},  // between stage and global switches: turn switch 01
      {"01 7F", "01 00"},
      {"01 A0", "01 FF"},              // past global switch 32: no switch
      {"04 00", "04 00"},              // nobody
      {"04 09", "04 00"},              // past the persons
      {"08 09", "08 FF"},              // past the items
      {"0C 01 02 00", "0C 01 02 00"},  // a person byte of 0 under 限定人物
      {"13 01 01 77 05", "13 01 01 B0 00"},
      {"1A 09", "1A 00"},
      {"43 05", "43 0F"},
      {"49 09 00", "49 FF 00"},
      {"4C 05 06 03 07", "4C 05 06 03 00"},
      {"4A 01 02 03 04 40 09", "4A 01 02 03 04 FF FF"},  // level and action past their lists
      {"40 01 0C 00", "40 01 FF FF"},                    // a segment the dialog does not offer
      {"40 01 02 63", "40 01 02 FF"},                    // past the segment's texts
      {"55 F4 01", "55 FF FF"},                          // row 500
      {"59 10", "59 7F"},
      {"5C 1E", "5E 1E"},
      {"5D 07", "5E 07"},
      {"69 10", "69 FF"},
      {"6F 10 00 00 60", "6F FF 00 00 FF"},
      {"0A 03", "0A 03 00 00 00"},  // a short line reads zeros
  };
  for (const auto& c : cases) EXPECT_EQ(Show(Confirm(Hex(c.line))), Show(Hex(c.confirmed))) << c.line;
}

TEST_F(ParamFieldsTest, NewCommandsConfirmedAtOnce) {
  const struct {
    std::uint8_t opcode;
    const char* bytes;
  } cases[] = {
      {0x00, "00 00"},          {0x01, "01 00"},          {0x02, "02 01 00"},
      {0x03, "03 01"},          {0x04, "04 01"},          {0x05, "05 01"},
      {0x06, "06 00"},          {0x07, "07 00"},          {0x08, "08 00"},
      {0x09, "09 01 00"},       {0x0A, "0A 00 00 00 00"}, {0x0B, "0B 00 00 00 00"},
      {0x0C, "0C 00 00 FD"},    {0x0D, "0D 00"},          {0x0E, "0E 01"},
      {0x0F, "0F 00 00"},       {0x10, "10 00 00 00 00"}, {0x11, "11 00"},
      {0x12, "12 00"},          {0x13, "13 01 01 B0 00"}, {0x15, "15 01"},
      {0x16, "16 01"},          {0x17, "17 00 00"},       {0x19, "19 00 00"},
      {0x1A, "1A 00"},          {0x1B, "1B 01"},          {0x1C, "1C 00 01"},
      {0x1E, "1E 01"},          {0x40, "40 01 02 00"},    {0x43, "43 0F"},
      {0x46, "46 00 00"},       {0x49, "49 00 00"},       {0x4A, "4B 00 00 01 01 00 00"},
      {0x4D, "4D 01 01 01"},    {0x4E, "4E 01 01"},       {0x4F, "4F 00"},
      {0x50, "50 00 00"},       {0x51, "51 00"},          {0x53, "53 01 00"},
      {0x55, "55 00 00"},       {0x57, "57 00 00"},       {0x59, "59 80"},
      {0x5C, "5E 00"},          {0x60, "60 00"},          {0x64, "64 01"},
      {0x65, "65 00 00"},       {0x66, "66 01"},          {0x67, "67"},
      {0x69, "69 00"},          {0x6D, "6D 00 00 00 00"}, {0x6E, "6E 00"},
      {0x6F, "6F 00 01 01 00"}, {0x70, "70 00 00"},
  };
  for (const auto& c : cases) EXPECT_EQ(Show(New(c.opcode)), Show(Hex(c.bytes))) << std::hex << int(c.opcode);
}

// Each edit runs on fresh default fields, so a row shows just what that edit changes. Values are
// stored straight into the fields, past the length limit of an edit box; that is how 256 or 70000
// reach the encoder.
TEST_F(ParamFieldsTest, ChoicesPickTheVariantAndItsOperands) {
  using Edit = std::function<void(ParamFields&)>;
  const auto text = [](C edit, const char* t) -> Edit { return [=](ParamFields& f) { f.texts[edit] = t; }; };
  const auto pick = [](C combo, int i) -> Edit { return [=](ParamFields& f) { f.selected[combo] = i; }; };
  const auto radio = [](C r) -> Edit { return [=](ParamFields& f) { f.CheckRadio(r); }; };
  const auto check = [](std::vector<C> boxes) -> Edit {
    return [=](ParamFields& f) {
      for (C b : boxes) f.SetChecked(b, true);
    };
  };
  const auto both = [](Edit a, Edit b) -> Edit { return [=](ParamFields& f) { a(f), b(f); }; };
  // A one-byte operand keeps the low 8 bits: 300 is 0x12C and gives 2C, -1 gives FF. No selection
  // (-1) becomes 00 in a list counting from one (15 00) and FF in a list counting from zero (08
  // FF).
  const struct {
    std::uint8_t opcode;
    // Opcode 50 stores a tenth of the typed amount: 1234 gives 123, or 7B 00, and 655369 gives
    // 65536, whose low 16 bits are 0. Division goes toward zero, so -5 gives 0 and -15 gives -1,
    // written FF FF. The twenty nines divide to 10^19 - 1, and since 10^19 is a multiple of 65536
    // the low bits are all ones.
    Edit edit;
    // Some rows show choices a variant ignores: on 0C the picked person counts only with Radio3
    // checked, and on 40 the portrait has no effect under the first radio. Check1 adds 0x80 to the
    // opcode on pages 40 and 57; on page 55 Radio2 does so.
    const char* bytes;
  } cases[] = {
      {0x00, text(C::Edit1, "12"), "00 0C"},
      {0x00, text(C::Edit1, "256"), "00 00"},
      {0x00, text(C::Edit1, ""), "00 00"},
      {0x00, text(C::Edit1, "-1"), "00 FF"},
      {0x00, text(C::Edit1, "300"), "00 2C"},
      {0x00, text(C::Edit1, "7x9"), "00 07"},
      {0x01, pick(C::Combo1, 15), "01 0F"},
      {0x01, pick(C::Combo1, 16), "01 80"},
      {0x01, pick(C::Combo1, 47), "01 9F"},
      {0x01, pick(C::Combo1, -1), "01 FF"},
      {0x08, pick(C::Combo1, -1), "08 FF"},
      {0x09, text(C::Edit1, "200"), "09 01 C8"},
      {0x0A,
       [](ParamFields& f) {
         f.texts = {{C::Edit1, "3"}, {C::Edit2, "4"}, {C::Edit3, "10"}, {C::Edit4, "12"}};
       },
       "0A 03 04 0A 0C"},
      {0x0C, radio(C::Radio2), "0C 00 00 FE"},
      {0x0C, both(radio(C::Radio3), pick(C::ZhkCombo, 2)), "0C 00 00 03"},
      {0x0C, pick(C::ZhkCombo, 2), "0C 00 00 FD"},
      {0x13, radio(C::Radio2), "13 01 01 B0 10"},
      {0x13, radio(C::Radio3), "13 01 01 B0 20"},
      {0x15, pick(C::Combo1, -1), "15 00"},
      {0x17, both(text(C::Edit5, "300"), text(C::Edit6, "-1")), "17 2C FF"},
      {0x17, both(text(C::Edit5, ""), radio(C::Radio2)), "18 00 00"},
      {0x1A, check({C::Check1, C::Check2, C::Check3}), "1A 07"},
      {0x1A, check({C::Check2, C::Check3}), "1A 06"},
      {0x1A, check({C::Check3}), "1A 03"},
      {0x1C, both(check({C::Check1}), pick(C::Combo1, 2)), "1C 01 03"},
      {0x40, check({C::Check1}), "C0 01 02 00"},
      {0x40, both(radio(C::Radio3), check({C::Check1})), "C2 01 02 00"},
      {0x40, both(radio(C::Radio2), pick(C::ZhkCombo, 4)), "41 05 02 00"},
      {0x40, pick(C::PortraitCombo, 3), "40 01 02 00"},
      {0x43,
       both(radio(C::Radio2), [](ParamFields& f) { f.selected[C::SegmentCombo] = 5, f.selected[C::NumberCombo] = 5; }),
       "44 0A 05"},
      {0x43, both(radio(C::Radio2), pick(C::NumberCombo, -1)), "44 02 FF"},
      {0x46, radio(C::Radio2), "47 01"},
      {0x46, radio(C::Radio3), "48 01"},
      {0x49, both(pick(C::Combo1, 2), text(C::Edit2, "200")), "49 02 C8"},
      {0x4A, radio(C::Radio3), "4A 00 00 01 01 00 00"},
      {0x4A, radio(C::Radio2), "4C 00 00 00 00"},
      {0x50, text(C::Edit1, "1234"), "50 7B 00"},
      {0x50, text(C::Edit1, "655369"), "50 00 00"},
      {0x50, text(C::Edit1, "-5"), "50 00 00"},
      {0x50, text(C::Edit1, "-15"), "50 FF FF"},
      {0x50, text(C::Edit1, "99999999999999999999"), "50 FF FF"},
      {0x51, both(pick(C::Combo1, 16), radio(C::Radio2)), "52 80"},
      {0x53, both(radio(C::Radio2), text(C::Edit2, "9")), "54 01 09"},
      {0x55, pick(C::Combo1, 31), "55 1F 00"},
      {0x55, both(pick(C::Combo1, 31), radio(C::Radio2)), "D5 1F 00"},
      {0x55, pick(C::Combo1, 499), "55 F3 01"},
      {0x57, both(check({C::Check1}), radio(C::Radio2)), "D8 00 00"},
      {0x57, check({C::Check1}), "D7 00 00"},
      {0x57, radio(C::Radio2), "58 00 00"},
      {0x59, both(pick(C::Combo1, 44), radio(C::Radio3)), "5B AC"},
      {0x59, radio(C::Radio2), "5A 80"},
      {0x5C, text(C::Edit1, "255"), "5E FF"},
      {0x60, radio(C::Radio2), "61 00"},
      {0x65, both(text(C::Edit5, "12"), text(C::Edit6, "300")), "65 0C 2C"},
      {0x67, radio(C::Radio2), "68"},
      {0x6D, both(text(C::Edit1, "1000"), text(C::Edit2, "250")), "6D 64 00 FA 00"},
      {0x6D, text(C::Edit2, "70000"), "6D 00 00 70 11"},
      {0x70, both(pick(C::Combo1, 2), text(C::Edit1, "3")), "70 02 03"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Show(New(c.opcode, c.edit)), Show(Hex(c.bytes))) << std::hex << int(c.opcode) << " -> " << c.bytes;
}

// Looks at the decoded fields themselves, since a round trip would not notice a decoder and an
// encoder that are wrong in matching ways.
TEST_F(ParamFieldsTest, ExistingCommandsShowTheirOperands) {
  ParamFields f = Decode(Hex("01 85"));
  EXPECT_EQ(f.Selected(C::Combo1), 21);  // global switch 06

  // The codes have a gap that the list does not: 00 to 0F are items 0 to 15, and 80 to 9F are
  // items 16 to 47, so 0x85 above is 5 + 16 = 21. Codes inside the gap, 0x10 and 0x7F here, select
  // item 0.
  const std::pair<int, int> switches[] = {{0x07, 7}, {0x0F, 15}, {0x80, 16}, {0x9F, 47}, {0x10, 0}, {0x7F, 0}};
  for (auto [code, item] : switches) EXPECT_EQ(Decode({0x51, std::uint8_t(code)}).Selected(C::Combo1), item) << code;

  // The last byte decides both radio and person: 05 is a person number, so Radio3 is on and the
  // combo shows index 5 - 1 = 4, whereas FE below means Radio2 and leaves the combo at 0.
  f = Decode(Hex("0C 05 06 05"));
  EXPECT_TRUE(f.Checked(C::Radio3));
  EXPECT_FALSE(f.Checked(C::Radio1));
  EXPECT_EQ(f.Selected(C::ZhkCombo), 4);
  EXPECT_EQ(f.Text(C::Edit5), "5");
  EXPECT_EQ(f.Text(C::Edit6), "6");
  f = Decode(Hex("0C 05 06 FE"));
  EXPECT_TRUE(f.Checked(C::Radio2));
  EXPECT_EQ(f.Selected(C::ZhkCombo), 0);

  f = Decode(Hex("1C 05 02"));
  EXPECT_TRUE(f.Checked(C::Check1));
  EXPECT_FALSE(f.Checked(C::Check2));
  EXPECT_TRUE(f.Checked(C::Check3));
  EXPECT_EQ(f.Selected(C::Combo1), 1);

  // C1 is 41 with the 0x80 bit set, so Radio2 and Check1 are both on. Byte 04 counts from one and
  // gives index 3 in two combos. Segment 09 is index 4, because the offered segments start 02, 03,
  // 06, 08, 09.
  f = Decode(Hex("C1 04 09 09"));
  EXPECT_TRUE(f.Checked(C::Radio2));
  EXPECT_TRUE(f.Checked(C::Check1));
  EXPECT_EQ(f.Selected(C::ZhkCombo), 3);
  EXPECT_EQ(f.Selected(C::PortraitCombo), 3);
  EXPECT_EQ(f.Selected(C::SegmentCombo), 4);
  EXPECT_EQ(f.Selected(C::NumberCombo), 9);
  EXPECT_FALSE(Decode(Hex("42 05 06 05")).Checked(C::Check1));

  // Rows are stored low byte first, so 04 01 is 0x0104 = 260.
  f = Decode(Hex("D8 04 01"));
  EXPECT_TRUE(f.Checked(C::Radio2));
  EXPECT_TRUE(f.Checked(C::Check1));
  EXPECT_EQ(f.Selected(C::Combo1), 260);

  f = Decode(Hex("4A 01 02 03 04 04 02"));
  EXPECT_TRUE(f.Checked(C::Radio3));
  EXPECT_EQ(f.Selected(C::LevelCombo), 4);
  EXPECT_EQ(f.Selected(C::ZhkCombo), 0);
  f = Decode(Hex("4C 05 06 03 00"));
  EXPECT_TRUE(f.Checked(C::Radio2));
  EXPECT_EQ(f.Selected(C::ZhkCombo), 3);
  EXPECT_EQ(f.Selected(C::PilotCombo), 0);

  // The stored tenth is multiplied back: 0x7B = 123 shows as 1230, so the last digit of a typed
  // amount is not kept.
  EXPECT_EQ(Decode(Hex("50 7B 00")).Text(C::Edit1), "1230");
  EXPECT_EQ(Decode(Hex("5A C3")).Selected(C::Combo1), 0x43);
  EXPECT_TRUE(Decode(Hex("5A C3")).Checked(C::Radio2));
  EXPECT_EQ(Decode(Hex("5C 1E")).Text(C::Edit1), "30");
  EXPECT_TRUE(Decode(Hex("61 05")).Checked(C::Radio2));
  EXPECT_EQ(Decode(Hex("49 03 0A")).Text(C::Edit2), "10");
  EXPECT_EQ(Decode(Hex("6D 64 00 FA 00")).Text(C::Edit1), "1000");
  EXPECT_EQ(Decode(Hex("6D 64 00 FA 00")).Text(C::Edit2), "250");
  f = Decode(Hex("6F 03 05 02 09"));
  EXPECT_EQ(f.Selected(C::Combo1), 3);
  EXPECT_EQ(f.Selected(C::Combo2), 4);
  EXPECT_EQ(f.Selected(C::Combo3), 1);
  EXPECT_EQ(f.Selected(C::Combo4), 9);
  f = Decode(Hex("47 02"));
  EXPECT_TRUE(f.Checked(C::Radio2));
  EXPECT_EQ(f.Text(C::Edit5), "0");
}

// A jump read with an image address for a target (kept with its mark) shows
// no row and keeps that address until a row is chosen.
TEST_F(ParamFieldsTest, AJumpKeptAsAnAddressKeepsItUntilARowIsChosen) {
  // The fourth byte FF is the mark. With it the two bytes before are an address, even where they
  // would also fit a row, as 00 00 and F3 01 do.
  const ByteSet raws[] = {Hex("57 00 00 FF"), Hex("55 34 12 FF"), Hex("D8 00 C0 FF"), Hex("D5 F3 01 FF")};
  for (const ByteSet& raw : raws) {
    EXPECT_EQ(Decode(raw).Selected(C::Combo1), -1) << Show(raw);
    EXPECT_EQ(Show(Confirm(raw)), Show(raw));
  }

  // Another variant keeps the address too; a chosen row makes it a row jump.
  ParamFields f = Decode(Hex("55 34 12 FF"));
  f.CheckRadio(C::Radio2);
  EXPECT_EQ(Show(EncodeParamCommand(Page(0x55), f, Hex("55 34 12 FF"))), Show(Hex("D5 34 12 FF")));
  // Row 0 is a real choice, distinct from -1, so the address and its mark are both dropped and
  // three bytes remain.
  f.selected[C::Combo1] = 0;
  EXPECT_EQ(Show(EncodeParamCommand(Page(0x55), f, Hex("55 34 12 FF"))), Show(Hex("D5 00 00")));
  f = Decode(Hex("57 00 00 FF"));
  f.SetChecked(C::Check1, true);
  EXPECT_EQ(Show(EncodeParamCommand(Page(0x57), f, Hex("57 00 00 FF"))), Show(Hex("D7 00 00 FF")));

  // A row jump and a jump to row 0 stay what they are.
  EXPECT_EQ(Decode(Hex("57 00 00")).Selected(C::Combo1), 0);
  EXPECT_EQ(Show(Confirm(Hex("57 00 00"))), Show(Hex("57 00 00")));
}

// Reading skips a leading blank, accepts a sign and stops at the first character that is no digit;
// text without digits counts as 0. The division by ten comes before the cut to 16 bits: -15 gives
// -1, or 65535, while cutting first would give 65521 / 10 = 6552. 4294967296000 is 1000 times
// 2^32, so a clamp to 32 bits would break its zeros.
TEST_F(ParamFieldsTest, DecimalTextsKeepTheirLowBits) {
  const struct {
    const char* text;
    int low8, low16, tenth;
  } cases[] = {
      {"", 0, 0, 0},
      {"abc", 0, 0, 0},
      {"300", 44, 300, 30},
      {"-1", 255, 65535, 0},
      {" 12x", 12, 12, 1},
      {"+7", 7, 7, 0},
      {"-15", 241, 65521, 65535},
      {"655369", 9, 0x0009, 0},
      {"1234", 210, 1234, 123},
      {"4294967296000", 0, 0, 0},
  };
  for (const auto& c : cases) {
    const DecimalText d = ReadDecimalText(c.text);
    EXPECT_EQ(d.Low8(), c.low8) << c.text;
    EXPECT_EQ(d.Low16(), c.low16) << c.text;
    EXPECT_EQ(d.TenthLow16(), c.tenth) << c.text;
  }
}

TEST_F(ParamFieldsTest, ListsAsTheDialogShowsThem) {
  // List texts are GBK and are converted for comparison with the UTF-8 literals. A text that does
  // not convert becomes "?", which fails the comparison instead of ending the test.
  const auto texts = [this](ParamList list) {
    std::vector<std::string> out;
    for (const ParamListItem& item : ParamListItems(*state, list)) out.push_back(GbkToUtf8(item.text).value_or("?"));
    return out;
  };
  const auto first = [&](ParamList list) { return texts(list).front(); };
  const auto last = [&](ParamList list) { return texts(list).back(); };

  EXPECT_EQ(texts(ParamList::Persons),
            (std::vector<std::string>{"001：人物1", "002：人物2", "003：人物3", "004：人物4", "005：人物5"}));
  EXPECT_EQ(first(ParamList::PersonsNoColon), "001人物1");
  EXPECT_EQ(last(ParamList::Robots), "005：机体5");
  EXPECT_EQ(first(ParamList::RobotsNoColon), "001机体1");
  EXPECT_EQ(texts(ParamList::Items), (std::vector<std::string>{"00：道具1", "01：道具2", "02：道具3", "03：道具4"}));
  const std::vector<std::string> switches = texts(ParamList::Switches);
  // Stops the test on a wrong size, because the indexes below would read past the end.
  ASSERT_EQ(switches.size(), 48u);
  EXPECT_EQ(switches[0], "回合开关01");
  EXPECT_EQ(switches[7], "回合开关08");
  EXPECT_EQ(switches[8], "关卡开关01");
  EXPECT_EQ(switches[15], "关卡开关08");
  EXPECT_EQ(switches[16], "全局开关01");
  EXPECT_EQ(switches[47], "全局开关32");
  EXPECT_EQ(ParamListItems(*state, ParamList::Switches)[16].value, 0x80);
  EXPECT_EQ(texts(ParamList::Levels).size(), 50u);
  EXPECT_EQ(first(ParamList::Levels), "01");
  EXPECT_EQ(last(ParamList::Levels), "50");
  EXPECT_EQ(texts(ParamList::EnemyActions).size(), 6u);
  EXPECT_EQ(first(ParamList::EnemyActions), "000：敌方行动1");
  EXPECT_EQ(texts(ParamList::Members).size(), 16u);
  EXPECT_EQ(last(ParamList::Members), "0F");
  EXPECT_EQ(texts(ParamList::JumpTargets).size(), 500u);
  EXPECT_EQ(first(ParamList::JumpTargets), "000");
  EXPECT_EQ(last(ParamList::JumpTargets), "499");
  // Item i is music code 0x80 + i, named by the one lookup every window uses.
  ASSERT_EQ(texts(ParamList::Music).size(), 128u);
  EXPECT_EQ(first(ParamList::Music), "音乐80");
  EXPECT_EQ(GbkToUtf8(*MusicNameForCode(state->MusicNames, 0x94)).value_or(""), "音乐1");
  EXPECT_EQ(texts(ParamList::Music)[0x14], "音乐1");
  EXPECT_EQ(first(ParamList::AddressesNew), "0X752F");
  EXPECT_EQ(last(ParamList::AddressesNew), "0X7536");
  EXPECT_EQ(first(ParamList::AddressesExisting), "0x752F");
  // Segments 04, 05 and 07 are not offered, so index and code differ: index 5 is 0A, which is why
  // the edit test selects 5 to write 44 0A.
  EXPECT_EQ(texts(ParamList::Segments), (std::vector<std::string>{"02", "03", "06", "08", "09", "0A", "0B"}));
  std::vector<int> values;
  for (const ParamListItem& item : ParamListItems(*state, ParamList::Segments)) values.push_back(item.value);
  EXPECT_EQ(values, (std::vector<int>{2, 3, 6, 8, 9, 10, 11}));
  EXPECT_EQ(ParamListCount(*state, ParamList::DialogueNumbers, 2), 8);
}

TEST_F(ParamFieldsTest, ListsWithoutEntriesLeaveNothingSelected) {
  auto empty = InitGlobals();
  const ParamPage& page = Page(0x4A);
  const ParamFields f = DefaultParamFields(*empty, page, false);
  EXPECT_EQ(f.Selected(C::PilotCombo), -1);
  EXPECT_EQ(f.Selected(C::LevelCombo), -1);
  EXPECT_EQ(f.Selected(C::ZhkCombo), 0);
  // The literal is compared with Show's output directly, and Show puts a blank after the last byte
  // too. With nothing selected the pilot byte is -1 + 1 = 0, while the level byte is -1 cut to FF.
  EXPECT_EQ(Show(EncodeParamCommand(page, f)), "4B 00 00 00 00 FF 00 ");
  // Pilot 03 and robot 04 match no entry and fall to 00, and level 05 falls to FF. The bytes 01 02
  // are plain numbers that need no list, so they stay.
  EXPECT_EQ(Show(EncodeParamCommand(page, DecodeParamCommand(*empty, page, Hex("4B 01 02 03 04 05 06")))),
            "4B 01 02 00 00 FF FF ");
}
