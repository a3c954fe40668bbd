#pragma once
#include "core/Types.h"

namespace zarq {

// One entry of the weapon table as decoded from the image; the loader fills it.
struct WeaponRecord {
  friend bool operator==(const WeaponRecord&, const WeaponRecord&) = default;
};

}  // namespace zarq
