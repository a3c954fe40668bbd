/*
 * Converts between a mapper number and the two iNES header bytes that hold it.
 */
#include "rom/Mapper.h"

#include "model/AppState.h"

namespace zarq {

int MapperNumber(const ByteSet& romHead) {
  if (romHead.size() < 8) return -1;
  // A3 40 gives 40 | 0A = 4A, which is 74; 23 C0 gives C0 | 02 = C2, which is 194.
  return (romHead[7] & 0xF0) | (romHead[6] >> 4);
}

int CheckedMapperFor(const ByteSet& romHead) { return MapperNumber(romHead) == kMapper74 ? kMapper74 : kMapper194; }

void ApplyMapperHeader(AppState& state, int checkedMapper) {
  if (state.RomHead.size() < 8) return;
  if (checkedMapper == kMapper194) {
    state.RomHead[6] = 0x23;
    state.RomHead[7] = 0xC0;
  } else if (checkedMapper == kMapper74) {
    state.RomHead[6] = 0xA3;
    state.RomHead[7] = 0x40;
  }
}

}  // namespace zarq
