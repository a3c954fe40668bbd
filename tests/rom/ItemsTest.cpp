/*
 * Checks the loaders for items, growth rows, range correction and experience against images with
 * known tables. StateOf turns an image into a state that holds only its banks, and each loader
 * then fills its own table from there. The tables differ in how they take damage: a broken item
 * pointer costs one field, a broken growth pointer ends the rows, and a broken range-correction
 * pointer leaves no rows at all. Some tests put an old record in first, to show that a load
 * replaces and does not append.
 */
#include <gtest/gtest.h>

#include "TestCodes.h"
#include "TestImageTables.h"
#include "rom/Items.h"

using namespace zarq;
using namespace zarq::test;

namespace {

std::unique_ptr<AppState> StateOf(const TestImage& image) {
  auto s = InitGlobals();
  s->RomBanks = BanksOf(image);
  return s;
}

}  // namespace

TEST(Items, AllTwentyFourAreRead) {
  TestImage image;
  PutTables(image, TableImage::Sample());
  auto s = StateOf(image);
  // The fake converter gives readable text, so these expectations do not depend on the real font
  // table.
  LoadItems(*s, FakeCodeToText());
  ASSERT_EQ(s->Items.size(), kItemCount);
  EXPECT_EQ(s->Items[1].Name, "AB{C900}");
  EXPECT_EQ(s->Items[1].Price, 7);
  // The literal is split because a hex escape takes in all hex digits that follow: in one piece,
  // \xBE would run on into 000C.
  EXPECT_EQ(s->Items[1].Description,
            "A\\\r\n\r\n\xA1\xBE"
            "000C\r\n@*003");
  EXPECT_EQ(s->Items[24].Name, "XY{C917}");
  // The sample's prices are 100 * (item - 1) + 7, so item 24 costs 2307. That is more than one
  // byte holds, so both bytes of the price are tested.
  EXPECT_EQ(s->Items[24].Price, 2307);
}

TEST(Items, ABrokenPointerEmptiesOnlyItsOwnField) {
  TestImage image;
  PutTables(image, TableImage::Sample());
  // The name table is found through the word at 0x8002, while the description table below is
  // addressed directly. Item n has slot n - 1 in both.
  const int names = image.At(3, 0x8002) | (image.At(3, 0x8003) << 8);
  image.PutWord(3, names + 2 * 4, 0x1234);   // item 5's name
  // 0xC000 is the first address behind the bank.
  image.PutWord(5, 0xA141 + 2 * 9, 0xC000);  // item 10's description
  auto s = StateOf(image);
  LoadItems(*s, FakeCodeToText());
  ASSERT_EQ(s->Items.size(), kItemCount);
  EXPECT_EQ(s->Items[5].Name, "");
  EXPECT_EQ(s->Items[5].Price, 407);
  EXPECT_NE(s->Items[5].Description, "");
  // The item behind the broken one still has its name: unlike the growth table, this one does not
  // end at a bad pointer.
  EXPECT_EQ(s->Items[6].Name, "FG{C905}");
  EXPECT_EQ(s->Items[10].Description, "");
  EXPECT_EQ(s->Items[10].Name, "JK{C909}");
}

TEST(Items, AnImageWithoutTablesGivesTwentyFourEmptyItems) {
  auto s = StateOf(TestImage());
  ItemRecord old;
  old.Name = old.Description = "old";
  old.Price = 1;
  s->Items.append(old);
  LoadItems(*s, FakeCodeToText());
  EXPECT_EQ(s->Items, Array1<ItemRecord>(kItemCount));
  // With no banks to read from, the loader still gives the full number of blank items, so code
  // that indexes 1 to 24 keeps working.
  s->RomBanks.clear();  // no image at all
  LoadItems(*s, FakeCodeToText());
  EXPECT_EQ(s->Items, Array1<ItemRecord>(kItemCount));
}

TEST(Items, NamesGoThroughTheFontTableByDefault) {
  TestImage image;
  PutTables(image, TableImage::Sample());
  auto s = StateOf(image);
  LoadItems(*s);
  // 0x80 and 0x81 are codes of one byte, C9 00 is a single code of two; the name is the three
  // texts joined.
  const GbkText want =
      s->FontTable.CodeToText({0x80}) + s->FontTable.CodeToText({0x81}) + s->FontTable.CodeToText({0xC9, 0x00});
  EXPECT_EQ(s->Items[1].Name, want);
}

TEST(Growth, RowLengthAndCountFollowTheLevelsAndTheTable) {
  for (int levels : {50, 51, 1, 256}) {
    TableImage t = TableImage::Sample();
    t.Levels = levels;
    // One byte serves two levels, rounded up: 50 levels take 25 bytes, 51 take 26, and 1 takes 1.
    const int rowSize = (levels + 1) / 2;
    t.GrowthRows.clear();
    for (int r = 0; r < 3; ++r)
      t.GrowthRows.push_back(ByteSet(static_cast<std::size_t>(rowSize), static_cast<std::uint8_t>(r + 1)));
    t.ExperienceValues.assign(static_cast<std::size_t>(levels), 9);
    TestImage image;
    PutTables(image, t);
    auto s = StateOf(image);
    LoadGrowth(*s);
    ASSERT_EQ(s->Growth.size(), 3) << levels;
    EXPECT_EQ(s->Growth[3], ByteSet(static_cast<std::size_t>(rowSize), 3)) << levels;
    LoadExperience(*s);
    EXPECT_EQ(s->Experience.size(), levels);
  }
}

TEST(Growth, TheTableEndsAtItsFirstRowOrABrokenPointer) {
  struct Case {
    std::vector<int> words;
    int rows;
  };
  // The table stands at $9000; rows lie at $9100 and behind.
  const Case cases[] = {
      {{0x9006, 0x9100, 0x9200}, 3},  // the first row 6 bytes behind the table: 3 rows
      {{0x9004, 0x9100, 0x9200}, 2},
      {{0x9005, 0x9100, 0x9200}, 2},  // an odd distance drops the half slot
      {{0x9006, 0x9100, 0x0000}, 2},  // a pointer outside the bank ends the rows
      {{0x8000, 0x9100}, 0},          // the first row before the table: none
      {{0x0000}, 0},
  };
  for (const Case& c : cases) {
    TestImage image;
    // The word at 0x800A leads to the table; the byte at 0x8CFC is the level count, from which the
    // row length follows.
    image.PutByte(2, 0x8CFC, 3).PutWord(2, 0x800A, 0x9000);
    for (std::size_t i = 0; i < c.words.size(); ++i) image.PutWord(2, 0x9000 + 2 * static_cast<int>(i), c.words[i]);
    auto s = StateOf(image);
    // An old row, so that the cases expecting 0 rows fail if the loader leaves the table as it
    // was.
    s->Growth.append({1});
    LoadGrowth(*s);
    EXPECT_EQ(s->Growth.size(), c.rows) << c.words[0];
  }
}

TEST(Growth, ARowAtTheBankEndIsPaddedWithZeros) {
  TestImage image;
  // 9 levels make rows of (9 + 1) / 2 = 5 bytes. Only two bytes are left from 0xBFFE to the end of
  // the bank, so three zeros complete the row.
  image.PutByte(2, 0x8CFC, 9).PutWord(2, 0x800A, 0x9000).PutWord(2, 0x9000, 0xBFFE).Put(2, 0xBFFE, {7, 8});
  // The word at $9000 is also the first row's address, far behind: the other slots read 0 and stop.
  auto s = StateOf(image);
  LoadGrowth(*s);
  ASSERT_EQ(s->Growth.size(), 1);
  EXPECT_EQ(s->Growth[1], (ByteSet{7, 8, 0, 0, 0}));
}

TEST(RangeCorrection, FiveRowsOfSixteenOrNone) {
  TestImage image;
  PutTables(image, TableImage::Sample());
  auto s = StateOf(image);
  LoadRangeCorrection(*s);
  ASSERT_EQ(s->RangeCorrection.size(), kRangeCorrectionRows);
  EXPECT_EQ(s->RangeCorrection[1].size(), 16u);
  EXPECT_EQ(s->RangeCorrection[1][0], 0x40);
  // The sample counts upwards from 0x40 through all rows, so the last of the 80 values is 0x40 +
  // 79. A wrong row length would shift it.
  EXPECT_EQ(s->RangeCorrection[5][15], 0x40 + 4 * 16 + 15);

  // 0x7000 lies below the bank, and the whole table is then empty instead of holding five blank
  // rows.
  image.PutWord(2, 0x8A76, 0x7000);
  s = StateOf(image);
  LoadRangeCorrection(*s);
  EXPECT_TRUE(s->RangeCorrection.empty());
}

TEST(Experience, ValuesComeThroughTheTableHead) {
  TestImage image;
  PutTables(image, TableImage::Sample());
  auto s = StateOf(image);
  LoadExperience(*s);
  ASSERT_EQ(s->Experience.size(), 50);
  EXPECT_EQ(s->Experience[1], 10);
  // 25000 does not fit one byte, so this also checks that values are read as words. The index is
  // the level, from 1 to 50.
  EXPECT_EQ(s->Experience[50], 25000);
}
