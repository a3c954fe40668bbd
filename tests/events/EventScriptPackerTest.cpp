// The event editor's packing of banks 13 and 14, checked by what the next
// opening of the image reads.
#include <gtest/gtest.h>

#include <vector>

#include "EventTestLists.h"
#include "ScriptedPlatform.h"
#include "TestImagePacking.h"
#include "events/EventScriptFormat.h"
#include "events/EventScriptPacker.h"
#include "model/AppState.h"
#include "rom/EventBlock.h"
#include "rom/Events.h"

using namespace zarq;
using test::List;

namespace {

// Commands of exactly `bytes` bytes ending in DF: reinforcements, then waits.
EventLines ListOfSize(int bytes) {
  // The long commands keep big lists within the 500 rows: 3400 bytes become 485 reinforcements
  // (3395), two waits (4) and the DF, 488 rows in all. `bytes` must be at least 1, as the DF is
  // added in any case.
  std::vector<ByteSet> rows;
  for (; bytes > 1 + 6; bytes -= 7) rows.push_back({0x4A, 1, 2, 3, 4, 5, 6});
  for (; bytes > 2; bytes -= 2) rows.push_back({0x5C, 1});
  // The waits leave 1 or 2 bytes. With 2, a one-byte command fills the place in front of the DF.
  if (bytes == 2) rows.push_back({0x14});
  rows.push_back({0xDF});
  return List(rows);
}

// `image` stays as it was built, while packing rewrites the banks in `state`; the tests hand both
// to Reload to get the state of a new opening.
struct EventPacking : ::testing::Test {
  test::ScriptedScope ui;
  test::TestImage image;
  std::unique_ptr<AppState> state;

  // May be called again within a test: image and state are replaced, but the messages of earlier
  // loads still count.
  void Load(int stages = 4) {
    image = test::MakeFullImage(test::FullImageSpec::Standard(stages));
    state = test::LoadImageState(image);
    ASSERT_TRUE(ui.ui.messages.empty());
  }
  // For packings that must succeed. Tests of a refusal call SaveStageEvents16 themselves, since it
  // then returns 0 and leaves a message.
  void Pack() {
    ASSERT_EQ(SaveStageEvents16(*state), 1);
    EXPECT_TRUE(ui.ui.messages.empty());
  }
  int Word(int bank, int address) const { return state->RomBanks[bank].Word(address); }
};

// A state with blank banks and one list in each category (none with a command).
std::unique_ptr<AppState> BlankState() {
  // 15 banks, so that indexes 13 and 14, which the packer writes, exist.
  auto s = InitGlobals();
  s->RomBanks = Array1<RomBank>(15);
  return s;
}

}  // namespace

TEST_F(EventPacking, TheImageReadsBackEveryListAsLoaded) {
  for (int stages : {1, 4, 32}) {
    SCOPED_TRACE(stages);
    Load(stages);
    // Copied before packing, so the checks below tell apart a packer that alters the lists in
    // memory and an image that reads back differently.
    const EventScriptSet loaded = state->EventScripts;
    ASSERT_EQ(loaded.InterfaceEvents.size(), stages);
    Pack();
    EXPECT_EQ(state->EventScripts, loaded);
    EXPECT_EQ(test::Reload(image, *state)->EventScripts, loaded);
  }
}

TEST_F(EventPacking, TablesFollowEachOtherFrom93A5AndTheCodeIsToldWhere) {
  Load(6);
  Pack();
  // `t` walks over the tables as the packer should lay them out: two bytes of slot for each list,
  // then the blocks in list order, then the next table at once. With six lists at 93A5 the slots
  // take 12 bytes and the first block starts at 93B1.
  int t = kFirstEventTable;
  for (int c = 1; c <= kEventCategories; ++c) {
    SCOPED_TRACE(c);
    for (const Patch& p : EventTablePatches(c)) EXPECT_EQ(Word(13, p.address), t + p.offset) << std::hex << p.address;
    const Array1<EventLines>& lists = state->EventScripts.Category(c);
    int cursor = t + 2 * lists.size();
    for (int i = 1; i <= lists.size(); ++i) {
      EXPECT_EQ(Word(13, t + 2 * (i - 1)), cursor) << i;
      // The block is built for the address it lies at, and its size gives the next slot's expected
      // word.
      cursor += static_cast<int>(EventBlockBytes(lists[i], cursor).size());
    }
    t = cursor;
  }
  // Behind the last block the bank is cleared up to $BFFE.
  EXPECT_EQ(state->RomBanks[13].Read(t, 0xBFFF - t), ByteSet(static_cast<std::size_t>(0xBFFF - t), 0));
}

TEST_F(EventPacking, PackingAgainChangesNothing) {
  Load(8);
  Pack();
  const Array1<RomBank> first = state->RomBanks;
  Pack();
  EXPECT_EQ(state->RomBanks, first);
  // The second round starts from lists decoded out of the packed image, so the layout must follow
  // from the lists alone and not from what the loaded state remembered.
  auto again = test::Reload(image, *state);
  ASSERT_EQ(SaveStageEvents16(*again), 1);
  EXPECT_EQ(again->RomBanks[13], first[13]);
  EXPECT_EQ(again->RomBanks[14], first[14]);
}

TEST_F(EventPacking, EditedListsReadBack) {
  Load(4);
  EventScriptSet& e = state->EventScripts;
  // A loop with a branch out of it, dialogue and a reward.
  e.InterfaceEvents[2] =
      List({{0x00, 5}, {0x58, 4, 0}, {0x40, 1, 2, 0}, {0x55, 0, 0}, {0x6D, 0x64, 0, 0x2C, 1}, {0xDF}});
  // The mark FF keeps 1234 as an address; without it the operand would be taken as a row number.
  e.TurnEvents[4] = List({{0x14}, {0x55, 0x34, 0x12, 0xFF}});  // a jump the loader could not resolve
  e.OwnActionEvents.append(List({{0x57, 0x00, 0x01, 0xFF}, {0x1A, 3}, {0xDF}}));
  // List and record are added together, because packing writes one record for each persuasion list
  // and a count that differs would not read back equal.
  e.PersuasionEvents.append(List({{0x03, 2}, {0xDF}}));
  e.PersuasionRecords.append({3, 2, 1});
  e.MapEventScripts[1] = List({{0x4B, 1, 2, 3, 2, 0, 6}, {0xDF}});
  Pack();
  EXPECT_EQ(test::Reload(image, *state)->EventScripts, e);
}

TEST_F(EventPacking, AListWithoutACommandComesBackAsALoneEventEnd) {
  Load(3);
  state->EventScripts.ImmediateEvents[2] = EmptyEventLines();
  state->EventScripts.EnemyActionEvents.append(EmptyEventLines());
  Pack();
  const auto again = test::Reload(image, *state);
  // Only the two lists without a command are replaced in the expected set, so every other list
  // must still match as it was.
  EventScriptSet expected = state->EventScripts;
  expected.ImmediateEvents[2] = List({{0xDF}});
  expected.EnemyActionEvents[expected.EnemyActionEvents.size()] = List({{0xDF}});
  EXPECT_EQ(again->EventScripts, expected);
}

TEST_F(EventPacking, EmptyRowsCloseUpAndJumpsStillReachTheirCommands) {
  Load(2);
  // Commands spread over the rows, a jump to an empty row in front of the DF.
  state->EventScripts.InterfaceEvents[1] = List({{}, {0x57, 5, 0}, {0x14}, {}, {0x1D}, {}, {0xDF}});
  Pack();
  const auto again = test::Reload(image, *state);
  // The commands of rows 1, 2, 4 and 6 close up to rows 0 to 3. The branch to empty row 5 means
  // the next command, the DF, and so comes back as a branch to row 3.
  EXPECT_EQ(again->EventScripts.InterfaceEvents[1], List({{0x57, 3, 0}, {0x14}, {0x1D}, {0xDF}}));
  ASSERT_EQ(SaveStageEvents16(*again), 1);
  EXPECT_EQ(again->RomBanks[13], state->RomBanks[13]);
}

TEST_F(EventPacking, PersuasionRecordsOnePerListClosedByThreeFF) {
  Load(4);
  EventScriptSet& e = state->EventScripts;
  e.PersuasionRecords[1] = {7, 8, 9};
  e.PersuasionRecords[2] = {1};           // short: filled with zeros
  e.PersuasionRecords.append({5, 5, 5});  // beyond the lists: not written
  Pack();
  // Three lists of three bytes make 9, and the closing FFs bring the read to 12. The fourth record
  // would show in place of the FFs if it were written.
  EXPECT_EQ(state->RomBanks[14].Read(kPersuasionTable, 12),
            (ByteSet{7, 8, 9, 1, 0, 0, e.PersuasionRecords[3][0], e.PersuasionRecords[3][1], e.PersuasionRecords[3][2],
                     0xFF, 0xFF, 0xFF}));
}

TEST_F(EventPacking, AnOverflowShowsItsMessageAndLeavesBothBanksAsTheyWere) {
  Load(4);
  const RomBank bank13 = state->RomBanks[13], bank14 = state->RomBanks[14];
  // From 93A5 to C000 there are 11355 bytes: three lists of 3400 fit with 10200, the fourth would
  // need 13600.
  for (int k = 1; k <= 3; ++k) state->EventScripts.OwnActionEvents[k] = ListOfSize(3400);
  state->EventScripts.OwnActionEvents.append(ListOfSize(3400));
  // Gives bank 14 something to change, so that its comparison below notices a packer that writes
  // the records despite the overflow in bank 13.
  state->EventScripts.PersuasionRecords[1] = {9, 9, 9};
  EXPECT_EQ(SaveStageEvents16(*state), 0);
  ASSERT_EQ(ui.ui.messages.size(), 1u);
  EXPECT_EQ(ui.ui.messages[0].text, "保存我方行动事件:空间不足!\r\n错误原因:当前剩余空间不足以保存第4条后面数据");
  EXPECT_EQ(ui.ui.messages[0].title, "错误");
  EXPECT_EQ(ui.ui.messages[0].icon, platform::Icon::Warning);
  EXPECT_EQ(state->RomBanks[13], bank13);
  EXPECT_EQ(state->RomBanks[14], bank14);
}

TEST(EventPackingLimit, ABlockEndingAtC000FailsAndOneByteLessFits) {
  for (const bool fits : {true, false}) {
    SCOPED_TRACE(fits);
    test::ScriptedScope ui;
    auto s = BlankState();
    // Marks in the last byte and in the area packing fills, so that a write or a clearing made
    // before the refusal is seen.
    s->RomBanks[13].Set(0xBFFF, 0xAB);
    s->RomBanks[13].Set(0xBFF0, 0xCD);
    // Categories 1-6: one slot and a lone DF each; then five lists of category 7.
    const int slotsEnd = kFirstEventTable + 6 * 3 + 2 * 5;
    // slotsEnd is 93C1, which leaves 11327 bytes up to C000. One less, 11326, ends the last block
    // at BFFE. Four lists of 2800 take 11200, so the fifth gets 126 or 127; a single list could
    // not hold that much in its 500 rows.
    int room = 0xC000 - slotsEnd - (fits ? 1 : 0);
    // Drops the list the blank state already has; with it there would be six slots and the sums
    // above would be off.
    s->EventScripts.MapEventScripts.clear();
    for (int k = 1; k <= 5; ++k) {
      const int size = k < 5 ? 2800 : room;
      s->EventScripts.MapEventScripts.append(ListOfSize(size));
      room -= size;
    }
    const RomBank before = s->RomBanks[13];
    EXPECT_EQ(SaveStageEvents16(*s), fits ? 1 : 0);
    EXPECT_EQ(s->RomBanks[13].Get(0xBFFF), 0xAB);
    if (fits) {
      EXPECT_TRUE(ui.ui.messages.empty());
      EXPECT_EQ(s->RomBanks[13].Get(0xBFFE), 0xDF);
      // The word at 8170 holds the address of category 7's table, and its fifth slot lies 8 bytes
      // on.
      const int lastSlot = s->RomBanks[13].Word(0x8170) + 2 * 4;
      EXPECT_EQ(DecodeEventBlock(s->RomBanks[13], s->RomBanks[13].Word(lastSlot)), s->EventScripts.MapEventScripts[5]);
    } else {
      ASSERT_EQ(ui.ui.messages.size(), 1u);
      EXPECT_EQ(ui.ui.messages[0].text, "保存地图事件:空间不足!\r\n错误原因:当前剩余空间不足以保存第5条后面数据");
      EXPECT_EQ(s->RomBanks[13], before);
    }
  }
}

TEST(EventPackingLimit, TheRestOfTheBankIsClearedButItsLastByteKept) {
  test::ScriptedScope ui;
  auto s = BlankState();
  for (int a = 0x93A5; a < 0xC000; a += 0x100) s->RomBanks[13].Set(a, 0x77);
  s->RomBanks[13].Set(0xBFFE, 0x77);
  s->RomBanks[13].Set(0xBFFF, 0x77);
  s->RomBanks[13].Set(0x8000, 0x66);  // the game's code in front stays
  ASSERT_EQ(SaveStageEvents16(*s), 1);
  // Each category takes a two-byte slot and a lone DF, 21 bytes together, so clearing starts at
  // 93BA. The first slot at 93A5 reads 93A7, the byte right behind it.
  const int end = kFirstEventTable + 7 * 3;
  EXPECT_EQ(s->RomBanks[13].Read(kFirstEventTable, 21),
            (ByteSet{0xA7, 0x93, 0xDF, 0xAA, 0x93, 0xDF, 0xAD, 0x93, 0xDF, 0xB0, 0x93,
                     0xDF, 0xB3, 0x93, 0xDF, 0xB6, 0x93, 0xDF, 0xB9, 0x93, 0xDF}));
  EXPECT_EQ(s->RomBanks[13].Read(end, 0xBFFF - end), ByteSet(static_cast<std::size_t>(0xBFFF - end), 0));
  EXPECT_EQ(s->RomBanks[13].Get(0xBFFF), 0x77);
  EXPECT_EQ(s->RomBanks[13].Get(0x8000), 0x66);
  EXPECT_EQ(s->RomBanks[14].Read(kPersuasionTable, 6), (ByteSet{0, 0, 0, 0xFF, 0xFF, 0xFF}));
}

TEST(EventPackingLimit, NoImageLoadedIsRefusedWithoutTouchingAnything) {
  test::ScriptedScope ui;
  // InitGlobals alone leaves RomBanks empty, so the packer has to refuse before it indexes bank
  // 13.
  auto s = InitGlobals();
  EXPECT_EQ(SaveStageEvents16(*s), 0);
  EXPECT_EQ(ui.ui.messages.size(), 1u);
  EXPECT_TRUE(s->RomBanks.empty());
}
