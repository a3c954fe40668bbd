#pragma once
#include <cstdint>

#include "core/Types.h"

namespace zarq {

constexpr int kRosterSlots = 16;

// One member of the own side's roster: a person and the robot it flies, with
// copies of their names taken when the slot was set.
struct StageUnitSlot {
  std::uint8_t Person = 0;
  GbkText PersonName;
  std::uint8_t Robot = 0;
  GbkText RobotName;

  friend bool operator==(const StageUnitSlot&, const StageUnitSlot&) = default;
};

// A stage's roster: element n + 1 is slot n (0-15).
using StageSlots = Array1<StageUnitSlot>;
inline StageSlots EmptyStageSlots() { return StageSlots(kRosterSlots); }

}  // namespace zarq
