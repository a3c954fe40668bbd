#pragma once
#include "core/Types.h"

namespace zarq {

// One entry of the person table as decoded from the image; the loader fills it.
struct PersonRecord {
  friend bool operator==(const PersonRecord&, const PersonRecord&) = default;
};

}  // namespace zarq
