#pragma once
// The numbers of the database pages' edit boxes: how a typed text becomes a
// stored value, and which boxes are corrected in place.
#include <cstdint>
#include <optional>
#include <string>

#include "model/RobotRecord.h"

namespace zarq {

// The leading decimal number of a text, after leading blanks, with an
// optional minus sign; 0 when there is none ("12ab" 12, "abc" 0). Absurdly
// long numbers stop growing instead of overflowing.
long long LeadingNumber(const std::string& text);
// Its low 8 bits: the boxes without a limit ("300" stores 44).
std::uint8_t TextByte(const std::string& text);

// The robot page's numeric boxes.
enum class RobotNumber {
  Mobility,
  Speed,
  Strength,
  Defence,
  Experience,
  Skill,
  Hp,
  Money,
  SpeedGrowth,
  StrengthGrowth,
  DefenceGrowth,
  HpGrowth,
};

// Stores the typed text into the robot's field. When the text lies outside
// the field's range the field takes the nearest bound and the box must show
// the returned text instead (whose own change then stores the same value).
std::optional<std::string> StoreRobotNumber(RobotRecord& robot, RobotNumber field, const std::string& text);
// The text a fill writes into a box: the field's value, or the nearest
// bound the box takes when the record holds more (机动 20 shows 15). Showing
// it stores nothing; the record keeps its value until the box is edited.
std::string RobotNumberText(const RobotRecord& robot, RobotNumber field);
// The money box's arrows: +10 below 2550, -10 above 0; nothing otherwise.
std::optional<long long> MoneyStep(long long money, int delta);
inline constexpr int kMoneyLimit = 2550;

// A box that takes 0 to `high`: above it the box becomes `high`, an empty box
// or a negative number "0".
struct LimitedNumber {
  std::optional<std::string> boxText;  // what the box must show instead
  int value = 0;
};
LimitedNumber ReadLimitedNumber(const std::string& text, int high);

// The distance-hit box takes 0-100.
inline constexpr int kDistanceHitLimit = 100;
inline LimitedNumber ReadDistanceHit(const std::string& text) { return ReadLimitedNumber(text, kDistanceHitLimit); }

}  // namespace zarq
