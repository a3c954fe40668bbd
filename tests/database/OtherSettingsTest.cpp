/*
 * Checks the settings kept as single bytes and short code sequences in the ROM banks.
 * ReadOtherSettings turns those bytes into numbered boxes and twelve starting units,
 * WriteOtherSettings puts them back into the banks, and SaveOtherSettings works on a whole state,
 * whose stage rosters and robot icon stages must then match a reloaded image. Typed text passes
 * through SettingNumber, which reduces it modulo 256, and the range arithmetic depends on that.
 * The tests build banks by hand for single rules and use a full image to show that no other byte
 * changes.
 */
#include <gtest/gtest.h>

#include <map>

#include "TestImagePacking.h"
#include "core/HexText.h"
#include "database/OtherSettings.h"
#include "model/AppState.h"

using namespace zarq;

namespace {

// As long as the result of Patch, 25 bytes, so either one overwrites the other exactly.
const ByteSet kUnpatched = HexTextToBytes("A5168500A517850106162617A5161865008516A51765018517");

// The multiplier is the second byte, so a patch written at 0x89E9 keeps it at 0x89EA and the copy
// at 0x8BB0 keeps it at 0x8BB1. The 23 bytes of the tail bring the length to 25.
ByteSet Patch(std::uint8_t multiplier) {
  ByteSet patch{0xA9, multiplier};
  const ByteSet tail = HexTextToBytes("8508A5168500A5178501200CC0A5108516A5118517EAEA");
  patch.insert(patch.end(), tail.begin(), tail.end());
  return patch;
}

// Array1 counts from 1, so banks[14], the highest one these tests touch, exists among the 15.
Array1<RomBank> BlankBanks() { return Array1<RomBank>(15); }

using Written = std::map<std::pair<int, int>, std::uint8_t>;  // (bank, address) -> byte

// Every byte of the banks that differs between the two.
Written Differences(const Array1<RomBank>& before, const Array1<RomBank>& after) {
  Written out;
  // Both arrays must have the same number of banks, since the count of the second one indexes the
  // first. The map keeps the new value of a byte, not the old one.
  for (int k = 1; k <= after.size(); ++k)
    for (int a = RomBank::kBase; a < RomBank::kEnd; ++a)
      if (before[k].Get(a) != after[k].Get(a)) out[{k, a}] = after[k].Get(a);
  return out;
}

// Stricter than LeadingNumber: a leading space or plus sign ends the parsing at once and gives 0.
// A single minus is taken and the result wraps, so "-5" is 256 - 5 = 251.
TEST(SettingNumber, LeadingDigitsLowEightBits) {
  const struct {
    const char* text;
    int value;
  } cases[] = {{"", 0},
               {"0", 0},
               {"12", 12},
               {"255", 255},
               {"256", 0},
               {"300", 44},
               {"12abc", 12},
               {"abc", 0},
               {" 5", 0},
               {"-5", 251},
               {"-1", 255},
               {"-", 0},
               {"--1", 0},
               {"-0", 0},
               {"+5", 0},
               {"7 8", 7},
               {"99999999999999999999", 255},
               {"0009", 9}};
  for (const auto& c : cases) EXPECT_EQ(SettingNumber(c.text), c.value) << c.text;
  // 99999999999999999999 = 0x56BC75E2D630FFFFF, low byte FF.
}

TEST(OtherSettingsRead, UnpatchedHotBloodShowsThree) {
  Array1<RomBank> banks = BlankBanks();
  // Box 1 is 3 only when all 25 bytes match the unpatched code, which has no multiplier byte of
  // its own to read.
  banks[2].Write(0x89E9, kUnpatched);
  EXPECT_EQ(ReadOtherSettings(banks).boxes[1], 3);
  // 0x8A01 is 0x89E9 + 24, the last of the 25 bytes. With the match gone, the box shows whatever
  // stands at 0x89EA, here 0x16.
  banks[2].Set(0x8A01, 0x18);  // one byte off: no longer the game's code
  EXPECT_EQ(ReadOtherSettings(banks).boxes[1], 0x16);
  banks[2].Write(0x89E9, Patch(9));
  EXPECT_EQ(ReadOtherSettings(banks).boxes[1], 9);
}

TEST(OtherSettingsRead, EveryBoxFromItsByte) {
  Array1<RomBank> banks = BlankBanks();
  banks[2].Set(0x8AA4, 21);
  banks[14].Set(0xA7F8, 31);
  banks[14].Set(0xA801, 41);
  banks[3].Set(0x8475, 51);
  banks[3].Set(0x848F, 52);
  // Boxes 7 to 17 lie seven bytes apart: box 8 at 0x80C6, box 17 at 0x80BF + 70 = 0x8105.
  for (int n = 7; n <= 17; ++n) banks[5].Set(0x80BF + 7 * (n - 7), static_cast<std::uint8_t>(100 + n));
  const struct {
    int base, count, low, high;
  } ranges[] = {{0xA887, 0xA881, 18, 19}, {0xA8A5, 0xA89F, 20, 21}, {0xA896, 0xA890, 22, 23}, {0xA810, 0xA80A, 24, 25}};
  // One number serves as base and count of a pair and grows by 100, so a mix-up between pairs
  // shows. The fourth, 305, is stored as 49 and gives 49 to 49 + 49 - 1 = 97.
  int b = 5;
  for (const auto& r : ranges) {
    banks[14].Set(r.base, static_cast<std::uint8_t>(b));
    banks[14].Set(r.count, static_cast<std::uint8_t>(b));
    b += 100;
  }
  // The image alternates person and robot, while units holds six persons and then six robots.
  // Units are also one lower than the stored byte: byte 0 holds 1 and becomes units[0] = 0, byte 1
  // holds 2 and becomes units[6] = 1.
  for (int k = 0; k < 12; ++k) banks[14].Set(0x964D + k, static_cast<std::uint8_t>(k + 1));

  const OtherSettings s = ReadOtherSettings(banks);
  EXPECT_EQ(s.boxes[2], 21);
  EXPECT_EQ(s.boxes[3], 31);
  EXPECT_EQ(s.boxes[4], 41);
  EXPECT_EQ(s.boxes[5], 51);
  EXPECT_EQ(s.boxes[6], 52);
  for (int n = 7; n <= 17; ++n) EXPECT_EQ(s.boxes[static_cast<std::size_t>(n)], 100 + n) << n;
  // Base b, count b: b to 2b - 1, above 255 where the sum is.
  EXPECT_EQ(s.boxes[18], 5);
  EXPECT_EQ(s.boxes[19], 9);
  EXPECT_EQ(s.boxes[20], 105);
  EXPECT_EQ(s.boxes[21], 209);
  EXPECT_EQ(s.boxes[22], 205);
  EXPECT_EQ(s.boxes[23], 409);
  EXPECT_EQ(s.boxes[24], 49);  // 305 as a byte
  EXPECT_EQ(s.boxes[25], 97);
  // Persons at the even places, robots after each.
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(s.units[static_cast<std::size_t>(k)], 2 * k) << k;
    EXPECT_EQ(s.units[static_cast<std::size_t>(k + 6)], 2 * k + 1) << k;
  }
}

TEST(OtherSettingsRead, AMissingBankReadsAsZeros) {
  const OtherSettings s = ReadOtherSettings({});
  for (int n = 1; n <= 17; ++n) EXPECT_EQ(s.boxes[static_cast<std::size_t>(n)], 0) << n;
  // The usual arithmetic applied to zeros: base 0 + count 0 - 1 is -1, and a unit byte of 0 gives
  // -1 too.
  EXPECT_EQ(s.boxes[19], -1);
  EXPECT_EQ(s.units[0], -1);
  Array1<RomBank> none;
  // Writing to banks that do not exist is skipped and must not create them.
  WriteOtherSettings(none, s);
  EXPECT_TRUE(none.empty());
}

// The count is high - low + 1 in eight bits. For 9 to 5 that is -3, stored as 0xFD; 0 to 255 is
// 256, stored as 0. For 200 to 300 the typed 300 is already 44, and 44 - 200 + 1 = -155 wraps to
// the right 101.
TEST(OtherSettingsWrite, RangesStoreBaseAndCount) {
  const struct {
    int low, high;
    std::uint8_t base, count;
  } cases[] = {{5, 9, 5, 5}, {0, 0, 0, 1}, {9, 5, 9, 0xFD}, {200, 300, 200, 101}, {0, 255, 0, 0}, {300, 301, 44, 2}};
  for (const auto& c : cases) {
    Array1<RomBank> banks = BlankBanks();
    OtherSettings s = ReadOtherSettings(banks);
    s.boxes[24] = SettingNumber(std::to_string(c.low));
    s.boxes[25] = SettingNumber(std::to_string(c.high));
    WriteOtherSettings(banks, s);
    EXPECT_EQ(banks[14].Get(0xA810), c.base) << c.low << "-" << c.high;
    EXPECT_EQ(banks[14].Get(0xA80A), c.count) << c.low << "-" << c.high;
  }
}

// The boxes hold the numbers as decimal texts; read back from them every
// byte is what it was, also a count of 0 (top below base) and a top above 255.
TEST(OtherSettingsWrite, TheShownTextsWriteBackTheSameBytes) {
  Array1<RomBank> banks = BlankBanks();
  // Both places hold the patch beforehand, because writing puts it there in any case and would
  // otherwise count as a difference.
  banks[2].Write(0x89E9, Patch(200));
  banks[2].Write(0x8BB0, Patch(200));
  // Base 0 with count 0 shows a top of -1. Typed back it is 255, and 255 - 0 + 1 = 256 wraps to
  // the count 0 again.
  banks[14].Set(0xA887, 0);
  banks[14].Set(0xA881, 0);
  // The top is 200 + 100 - 1 = 299. It comes back as 43, and 43 - 200 + 1 = -156 wraps to 100.
  banks[14].Set(0xA8A5, 200);
  banks[14].Set(0xA89F, 100);
  banks[14].Set(0xA896, 255);
  banks[14].Set(0xA890, 255);
  banks[14].Set(0xA810, 7);
  banks[14].Set(0xA80A, 0);
  // The zero at k = 3 reads as unit -1, which on writing leaves its byte alone.
  for (int k = 0; k < 12; ++k) banks[14].Set(0x964D + k, static_cast<std::uint8_t>(k == 3 ? 0 : 0x30 + k));
  banks[5].Set(0x8105, 0xFF);
  const Array1<RomBank> before = banks;
  const OtherSettings shown = ReadOtherSettings(banks);
  EXPECT_EQ(shown.boxes[19], -1);
  EXPECT_EQ(shown.boxes[21], 299);
  OtherSettings typed = shown;
  for (int& box : typed.boxes) box = SettingNumber(std::to_string(box));
  WriteOtherSettings(banks, typed);
  EXPECT_EQ(Differences(before, banks), Written{});
}

TEST(OtherSettingsWrite, StartingUnitsAreRecordNumbers) {
  Array1<RomBank> banks = BlankBanks();
  // The filler shows which bytes are skipped: a unit of -1 must leave 0x77 standing.
  for (int k = 0; k < 12; ++k) banks[14].Set(0x964D + k, 0x77);
  OtherSettings s = ReadOtherSettings(banks);
  // The first six are persons, the last six robots, written in turn as unit + 1. The first pair, 0
  // and 9, becomes 1 and 10; the last, 254 and 255, becomes 255 and 0, since 256 does not fit a
  // byte.
  s.units = {0, -1, 2, 3, 4, 254, 9, 10, -1, 12, 13, 255};
  WriteOtherSettings(banks, s);
  EXPECT_EQ(banks[14].Read(0x964D, 12), (ByteSet{1, 10, 0x77, 11, 3, 0x77, 4, 13, 5, 14, 255, 0}));
}

TEST(OtherSettingsWrite, HotBloodIsPatchedAtBothPlaces) {
  Array1<RomBank> banks = BlankBanks();
  banks[2].Write(0x89E9, kUnpatched);
  banks[2].Write(0x8BB0, kUnpatched);
  OtherSettings s = ReadOtherSettings(banks);
  ASSERT_EQ(s.boxes[1], 3);
  // Writing installs the patch even though the value is still 3, so afterwards the number comes
  // from the multiplier byte and no longer from the match with the unpatched code.
  WriteOtherSettings(banks, s);
  EXPECT_EQ(banks[2].Read(0x89E9, 25), Patch(3));
  EXPECT_EQ(banks[2].Read(0x8BB0, 25), Patch(3));
  EXPECT_EQ(ReadOtherSettings(banks).boxes[1], 3);  // now read from $89EA
  s.boxes[1] = SettingNumber("260");
  WriteOtherSettings(banks, s);
  EXPECT_EQ(banks[2].Get(0x89EA), 4);
  EXPECT_EQ(banks[2].Get(0x8BB1), 4);
}

// Opens the settings on a whole image, changes every value and writes them:
// exactly the bytes of the settings change, and the rosters follow.
TEST(OtherSettingsRoundTrip, EveryValueLandsInItsByteAndNothingElseChanges) {
  const test::TestImage image = test::MakeFullImage(test::FullImageSpec::Standard(8, 30, 12));
  auto state = test::LoadImageState(image);
  state->RomBanks[2].Write(0x89E9, kUnpatched);
  const Array1<RomBank> before = state->RomBanks;
  const Array1<StageRecord> stagesBefore = state->Stages;

  OtherSettings s = ReadOtherSettings(state->RomBanks);
  EXPECT_EQ(s.boxes[1], 3);
  for (int n = 1; n <= 17; ++n) s.boxes[static_cast<std::size_t>(n)] = 0x40 + n;
  // Each range starts at 2n and ends n/2 higher, so its count is n/2 + 1: box 18 gives 36 to 45,
  // base 36 and count 10.
  for (int n = 18; n <= 25; n += 2) {
    s.boxes[static_cast<std::size_t>(n)] = 2 * n;
    s.boxes[static_cast<std::size_t>(n + 1)] = 2 * n + n / 2;
  }
  for (int k = 0; k < 6; ++k) {
    s.units[static_cast<std::size_t>(k)] = 11 - k;      // persons 12 .. 7
    s.units[static_cast<std::size_t>(k + 6)] = 20 + k;  // robots 21 .. 26
  }
  SaveOtherSettings(*state, s);

  Written expected;
  const ByteSet patch = Patch(0x41);
  for (int i = 0; i < 25; ++i) {
    expected[{2, 0x89E9 + i}] = patch[static_cast<std::size_t>(i)];
    expected[{2, 0x8BB0 + i}] = patch[static_cast<std::size_t>(i)];
  }
  expected[{2, 0x8AA4}] = 0x42;
  // Box 2 is read from 0x8AA4 alone but written to this second place as well, just as the patch
  // goes to two places.
  expected[{2, 0x8C6B}] = 0x42;
  expected[{14, 0xA7F8}] = 0x43;
  expected[{14, 0xA801}] = 0x44;
  expected[{3, 0x8475}] = 0x45;
  expected[{3, 0x848F}] = 0x46;
  const int items[] = {0x80BF, 0x80C6, 0x80CD, 0x80D4, 0x80DB, 0x80E2, 0x80E9, 0x80F0, 0x80F7, 0x80FE, 0x8105};
  for (int i = 0; i < 11; ++i) expected[{5, items[i]}] = static_cast<std::uint8_t>(0x47 + i);
  const struct {
    int box, base, count;
  } ranges[] = {{18, 0xA887, 0xA881}, {20, 0xA8A5, 0xA89F}, {22, 0xA896, 0xA890}, {24, 0xA810, 0xA80A}};
  for (const auto& r : ranges) {
    expected[{14, r.base}] = static_cast<std::uint8_t>(2 * r.box);
    expected[{14, r.count}] = static_cast<std::uint8_t>(r.box / 2 + 1);
  }
  for (int k = 0; k < 6; ++k) {
    expected[{14, 0x964D + 2 * k}] = static_cast<std::uint8_t>(12 - k);
    expected[{14, 0x964E + 2 * k}] = static_cast<std::uint8_t>(21 + k);
  }
  // A byte already holding its new value is no difference.
  for (auto it = expected.begin(); it != expected.end();)
    it = before[it->first.first].Get(it->first.second) == it->second ? expected.erase(it) : std::next(it);
  EXPECT_EQ(Differences(before, state->RomBanks), expected);

  // The rosters are those of an image opened with the new banks.
  const auto reloaded = test::Reload(image, *state);
  // The loop below indexes both lists with one counter, so a differing length has to stop the
  // test.
  ASSERT_EQ(reloaded->Stages.size(), state->Stages.size());
  for (int st = 1; st <= state->Stages.size(); ++st)
    EXPECT_EQ(state->Stages[st].StartSlots, reloaded->Stages[st].StartSlots) << st;
  // Shows that the roster really moved; otherwise the comparison with the reloaded state could
  // hold without an update having taken place.
  EXPECT_NE(state->Stages[1].StartSlots, stagesBefore[1].StartSlots);
  EXPECT_EQ(state->Stages[1].StartSlots[1].Person, 12);
  EXPECT_EQ(state->Stages[1].StartSlots[1].Robot, 21);
  for (int r = 1; r <= state->Robots.size(); ++r) EXPECT_EQ(state->Robots[r].IconStage, reloaded->Robots[r].IconStage);

  // Read back, the boxes show what was written.
  const OtherSettings again = ReadOtherSettings(state->RomBanks);
  EXPECT_EQ(again.boxes, s.boxes);
  EXPECT_EQ(again.units, s.units);
}

TEST(OtherSettingsRoundTrip, UntouchedValuesWriteOnlyThePatch) {
  const test::TestImage image = test::MakeFullImage(test::FullImageSpec::Standard(4, 12, 6));
  auto state = test::LoadImageState(image);
  // With the patch in both places and its multiplier unchanged, saving what was read must leave
  // the banks byte for byte the same.
  state->RomBanks[2].Write(0x89E9, Patch(5));
  state->RomBanks[2].Write(0x8BB0, Patch(5));
  const Array1<RomBank> before = state->RomBanks;
  SaveOtherSettings(*state, ReadOtherSettings(state->RomBanks));
  EXPECT_EQ(Differences(before, state->RomBanks), Written{});
}

}  // namespace
