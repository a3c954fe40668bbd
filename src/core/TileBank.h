#pragma once
#include "core/Types.h"

namespace zarq {

// The image's graphics data: 256 blocks of 1 KB of NES tiles.
class TileBank {
 public:
  friend bool operator==(const TileBank&, const TileBank&) = default;
};

}  // namespace zarq
