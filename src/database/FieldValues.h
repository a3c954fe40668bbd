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
  Mobility, Speed, Strength, Defence, Experience, Skill, Hp, Money,
  SpeedGrowth, StrengthGrowth, DefenceGrowth, HpGrowth,
};

// Stores the typed text into the robot's field. When the text lies outside
// the field's range the field takes the nearest bound and the box must show
// the returned text instead (whose own change then stores the same value).
std::optional<std::string> StoreRobotNumber(RobotRecord& robot, RobotNumber field, const std::string& text);
// The text a fill writes into a box.
std::string RobotNumberText(const RobotRecord& robot, RobotNumber field);
// The money box's arrows: +10 below 2550, -10 above 0; nothing otherwise.
std::optional<long long> MoneyStep(long long money, int delta);
inline constexpr int kMoneyLimit = 2550;

// The distance-hit box: above 100 it becomes "100", an empty box "0".
struct DistanceHit {
  std::optional<std::string> boxText;  // what the box must show instead
  std::uint8_t value = 0;
};
DistanceHit ReadDistanceHit(const std::string& text);

}  // namespace zarq
