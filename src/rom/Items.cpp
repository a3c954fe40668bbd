/*
 * Fills the item, growth, range-correction and experience tables of the state from banks 2, 3 and
 * 5, so those banks have to be loaded first. Each loader empties or replaces its own table and
 * then follows pointer words to the data. Item texts decode through `FontTable`, which the
 * one-argument LoadItems needs filled beforehand.
 */
#include "rom/Items.h"

#include "rom/BankReads.h"

namespace zarq {

namespace {

constexpr int kItemNameTableWord = 0x8002;     // bank 3
constexpr int kItemPriceTableWord = 0x969A;    // bank 5
constexpr int kItemDescriptionTable = 0xA141;  // bank 5
constexpr int kGrowthTableWord = 0x800A;       // bank 2
constexpr int kRangeCorrectionWord = 0x8A76;   // bank 2
constexpr int kExperienceHeadWord = 0x83DD;    // bank 2
constexpr int kLevelCountByte = 0x8CFC;        // bank 2

}  // namespace

int LevelCount(const RomBank& bank2) { return bank2.Get(kLevelCountByte) + 1; }

void LoadItems(AppState& s) { LoadItems(s, CodeToTextOf(s.FontTable)); }

void LoadItems(AppState& s, const CodeToTextFn& codeToText) {
  const RomBank& bank3 = LoadedBank(s.RomBanks, 3);
  const RomBank& bank5 = LoadedBank(s.RomBanks, 5);
  s.Items = Array1<ItemRecord>(kItemCount);
  const int names = PointerAt(bank3, kItemNameTableWord);
  const int prices = PointerAt(bank5, kItemPriceTableWord);
  for (int k = 1; k <= kItemCount; ++k) {
    ItemRecord& item = s.Items[k];
    // k counts from 1 and the table from 0: item 1 is at names + 0, item 24 at names + 46. A zero
    // pointer skips the name alone; price and description are still read.
    if (const int p = PointerAt(bank3, names + 2 * (k - 1))) {
      item.NameSource = ReadPlainTextSource(bank3, p, codeToText);
      item.Name = item.NameSource.text;
    }
    item.Price = static_cast<std::uint16_t>(bank5.Word(prices + 2 * (k - 1)));
    // Unlike the two words above, this constant is the address of the table itself, so no pointer
    // is followed to reach it.
    if (const int p = PointerAt(bank5, kItemDescriptionTable + 2 * (k - 1))) {
      item.DescriptionSource = ReadMarkedTextSource(bank5, p, codeToText);
      item.Description = item.DescriptionSource.text;
    }
  }
}

void LoadGrowth(AppState& s) {
  const RomBank& bank2 = LoadedBank(s.RomBanks, 2);
  s.Growth.clear();
  const int rowSize = (LevelCount(bank2) + 1) / 2;
  const int table = PointerAt(bank2, kGrowthTableWord);
  const int first = PointerAt(bank2, table);
  // No row count is stored. The first row begins right behind the last pointer: with the table at
  // 9000 and the first row at 9008, the slots 9000 to 9006 give four rows.
  for (int slot = table; slot <= first - 2; slot += 2) {
    const int p = PointerAt(bank2, slot);
    if (p == 0) break;
    s.Growth.append(BytesAt(bank2, p, rowSize));
  }
}

void LoadRangeCorrection(AppState& s) {
  const RomBank& bank2 = LoadedBank(s.RomBanks, 2);
  s.RangeCorrection.clear();
  const int rows = PointerAt(bank2, kRangeCorrectionWord);
  if (rows == 0) return;
  for (int i = 0; i < kRangeCorrectionRows; ++i)
    s.RangeCorrection.append(BytesAt(bank2, rows + kRangeCorrectionRowSize * i, kRangeCorrectionRowSize));
}

void LoadExperience(AppState& s) {
  const RomBank& bank2 = LoadedBank(s.RomBanks, 2);
  s.Experience.clear();
  // Two hops: the head word leads to a second pointer, and that one to the values.
  const int values = PointerAt(bank2, PointerAt(bank2, kExperienceHeadWord));
  const int levels = LevelCount(bank2);
  for (int i = 0; i < levels; ++i) s.Experience.append(bank2.Word(values + 2 * i));
}

}  // namespace zarq
