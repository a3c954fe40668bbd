/*
 * Holds the edits of dialogue entries, shop records, growth patterns and the experience table as
 * plain functions on the data passed in. Each reader has a writer that keeps the same layout, such
 * as ShopItemIndexes and BuildShopRecord, or GrowthValue and SetGrowthValue. Levels count from 1
 * throughout, and no state is kept between calls.
 */
#include "database/TableEdits.h"

#include <algorithm>

#include "packing/DialoguePackers.h"

namespace zarq {

namespace {

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return 0;
}

}  // namespace

GbkText JoinDialogueVariants(const std::vector<GbkText>& variants) {
  GbkText entry;
  for (const GbkText& v : variants) entry += v + "++";
  return entry;
}

// Splits the entry, swaps one variant and joins all of them again, so a changed entry ends in "++"
// even if the old one did not.
GbkText ReplaceDialogueVariant(const GbkText& entry, int variant, const GbkText& text) {
  std::vector<GbkText> variants = SplitDialogueVariants(entry);
  // An empty entry is one empty variant, so its text can be typed in.
  if (variants.empty()) variants.emplace_back();
  if (variant < 0 || variant >= static_cast<int>(variants.size())) return entry;
  variants[static_cast<std::size_t>(variant)] = text;
  return JoinDialogueVariants(variants);
}

int ShopOfRow(int row) {
  constexpr int kRowsBeforeFe = 13;  // F0-FC
  if (row >= 0 && row < kRowsBeforeFe) return row + 1;
  // Row 13 gives element 15; element 14, which belongs to FD, is passed over.
  if (row == kRowsBeforeFe) return 0xFE - 0xF0 + 1;
  return 0;
}

// The record 05 0F 10 02 00 07 has count 2 and gives 1, 8, 0, 0. Items that the count promises but
// a short record lacks stay at 0.
std::vector<int> ShopItemIndexes(const ByteSet& record) {
  std::vector<int> indexes(4, 0);
  const int count = WholeShopRecord(record) ? record[3] : 0;
  if (count < 1 || count > 4) return indexes;
  for (int k = 0; k < count; ++k) {
    const std::size_t at = 4 + static_cast<std::size_t>(k);
    if (at < record.size()) indexes[static_cast<std::size_t>(k)] = record[at] + 1;
  }
  return indexes;
}

// Combos left at 0 are skipped and the gaps close up: clerk 4, dialogue 16 and indexes 1, 0, 8, 0
// give 05 0F 10 02 00 07, which reads back as 1, 8, 0, 0.
ByteSet BuildShopRecord(int clerk, int firstDialogue, const std::vector<int>& itemIndexes) {
  ByteSet record = {static_cast<std::uint8_t>(clerk + 1), 0x0F, static_cast<std::uint8_t>(firstDialogue), 0x00};
  std::uint8_t count = 0;
  for (int index : itemIndexes) {
    if (index <= 0) continue;
    record.push_back(static_cast<std::uint8_t>(index - 1));
    ++count;
  }
  if (count == 0) {
    record.push_back(0x00);
    count = 1;
  }
  record[3] = count;
  return record;
}

int GrowthValue(const GbkText& pattern, int level) {
  int seen = 0;
  for (char c : pattern) {
    // Spaces do not count as levels, so "1A 2B" has 2 at level 3.
    if (c == ' ') continue;
    if (++seen == level) return HexDigitValue(c);
  }
  return 0;
}

void SetGrowthValue(GbkText& pattern, int level, int value) {
  if (level < 1) return;
  // With the spaces gone, level - 1 is the digit's position, matching how GrowthValue counts.
  // Setting level 5 of "1A" first lengthens it to "1A0000".
  std::erase(pattern, ' ');
  while (static_cast<int>(pattern.size()) < level) pattern += "00";
  pattern[static_cast<std::size_t>(level - 1)] = "0123456789ABCDEF"[value & 0x0F];
}

// Element n is the total that completes level n, so a level starts with the total of the element
// before it. With 100 and 250, level 2 starts at 100 and needs 150 more.
int TotalExperienceAt(const Array1<int>& experience, int level) {
  return level > 1 && experience.has(level - 1) ? experience[level - 1] : 0;
}

int ExperienceNeededAt(const Array1<int>& experience, int level) {
  if (!experience.has(level)) return 0;
  return experience[level] - TotalExperienceAt(experience, level);
}

// Moving all later totals by the same delta keeps the amounts those levels need, except where a
// total is clamped or is the last. A delta of 50 from level 1 turns 100, 250, 65535 into 150, 300,
// 65535.
void ApplyExperienceDelta(Array1<int>& experience, int level, int delta) {
  const int last = experience.size();
  for (int k = std::max(level, 1); k <= last; ++k) {
    // The sum is made in 64 bits so that a large delta cannot overflow before the clamp.
    const long long v = static_cast<long long>(experience[k]) + delta;
    experience[k] = k == last ? kExperienceCap : static_cast<int>(std::clamp<long long>(v, 0, kExperienceCap));
  }
}

void SetLevelCount(Array1<int>& experience, Array1<GbkText>& growthTexts, int levels) {
  levels = std::clamp(levels, kMinLevels, kMaxLevels);
  // Read before the resize, since both the fill and the added digits depend on the former count.
  const int old = experience.size();
  experience.resize(levels);
  if (levels > old)
    for (int k = std::max(old, 1); k <= levels; ++k) experience[k] = kExperienceCap;
  const int added = levels - old;
  if (added <= 0) return;
  // An odd number of new levels is rounded up: 3 more levels add 4 digits, which is two bytes.
  const int digits = added % 2 == 0 ? added : added + 1;
  for (int i = 1; i <= growthTexts.size(); ++i) growthTexts[i] += std::string(static_cast<std::size_t>(digits), '0');
}

}  // namespace zarq
