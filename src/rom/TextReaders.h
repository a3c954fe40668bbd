#pragma once
// The two ways game texts are read out of a bank: plain texts (names, system
// texts) and marked texts, which show the game's control codes as markup with
// display line breaks (item descriptions, victory texts, dialogue).
#include <cstdint>
#include <functional>

#include "core/CharCodeMap.h"
#include "core/RomBank.h"
#include "core/TextSource.h"
#include "core/Types.h"
#include "rom/CodeTextCache.h"

namespace zarq {

// The text of one game character code (one or two bytes).
using CodeToTextFn = std::function<GbkText(const ByteSet& code)>;

// The conversion of the opened image's character map.
CodeToTextFn CodeToTextOf(const CharCodeMap& map);
// The same through `codes`, which must outlive it: for loading many texts.
CodeToTextFn CodeToTextOf(CodeTextCache& codes);

// B8-BB, C8-CB and D8-DB start a two-byte code.
constexpr bool IsTwoByteLead(std::uint8_t b) {
  const int high = b >> 4, low = b & 0x0F;
  return (high == 0xB || high == 0xC || high == 0xD) && low >= 8 && low <= 0xB;
}

// Reads up to the FF that ends the text, or to the bank's end.
GbkText ReadPlainText(const RomBank& bank, int address, const CodeToTextFn& codeToText);

// As ReadPlainText, but "\" and "】" are followed by CR LF, "@" is preceded by
// CR LF, and "【" (after a CR LF) and "*" take the next byte as three decimal
// digits, whatever that byte is.
GbkText ReadMarkedText(const RomBank& bank, int address, const CodeToTextFn& codeToText);

// The two readers with the bytes each text was read from, FF included: a byte
// the walk took beyond $BFFF counts as 0, and a text the bank ends without its
// FF gets one.
TextSource ReadPlainTextSource(const RomBank& bank, int address, const CodeToTextFn& codeToText);
TextSource ReadMarkedTextSource(const RomBank& bank, int address, const CodeToTextFn& codeToText);

}  // namespace zarq
