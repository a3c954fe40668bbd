// Stand-in for the NES master palette until the graphics core lands.
#include <array>
#include <cstdint>
#include <string>

#include "core/NesColours.h"

namespace zarq {
namespace {

// Red, green, blue of codes 00-3F, in code order.
constexpr std::array<std::uint32_t, 64> kPaletteRgb = {
    0x808080, 0x2000B0, 0x2800BA, 0x6010A0, 0x982078, 0xB01030, 0xA03000, 0x784000,
    0x485800, 0x386800, 0x326E00, 0x306040, 0x305080, 0x000000, 0x000000, 0x000000,
    0xB2B2B2, 0x4060F8, 0x6840FF, 0x9040F0, 0xD840C0, 0xE24060, 0xE05000, 0xC07000,
    0x888800, 0x50A000, 0x48A810, 0x48A068, 0x4090C0, 0x000000, 0x000000, 0x000000,
    0xFFFFFF, 0x60A0FF, 0x5080FF, 0xA070FF, 0xF060FF, 0xFF60B0, 0xFF7830, 0xFFA000,
    0xE8D020, 0x98E800, 0x70F040, 0x70E090, 0x60D0E0, 0x606060, 0x000000, 0x000000,
    0xFFFFFF, 0x90D0FF, 0xA0B8FF, 0xC0B0FF, 0xE0B0FF, 0xFFB8E8, 0xFFC8B8, 0xFFD8A0,
    0xFFF090, 0xC8F080, 0xA0F0A0, 0xA0FFC8, 0xA0FFF0, 0xA0A0A0, 0x000000, 0x000000,
};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

int NesColourToRgb(const std::string& code) {
  if (code.size() != 2) return 0;
  const int high = HexDigit(code[0]);
  const int low = HexDigit(code[1]);
  if (high < 0 || high > 3 || low < 0) return 0;
  const std::uint32_t rgb = kPaletteRgb[high * 16 + low];
  // Screen colours are 0x00BBGGRR.
  return static_cast<int>(((rgb & 0xFF) << 16) | (rgb & 0xFF00) | (rgb >> 16));
}

}  // namespace zarq
