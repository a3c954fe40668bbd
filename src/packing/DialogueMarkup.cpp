/*
 * Encodes a text in one pass over its characters: an escape gives raw bytes, any other character
 * goes through the font table, and two of the marks also take the number behind them as one more
 * byte.
 */
#include "packing/DialogueMarkup.h"

#include "core/Helpers.h"
#include "core/HexText.h"
#include "text/GameText.h"

namespace zarq {
namespace {

const GbkText kOpenMark = "\xA1\xBE";  // 【

// Bytes an escape character stands for; 0: it is none.
int EscapeLength(const GbkText& c) {
  if (c == "|") return 1;
  if (c == "[") return 2;
  if (c == "{") return 3;
  return 0;
}

// A two-byte character is no hex digit; past the text's end the digit is 0.
int HexDigit(const Array1<GbkText>& chars, int position) {
  return chars.has(position) && chars[position].size() == 1 ? static_cast<int>(HexTextToInt(chars[position])) : 0;
}

}  // namespace

ByteSet EncodeDialogueMarkup(const CharCodeMap& fontTable, const GbkText& text) {
  GbkText copy = WithoutCrLf(text);
  Array1<GbkText> chars;
  SplitTextChars(copy, chars);
  ByteSet out;
  out.reserve(chars.size() + 1);
  for (int i = 1; i <= chars.size();) {
    const GbkText& c = chars[i];
    if (const int bytes = EscapeLength(c)) {
      for (int k = 0; k < bytes; ++k)
        out.push_back(static_cast<std::uint8_t>(16 * HexDigit(chars, i + 1 + 2 * k) + HexDigit(chars, i + 2 + 2 * k)));
      // Steps over the full digit count even where the text ends early: "|4" gives 0x40 and leaves
      // i at 4, past the two characters, which ends the loop.
      i += 1 + 2 * bytes;
      continue;
    }
    const ByteSet code = fontTable.TextToCode(c);
    out.insert(out.end(), code.begin(), code.end());
    ++i;
    if (c == kOpenMark || c == "*") {
      const MarkupNumber number = ReadMarkupNumber(chars, i);
      out.push_back(number.value);
      i += number.taken;
    }
  }
  out.push_back(0xFF);
  return out;
}

}  // namespace zarq
