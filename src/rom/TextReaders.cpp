#include "rom/TextReaders.h"

#include <cstdio>
#include <string_view>

namespace zarq {

namespace {

constexpr std::string_view kCrLf = "\r\n";
constexpr std::string_view kOpenMark = "\xA1\xBE";   // 【
constexpr std::string_view kCloseMark = "\xA1\xBF";  // 】

GbkText ThreeDigits(std::uint8_t value) {
  char digits[4];
  std::snprintf(digits, sizeof digits, "%03u", static_cast<unsigned>(value));
  return digits;
}

// Walks one text; `marked` turns on the markup.
GbkText ReadText(const RomBank& bank, int address, const CodeToTextFn& codeToText, bool marked) {
  GbkText out;
  int p = address;
  while (RomBank::InWindow(p) && bank.Get(p) != 0xFF) {
    const std::uint8_t b = bank.Get(p);
    if (IsTwoByteLead(b)) {
      // A lead byte at the bank's last address has no second byte to take.
      out += codeToText(bank.Read(p, 2));
      p += 2;
      continue;
    }
    const GbkText t = codeToText(ByteSet{b});
    if (!marked) {
      out += t;
      p += 1;
    } else if (t == "\\" || t == kCloseMark) {
      out += t;
      out += kCrLf;
      p += 1;
    } else if (t == kOpenMark) {
      out += kCrLf;
      out += t;
      out += ThreeDigits(bank.Get(p + 1));
      p += 2;
    } else if (t == "*") {
      out += t;
      out += ThreeDigits(bank.Get(p + 1));
      p += 2;
    } else if (t == "@") {
      out += kCrLf;
      out += t;
      p += 1;
    } else {
      out += t;
      p += 1;
    }
  }
  return out;
}

}  // namespace

CodeToTextFn CodeToTextOf(const CharCodeMap& map) {
  return [&map](const ByteSet& code) { return map.CodeToText(code); };
}

GbkText ReadPlainText(const RomBank& bank, int address, const CodeToTextFn& codeToText) {
  return ReadText(bank, address, codeToText, false);
}

GbkText ReadMarkedText(const RomBank& bank, int address, const CodeToTextFn& codeToText) {
  return ReadText(bank, address, codeToText, true);
}

}  // namespace zarq
