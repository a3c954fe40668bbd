/*
 * Converts between the text of numeric boxes and stored numbers. LeadingNumber does the parsing
 * for every reader here, and the callers then mask or limit its result. StoreRobotNumber and
 * ReadLimitedNumber return a replacement text only when the box has to be corrected; otherwise the
 * typed text stands. FieldOf holds the limits that both storing and showing a robot number use, so
 * the two directions agree.
 */
#include "database/FieldValues.h"

#include <algorithm>

namespace zarq {

long long LeadingNumber(const std::string& text) {
  constexpr long long kCeiling = 1'000'000'000'000'000LL;
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  long long value = 0;
  // Digits are still consumed once the value reaches the ceiling, but no longer added, so the
  // result stays below 10^16 and cannot overflow.
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
    if (value < kCeiling) value = value * 10 + (text[i] - '0');
  return negative ? -value : value;
}

std::uint8_t TextByte(const std::string& text) { return static_cast<std::uint8_t>(LeadingNumber(text) & 0xFF); }

namespace {

struct Field {
  // The highest number the box takes; the lowest is 0 for every field.
  int limit;
  int bits;  // the stored width
};

Field FieldOf(RobotNumber field) {
  switch (field) {
    case RobotNumber::Mobility: return {15, 8};
    case RobotNumber::Speed:
    case RobotNumber::Strength:
    case RobotNumber::Defence: return {255, 16};
    case RobotNumber::Hp: return {65535, 16};
    case RobotNumber::Money: return {kMoneyLimit, 32};
    default: return {255, 8};
  }
}

// Narrows without any range check, so limits must be applied before the call. Mobility relies on
// the narrowing: 260 is stored as 4.
void Put(RobotRecord& robot, RobotNumber field, long long value) {
  RobotStats& s = robot.Stats;
  const auto b = static_cast<std::uint8_t>(value & 0xFF);
  const auto w = static_cast<std::uint16_t>(value & 0xFFFF);
  switch (field) {
    case RobotNumber::Mobility: s.Mobility = b; break;
    case RobotNumber::Speed: s.Speed = w; break;
    case RobotNumber::Strength: s.Strength = w; break;
    case RobotNumber::Defence: s.Defence = w; break;
    case RobotNumber::Experience: s.Experience = b; break;
    case RobotNumber::Skill: s.Skill = b; break;
    case RobotNumber::Hp: s.Hp = w; break;
    case RobotNumber::Money: s.Money = static_cast<std::int32_t>(value); break;
    case RobotNumber::SpeedGrowth: s.SpeedGrowth = b; break;
    case RobotNumber::StrengthGrowth: s.StrengthGrowth = b; break;
    case RobotNumber::DefenceGrowth: s.DefenceGrowth = b; break;
    case RobotNumber::HpGrowth: s.HpGrowth = b; break;
  }
}

}  // namespace

std::optional<std::string> StoreRobotNumber(RobotRecord& robot, RobotNumber field, const std::string& text) {
  const Field f = FieldOf(field);
  const long long number = LeadingNumber(text);
  // Mobility is judged by the byte it keeps (260 keeps 4, which is allowed);
  // the others by the number typed.
  const long long judged = field == RobotNumber::Mobility ? (number & 0xFF) : number;
  // A negative number would wrap to a large value on packing.
  if (number < 0) {
    Put(robot, field, 0);
    return "0";
  }
  // The negative case has to be settled before this: -1 in the mobility box is judged as 255 and
  // would end up as 15 instead of 0.
  if (judged > f.limit) {
    Put(robot, field, f.limit);
    return std::to_string(f.limit);
  }
  Put(robot, field, number);
  return std::nullopt;
}

std::string RobotNumberText(const RobotRecord& robot, RobotNumber field) {
  const RobotStats& s = robot.Stats;
  long long value = 0;
  switch (field) {
    case RobotNumber::Mobility: value = s.Mobility; break;
    case RobotNumber::Speed: value = s.Speed; break;
    case RobotNumber::Strength: value = s.Strength; break;
    case RobotNumber::Defence: value = s.Defence; break;
    case RobotNumber::Experience: value = s.Experience; break;
    case RobotNumber::Skill: value = s.Skill; break;
    case RobotNumber::Hp: value = s.Hp; break;
    // Money is shown in whole tens: 37 shows 30.
    case RobotNumber::Money: value = s.Money / 10 * 10; break;
    case RobotNumber::SpeedGrowth: value = s.SpeedGrowth; break;
    case RobotNumber::StrengthGrowth: value = s.StrengthGrowth; break;
    case RobotNumber::DefenceGrowth: value = s.DefenceGrowth; break;
    case RobotNumber::HpGrowth: value = s.HpGrowth; break;
  }
  // The limit is applied after the rounding, so money 2563 becomes 2560 and then shows 2550.
  return std::to_string(std::clamp<long long>(value, 0, FieldOf(field).limit));
}

// Only the starting value is tested, so a step can pass a bound: 2545 gives 2555 and 5 gives -5.
// StoreRobotNumber turns such texts into 2550 and 0.
std::optional<long long> MoneyStep(long long money, int delta) {
  if (delta > 0 && money < kMoneyLimit) return money + 10;
  if (delta < 0 && money > 0) return money - 10;
  return std::nullopt;
}

LimitedNumber ReadLimitedNumber(const std::string& text, int high) {
  const long long number = LeadingNumber(text);
  // Returning here for large numbers keeps the later cast to int within range. With a limit of
  // 100, "120" becomes "100".
  if (number > high) return {std::to_string(high), high};
  // Only a truly empty box is rewritten to "0"; a text without digits, such as "abc", also counts
  // as 0 but stays as typed.
  if (text.empty()) return {"0", 0};
  if (number < 0) return {"0", 0};  // a negative number has no stored form
  return {std::nullopt, static_cast<int>(number)};
}

}  // namespace zarq
