#pragma once
// Texts the graphics windows share: the items of the bank combo boxes and the
// three-digit numbers of records.
#include <string>

#include "core/Types.h"

namespace zarq {

// "[10]016：44010" for bank 16: the bank in hex and in three decimal digits,
// then the file offset of its graphics data. GBK.
GbkText BankItemText(int bank);

// A decimal number padded as the record lists pad it ("7" -> "007").
std::string ThreeDigitNumber(int number);

}  // namespace zarq
