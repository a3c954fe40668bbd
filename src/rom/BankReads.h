#pragma once
// Bounded reads shared by the table loaders.
#include "core/Helpers.h"
#include "core/RomBank.h"
#include "core/Types.h"

namespace zarq {

// Bank k (1-15) of the opened image; one the image lacks reads as zeros.
inline const RomBank& LoadedBank(const Array1<RomBank>& banks, int k) {
  static const RomBank blank;
  return banks.has(k) ? banks[k] : blank;
}

// The pointer stored at `address`: its value if that is a bank address, else 0.
inline int PointerAt(const RomBank& bank, int address) { return BankPointer(bank.Get(address), bank.Get(address + 1)); }

// `count` bytes from `address`; bytes past the bank's end read as 0.
inline ByteSet BytesAt(const RomBank& bank, int address, int count) {
  ByteSet out(count > 0 ? static_cast<std::size_t>(count) : 0);
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = bank.Get(address + static_cast<int>(i));
  return out;
}

}  // namespace zarq
