/*
 * Turns a sprite code into fragment entries by keeping a current position and tile: each command
 * byte first emits them, then moves them on for the next command. Positions and tiles are bytes
 * and wrap.
 */
#include "rom/SpriteCode.h"

#include "rom/PuzzleCode.h"

namespace zarq {

namespace {

constexpr std::uint8_t kEnd = 0xFF;

}  // namespace

ByteSet PlacePuzzleTiles(int mode, const ByteSet& code) {
  ByteSet entries;
  const std::size_t n = code.size();
  if (n < 3) return entries;  // the header is cut short
  const int side = mode == 1 ? 0 : 1;
  std::uint8_t x = static_cast<std::uint8_t>((mode == 1 ? 0 : 0x78) + ToSignedByte(code[0]));
  std::uint8_t y = static_cast<std::uint8_t>(0x80 + ToSignedByte(code[1]));
  std::uint8_t tile = code[2];
  for (std::size_t p = 3; p < n && code[p] != kEnd;) {
    const std::uint8_t b = code[p];
    const std::uint8_t flip = static_cast<std::uint8_t>(b >> 6);  // 40 -> 1, 80 -> 2, C0 -> 3
    // The entry goes in before the command is checked, so a malformed or cut command still yields
    // its tile.
    entries.insert(entries.end(), {x, y, tile, flip});

    // Command number: bit 0 the side, bit 1 set, bits 2-3 the position step,
    // bits 4-5 the tile step (0 next, 1 same, 2 operand).
    const int command = (b & 0x3F) - side;
    // Enemy byte 4B: flip 1, command 0B - 1 = 0A, so position 2 and tile step 0; one operand moves
    // X, Y grows by 8 and the tile by 1.
    const int position = (command >> 2) & 3, tileStep = command >> 4;
    if (command < 0 || (command & 3) != 2 || tileStep > 2) break;
    const std::size_t length = 1 + (tileStep == 2) + (position >= 1) + (position == 3);
    if (p + length > n) break;  // operands cut short

    std::size_t op = p + 1;
    // Operands come in the order tile, X, Y.
    const std::uint8_t nextTile = tileStep == 0 ? tile + 1 : tileStep == 1 ? tile : code[op++];
    if (position == 0) {
      x = static_cast<std::uint8_t>(x + 8);
    } else {
      x = static_cast<std::uint8_t>(x + ToSignedByte(code[op++]));
      if (position == 2) y = static_cast<std::uint8_t>(y + 8);
      if (position == 3) y = static_cast<std::uint8_t>(y + ToSignedByte(code[op++]));
    }
    tile = nextTile;
    p += length;
  }
  return entries;
}

}  // namespace zarq
