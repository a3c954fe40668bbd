#pragma once
// Number formats shared by the rows and combo items of the map windows.
#include <string>

#include "core/HexText.h"
#include "core/Types.h"

namespace zarq {

// The decimal number with leading zeros to three digits ("007").
inline std::string ThreeDigits(int n) {
  std::string text = std::to_string(n);
  return PadHexText(text);
}

// The decimal number with one leading zero when its digit count is odd ("01", "10").
inline std::string EvenDigits(int n) {
  std::string text = std::to_string(n);
  return PadHexTextEven(text);
}

}  // namespace zarq
