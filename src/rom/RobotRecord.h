#pragma once
#include "core/Types.h"

namespace zarq {

// One entry of the robot table as decoded from the image; the loader fills it.
struct RobotRecord {
  friend bool operator==(const RobotRecord&, const RobotRecord&) = default;
};

}  // namespace zarq
