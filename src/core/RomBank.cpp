/*
 * Maps CPU addresses onto the bank's bytes by checking the window first and then subtracting
 * kBase. Single bytes, words and blocks all keep to that order, and the buffer stays kSize long
 * whatever the constructors receive.
 */
#include "core/RomBank.h"

#include <algorithm>

#include "core/Bytes.h"

namespace zarq {

RomBank::RomBank(const ByteSet& bytes16k) : data_(kSize, 0) {
  std::copy_n(bytes16k.begin(), std::min<std::size_t>(bytes16k.size(), kSize), data_.begin());
}

RomBank::RomBank(ByteSet&& bytes16k) {
  if (bytes16k.size() == kSize) {
    data_ = std::move(bytes16k);
  } else {
    // Another size cannot be adopted as it is: a short input is filled up with zeros, a long one
    // cut.
    data_.assign(kSize, 0);
    std::copy_n(bytes16k.begin(), std::min<std::size_t>(bytes16k.size(), kSize), data_.begin());
  }
}

bool RomBank::Set(int address, std::uint8_t value) {
  if (!InWindow(address)) return false;
  data_[address - kBase] = value;
  return true;
}

int RomBank::Word(int address) const {
  if (!InWindow(address) || !InWindow(address + 1)) return 0;
  return Get(address) | (Get(address + 1) << 8);
}

bool RomBank::SetWord(int address, int value) {
  // Both addresses are tested before either Set, so a word at $BFFF is refused whole, not half
  // written.
  if (!InWindow(address) || !InWindow(address + 1)) return false;
  Set(address, LowByte(value));
  Set(address + 1, HighByte(value));
  return true;
}

ByteSet RomBank::Read(int address, int count) const {
  const std::span<const std::uint8_t> bytes = View(address, count);
  return ByteSet(bytes.begin(), bytes.end());
}

std::span<const std::uint8_t> RomBank::View(int address, int count) const {
  if (!InWindow(address) || count <= 0) return {};
  // Five bytes asked for at $BFFE come back as two.
  const int n = std::min(count, kEnd - address);
  return {data_.data() + (address - kBase), static_cast<std::size_t>(n)};
}

bool RomBank::Write(int address, const ByteSet& bytes) {
  if (bytes.empty()) return true;
  if (!InWindow(address) || address + static_cast<long>(bytes.size()) > kEnd) return false;
  std::copy(bytes.begin(), bytes.end(), data_.begin() + (address - kBase));
  return true;
}

}  // namespace zarq
