#pragma once
#include "core/Types.h"

namespace zarq {

// One entry of the item table as decoded from the image; the loader fills it.
struct ItemRecord {
  friend bool operator==(const ItemRecord&, const ItemRecord&) = default;
};

}  // namespace zarq
