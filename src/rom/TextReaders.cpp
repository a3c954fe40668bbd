#include "rom/TextReaders.h"

#include <string_view>

namespace zarq {

namespace {

constexpr std::string_view kCrLf = "\r\n";
constexpr std::string_view kOpenMark = "\xA1\xBE";   // 【
constexpr std::string_view kCloseMark = "\xA1\xBF";  // 】

GbkText ThreeDigits(std::uint8_t value) {
  return {static_cast<char>('0' + value / 100), static_cast<char>('0' + value / 10 % 10),
          static_cast<char>('0' + value % 10)};
}

// The texts that the markup breaks lines around or reads a number after.
bool IsMarkup(const GbkText& t) { return t == "\\" || t == kCloseMark || t == kOpenMark || t == "*" || t == "@"; }

// Walks one text; `marked` turns on the markup.
TextSource ReadText(const RomBank& bank, int address, const CodeToTextFn& codeToText, bool marked) {
  TextSource source;
  GbkText& out = source.text;
  int p = address;
  // The byte at p, kept with the text's bytes; beyond the bank it reads 0.
  auto take = [&] {
    const std::uint8_t b = bank.Get(p++);
    source.bytes.push_back(b);
    return b;
  };
  int end = address;
  while (RomBank::InWindow(end) && bank.Get(end) != 0xFF) ++end;
  // A code that begins before the end may take up to two bytes past it.
  source.bytes.reserve(static_cast<std::size_t>(end - address) + 3);
  out.reserve(2 * static_cast<std::size_t>(end - address));
  // One code at a time, in the same two buffers.
  ByteSet one(1), two(2);
  bool whole = true;
  while (RomBank::InWindow(p) && bank.Get(p) != 0xFF) {
    const std::uint8_t b = bank.Get(p);
    if (IsTwoByteLead(b)) {
      // A lead byte at the bank's last address has no second byte to take, and
      // no bytes would read back as what it reads as here.
      if (RomBank::InWindow(p + 1)) {
        two = {b, bank.Get(p + 1)};
        out += codeToText(two);
      } else {
        whole = false;
        one[0] = b;
        out += codeToText(one);
      }
      take();
      take();
      continue;
    }
    one[0] = take();
    const GbkText t = codeToText(one);
    if (!marked || !IsMarkup(t)) {
      // A run of one byte, such as a bank's zero-filled tail, is its text that many times.
      int n = 1;
      while (RomBank::InWindow(p) && bank.Get(p) == b) ++p, ++n;
      source.bytes.insert(source.bytes.end(), static_cast<std::size_t>(n - 1), b);
      if (t.size() == 1)
        out.append(static_cast<std::size_t>(n), t[0]);
      else
        for (int i = 0; i < n; ++i) out += t;
    } else if (t == "\\" || t == kCloseMark) {
      out += t;
      out += kCrLf;
    } else if (t == kOpenMark) {
      out += kCrLf;
      out += t;
      out += ThreeDigits(take());
    } else if (t == "*") {
      out += t;
      out += ThreeDigits(take());
    } else {  // "@"
      out += kCrLf;
      out += t;
    }
  }
  if (whole)
    source.bytes.push_back(0xFF);
  else
    source.bytes.clear();
  return source;
}

}  // namespace

CodeToTextFn CodeToTextOf(const CharCodeMap& map) {
  return [&map](const ByteSet& code) { return map.CodeToText(code); };
}

CodeToTextFn CodeToTextOf(CodeTextCache& codes) {
  return [&codes](const ByteSet& code) -> GbkText {
    if (code.size() == 1) return codes.Text(code[0]);
    if (code.size() == 2 && IsTwoByteLead(code[0])) return codes.Text(code[0], code[1]);
    return codes.Map().CodeToText(code);
  };
}

GbkText ReadPlainText(const RomBank& bank, int address, const CodeToTextFn& codeToText) {
  return ReadText(bank, address, codeToText, false).text;
}

GbkText ReadMarkedText(const RomBank& bank, int address, const CodeToTextFn& codeToText) {
  return ReadText(bank, address, codeToText, true).text;
}

TextSource ReadPlainTextSource(const RomBank& bank, int address, const CodeToTextFn& codeToText) {
  return ReadText(bank, address, codeToText, false);
}

TextSource ReadMarkedTextSource(const RomBank& bank, int address, const CodeToTextFn& codeToText) {
  return ReadText(bank, address, codeToText, true);
}

}  // namespace zarq
