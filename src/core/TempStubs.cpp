// Stand-ins so the image reader links before the character map is merged.
// Dropped at merge.
#include <cstdio>

#include "core/CharCodeMap.h"

namespace zarq {

void CharCodeMap::Load(const std::string&, MemoryFile&) {}

GbkText CharCodeMap::CodeToText(const ByteSet& code) const {
  GbkText text = "[";
  for (std::uint8_t b : code) {
    char hex[3];
    std::snprintf(hex, sizeof hex, "%02X", b);
    text += hex;
  }
  return text + "]";
}

}  // namespace zarq
