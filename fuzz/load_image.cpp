// Loads an arbitrary image the way 打开 does: no input may crash the loaders
// or make them read outside a bank.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "model/AppState.h"
#include "rom/LoadRom.h"

namespace {

constexpr std::size_t kImageSize = 0x80010;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zarq;
  // The input is the start of the image; the rest stays zero, and the header
  // always announces 16 banks so the tables are read rather than refused.
  ByteSet image(kImageSize, 0);
  std::copy_n(data, std::min(size, kImageSize), image.begin());
  image[4] = 16;
  auto s = InitGlobals();
  LoadRom(*s, std::move(image), "/nonexistent", "fuzz.nes");
  return 0;
}
