// Stand-ins so the image reader links before the character map is merged.
// Dropped at merge.
#include "core/CharCodeMap.h"

namespace zarq {

void CharCodeMap::Load(const std::string&, MemoryFile&) {}

}  // namespace zarq
