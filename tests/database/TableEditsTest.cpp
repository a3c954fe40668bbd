#include "database/TableEdits.h"

#include <gtest/gtest.h>

using namespace zarq;

TEST(DialogueVariants, ReplacingAVariantRebuildsTheEntryWithEverySeparator) {
  struct Case {
    GbkText entry;
    int variant;
    GbkText text;
    GbkText expected;
  };
  const Case cases[] = {
      {"A", 0, "X", "X++"},              // a text without "++" gains one
      {"A++B++", 0, "", "++B++"},        // an emptied variant keeps its place
      {"A++B++", 1, "C", "A++C++"},
      {"A++B++", 2, "C", "A++B++"},      // no such variant: unchanged
      {"", 0, "N", "N++"},               // an empty entry has one variant to type into
      {"A++B", 1, "B", "A++B++"},
  };
  for (const Case& c : cases) EXPECT_EQ(ReplaceDialogueVariant(c.entry, c.variant, c.text), c.expected) << c.entry;
  EXPECT_EQ(JoinDialogueVariants({"", "B"}), "++B++");
}

TEST(ShopRecords, ItemsAreStoredInComboOrderSkippingNone) {
  EXPECT_EQ(BuildShopRecord(2, 10, {0, 5, 0, 0}), (ByteSet{3, 0x0F, 10, 1, 4}));
  EXPECT_EQ(BuildShopRecord(0, 0, {0, 0, 0, 0}), (ByteSet{1, 0x0F, 0, 1, 0}));
  EXPECT_EQ(BuildShopRecord(0, 3, {1, 2, 3, 24}), (ByteSet{1, 0x0F, 3, 4, 0, 1, 2, 23}));
}

TEST(ShopRecords, TheCombosShowTheStoredItems) {
  EXPECT_EQ(ShopItemIndexes({3, 0x0F, 10, 1, 4}), (std::vector<int>{5, 0, 0, 0}));
  EXPECT_EQ(ShopItemIndexes({1, 0x0F, 0, 1, 0}), (std::vector<int>{1, 0, 0, 0}));
  EXPECT_EQ(ShopItemIndexes({1, 0x0F, 0, 0, 7}), (std::vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(ShopItemIndexes({1, 0x0F, 0, 5, 1, 2, 3, 4, 5}), (std::vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(ShopItemIndexes({1, 0x0F, 0, 3, 1}), (std::vector<int>{2, 0, 0, 0}));  // a short record
  EXPECT_EQ(ShopItemIndexes({}), (std::vector<int>{0, 0, 0, 0}));
}

TEST(GrowthDigits, OneHexDigitPerLevel) {
  EXPECT_EQ(GrowthValue("1F3A", 2), 15);
  EXPECT_EQ(GrowthValue("1F 3A", 3), 3);
  EXPECT_EQ(GrowthValue("1F", 5), 0);
  GbkText pattern = "1F3A";
  SetGrowthValue(pattern, 3, 15);
  EXPECT_EQ(pattern, "1FFA");
  SetGrowthValue(pattern, 7, 9);
  EXPECT_EQ(pattern, "1FFA0090");  // lengthened by whole bytes
}

TEST(ExperienceTable, RowsAndDeltas) {
  Array1<int> exp;
  for (int v : {10, 30, 60, 65535}) exp.append(v);
  EXPECT_EQ(TotalExperienceAt(exp, 1), 0);
  EXPECT_EQ(ExperienceNeededAt(exp, 1), 10);
  EXPECT_EQ(TotalExperienceAt(exp, 2), 10);
  EXPECT_EQ(ExperienceNeededAt(exp, 2), 20);
  ApplyExperienceDelta(exp, 2, 5);
  EXPECT_EQ(exp[1], 10);
  EXPECT_EQ(exp[2], 35);
  EXPECT_EQ(exp[3], 65);
  EXPECT_EQ(exp[4], 65535);
  ApplyExperienceDelta(exp, 2, -100);  // no lower bound
  EXPECT_EQ(exp[2], -65);
  ApplyExperienceDelta(exp, 1, 70000);
  EXPECT_EQ(exp[1], 65535);
  EXPECT_EQ(exp[3], 65535);
}

TEST(ExperienceTable, LevelCountChanges) {
  struct Case {
    int from, to, digitsAdded;
  };
  for (const Case c : {Case{30, 33, 4}, Case{30, 32, 2}, Case{30, 20, 0}, Case{30, 30, 0}, Case{0, 3, 4}}) {
    Array1<int> exp;
    for (int k = 1; k <= c.from; ++k) exp.append(k * 10);
    Array1<GbkText> growth;
    growth.append("12");
    SetLevelCount(exp, growth, c.to);
    ASSERT_EQ(exp.size(), c.to) << c.from << "->" << c.to;
    EXPECT_EQ(growth[1].size(), 2u + static_cast<std::size_t>(c.digitsAdded));
    for (int k = 1; k <= c.to; ++k)
      EXPECT_EQ(exp[k], k < c.from || c.to <= c.from ? k * 10 : 65535) << k;
  }
  Array1<int> exp(5, 1);
  Array1<GbkText> growth;
  SetLevelCount(exp, growth, -4);
  EXPECT_EQ(exp.size(), 0);
  SetLevelCount(exp, growth, 500);
  EXPECT_EQ(exp.size(), kMaxLevels);
}
