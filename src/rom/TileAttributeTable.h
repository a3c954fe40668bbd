#pragma once
#include "core/Types.h"

namespace zarq {

// A map tile set with its attributes and pictures.
struct TileAttributeTable {
  friend bool operator==(const TileAttributeTable&, const TileAttributeTable&) = default;
};

}  // namespace zarq
