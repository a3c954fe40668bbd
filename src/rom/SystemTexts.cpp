/*
 * Fills the state's system texts, spirit costs and victory texts from banks 3 and 14. Both text
 * loaders follow a header word to a pointer table and store each text and its source under one
 * index, which later re-decoding relies on.
 */
#include "rom/SystemTexts.h"

#include "rom/BankReads.h"

namespace zarq {

namespace {

constexpr int kSystemTextTableWord = 0x800C;  // bank 3
constexpr int kSpiritCostTable = 0x9C34;      // bank 14
constexpr int kVictoryTableWord = 0x8016;     // bank 3; the pointers start 32 bytes further
constexpr int kVictoryTextPrefix = 5;         // FC 20 0F FD 40 in front of each text

}  // namespace

void LoadSystemTexts(AppState& s) { LoadSystemTexts(s, CodeToTextOf(s.FontTable)); }

void LoadSystemTexts(AppState& s, const CodeToTextFn& codeToText) {
  const RomBank& bank3 = LoadedBank(s.RomBanks, 3);
  s.SystemTexts.clear();
  s.SystemTextSources.clear();
  const int table = PointerAt(bank3, kSystemTextTableWord);
  const int first = PointerAt(bank3, table);
  // The table has no count: with the table at $8100 and the first text at $8120, the slots run to
  // $811E, 16 texts. A zero first pointer gives none.
  for (int slot = table; slot <= first - 2; slot += 2) {
    const int p = PointerAt(bank3, slot);
    const TextSource source = p ? ReadPlainTextSource(bank3, p, codeToText) : TextSource();
    s.SystemTexts.append(source.text);
    s.SystemTextSources.append(source);
  }
  s.SpiritCosts = BytesAt(LoadedBank(s.RomBanks, 14), kSpiritCostTable, kSpiritCommands);
}

void LoadVictoryTexts(AppState& s) { LoadVictoryTexts(s, CodeToTextOf(s.FontTable)); }

void LoadVictoryTexts(AppState& s, const CodeToTextFn& codeToText) {
  const RomBank& bank3 = LoadedBank(s.RomBanks, 3);
  s.VictoryTexts = Array1<GbkText>(kVictoryTexts);
  s.VictoryTextSources = Array1<TextSource>(kVictoryTexts);
  const int table = PointerAt(bank3, kVictoryTableWord) + 32;
  for (int k = 1; k <= kVictoryTexts; ++k) {
    if (const int p = PointerAt(bank3, table + 2 * (k - 1))) {
      // The source starts behind the five prefix bytes, so they are not among its kept bytes.
      s.VictoryTextSources[k] = ReadMarkedTextSource(bank3, p + kVictoryTextPrefix, codeToText);
      s.VictoryTexts[k] = s.VictoryTextSources[k].text;
    }
  }
}

}  // namespace zarq
