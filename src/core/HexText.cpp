/*
 * Converts between numbers, bytes and their hex or binary digit texts. Text becomes bytes in two
 * ways that differ on stray characters: one strips spaces and lets a stray disturb its byte, the
 * other looks digits up in a table where strays are 0. Both pair digits from the left, while the
 * number and bit conversions align to the right end.
 */
#include "core/HexText.h"

#include <array>
#include <cstdio>

namespace zarq {
namespace {

constexpr char kDigits[] = "0123456789ABCDEF";

// Entries start at 0 and only the digits are filled in, so the table cannot tell a non-digit from
// '0'.
constexpr std::array<std::uint8_t, 256> MakeNibbleTable() {
  std::array<std::uint8_t, 256> t{};
  for (int c = '0'; c <= '9'; ++c) t[c] = static_cast<std::uint8_t>(c - '0');
  for (int c = 'A'; c <= 'F'; ++c) t[c] = static_cast<std::uint8_t>(c - 'A' + 10);
  for (int c = 'a'; c <= 'f'; ++c) t[c] = static_cast<std::uint8_t>(c - 'a' + 10);
  return t;
}
constexpr auto kNibble = MakeNibbleTable();

std::string RemoveSpaces(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == 0x20) continue;
    // A full-width space is the pair A1 A1, so both bytes are skipped together; a lone A1 at the
    // end is kept.
    if (c == 0xA1 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0xA1) {
      ++i;
      continue;
    }
    out.push_back(text[i]);
  }
  return out;
}

}  // namespace

std::string ToHexText(std::int32_t value, bool plain) {
  char buf[16];
  // The unsigned cast prints a negative value as its 32-bit pattern: -1 gives FFFFFFFF. 10 gives
  // A, then 0A once padded.
  std::snprintf(buf, sizeof buf, "%X", static_cast<std::uint32_t>(value));
  std::string text(buf);
  return plain ? text : EvenLengthHex(text);
}

std::string BracketedHex(std::int32_t value, bool plain) {
  // Appended: GCC 12 warns falsely (-Wrestrict) on a literal added before a temporary string.
  std::string text = "[";
  text += ToHexText(value, plain);
  text += ']';
  return text;
}

std::string EvenLengthHex(const std::string& text) { return text.size() % 2 ? "0" + text : text; }

std::string PadHexText(std::string& text) {
  // Lengths 1 and 2 become 3: "7" turns into "07", then "007", and "12" into "012". Length 4
  // becomes 5 and 5 becomes 7, so a longer text need not end on a multiple of three.
  if (text.size() % 3 != 0) {
    if (text.size() % 2) text = "0" + text;
    text = "0" + text;
  }
  return text;
}

std::string PadHexTextEven(std::string& text) {
  if (text.size() % 2) text = "0" + text;
  return text;
}

std::string BytesToHexText(const ByteSet& bytes, const std::string& separator) {
  if (separator.empty()) return BytesToHexTextFast(bytes);
  std::string out;
  out.reserve(bytes.size() * (2 + separator.size()));
  for (auto b : bytes) {
    out.push_back(kDigits[b >> 4]);
    out.push_back(kDigits[b & 15]);
    out += separator;
  }
  return out;
}

std::string BytesToHexTextFast(const ByteSet& bytes) {
  std::string out(bytes.size() * 2, ' ');
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    out[2 * i] = kDigits[bytes[i] >> 4];
    out[2 * i + 1] = kDigits[bytes[i] & 15];
  }
  return out;
}

std::int64_t HexTextToInt(const std::string& text) {
  // Accumulates in double and truncates after each digit, as the shown values
  // were always computed; exact up to 13 digits.
  double sum = 0;
  const std::size_t n = text.size();
  for (std::size_t i = 0; i < n; ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    int digit = 0;
    if (c >= '0' && c <= '9')
      digit = c - '0';
    else if (c >= 'A' && c <= 'F')
      digit = c - 'A' + 10;
    else if (c >= 'a' && c <= 'f')
      digit = c - 'a' + 10;
    double place = 1;
    // The weight is 16 per digit still to come, so "1A" is 16 + 10 = 26. A stray character adds
    // nothing but keeps its place: "1G2" is 258.
    for (std::size_t k = i + 1; k < n; ++k) place *= 16;
    sum = static_cast<double>(static_cast<std::int64_t>(sum + digit * place));
  }
  return static_cast<std::int64_t>(sum);
}

ByteSet HexTextToBytes(const std::string& text) {
  // Lower-case digits are accepted too: users type them, and reading "a9" as
  // E9 would silently store a wrong byte.
  const std::string digits = RemoveSpaces(text);
  auto value = [](unsigned char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    // A stray character counts as -2 in the sum below: "G1" gives -32 + 1 = -31, stored as E1, and
    // "1G" gives 16 - 2 = 14, stored as 0E.
    return -2;
  };
  ByteSet out(digits.size() / 2);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const int hi = value(static_cast<unsigned char>(digits[2 * i]));
    const int lo = value(static_cast<unsigned char>(digits[2 * i + 1]));
    out[i] = static_cast<std::uint8_t>((16 * hi + lo) & 0xFF);
  }
  return out;
}

ByteSet HexTextToBytesFast(std::string_view text) {
  ByteSet out(text.size() / 2);
  for (std::size_t i = 0; i < out.size(); ++i) {
    // Pairs go by position, so a space shifts what follows: "A9 1F" gives A9 and 01, and the F is
    // dropped.
    out[i] = static_cast<std::uint8_t>(16 * kNibble[static_cast<unsigned char>(text[2 * i])] +
                                       kNibble[static_cast<unsigned char>(text[2 * i + 1])]);
  }
  return out;
}

ByteSet BitsToBytes(const std::string& text) {
  std::string bits = text;
  // Without the test, a text of whole bytes would gain eight extra zeros. "101" becomes 00000101,
  // the byte 05.
  if (bits.size() % 8) bits.insert(0, 8 - bits.size() % 8, '0');
  ByteSet out(bits.size() / 8);
  for (std::size_t i = 0; i < bits.size(); ++i) {
    if (bits[i] != '0') out[i / 8] |= static_cast<std::uint8_t>(0x80 >> (i % 8));
  }
  return out;
}

std::string ByteToBinaryText(std::uint8_t value) {
  std::string out(8, '0');
  for (int i = 0; i < 8; ++i)
    if (value & (0x80 >> i)) out[i] = '1';
  return out;
}

std::string BytesToBinaryText(const ByteSet& bytes) {
  std::string out;
  out.reserve(bytes.size() * 8);
  for (auto b : bytes) out += ByteToBinaryText(b);
  return out;
}

}  // namespace zarq
