// FontMap.ini is a user-editable file: any bytes must load without a fault,
// and every operation on the resulting map must stay inside the image.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/CharCodeMap.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::filesystem::path dir = [] {
    auto d = std::filesystem::temp_directory_path() / ("zarq-fuzz-font-map-" + std::to_string(::getpid()));
    std::filesystem::create_directories(d);
    return d;
  }();
  {
    std::ofstream out(dir / "FontMap.ini", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  // The same bytes also serve as a (short) image, so the regions see them too.
  zarq::ByteSet image(data, data + size);
  image.resize(std::min<std::size_t>(size * 64, 0x31000), 0);
  for (std::size_t i = size; i < image.size(); ++i) image[i] = data[size ? i % size : 0];
  zarq::MemoryFile rom(image);

  zarq::CharCodeMap map;
  map.Load(dir.string(), rom);
  const zarq::GbkText character = size >= 2 ? std::string(reinterpret_cast<const char*>(data), 2) : "_";
  const zarq::ByteSet code = map.TextToCode(character);
  map.CodeToText(code);
  map.GlyphBitmap(size >= 4 ? std::string(reinterpret_cast<const char*>(data), 4) : "C900");
  if (map.WriteGlyph(character, code, rom)) map.Rebind(character, code);
  zarq::ByteSet target(size * 32, 0);
  map.CopyFontBlocks(rom, target);
  return 0;
}
