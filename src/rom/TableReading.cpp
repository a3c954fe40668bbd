#include "rom/TableReading.h"

#include "model/AppState.h"
#include "rom/BankReads.h"

namespace zarq {

int TablePointer(const RomBank& bank, int address) { return PointerAt(bank, address); }

const RomBank& PrgBank(const AppState& state, int k) { return LoadedBank(state.RomBanks, k); }

namespace {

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

void AppendRepeated(GbkText& text, const GbkText& piece, int times) {
  if (piece.size() == 1) {
    text.append(static_cast<std::size_t>(times), piece[0]);
    return;
  }
  for (int i = 0; i < times; ++i) text += piece;
}

// SplitGameName's walk, each code handed to `code(lead, second)` or `code(byte)`
// as it is met, without collecting the codes first.
template <typename OneByte, typename TwoByte>
TextSource ReadName(const RomBank& bank, int address, OneByte oneByte, TwoByte twoByte) {
  TextSource source;
  if (!RomBank::InWindow(address)) return source;
  int end = address;
  while (end < RomBank::kEnd && bank.Get(end) != 0xFF) ++end;
  source.bytes.reserve(static_cast<std::size_t>(end - address) + 2);
  source.text.reserve(2 * static_cast<std::size_t>(end - address));
  for (int a = address; a < RomBank::kEnd;) {
    const std::uint8_t b = bank.Get(a);
    if (b == 0xFF) break;
    if (!StartsTwoByteCode(b)) {
      // A run of one byte, such as a bank's zero-filled tail, is its text that many times.
      int n = 1;
      while (a + n < RomBank::kEnd && bank.Get(a + n) == b) ++n;
      AppendRepeated(source.text, oneByte(b), n);
      source.bytes.insert(source.bytes.end(), static_cast<std::size_t>(n), b);
      a += n;
    } else if (a + 1 < RomBank::kEnd) {
      const std::uint8_t second = bank.Get(a + 1);
      source.text += twoByte(b, second);
      source.bytes.insert(source.bytes.end(), {b, second});
      a += 2;
    } else {
      break;
    }
  }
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
  words.first = table + 2;
  words.last = TablePointer(bank, words.first) - 2;
  if (words.last < words.first) words.last = words.first + 512;
  return words;
}

}  // namespace zarq
