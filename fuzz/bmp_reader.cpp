// The BMP reader takes files straight from users; it must refuse, never crash.
#include <cstddef>
#include <cstdint>

#include "core/Bmp.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const zarq::ByteSet file(data, data + size);
  const zarq::BmpReadResult r = zarq::DecodeBmp(file);
  if (r) {
    // A picture that was read must survive a write and a second read unchanged.
    const zarq::BmpReadResult again = zarq::DecodeBmp(zarq::EncodeBmp(*r.picture));
    if (!again || !(*again.picture == *r.picture)) __builtin_trap();
  }
  return 0;
}
