#pragma once
// One 16 KB PRG bank addressed the way the game's code sees it: a position is
// the CPU address $8000-$BFFF. Reads outside the window give 0 and writes
// outside it are refused, so a broken pointer can never reach other memory.
#include <cstdint>
#include <span>

#include "core/Types.h"

namespace zarq {

class RomBank {
 public:
  static constexpr int kBase = 0x8000;
  static constexpr int kEnd = 0xC000;  // one past $BFFF
  static constexpr int kSize = kEnd - kBase;

  RomBank() : data_(kSize, 0) {}
  explicit RomBank(const ByteSet& bytes16k);
  // Takes the bytes themselves when they are the whole bank.
  explicit RomBank(ByteSet&& bytes16k);

  static bool InWindow(int address) { return address >= kBase && address < kEnd; }

  std::uint8_t Get(int address) const { return InWindow(address) ? data_[address - kBase] : 0; }
  bool Set(int address, std::uint8_t value);
  // Little-endian word; 0 if either byte is outside the window.
  int Word(int address) const;
  bool SetWord(int address, int value);
  // Up to `count` bytes from `address`, stopping at the window's end.
  ByteSet Read(int address, int count) const;
  // The same bytes in place, valid while the bank is neither changed nor gone.
  std::span<const std::uint8_t> View(int address, int count) const;
  // All bytes, or none when they would not fit inside the window.
  bool Write(int address, const ByteSet& bytes);

  const ByteSet& Data() const { return data_; }
  ByteSet& Data() { return data_; }

  friend bool operator==(const RomBank&, const RomBank&) = default;

 private:
  ByteSet data_;  // always kSize bytes
};

}  // namespace zarq
