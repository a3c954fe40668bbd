#include "text/GameText.h"

#include <cstdio>

#include "core/Helpers.h"
#include "core/HexText.h"

namespace zarq {
namespace {

const GbkText kOpenMark = "\xA1\xBE";   // 【
const GbkText kCloseMark = "\xA1\xBF";  // 】

bool IsCSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

GbkText ThreeDigits(std::uint8_t value) {
  char buf[4];
  std::snprintf(buf, sizeof buf, "%03u", static_cast<unsigned>(value));
  return buf;
}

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

}  // namespace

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
      i += number.taken;
    }
  }
  out.push_back(0xFF);
  return out;
}

DecodedText DecodeGameText(const CharCodeMap& fontTable, const RomBank& bank, int address, DialogueKind kind) {
  const bool system = kind == DialogueKind::System;
  DecodedText out;
  int q = address;
  // Takes `count` bytes from q on into the kept bytes; beyond the bank they read 0.
  auto take = [&](int count) {
    ByteSet bytes;
    for (int i = 0; i < count; ++i) bytes.push_back(bank.Get(q + i));
    out.bytes.insert(out.bytes.end(), bytes.begin(), bytes.end());
    q += count;
    return bytes;
  };
  while (RomBank::InWindow(q) && bank.Get(q) != 0xFF) {
    const std::uint8_t byte = bank.Get(q);
    if (system && (byte == 0xF0 || byte == 0xEE)) {
      out.text += "[" + BytesToHexTextFast(take(2));
      continue;
    }
    if (system && byte == 0xFC) {
      out.text += "{" + BytesToHexTextFast(take(3));
      continue;
    }
    if (IsTwoByteLead(byte)) {
      out.text += fontTable.CodeToText(take(2));
      continue;
    }
    const GbkText c = fontTable.CodeToText(take(1));
    if (c == "\\" || c == kCloseMark) {
      out.text += c + kCrLf;
    } else if (c == kOpenMark) {
      out.text += kCrLf + kOpenMark + ThreeDigits(take(1)[0]);
    } else if (c == "*") {
      out.text += "*" + ThreeDigits(take(1)[0]);
    } else if (c == "@") {
      out.text += kCrLf + GbkText("@");
    } else if (system && c == "_" && byte != 0xAF) {
      out.text += "|" + ToHexText(byte);
    } else {
      out.text += c;
    }
  }
  out.bytes.push_back(0xFF);
  return out;
}

}  // namespace zarq
