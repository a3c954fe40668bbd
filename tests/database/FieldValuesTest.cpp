/*
 * Checks how typed text becomes a stored number and how a stored number becomes box text again.
 * LeadingNumber does the parsing, the store functions bring the result into the field's range, and
 * an optional text tells the box what to show instead of what was typed. An absent text means the
 * box is left alone. The same limits apply when a box is filled from a record, but there the
 * record is not altered.
 */
#include <gtest/gtest.h>

#include "database/FieldValues.h"

using namespace zarq;

// Leading spaces and one sign are accepted, and parsing stops at the first other character. Text
// without leading digits gives 0 and is no error.
TEST(FieldValues, LeadingNumberReadsTheDigitsBeforeAnythingElse) {
  struct Case {
    const char* text;
    long long want;
  };
  for (const Case& c : {Case{"", 0}, Case{"abc", 0}, Case{"12ab", 12}, Case{"  7", 7}, Case{"-15x", -15}, Case{"+3", 3},
                        Case{"-", 0}, Case{"1 2", 1}, Case{"007", 7}, Case{"300", 300}}) {
    EXPECT_EQ(LeadingNumber(c.text), c.want) << c.text;
  }
  // A number too long for any field stops growing instead of overflowing.
  EXPECT_GT(LeadingNumber(std::string(40, '9')), 1'000'000'000'000LL);
  // TextByte keeps the low eight bits and does not clamp: 300 - 256 = 44, and 256 becomes 0.
  EXPECT_EQ(TextByte("300"), 44);
  EXPECT_EQ(TextByte("256"), 0);
  EXPECT_EQ(TextByte("abc"), 0);
  EXPECT_EQ(TextByte("255"), 255);
}

TEST(FieldValues, RobotNumbersStoreTheirValueAndCorrectWhatLiesOutOfRange) {
  struct Case {
    RobotNumber field;
    const char* text;
    long long stored;
    const char* box;  // nullptr: the box keeps what was typed
  };
  // Most fields clamp the whole number, so Speed 300 becomes 255. Mobility is cut to a byte first
  // and then held to 15: 260 becomes 4 and passes, while 20 is cut to 15. Money has its ceiling at
  // 2550, so 2555 is corrected, yet 1234 is stored with its last digit.
  const Case cases[] = {
      {RobotNumber::Speed, "300", 255, "255"},
      {RobotNumber::Speed, "255", 255, nullptr},
      {RobotNumber::Speed, "12ab", 12, nullptr},
      {RobotNumber::Strength, "1000", 255, "255"},
      {RobotNumber::Defence, "abc", 0, nullptr},
      {RobotNumber::Mobility, "20", 15, "15"},
      {RobotNumber::Mobility, "260", 4, nullptr},  // judged by the byte it keeps
      {RobotNumber::Mobility, "15", 15, nullptr},
      {RobotNumber::Experience, "256", 255, "255"},
      {RobotNumber::Skill, "9", 9, nullptr},
      {RobotNumber::Hp, "65535", 65535, nullptr},
      {RobotNumber::Hp, "70000", 65535, "65535"},
      {RobotNumber::Money, "1234", 1234, nullptr},
      {RobotNumber::Money, "2555", 2550, "2550"},
      {RobotNumber::SpeedGrowth, "300", 255, "255"},
      {RobotNumber::HpGrowth, "8", 8, nullptr},
      // A negative number has no stored form; it becomes 0.
      {RobotNumber::Money, "-50", 0, "0"},
      {RobotNumber::Speed, "-1", 0, "0"},
      {RobotNumber::Mobility, "-1", 0, "0"},
  };
  for (const Case& c : cases) {
    RobotRecord r;
    const std::optional<std::string> box = StoreRobotNumber(r, c.field, c.text);
    EXPECT_EQ(box.has_value(), c.box != nullptr) << c.text;
    // Both sides are tested so that a mismatch reported above does not go on to read an empty
    // optional or a null text.
    if (box && c.box) {
      EXPECT_EQ(*box, c.box) << c.text;
    }
    // Money is shown in whole tens: a stored 1234 reads back as 1230, so the expected number is
    // rounded down the same way.
    EXPECT_EQ(LeadingNumber(RobotNumberText(r, c.field)), c.field == RobotNumber::Money ? c.stored / 10 * 10 : c.stored)
        << c.text;
    // The text has lost the last digit of the money, so the exact amount is checked in the record
    // itself.
    if (c.field == RobotNumber::Money) {
      EXPECT_EQ(r.Stats.Money, c.stored) << c.text;
    }
    // The corrected text, typed again, stores the same and needs no correction.
    if (c.box) {
      RobotRecord again;
      EXPECT_FALSE(StoreRobotNumber(again, c.field, c.box).has_value());
      EXPECT_EQ(again, r) << c.text;
    }
  }
}

// Twelve different values and a comparison of the whole struct: two swapped fields, or a store
// that touches a neighbour, would show.
TEST(FieldValues, EachRobotNumberWritesItsOwnField) {
  RobotRecord r;
  StoreRobotNumber(r, RobotNumber::Mobility, "1");
  StoreRobotNumber(r, RobotNumber::Speed, "2");
  StoreRobotNumber(r, RobotNumber::Strength, "3");
  StoreRobotNumber(r, RobotNumber::Defence, "4");
  StoreRobotNumber(r, RobotNumber::Experience, "5");
  StoreRobotNumber(r, RobotNumber::Skill, "6");
  StoreRobotNumber(r, RobotNumber::Hp, "700");
  StoreRobotNumber(r, RobotNumber::Money, "80");
  StoreRobotNumber(r, RobotNumber::SpeedGrowth, "9");
  StoreRobotNumber(r, RobotNumber::StrengthGrowth, "10");
  StoreRobotNumber(r, RobotNumber::DefenceGrowth, "11");
  StoreRobotNumber(r, RobotNumber::HpGrowth, "12");
  RobotStats want;
  want.Mobility = 1, want.Speed = 2, want.Strength = 3, want.Defence = 4, want.Experience = 5, want.Skill = 6;
  want.Hp = 700, want.Money = 80, want.SpeedGrowth = 9, want.StrengthGrowth = 10, want.DefenceGrowth = 11;
  want.HpGrowth = 12;
  EXPECT_EQ(r.Stats, want);
}

// A value the box cannot take shows as the nearest bound; the record keeps it.
TEST(FieldValues, AFillShowsWhatTheBoxTakes) {
  const struct {
    RobotNumber field;
    long long value;
    const char* shown;
  } cases[] = {
      {RobotNumber::Mobility, 14, "14"},    {RobotNumber::Mobility, 15, "15"}, {RobotNumber::Mobility, 16, "15"},
      {RobotNumber::Mobility, 255, "15"},   {RobotNumber::Speed, 255, "255"},  {RobotNumber::Speed, 256, "255"},
      {RobotNumber::Defence, 65535, "255"}, {RobotNumber::Hp, 65535, "65535"}, {RobotNumber::Money, 2560, "2550"},
      {RobotNumber::Money, -10, "0"},
  };
  // The record is filled directly because StoreRobotNumber would already have corrected these
  // values. Speed 256, for instance, fits the 16-bit value written here but not the box, which
  // shows 255.
  for (const auto& c : cases) {
    RobotRecord shown;
    RobotStats& st = shown.Stats;
    if (c.field == RobotNumber::Mobility) st.Mobility = static_cast<std::uint8_t>(c.value);
    if (c.field == RobotNumber::Speed) st.Speed = static_cast<std::uint16_t>(c.value);
    if (c.field == RobotNumber::Defence) st.Defence = static_cast<std::uint16_t>(c.value);
    if (c.field == RobotNumber::Hp) st.Hp = static_cast<std::uint16_t>(c.value);
    if (c.field == RobotNumber::Money) st.Money = static_cast<std::int32_t>(c.value);
    EXPECT_EQ(RobotNumberText(shown, c.field), c.shown) << c.value;
  }
}

TEST(FieldValues, MoneyShowsInTensAndStepsByTen) {
  RobotRecord r;
  r.Stats.Money = 1234;
  EXPECT_EQ(RobotNumberText(r, RobotNumber::Money), "1230");
  // A step adds ten without clamping, so it may overshoot: 2545 is still below the limit and gives
  // 2555.
  EXPECT_EQ(MoneyStep(2545, 1), 2555);  // the box then corrects it to 2550
  // Standing on a bound, 2550 upwards or 0 downwards, there is no step at all, which differs from
  // a step to the same value.
  EXPECT_EQ(MoneyStep(2550, 1), std::nullopt);
  EXPECT_EQ(MoneyStep(10, -1), 0);
  EXPECT_EQ(MoneyStep(0, -1), std::nullopt);
}

TEST(FieldValues, DistanceHitStaysWithinAHundredPercent) {
  struct Case {
    const char* text;
    std::uint8_t value;
    const char* box;
  };
  // The range is 0 to 100, with a correction text when the number lay outside it. Empty text and
  // "abc" both store 0, but only the empty box is filled with "0"; "abc" stays as typed.
  for (const Case& c :
       {Case{"150", 100, "100"}, Case{"101", 100, "100"}, Case{"100", 100, nullptr}, Case{"99", 99, nullptr},
        Case{"", 0, "0"}, Case{"37", 37, nullptr}, Case{"abc", 0, nullptr}, Case{"-5", 0, "0"}}) {
    const LimitedNumber hit = ReadDistanceHit(c.text);
    EXPECT_EQ(hit.value, c.value) << c.text;
    EXPECT_EQ(hit.boxText.has_value(), c.box != nullptr) << c.text;
    if (hit.boxText && c.box) {
      EXPECT_EQ(*hit.boxText, c.box) << c.text;
    }
  }
}
