#pragma once
// A small character map for tests of the text readers: 80-99 are the letters
// A-Z, 30-39 the digits, F1 "@", F2 "\", F5 "*", F6 "】", F9 "【"; a two-byte
// code shows as its hex digits in braces; every other code is "_".
#include <cstdio>

#include "core/Types.h"
#include "rom/TextReaders.h"

namespace zarq::test {

inline GbkText FakeCodeText(const ByteSet& code) {
  if (code.size() == 2) {
    char text[8];
    std::snprintf(text, sizeof text, "{%02X%02X}", code[0], code[1]);
    return text;
  }
  if (code.size() != 1) return "_";
  const std::uint8_t b = code[0];
  if (b >= 0x80 && b <= 0x99) return GbkText(1, static_cast<char>('A' + (b - 0x80)));
  if (b >= 0x30 && b <= 0x39) return GbkText(1, static_cast<char>(b));
  switch (b) {
    case 0xF1: return "@";
    case 0xF2: return "\\";
    case 0xF5: return "*";
    case 0xF6: return "\xA1\xBF";  // 】
    case 0xF9: return "\xA1\xBE";  // 【
    default: return "_";
  }
}

inline CodeToTextFn FakeCodeToText() { return FakeCodeText; }

}  // namespace zarq::test
