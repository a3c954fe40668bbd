// Throwaway stand-ins until the tile store, the character map and the colours
// are merged.
#include <cstdio>

#include "core/CharCodeMap.h"
#include "core/NesColours.h"
#include "core/TileBank.h"

namespace zarq {

bool TileBank::Load(MemoryFile& file) {
  banks_.clear();
  file.Seek(0x40010);
  for (int b = 0; b < 256; ++b) banks_.append(file.Read(0x400));
  return true;
}

const ByteSet& TileBank::Bank(int bank) const { return banks_[bank + 1]; }

GbkText CharCodeMap::CodeToText(const ByteSet& code) const {
  GbkText text = "[";
  for (std::uint8_t b : code) {
    char hex[3];
    std::snprintf(hex, sizeof hex, "%02X", b);
    text += hex;
  }
  return text + "]";
}

int NesColourToRgb(const std::string& code) {
  if (code.size() != 2 || code > "3F") return 0;
  return 0x010101 * (std::stoi(code, nullptr, 16) + 1);
}

}  // namespace zarq
