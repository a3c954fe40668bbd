// Stand-ins so this branch links before the character map is implemented.
#include "core/CharCodeMap.h"

namespace zarq {

GbkText CharCodeMap::CodeToText(const ByteSet&) const { return "_"; }

}  // namespace zarq
