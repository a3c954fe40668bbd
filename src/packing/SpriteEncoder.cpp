/*
 * Packs four-byte entries as a chain of steps: the first position and tile are written out, then a
 * control byte for each entry holds its own flip and the way to the next one, and FF ends the
 * data.
 */
#include "packing/SpriteEncoder.h"

#include "packing/PuzzleEncoder.h"

namespace zarq {

namespace {

std::uint8_t FlipBits(std::uint8_t flip) {
  switch (flip) {
    case 1: return 0x40;
    case 2: return 0x80;
    case 3: return 0xC0;
    default: return 0x00;
  }
}

std::uint8_t StepByte(int value) { return static_cast<std::uint8_t>(ToUnsignedByte(value)); }

}  // namespace

int ToUnsignedByte(int value) { return value < 0 ? value + 256 : value; }

ByteSet BuildRobotSpriteData(const ByteSet& entries, int kind) {
  const std::size_t count = entries.size() / 4;
  if (count == 0 || (entries.size() == 4 && entries[2] == 0)) return {0x00, 0xF0, 0x00, 0x00, 0xFF};

  const bool own = IsOwnPictureKind(kind);
  const int originX = own ? 0 : 0x78, originY = 0x80;
  const std::uint8_t sideBits = own ? 2 : 3;
  const auto at = [&](std::size_t entry, int field) -> int { return entries[4 * entry + field]; };

  ByteSet out{StepByte(at(0, 0) - originX), StepByte(at(0, 1) - originY), entries[2]};
  for (std::size_t k = 0; k + 1 < count; ++k) {
    // Plain differences of the unsigned bytes, -255 to 255.
    const int dx = at(k + 1, 0) - at(k, 0), dy = at(k + 1, 1) - at(k, 1), dt = at(k + 1, 2) - at(k, 2);
    // With no flip on the own side, a step of 8 right to the next tile number is the single byte
    // 02. A step of 8 left with the same tile is 16 F8.
    const int position = dx == 8 && dy == 0 ? 0 : dy == 0 ? 1 : dy == 8 ? 2 : 3;
    const int tileStep = dt == 1 ? 0 : dt == 0 ? 1 : 2;
    out.push_back(static_cast<std::uint8_t>(FlipBits(entries[4 * k + 3]) | tileStep << 4 | position << 2 | sideBits));
    if (tileStep == 2) out.push_back(static_cast<std::uint8_t>(at(k + 1, 2)));
    if (position >= 1) out.push_back(StepByte(dx));
    if (position == 3) out.push_back(StepByte(dy));
  }
  // The last entry has no successor, so its step bits stay zero.
  out.push_back(static_cast<std::uint8_t>(sideBits | FlipBits(entries[4 * (count - 1) + 3])));
  out.push_back(0xFF);
  return out;
}

}  // namespace zarq
