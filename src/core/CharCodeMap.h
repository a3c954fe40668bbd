#pragma once
#include "core/Types.h"

namespace zarq {

// Converts between texts and the game's character codes.
class CharCodeMap {
 public:
};

}  // namespace zarq
