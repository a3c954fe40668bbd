#pragma once
// The table edits of the 数据库 pages that need no window: battle dialogue
// variants, shop records, growth digits and the experience table.
#include <cstdint>
#include <string>
#include <vector>

#include "core/Types.h"

namespace zarq {

// Every variant followed by "++", in order.
GbkText JoinDialogueVariants(const std::vector<GbkText>& variants);
// Entry `entry` with variant `variant` (0-based) replaced by `text`; the
// entry unchanged when it has no such variant.
GbkText ReplaceDialogueVariant(const GbkText& entry, int variant, const GbkText& text);

// The ShopItems element (1-based) that row `row` of 列表框_商店 edits: rows
// 0-12 are shops F0-FC, row 13 is FE (FD has no row); 0 for any other row.
int ShopOfRow(int row);
// Whether a shop record holds clerk, 0F, first dialogue and count.
inline bool WholeShopRecord(const ByteSet& record) { return record.size() >= 4; }
// The four item combos of a shop as its record bytes 5 onwards read them:
// index 0 = 无, index n = item n. A count byte outside 1-4 shows 无 everywhere.
std::vector<int> ShopItemIndexes(const ByteSet& record);
// [clerk + 1, 0F, first dialogue, count, items...] from the combos; all at 无
// gives count 1 with item 00.
ByteSet BuildShopRecord(int clerk, int firstDialogue, const std::vector<int>& itemIndexes);

// Growth value at level `level` (1-based) of a pattern text: its hex digit, 0
// for a text that is too short or a character that is no digit.
int GrowthValue(const GbkText& pattern, int level);
// Digit `level` of the pattern := the last hex digit of `value`; a short text
// is lengthened with "0" digits, kept to whole bytes.
void SetGrowthValue(GbkText& pattern, int level, int value);

// 总经验 and 升级还需 of level `level` (1-based).
int TotalExperienceAt(const Array1<int>& experience, int level);
int ExperienceNeededAt(const Array1<int>& experience, int level);
// Totals are 16-bit in the image.
inline constexpr int kExperienceCap = 65535;
// Adds `delta` to elements level .. L, kept within 0-65535; the last is 65535.
void ApplyExperienceDelta(Array1<int>& experience, int level, int delta);
// 最大值: `levels` (kept within 1-99) elements, the former last and the new
// ones 65535; every growth text gains whole bytes of "0" digits when levels
// were added, and is never shortened.
void SetLevelCount(Array1<int>& experience, Array1<GbkText>& growthTexts, int levels);
inline constexpr int kMinLevels = 1;
inline constexpr int kMaxLevels = 99;

}  // namespace zarq
