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

TextSource ReadGameNameSource(const RomBank& bank, int address, const CharCodeMap& map) {
  TextSource source;
  if (!RomBank::InWindow(address)) return source;
  for (const ByteSet& code : SplitGameName(bank, address)) {
    source.text += map.CodeToText(code);
    source.bytes.insert(source.bytes.end(), code.begin(), code.end());
  }
  source.bytes.push_back(0xFF);
  return source;
}

PointerWords TablePointerWords(const RomBank& bank, int table) {
  PointerWords words;
  words.first = table + 2;
  words.last = TablePointer(bank, words.first) - 2;
  if (words.last < words.first) words.last = words.first + 512;
  return words;
}

}  // namespace zarq
