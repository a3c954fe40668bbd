#pragma once
// The two iNES mappers the image can announce, and the header bytes of each.
#include "core/Types.h"

namespace zarq {

struct AppState;

constexpr int kMapper74 = 74;
constexpr int kMapper194 = 194;

// The mapper number the header announces: (byte 7 & F0) | (byte 6 >> 4);
// -1 when the header is too short.
int MapperNumber(const ByteSet& romHead);
// The menu item to check after an image is read: 74 for an image that
// announces mapper 74 (whatever its flag bits), 194 for every other.
int CheckedMapperFor(const ByteSet& romHead);
// Writes header bytes 6 and 7 of the checked mapper into `RomHead`
// (74: A3 40, 194: 23 C0); any other number changes nothing.
void ApplyMapperHeader(AppState& state, int checkedMapper);

}  // namespace zarq
