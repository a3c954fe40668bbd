/*
 * Builds images whose event tables are known and checks what ReadEventScripts and LoadEvents make
 * of them. Two kinds of table are told apart: those with one list per stage take their size from
 * the stage count, while entry tables find their own end from their pointers. LoadEvents takes the
 * stage count from the state's Stages, so these have to be in place before it runs. The expected
 * lists come from the same TableImage that filled the image, padded to the full list length.
 */
#include <gtest/gtest.h>

#include "TestImageTables.h"
#include "rom/EventBlock.h"
#include "rom/Events.h"

using namespace zarq;
using namespace zarq::test;

namespace {

// Lists count their lines from 1 and the script from 0, so script[0] lands in lines[1]. The lines
// behind the script stay empty, which makes a comparison also catch surplus lines.
EventLines Padded(const EventScript& script) {
  EventLines lines = EmptyEventLines();
  for (std::size_t i = 0; i < script.size(); ++i) lines[static_cast<int>(i) + 1] = script[i];
  return lines;
}

EventScriptSet Read(const TestImage& image, int stages) {
  const Array1<RomBank> banks = BanksOf(image);
  return ReadEventScripts(banks[13], banks[14], stages);
}

// Words are stored low byte first: the bytes 34 12 give 0x1234.
int WordOf(const TestImage& image, int bank, int address) {
  return image.At(bank, address) | (image.At(bank, address + 1) << 8);
}

}  // namespace

TEST(Events, EveryCategoryReadsBackAsBuilt) {
  const TableImage t = TableImage::Sample(5, 4);
  TestImage image;
  PutTables(image, t);
  const EventScriptSet set = Read(image, 5);
  for (int c = 1; c <= kEventCategories; ++c) {
    const Array1<EventLines>& lists = set.Category(c);
    // The categories and their lists count from 1, the sample's vectors from 0, hence the - 1 on
    // both indexes.
    ASSERT_EQ(lists.size(), static_cast<int>(t.Events[c - 1].size())) << c;
    for (int i = 1; i <= lists.size(); ++i) EXPECT_EQ(lists[i], Padded(t.Events[c - 1][i - 1])) << c << " " << i;
  }
  ASSERT_EQ(set.PersuasionRecords.size(), 4);
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(set.PersuasionRecords[k], t.PersuasionRecords[k - 1]);
}

TEST(Events, LoadEventsReplacesEveryListAndUsesTheStageCount) {
  TestImage first;
  PutTables(first, TableImage::Sample(5, 4));
  TestImage second;
  PutTables(second, TableImage::Sample(2, 1));
  auto s = InitGlobals();
  s->RomBanks = BanksOf(first);
  // Only the number of stages matters here; the records themselves stay blank.
  s->Stages = Array1<StageRecord>(5);
  LoadEvents(*s);
  EXPECT_EQ(s->EventScripts.TurnEvents.size(), 5);
  EXPECT_EQ(s->EventScripts.MapEventScripts.size(), 4);

  s->RomBanks = BanksOf(second);
  s->Stages = Array1<StageRecord>(2);
  LoadEvents(*s);
  // Equality with a separate read of the second image shows that nothing was appended to the first
  // image's lists.
  EXPECT_EQ(s->EventScripts, Read(second, 2));
  EXPECT_EQ(s->EventScripts.TurnEvents.size(), 2);
  EXPECT_EQ(s->EventScripts.PersuasionRecords.size(), 1);

  // Without stages the per-stage tables have no lists, though the image still holds them. The
  // own-action table keeps its one list because its length comes from its pointers.
  s->Stages.clear();
  LoadEvents(*s);
  EXPECT_TRUE(s->EventScripts.InterfaceEvents.empty());
  EXPECT_EQ(s->EventScripts.OwnActionEvents.size(), 1);
}

TEST(Events, ABrokenStagePointerGivesThatStageAnEmptyList) {
  const TableImage t = TableImage::Sample(4, 1);
  TestImage image;
  PutTables(image, t);
  // The word at 0x806A is the address of the table. Adding 2 steps over stage 1's pointer to that
  // of stage 2. The list becomes empty but keeps its place, so stage 3 still finds its own events
  // at index 3.
  image.PutWord(13, WordOf(image, 13, 0x806A) + 2, 0x0000);  // stage 2's turn events
  const EventScriptSet set = Read(image, 4);
  ASSERT_EQ(set.TurnEvents.size(), 4);
  EXPECT_EQ(set.TurnEvents[1], Padded(t.Events[1][0]));
  EXPECT_EQ(set.TurnEvents[2], EmptyEventLines());
  EXPECT_EQ(set.TurnEvents[3], Padded(t.Events[1][2]));

  image.PutWord(13, 0x809D, 0x1234);  // no table at all: every stage empty
  EXPECT_EQ(Read(image, 4).ImmediateEvents, Array1<EventLines>(4, EmptyEventLines()));
}

TEST(Events, EntryTablesEndWhereTheirFirstBlockBegins) {
  struct Case {
    int firstPointer;
    int brokenSlot;
    int lists;
  };
  // The own-action table stands at $A000; every slot points at a DF at $B000
  // unless the first pointer is set otherwise.
  const Case cases[] = {
      {0xA000 + 2 * 3, -1, 3},                                              // T + 2k: k lists
      {0xA000 + 2 * 3 + 1, -1, 3}, {0xA000 + 2, -1, 1}, {0xA000, -1, 128},  // the first block before T + 2: 128 slots
      {0x9000, -1, 128},           {0x9000, 5, 5},                          // ... fewer where a slot leaves the bank
      {0xA000 + 2 * 8, 4, 4},
  };
  // The distance from the table to its first block gives the number of slots: 0xA007 - 0xA000 = 7
  // bytes, so 3 whole slots. A pointer outside the bank ends the table earlier: 0xA010 allows 8
  // slots, but slot 4, counted from 0, is broken and leaves slots 0 to 3.
  for (const Case& c : cases) {
    TestImage image;
    image.PutWord(13, 0x80D5, 0xA000).PutByte(13, 0xB000, 0xDF);
    // 200 good slots reach past the limit of 128, so that a count of 128 comes from the limit and
    // not from the data. The overrides below have to follow this loop, which would otherwise write
    // over them.
    for (int k = 0; k < 200; ++k) image.PutWord(13, 0xA000 + 2 * k, 0xB000);
    image.PutWord(13, 0xA000, c.firstPointer);
    if (c.brokenSlot >= 0) image.PutWord(13, 0xA000 + 2 * c.brokenSlot, 0x7FFF);
    const EventScriptSet set = Read(image, 0);
    EXPECT_EQ(set.OwnActionEvents.size(), c.lists) << std::hex << c.firstPointer;
  }
}

TEST(Events, AnEntryTableWithoutAddressHasNoLists) {
  TestImage image;
  PutTables(image, TableImage::Sample(2, 3));
  // A per-stage table in this state still gives one empty list per stage; an entry table has no
  // other source for its size and gives none.
  image.PutWord(13, 0x8110, 0x0000);
  EXPECT_TRUE(Read(image, 2).EnemyActionEvents.empty());
}

TEST(Events, OnePersuasionRecordPerListWhateverFollows) {
  TableImage t = TableImage::Sample(3, 2);
  TestImage image;
  PutTables(image, t);
  // Records take 3 bytes, so two of them end at + 6, where the closing mark stood. The number of
  // persuasion lists decides how many are read, so the new bytes do not become a third record.
  image.Put(14, 0x9E03 + 6, {0x07, 0x08, 0x09});  // over the closing FF FF FF
  const EventScriptSet set = Read(image, 3);
  EXPECT_EQ(set.PersuasionRecords, (Array1<ByteSet>{t.PersuasionRecords[0], t.PersuasionRecords[1]}));
}

TEST(Events, JumpsOfLoadedListsAreLineIndexes) {
  const EventScriptSet set = Read(
      [] {
        TestImage image;
        PutTables(image, TableImage::Sample(1, 1));
        return image;
      }(),
      1);
  const EventLines& list = set.InterfaceEvents[1];
  // Operands count lines from 0 while the list counts from 1: operand 3 in list[2] leads to
  // list[4], and operand 4 in list[3] to list[5].
  EXPECT_TRUE(IsIndexJumpLine(list[2]));
  EXPECT_EQ(JumpOperand(list[2]), 3);
  EXPECT_EQ(JumpOperand(list[3]), 4);
}

TEST(Events, CategoriesByNumber) {
  EventScriptSet set;
  set.PersuasionEvents.append(EmptyEventLines());
  // Comparing addresses shows that Category hands out the member itself, so changes made through
  // it reach the set.
  EXPECT_EQ(&set.Category(kPersuasionEventsCategory), &set.PersuasionEvents);
  EXPECT_EQ(&set.Category(kMapEventsCategory), &set.MapEventScripts);
  EXPECT_EQ(std::as_const(set).Category(kInterfaceEventsCategory).size(), 1);
  // 0 and 8 lie just outside the valid category numbers, which start at 1.
  EXPECT_THROW(set.Category(0), IndexError);
  EXPECT_THROW(set.Category(8), IndexError);
  EXPECT_THROW(EventTableWord(8), IndexError);
  EXPECT_EQ(EventTableWord(kTurnEventsCategory), 0x806A);
}
