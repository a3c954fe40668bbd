/*
 * Turns the game's byte codes into editable GBK text and back, one text per call. Encoding strips
 * CR LF pairs, splits the rest into characters and sends each through the code map; decoding walks
 * a bank up to FF and adds markup and line breaks. Both directions rely on a number being three
 * characters long behind "【" and "*". The search for unknown characters repeats the encoder's
 * walk, so the two loops have to change together.
 */
#include "text/GameText.h"

#include <algorithm>

#include "core/Helpers.h"

namespace zarq {
namespace {

const GbkText kOpenMark = "\xA1\xBE";   // 【
const GbkText kCloseMark = "\xA1\xBF";  // 】

bool IsCSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// The zero padding matters: ReadMarkupNumber takes three characters whatever they are, so 7 must
// become "007" or the two characters behind it would be swallowed.
void AppendThreeDigits(GbkText& text, std::uint8_t value) {
  text += static_cast<char>('0' + value / 100);
  text += static_cast<char>('0' + value / 10 % 10);
  text += static_cast<char>('0' + value % 10);
}

void AppendHex(GbkText& text, std::uint8_t value) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  text += kDigits[value >> 4];
  text += kDigits[value & 0x0F];
}

}  // namespace

GbkText WithoutCrLf(const GbkText& text) {
  GbkText out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      ++i;
      continue;
    }
    out.push_back(text[i]);
  }
  return out;
}

MarkupNumber ReadMarkupNumber(const Array1<GbkText>& chars, int next) {
  MarkupNumber result;
  GbkText joined;
  for (int i = next; i < next + 3 && chars.has(i); ++i) {
    joined += chars[i];
    ++result.taken;
  }
  std::size_t p = 0;
  while (p < joined.size() && IsCSpace(joined[p])) ++p;
  bool negative = false;
  if (p < joined.size() && (joined[p] == '+' || joined[p] == '-')) negative = joined[p++] == '-';
  int value = 0;
  while (p < joined.size() && joined[p] >= '0' && joined[p] <= '9') value = 10 * value + (joined[p++] - '0');
  // Three characters hold at most 999, so the int cannot overflow; the mask turns "300" into 44
  // and "-1" into 255.
  result.value = static_cast<std::uint8_t>((negative ? -value : value) & 0xFF);
  return result;
}

ByteSet EncodeGameText(const CharCodeMap& fontTable, const GbkText& text) {
  GbkText copy = WithoutCrLf(text);
  Array1<GbkText> chars;
  SplitTextChars(copy, chars);
  ByteSet out;
  out.reserve(chars.size() + 1);
  for (int i = 1; i <= chars.size(); ++i) {
    const ByteSet code = fontTable.TextToCode(chars[i]);
    out.insert(out.end(), code.begin(), code.end());
    if (chars[i] == kOpenMark || chars[i] == "*") {
      const MarkupNumber number = ReadMarkupNumber(chars, i + 1);
      out.push_back(number.value);
      // Steps over the characters the number byte already stands for; the loop's own ++i then
      // reaches the next one.
      i += number.taken;
    }
  }
  out.push_back(0xFF);
  return out;
}

std::vector<GbkText> UnknownCharacters(const CharCodeMap& fontTable, const GbkText& text) {
  GbkText copy = WithoutCrLf(text);
  Array1<GbkText> chars;
  SplitTextChars(copy, chars);
  std::vector<GbkText> unknown;
  for (int i = 1; i <= chars.size(); ++i) {
    if (!fontTable.CanEncode(chars[i]) && std::find(unknown.begin(), unknown.end(), chars[i]) == unknown.end())
      unknown.push_back(chars[i]);
    // Skipped as in the encoder, so a character inside a number, which is never encoded, is not
    // reported.
    if (chars[i] == kOpenMark || chars[i] == "*") i += ReadMarkupNumber(chars, i + 1).taken;
  }
  return unknown;
}

// Kept bytes win without a look at `text`, which also preserves raw bytes that encoding their
// escapes would not give back.
ByteSet EncodeGameText(const CharCodeMap& fontTable, const GbkText& text, const ByteSet* kept) {
  return kept ? *kept : EncodeGameText(fontTable, text);
}

DecodedText DecodeGameText(const CharCodeMap& fontTable, const RomBank& bank, int address, DialogueKind kind) {
  CodeTextCache codes(fontTable);
  return DecodeGameText(codes, bank, address, kind);
}

DecodedText DecodeGameText(CodeTextCache& codes, const RomBank& bank, int address, DialogueKind kind) {
  const bool system = kind == DialogueKind::System;
  DecodedText out;
  int end = address;
  while (RomBank::InWindow(end) && bank.Get(end) != 0xFF) ++end;
  // A code that begins before the end may read up to three bytes past it.
  out.bytes.reserve(static_cast<std::size_t>(end - address) + 4);
  out.text.reserve(2 * static_cast<std::size_t>(end - address));
  int q = address;
  // The byte at q, kept with the text's bytes; beyond the bank it reads 0.
  auto take = [&] {
    const std::uint8_t b = bank.Get(q++);
    out.bytes.push_back(b);
    return b;
  };
  auto takeHex = [&](int count) {
    for (int i = 0; i < count; ++i) AppendHex(out.text, take());
  };
  // An FF read as part of a code does not end the text: F9 FF becomes "【255" and the walk goes on.
  while (RomBank::InWindow(q) && bank.Get(q) != 0xFF) {
    const std::uint8_t byte = bank.Get(q);
    // takeHex starts at q, so the marking byte is among the digits: F0 12 becomes "[F012".
    if (system && (byte == 0xF0 || byte == 0xEE)) {
      out.text += '[';
      takeHex(2);
      continue;
    }
    if (system && byte == 0xFC) {
      out.text += '{';
      takeHex(3);
      continue;
    }
    if (IsTwoByteLead(byte)) {
      // Taken in its own statement, since two take() calls as arguments could run in either order
      // and swap the bytes.
      const std::uint8_t lead = take();
      out.text += codes.Text(lead, take());
      continue;
    }
    take();
    const GbkText& c = codes.Text(byte);
    if (c == "\\" || c == kCloseMark) {
      out.text += c;
      out.text += kCrLf;
    } else if (c == kOpenMark) {
      out.text += kCrLf;
      out.text += kOpenMark;
      AppendThreeDigits(out.text, take());
    } else if (c == "*") {
      out.text += '*';
      AppendThreeDigits(out.text, take());
    } else if (c == "@") {
      out.text += kCrLf;
      out.text += '@';
    } else if (system && c == "_" && byte != 0xAF) {
      // Keeps the value readable, where a bare "_" would look the same for every unmapped code.
      out.text += '|';
      AppendHex(out.text, byte);
    } else {
      out.text += c;
    }
  }
  out.bytes.push_back(0xFF);
  return out;
}

}  // namespace zarq
