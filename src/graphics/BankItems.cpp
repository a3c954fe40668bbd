/*
 * Builds the bank and record-number texts shown in lists, with ToHexText and PadHexText doing the
 * digit work.
 */
#include "graphics/BankItems.h"

#include "core/GbkCodec.h"
#include "core/HexText.h"
#include "core/TileBank.h"

namespace zarq {

GbkText BankItemText(int bank) {
  // The sum is formed in 64 bits and narrowed only for ToHexText.
  const long long offset =
      static_cast<long long>(TileBank::kFileOffset) + static_cast<long long>(TileBank::kBankSize) * bank;
  return BracketedHex(bank) + ThreeDigitNumber(bank) + Gbk("：") + ToHexText(static_cast<std::int32_t>(offset), true);
}

std::string ThreeDigitNumber(int number) {
  std::string text = std::to_string(number);
  return PadHexText(text);
}

}  // namespace zarq
