/*
 * Resolves pointer words and splits or decodes names that end in FF. SplitGameName collects the
 * codes for DecodeGameName, while ReadName walks the bytes directly and also keeps them for the
 * ReadGameNameSource forms. Both walks must cut codes alike, or the two paths would give different
 * texts for one name.
 */
#include "rom/TableReading.h"

#include <algorithm>

#include "model/AppState.h"
#include "rom/BankReads.h"

namespace zarq {

int TablePointer(const RomBank& bank, int address) { return PointerAt(bank, address); }

const RomBank& PrgBank(const AppState& state, int k) { return LoadedBank(state.RomBanks, k); }

namespace {

// The low digit matters too: CB starts a pair, CC is a code by itself.
bool StartsTwoByteCode(std::uint8_t b) {
  const std::uint8_t high = b & 0xF0, low = b & 0x0F;
  return (high == 0xC0 || high == 0xB0 || high == 0xD0) && low >= 0x08 && low <= 0x0B;
}

}  // namespace

std::vector<ByteSet> SplitGameName(const RomBank& bank, int address) {
  std::vector<ByteSet> codes;
  if (!RomBank::InWindow(address)) return codes;
  for (int a = address; a < RomBank::kEnd;) {
    const std::uint8_t b = bank.Get(a);
    if (b == 0xFF) break;
    if (!StartsTwoByteCode(b)) {
      codes.push_back({b});
      a += 1;
    } else if (a + 1 < RomBank::kEnd) {
      // The second byte is not tested for FF: C8 FF 41 FF gives the codes C8 FF and 41.
      codes.push_back({b, bank.Get(a + 1)});
      a += 2;
    } else {
      break;
    }
  }
  return codes;
}

GbkText DecodeGameName(const RomBank& bank, int address, const std::function<GbkText(const ByteSet&)>& codeToText) {
  GbkText text;
  for (const ByteSet& code : SplitGameName(bank, address)) text += codeToText(code);
  return text;
}

GbkText ReadGameName(const RomBank& bank, int address, const CharCodeMap& map) {
  return DecodeGameName(bank, address, [&map](const ByteSet& code) { return map.CodeToText(code); });
}

namespace {

void AppendRepeated(GbkText& text, const GbkText& piece, std::size_t times) {
  if (piece.size() == 1) {
    text.append(times, piece[0]);
    return;
  }
  for (std::size_t i = 0; i < times; ++i) text += piece;
}

// SplitGameName's walk, each code handed to `code(lead, second)` or `code(byte)`
// as it is met, without collecting the codes first. The bank's bytes are
// walked in place, up to its end.
template <typename OneByte, typename TwoByte>
TextSource ReadName(const RomBank& bank, int address, OneByte oneByte, TwoByte twoByte) {
  TextSource source;
  if (!RomBank::InWindow(address)) return source;
  const std::uint8_t* const bankEnd = bank.Data().data() + RomBank::kSize;
  const std::uint8_t* p = bank.Data().data() + (address - RomBank::kBase);
  const auto length = static_cast<std::size_t>(std::find(p, bankEnd, 0xFF) - p);
  // Only a size hint: with C8 FF FF the search finds length 1, yet three bytes are kept; a longer
  // name behind such a pair just grows the buffer.
  source.bytes.reserve(length + 2);
  source.text.reserve(2 * length);
  while (p < bankEnd && *p != 0xFF) {
    const std::uint8_t b = *p;
    if (!StartsTwoByteCode(b)) {
      // A run of one byte, such as a bank's zero-filled tail, is its text that many times.
      const std::uint8_t* runEnd = std::find_if(p + 1, bankEnd, [b](std::uint8_t c) { return c != b; });
      const auto n = static_cast<std::size_t>(runEnd - p);
      // b is neither FF nor a lead byte here, so the run holds no terminator and each byte is one
      // whole code.
      AppendRepeated(source.text, oneByte(b), n);
      source.bytes.insert(source.bytes.end(), n, b);
      p = runEnd;
    } else if (p + 1 < bankEnd) {
      // The second byte is taken whatever it is, FF too.
      source.text += twoByte(b, p[1]);
      source.bytes.insert(source.bytes.end(), {b, p[1]});
      p += 2;
    } else {
      break;
    }
  }
  // Added also when the bank ended first, so a name inside the window never has empty bytes; empty
  // marks an address outside it.
  source.bytes.push_back(0xFF);
  return source;
}

}  // namespace

TextSource ReadGameNameSource(const RomBank& bank, int address, const CharCodeMap& map) {
  return ReadName(
      bank, address, [&](std::uint8_t b) { return map.CodeToText({b}); },
      [&](std::uint8_t lead, std::uint8_t second) {
        return map.CodeToText({lead, second});
      });
}

TextSource ReadGameNameSource(const RomBank& bank, int address, CodeTextCache& codes) {
  return ReadName(
      bank, address, [&](std::uint8_t b) -> const GbkText& { return codes.Text(b); },
      [&](std::uint8_t lead, std::uint8_t second) -> const GbkText& { return codes.Text(lead, second); });
}

PointerWords TablePointerWords(const RomBank& bank, int table) {
  PointerWords words;
  // Word 0 is skipped. With the table at $8100 and the first record at $8110, first is $8102, last
  // is $810E and Count gives 7.
  words.first = table + 2;
  words.last = TablePointer(bank, words.first) - 2;
  // A zero pointer lands here too, as last is then -2; callers have to stop at a bad word
  // themselves.
  if (words.last < words.first) words.last = words.first + 512;
  return words;
}

}  // namespace zarq
