/*
 * Checks the edits behind several tables: dialogue variants within one text, shop records as
 * bytes, growth values as hex digits and experience totals per level. Each is tried on plain
 * values and at its limits, such as a missing variant, a short shop record or a total that would
 * leave 16 bits.
 */
#include <gtest/gtest.h>

#include <utility>

#include "database/TableEdits.h"

using namespace zarq;

TEST(DialogueVariants, ReplacingAVariantRebuildsTheEntryWithEverySeparator) {
  struct Case {
    GbkText entry;
    int variant;
    GbkText text;
    GbkText expected;
  };
  const Case cases[] = {
      {"A", 0, "X", "X++"},                                        // a text without "++" gains one
      {"A++B++", 0, "", "++B++"},                                  // an emptied variant keeps its place
      {"A++B++", 1, "C", "A++C++"}, {"A++B++", 2, "C", "A++B++"},  // no such variant: unchanged
      {"", 0, "N", "N++"},                                         // an empty entry has one variant to type into
      {"A++B", 1, "B", "A++B++"},
  };
  for (const Case& c : cases) EXPECT_EQ(ReplaceDialogueVariant(c.entry, c.variant, c.text), c.expected) << c.entry;
  EXPECT_EQ(JoinDialogueVariants({"", "B"}), "++B++");
}

TEST(ShopRecords, ItemsAreStoredInComboOrderSkippingNone) {
  // A record is the first argument plus one, 0x0F, the second argument, the item count and then
  // the items. Combo index 0 means none, so index 5 is stored as 4; with all four at none the
  // record still holds one item, 0.
  EXPECT_EQ(BuildShopRecord(2, 10, {0, 5, 0, 0}), (ByteSet{3, 0x0F, 10, 1, 4}));
  EXPECT_EQ(BuildShopRecord(0, 0, {0, 0, 0, 0}), (ByteSet{1, 0x0F, 0, 1, 0}));
  EXPECT_EQ(BuildShopRecord(0, 3, {1, 2, 3, 24}), (ByteSet{1, 0x0F, 3, 4, 0, 1, 2, 23}));
}

// Rows F0-FC are elements 1-13; FE is element 15, FD has no row.
TEST(ShopRecords, EachRowEditsTheShopItsLabelNames) {
  for (const auto& [row, shop] :
       {std::pair{-1, 0}, std::pair{0, 1}, std::pair{1, 2}, std::pair{12, 13}, std::pair{13, 15}, std::pair{14, 0}})
    EXPECT_EQ(ShopOfRow(row), shop) << row;
}

TEST(ShopRecords, TheCombosShowTheStoredItems) {
  EXPECT_EQ(ShopItemIndexes({3, 0x0F, 10, 1, 4}), (std::vector<int>{5, 0, 0, 0}));
  EXPECT_EQ(ShopItemIndexes({1, 0x0F, 0, 1, 0}), (std::vector<int>{1, 0, 0, 0}));
  EXPECT_EQ(ShopItemIndexes({1, 0x0F, 0, 0, 7}), (std::vector<int>{0, 0, 0, 0}));
  // A count above the four combos shows nothing at all, while a count larger than the bytes
  // present shows those that are there.
  EXPECT_EQ(ShopItemIndexes({1, 0x0F, 0, 5, 1, 2, 3, 4, 5}), (std::vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(ShopItemIndexes({1, 0x0F, 0, 3, 1}), (std::vector<int>{2, 0, 0, 0}));  // a short record
  EXPECT_EQ(ShopItemIndexes({}), (std::vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(ShopItemIndexes({1, 0x0F, 1}), (std::vector<int>{0, 0, 0, 0}));  // no count byte
}

TEST(GrowthDigits, OneHexDigitPerLevel) {
  // Level n reads the nth digit and spaces are skipped; past the end the value is 0.
  EXPECT_EQ(GrowthValue("1F3A", 2), 15);
  EXPECT_EQ(GrowthValue("1F 3A", 3), 3);
  EXPECT_EQ(GrowthValue("1F", 5), 0);
  GbkText pattern = "1F3A";
  SetGrowthValue(pattern, 3, 15);
  EXPECT_EQ(pattern, "1FFA");
  // Level 7 needs seven digits, rounded up to eight for whole bytes, so zeros fill both sides of
  // the 9.
  SetGrowthValue(pattern, 7, 9);
  EXPECT_EQ(pattern, "1FFA0090");  // lengthened by whole bytes
}

TEST(ExperienceTable, RowsAndDeltas) {
  Array1<int> exp;
  for (int v : {10, 30, 60, 65535}) exp.append(v);
  // Element n holds the total that ends level n, so level 2 starts at 10 and needs 30 - 10 = 20
  // more.
  EXPECT_EQ(TotalExperienceAt(exp, 1), 0);
  EXPECT_EQ(ExperienceNeededAt(exp, 1), 10);
  EXPECT_EQ(TotalExperienceAt(exp, 2), 10);
  EXPECT_EQ(ExperienceNeededAt(exp, 2), 20);
  ApplyExperienceDelta(exp, 2, 5);
  EXPECT_EQ(exp[1], 10);
  EXPECT_EQ(exp[2], 35);
  EXPECT_EQ(exp[3], 65);
  EXPECT_EQ(exp[4], 65535);
  ApplyExperienceDelta(exp, 1, 70000);
  EXPECT_EQ(exp[1], 65535);
  EXPECT_EQ(exp[3], 65535);
}

// Totals are 16-bit in the image: a delta never takes one out of 0-65535.
TEST(ExperienceTable, TotalsStayWithinSixteenBits) {
  // Each total is clamped on its own: -31 takes 30 to 0 but 60 to 29. An entry of 65535 stays
  // there even when the delta is negative.
  const struct {
    int delta;
    int second, third;  // elements 2 and 3 of {10, 30, 60, 65535} after the delta from level 2
  } cases[] = {
      {-29, 1, 31},          {-30, 0, 30},          {-31, 0, 29},          {-61, 0, 0},           {-100, 0, 0},
      {65474, 65504, 65534}, {65475, 65505, 65535}, {65476, 65506, 65535}, {70000, 65535, 65535},
  };
  for (const auto& c : cases) {
    Array1<int> exp;
    for (int v : {10, 30, 60, 65535}) exp.append(v);
    ApplyExperienceDelta(exp, 2, c.delta);
    EXPECT_EQ(exp[1], 10) << c.delta;
    EXPECT_EQ(exp[2], c.second) << c.delta;
    EXPECT_EQ(exp[3], c.third) << c.delta;
    EXPECT_EQ(exp[4], 65535) << c.delta;
  }
}

TEST(ExperienceTable, LevelCountChanges) {
  struct Case {
    int from, to, digitsAdded;
  };
  // Digits are added for the new levels and rounded up to an even number: three levels give four
  // digits. Fewer levels cut nothing from the growth text.
  for (const Case c : {Case{30, 33, 4}, Case{30, 32, 2}, Case{30, 20, 0}, Case{30, 30, 0}, Case{0, 3, 4}}) {
    Array1<int> exp;
    for (int k = 1; k <= c.from; ++k) exp.append(k * 10);
    Array1<GbkText> growth;
    growth.append("12");
    SetLevelCount(exp, growth, c.to);
    ASSERT_EQ(exp.size(), c.to) << c.from << "->" << c.to;
    EXPECT_EQ(growth[1].size(), 2u + static_cast<std::size_t>(c.digitsAdded));
    // When the table grows, its former last entry becomes 65535 along with the new ones: from 30
    // to 33, elements 30 to 33 all read 65535.
    for (int k = 1; k <= c.to; ++k) EXPECT_EQ(exp[k], k < c.from || c.to <= c.from ? k * 10 : 65535) << k;
  }
  // A count outside 1-99 takes the nearest bound: never a table without levels.
  for (const auto& [levels, kept] : {std::pair{-4, 1}, std::pair{0, 1}, std::pair{1, 1}, std::pair{2, 2},
                                     std::pair{98, 98}, std::pair{99, 99}, std::pair{100, 99}, std::pair{500, 99}}) {
    Array1<int> exp(5, 1);
    Array1<GbkText> growth;
    SetLevelCount(exp, growth, levels);
    EXPECT_EQ(exp.size(), kept) << levels;
  }
}
