#pragma once
#include "core/Types.h"

namespace zarq {

// One entry of the stage table as decoded from the image; the loader fills it.
struct StageRecord {
  friend bool operator==(const StageRecord&, const StageRecord&) = default;
};

}  // namespace zarq
