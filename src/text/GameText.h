#pragma once
// The editor's text form of the game's texts and the conversions both ways.
//
// Game bytes: a code is two bytes when its first byte is B8-BB, C8-CB or
// D8-DB, else one; FF ends a text. In the text form every code shows as the
// character the code map gives it, and a few codes carry markup:
//   F9 n  CR LF "【" and n as three decimal digits     F6  "】" CR LF
//   F5 n  "*" and n as three decimal digits            F2  "\" CR LF
//   F1    CR LF "@"                                    unknown codes "_"
// The system dialogue also keeps raw bytes: F0 x / EE x as "[" + 4 hex
// digits, FC x y as "{" + 6 hex digits, and a one-byte code without a
// character (other than AF) as "|" + 2 hex digits.
// The CR LF pairs are for display only and carry no game bytes.
#include <array>
#include <cstdint>
#include <vector>

#include "core/CharCodeMap.h"
#include "core/RomBank.h"
#include "core/TextSource.h"
#include "core/Types.h"
#include "rom/CodeTextCache.h"
#include "rom/TextReaders.h"  // IsTwoByteLead

namespace zarq {

inline constexpr char kCrLf[] = "\r\n";

// The number that follows "【" or "*": the next three characters, joined and
// read as a decimal number as the C library reads one (leading white space,
// an optional sign, the digits up to the first other character; no digit
// gives 0), kept to its low 8 bits. Fewer characters are taken where the text
// ends, so a markup character at the very end reads as 0.
struct MarkupNumber {
  std::uint8_t value = 0;
  int taken = 0;  // characters consumed, 0 to 3
};
// `chars` as SplitTextChars gives them; `next` is the 1-based position behind
// the markup character.
MarkupNumber ReadMarkupNumber(const Array1<GbkText>& chars, int next);

// The text without its CR LF pairs (a lone CR or LF stays).
GbkText WithoutCrLf(const GbkText& text);

// The game bytes of one text, FF included: CR LF pairs and spaces dropped,
// "【" and "*" followed by their number byte, every other character through
// the code map (AF for one it does not hold). The raw-byte escapes of the
// system dialogue are not read here.
ByteSet EncodeGameText(const CharCodeMap& fontTable, const GbkText& text);
// `*kept` when given (the bytes of an untouched text, see UntouchedBytes), else
// the text encoded.
ByteSet EncodeGameText(const CharCodeMap& fontTable, const GbkText& text, const ByteSet* kept);
// The characters of `text` that EncodeGameText can only write as AF, each once,
// in order of appearance.
std::vector<GbkText> UnknownCharacters(const CharCodeMap& fontTable, const GbkText& text);

enum class DialogueKind { Story, Battle, System };

// `bytes` are the bytes the text was read from, FF included; a byte the walk
// needed beyond $BFFF counts as 0, and a text the bank ends without its FF gets one.
using DecodedText = TextSource;

// Reads one text of `kind` from `address` of `bank` to its FF or the bank's
// end. Never reads outside the bank.
DecodedText DecodeGameText(CodeTextCache& codes, const RomBank& bank, int address, DialogueKind kind);
DecodedText DecodeGameText(const CharCodeMap& fontTable, const RomBank& bank, int address, DialogueKind kind);

}  // namespace zarq
