/*
 * Checks the small helpers for bank pointers, file reads, grid positions and GBK characters, then
 * the ROM bank, the one-based array and the state object. Addresses and indexes at both ends of
 * their ranges are tried, as are those just outside. Out-of-range bank access is answered with 0
 * or false, while Array1 throws an IndexError. The state tests build the object with InitGlobals
 * and give it back through FreeGlobals.
 */
#include <gtest/gtest.h>

#include "core/Helpers.h"
#include "core/RomBank.h"
#include "model/AppState.h"

using namespace zarq;

TEST(Helpers, BankPointer) {
  struct Case {
    ByteSet in;
    int want;
  };
  // The low byte comes first: FF BF gives 0xBFFF. Results outside 8000-BFFF, and inputs that are
  // not exactly two bytes long, give 0.
  for (const Case& c : {Case{{0x00, 0x80}, 0x8000}, Case{{0xFF, 0xBF}, 0xBFFF}, Case{{0x00, 0xC0}, 0},
                        Case{{0x34, 0x12}, 0}, Case{{0x80}, 0}, Case{{0x00, 0x80, 0x00}, 0}, Case{{}, 0}}) {
    EXPECT_EQ(BankPointer(c.in), c.want);
  }
}

TEST(Helpers, ReadRomBytesContinuesWhereTheLastReadEnded) {
  MemoryFile file({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  EXPECT_EQ(ReadRomBytes(file, 4, 2), "02030405");
  EXPECT_EQ(ReadRomBytes(file, 2), "0607");
  // An explicit position of 0 goes back to the start of the file, unlike leaving the position out.
  // The separator also follows the last byte.
  EXPECT_EQ(ReadRomBytes(file, 3, 0, std::string(",")), "00,01,02,");
  EXPECT_EQ(ReadRomBytes(file, 50, 9), "090A");  // the file ends first
  EXPECT_EQ(ReadRomBytes(file, 5, 100), "");
}

TEST(Helpers, GridIndex20) {
  EXPECT_EQ(GridIndex20(0, 0), 1);
  EXPECT_EQ(GridIndex20(19, 0), 20);
  // The index is y * 20 + x + 1, so the second row starts at 21.
  EXPECT_EQ(GridIndex20(0, 1), 21);
}

TEST(Helpers, SplitTextCharsRemovesSpacesFromTheCallersText) {
  // The literal is split before C because a hex escape takes all the hex digits that follow it,
  // and C is one.
  GbkText text =
      "A B\xB0\xA1\xA1\xA1"
      "C";
  Array1<GbkText> chars;
  // Both the single-byte space and the two-byte A1 A1 are removed, which leaves A, B, one two-byte
  // character and C.
  EXPECT_EQ(SplitTextChars(text, chars), 1);
  EXPECT_EQ(text,
            "AB\xB0\xA1"
            "C");
  ASSERT_EQ(chars.size(), 4);
  EXPECT_EQ(chars[3], "\xB0\xA1");
  // A1 A1 straddling two characters is not a space.
  GbkText straddle = "\xB0\xA1\xA1\xB0";
  SplitTextChars(straddle, chars);
  EXPECT_EQ(straddle, "\xB0\xA1\xA1\xB0");
  EXPECT_EQ(chars.size(), 2);
  GbkText spaces = " \xA1\xA1 ";
  SplitTextChars(spaces, chars);
  EXPECT_TRUE(chars.empty());
}

TEST(RomBank, AddressesAreCpuAddresses) {
  ByteSet raw(0x4000);
  raw.front() = 0x11;
  raw.back() = 0x22;
  RomBank bank(raw);
  EXPECT_EQ(bank.Get(0x8000), 0x11);
  EXPECT_EQ(bank.Get(0xBFFF), 0x22);
  EXPECT_EQ(bank.Get(0x7FFF), 0);
  EXPECT_EQ(bank.Get(0xC000), 0);
  EXPECT_EQ(bank.Word(0xBFFF), 0);  // its high byte would lie past the bank
  EXPECT_FALSE(bank.Set(0xC000, 1));
  // The second byte would fall on 0xC000, so the write is refused as a whole and the first byte is
  // not stored either.
  EXPECT_FALSE(bank.Write(0xBFFF, {1, 2}));
  EXPECT_EQ(bank.Get(0xBFFF), 0x22);  // a refused write changes nothing
  EXPECT_TRUE(bank.Write(0xBFFE, {1, 2}));
  EXPECT_EQ(bank.Read(0xBFFE, 10), (ByteSet{1, 2}));
  EXPECT_EQ(bank.Data().size(), 0x4000u);
}

TEST(RomBank, ABankTakenOverIsTheBankCopied) {
  // Short, whole and long byte sets: a bank is always 16 KB, cut or padded with zeros.
  for (const std::size_t size : {std::size_t{0}, std::size_t{5}, std::size_t{0x4000}, std::size_t{0x4003}}) {
    ByteSet raw(size);
    // The pattern starts at 1 and changes from byte to byte, so a shifted or zeroed copy would
    // show.
    for (std::size_t i = 0; i < size; ++i) raw[i] = static_cast<std::uint8_t>(i * 3 + 1);
    const RomBank copied(raw);
    // A temporary copy is handed over so that raw stays usable for the checks. The braces matter:
    // with parentheses the line would declare a function.
    const RomBank taken{ByteSet(raw)};
    EXPECT_EQ(taken, copied) << size;
    ASSERT_EQ(taken.Data().size(), 0x4000u) << size;
    if (size > 0) {
      EXPECT_EQ(taken.Get(0x8000), 1);
    }
    EXPECT_EQ(taken.Get(0xBFFF), size >= 0x4000 ? raw[0x3FFF] : 0) << size;
  }
}

TEST(Array1, IsOneBasedAndChecked) {
  Array1<int> a{10, 20, 30};
  EXPECT_EQ(a[1], 10);
  EXPECT_EQ(a[3], 30);
  EXPECT_THROW(a[0], IndexError);
  EXPECT_THROW(a[4], IndexError);
  a.insert(1, 5);
  EXPECT_EQ(a[1], 5);
  a.remove(4);
  EXPECT_EQ(a.size(), 3);
  // The array holds three elements here, and position 5 would leave a gap.
  EXPECT_THROW(a.insert(5, 1), IndexError);
}

TEST(AppState, FreshStateHoldsTheInitialValues) {
  auto s = InitGlobals();
  EXPECT_EQ(s->Stages.size(), 0);
  EXPECT_EQ(s->Robots.size(), 0);
  EXPECT_EQ(s->Persons.size(), 0);
  EXPECT_EQ(s->Weapons.size(), 0);
  EXPECT_EQ(s->Items.size(), 0);
  EXPECT_EQ(s->RomBanks.size(), 0);
  ASSERT_EQ(s->StageTitles.size(), 32);
  EXPECT_EQ(s->StageTitles[32], "");
  EXPECT_EQ(s->OwnActionNames.size(), 256);
  EXPECT_EQ(s->EnemyActionNames.size(), 256);
  EXPECT_EQ(s->MapEventNames.size(), 256);
  EXPECT_EQ(s->ShopItems.size(), 16);
  EXPECT_EQ(s->IconPreviewPictures3.size(), 16);
  for (const auto* field : {&s->EventScripts.InterfaceEvents, &s->EventScripts.MapEventScripts}) {
    ASSERT_EQ(field->size(), 1);
    // The outer arrays hold one element, and its inner array already has its 500 places.
    EXPECT_EQ((*field)[1].size(), 500);
  }
  EXPECT_EQ(s->EventScripts.PersuasionRecords.size(), 1);
  EXPECT_EQ(s->EventCopyBuffer.size(), 500);
  EXPECT_EQ(s->DialogueStore.StoryDialogues.size(), 9);
  EXPECT_EQ(s->DialogueStore.BattleDialogues[5].size(), 1);
  EXPECT_EQ(s->VersionText, "");
  EXPECT_EQ(s->TableEditReady, 0);
  EXPECT_FALSE(s->RomFile.IsOpen());
  FreeGlobals(s);
  EXPECT_EQ(s, nullptr);
  // FreeGlobals has set s to null, so this second call checks that it accepts a null pointer.
  FreeGlobals(s);
}

TEST(AppState, CopiesAreIndependent) {
  auto s = InitGlobals();
  s->StageTitles[1] = "A";
  s->StageTitlesBackup = s->StageTitles;
  s->StageTitles[1] = "B";
  EXPECT_EQ(s->StageTitlesBackup[1], "A");
}
