#pragma once
// The game keeps its words low byte first; every writer splits values this way.
#include <cstdint>

#include "core/Types.h"

namespace zarq {

// Bits 0-7 and 8-15 of `value`; what lies above is dropped, as a byte field drops it.
constexpr std::uint8_t LowByte(int value) { return static_cast<std::uint8_t>(value & 0xFF); }
constexpr std::uint8_t HighByte(int value) { return static_cast<std::uint8_t>((value >> 8) & 0xFF); }

// The word `value` as the game stores it: low byte, then high byte.
inline ByteSet WordBytes(int value) { return {LowByte(value), HighByte(value)}; }
inline void AppendWord(ByteSet& bytes, int value) {
  bytes.push_back(LowByte(value));
  bytes.push_back(HighByte(value));
}

}  // namespace zarq
