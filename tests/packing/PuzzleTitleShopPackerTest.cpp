/*
 * Checks, byte by byte, how titles, prices, shops, dialogues and picture codes are laid out in ROM
 * banks 4, 5, 12 and 15. The first tests call the entry builders alone with small records. The
 * others use a fixture that loads a stage image, edits the state, packs it and compares pointers
 * and data with addresses rebuilt by running cursors. In bank 5 several blocks share a far region
 * that starts with the titles at $AA5B, so a longer block shifts those behind it. Refusals are
 * checked by the return value 0, a single message and the contents of the banks.
 */
#include <gtest/gtest.h>

#include "ScriptedPlatform.h"
#include "TestImagePacking.h"
#include "TestImageStages.h"
#include "model/AppState.h"
#include "packing/PuzzleEncoder.h"
#include "packing/PuzzleTitleShopPacker.h"
#include "packing/SpriteEncoder.h"
#include "rom/Stages.h"

using namespace zarq;

namespace {

// Messages are compared as whole strings, so the CRLF and the ASCII colon and exclamation mark
// count. `unit` is passed in full because its wording differs between blocks: the item
// descriptions use one without 的.
std::string Numbered(const char* block, int record, const char* unit) {
  return std::string("保存") + block + ":空间不足!\r\n错误原因:当前剩余空间不足以保存第" + std::to_string(record) +
         unit;
}
std::string PuzzleMessage(int robot) { return Numbered("机体拼图代码", robot, "个机体后面的数据"); }
std::string TitleMessage(int stage) { return Numbered("关卡标题", stage, "关后面的数据"); }
std::string ShopMessage(int shop) { return Numbered("商店道具", shop, "条后面的数据"); }
std::string StageShopMessage(int stage) { return Numbered("关卡商店", stage, "关后面的数据"); }
std::string FragmentMessage(int robot) { return Numbered("机体碎片代码", robot, "个机体后面的数据"); }
// Names no record, unlike the numbered messages, and ends in full-width exclamation marks.
const std::string kTransformMessage = "保存人物变形对话:空间不足!\r\n错误原因:当前保存字节超出最大长度！！！";

// Every byte distinct from its neighbours, so a byte that must keep its
// value is seen to.
void Pattern(RomBank& bank, int from, int to, int seed) {
  // The step of 7 makes neighbours differ by 6 or 8 after the lowest bit is set. That bit also
  // keeps each byte non-zero, so a zero found later was written by the packer and is not left over
  // from the pattern.
  for (int a = from; a < to; ++a) bank.Set(a, static_cast<std::uint8_t>((a * 7 + seed) | 1));
}

// `state` is null until Load has run, and Bank, Stages and Pack dereference it, so a test calls
// Load first. Load also replaces the state, which ends the life of references taken from Bank
// before.
struct PuzzleTitleShopPacker : ::testing::Test {
  test::ScriptedScope ui;
  test::TestImage image;
  std::unique_ptr<AppState> state;

  // A stage image; robots and persons are set up by each test.
  void Load(int stages, int robots = 3) {
    // Loops call Load again after a refusal, so old messages must go before the check below. A
    // failing ASSERT there leaves Load only, not the test, and the robots and persons are then not
    // replaced.
    ui.ui.messages.clear();
    image = test::MakeStageImage(stages);
    state = test::LoadImageState(image);
    ASSERT_TRUE(ui.ui.messages.empty());
    // Fresh records without codes or dialogue replace those of the image, so a test knows exactly
    // what these blocks hold. Array1 counts from 1.
    state->Robots = Array1<RobotRecord>(robots);
    state->Persons = Array1<PersonRecord>(2);
  }
  // Returns a reference into the state, so it shows what Pack writes. A bank needed for a
  // before-and-after comparison has to be copied.
  RomBank& Bank(int k) { return state->RomBanks[k]; }
  int Stages() const { return state->Stages.size(); }
  int Pack() { return SavePuzzleTitlesShops(*state); }

  // The far cursor behind the item descriptions, as the title and item slots show it.
  int DescriptionsEnd() {
    // Takes the highest end over the 24 slots, since slots may share one text. Each text is
    // scanned to its FF, and the end is the address after that FF.
    int end = 0;
    for (int i = 1; i <= 24; ++i) {
      const int p = Bank(5).Word(0xA141 + 2 * (i - 1));
      int a = p;
      while (Bank(5).Get(a) != 0xFF) ++a;
      end = std::max(end, a + 1);
    }
    return end;
  }

  void ExpectMessage(const std::string& text) {
    // Stops here when the count is not one, so messages[0] exists below. It also means a test that
    // provokes a second refusal without calling Load must clear the messages first.
    ASSERT_EQ(ui.ui.messages.size(), 1u);
    EXPECT_EQ(ui.ui.messages[0].text, text);
    EXPECT_EQ(ui.ui.messages[0].title, "错误");
    EXPECT_EQ(ui.ui.messages[0].icon, platform::Icon::Warning);
  }
  // A refusal inside bank 5: banks 4, 12 and 15 were replaced, bank 5 not.
  void ExpectBank5Refused(const std::string& text) {
    // A copy, because Pack works on the same state. The checks on banks 4 and 15 below show that
    // the earlier steps had finished when bank 5 was refused.
    const RomBank bank5 = Bank(5);
    EXPECT_EQ(Pack(), 0);
    ExpectMessage(text);
    EXPECT_EQ(Bank(5), bank5);
    EXPECT_EQ(Bank(4).Word(0x8006), 0xFFFF);
    EXPECT_EQ(Bank(15).Get(0xB424), 0xC9);
  }
};

}  // namespace

// Stages 1, 8, 9, 10 and 32 cover both header forms and both digit counts. The header bytes 0D 06
// become 0C 08 from stage 9 on, while a second digit appears from stage 10. Each digit has two
// tiles in the upper row and two in the lower: stage 10 has 05 06 01 02 above and 07 08 03 04
// below, for 1 and then 0.
TEST(StageTitleEntry, PrefixAndStageNumber) {
  const StageTitlePicture title{{4, 10, 6}, {0x01, 0x40}, {}, {}};
  const ByteSet tail = {0xFE, 4, 10, 6, 0x01, 0x40, 0xFF};
  auto with = [&](ByteSet head) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
  };
  EXPECT_EQ(StageTitleEntry(1, title),
            with({0xFE, 0x2A, 0x0D, 0x06, 0x22, 0x23, 0x05, 0x06, 0x26, 0x27, 0x24, 0x25, 0x07, 0x08, 0x28, 0x29}));
  EXPECT_EQ(StageTitleEntry(8, title),
            with({0xFE, 0x2A, 0x0D, 0x06, 0x22, 0x23, 0x1D, 0x1E, 0x26, 0x27, 0x24, 0x25, 0x1F, 0x0F, 0x28, 0x29}));
  EXPECT_EQ(StageTitleEntry(9, title),
            with({0xFE, 0x2A, 0x0C, 0x08, 0x22, 0x23, 0x01, 0x02, 0x26, 0x27, 0x24, 0x25, 0x20, 0x21, 0x28, 0x29}));
  EXPECT_EQ(StageTitleEntry(10, title), with({0xFE, 0x2A, 0x0C, 0x08, 0x22, 0x23, 0x05, 0x06, 0x01, 0x02,
                                              0x26, 0x27, 0x24, 0x25, 0x07, 0x08, 0x03, 0x04, 0x28, 0x29}));
  EXPECT_EQ(StageTitleEntry(32, title), with({0xFE, 0x2A, 0x0C, 0x08, 0x22, 0x23, 0x0C, 0x0D, 0x09, 0x02,
                                              0x26, 0x27, 0x24, 0x25, 0x0E, 0x0F, 0x0A, 0x0B, 0x28, 0x29}));
}

TEST(StageTitleEntry, EveryDigitHasItsTiles) {
  // Stages 20 to 29 share the tens digit 2, so the second digit is seen alone.
  const ByteSet tops[] = {{1, 2},       {5, 6},       {9, 2},       {0xC, 0xD},   {0x10, 0x11},
                          {0x14, 0x15}, {0x17, 0x18}, {0x19, 0x1A}, {0x1D, 0x1E}, {1, 2}};
  const ByteSet bottoms[] = {{3, 4},    {7, 8}, {0xA, 0xB},   {0xE, 0xF},  {0x12, 0x13},
                             {0x16, 4}, {3, 4}, {0x1B, 0x1C}, {0x1F, 0xF}, {0x20, 0x21}};
  for (int d = 0; d < 10; ++d) {
    const ByteSet e = StageTitleEntry(20 + d, {});
    // Offsets in a two-digit entry: 4 header bytes, 2 fixed tiles and 2 for the tens digit put the
    // second digit's upper tiles at 8. Two fixed tiles end that row, and 2 fixed plus 2 tens tiles
    // begin the next, so its lower tiles are at 16.
    EXPECT_EQ(ByteSet(e.begin() + 8, e.begin() + 10), tops[d]) << d;
    EXPECT_EQ(ByteSet(e.begin() + 16, e.begin() + 18), bottoms[d]) << d;
  }
}

TEST(StageTitleEntry, EmptyCodeAndCodesTheReaderWouldMistake) {
  const ByteSet e = StageTitleEntry(3, {{1, 2, 3}, {}, {}, {}});
  // Without a code the tail is still FE, the three bank bytes and FF, 5 bytes in all.
  EXPECT_EQ(ByteSet(e.end() - 5, e.end()), (ByteSet{0xFE, 1, 2, 3, 0xFF}));
  // F9 starts a run and FE, FF end the record: each such tile is a run of one.
  const ByteSet f = StageTitleEntry(3, {{1, 2, 3}, {0x10, 0xF9, 0xFE, 0xFF, 0xF8, 0xFA}, {}, {}});
  // A run of one has the count byte 0, so tile F9 becomes F9 00 F9. F8 and FA go out unchanged.
  // The tail has 4 bytes up to the banks, 1 plain tile, 3 runs of 3 bytes, 2 plain tiles and the
  // end byte, 17 in all.
  EXPECT_EQ(ByteSet(f.end() - 17, f.end()),
            (ByteSet{0xFE, 1, 2, 3, 0x10, 0xF9, 0, 0xF9, 0xF9, 0, 0xFE, 0xF9, 0, 0xFF, 0xF8, 0xFA, 0xFF}));
}

// Each event is four raw bytes. The first one holds FF as its third byte and is written as it
// stands, so a reader can tell the end only at the start of a record. A list with just the
// placeholder record packs like an empty list.
TEST(StageShopEntry, EntriesThenFf) {
  StageRecord s;
  s.MapEvents = Array1<MapEvent>{{1, 2, 0xFF, 0xF0}, {3, 4, 5, 0x07}};
  EXPECT_EQ(StageShopEntry(s), (ByteSet{1, 2, 0xFF, 0xF0, 3, 4, 5, 0x07, 0xFF}));
  s.MapEvents = Array1<MapEvent>{NoMapEventRecord()};
  EXPECT_EQ(StageShopEntry(s), ByteSet{0xFF});
  s.MapEvents.clear();
  EXPECT_EQ(StageShopEntry(s), ByteSet{0xFF});
}

// Person 2 has no dialogue and adds nothing, not even a separator. The five FF come once at the
// end, also when nobody has a dialogue.
TEST(TransformDialogueData, RecordsInPersonOrderThenFiveFf) {
  Array1<PersonRecord> persons(3);
  EXPECT_EQ(TransformDialogueData(persons), ByteSet(5, 0xFF));
  persons[1].Dialogue.TransformDialogue = {1, 2, 3, 4};
  persons[3].Dialogue.TransformDialogue = {3, 1, 1, 9, 3, 2, 2, 8};
  EXPECT_EQ(TransformDialogueData(persons),
            (ByteSet{1, 2, 3, 4, 3, 1, 1, 9, 3, 2, 2, 8, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
}

TEST_F(PuzzleTitleShopPacker, Banks4To15Layout) {
  Load(4);
  Pattern(Bank(4), 0x8000, 0xC000, 1);
  Pattern(Bank(12), 0x8000, 0xC000, 2);
  Pattern(Bank(15), 0x8000, 0xC000, 3);
  // Copies of the patterned banks. Comparing a whole bank with its copy plus one edit, as below,
  // proves that nothing else in it changed.
  const RomBank b4 = Bank(4), b12 = Bank(12), b15 = Bank(15);
  // Cell 25 is column 5 of row 1. Robots 1 and 3 have no picture, so their code is the end byte
  // alone.
  state->Robots[2].PuzzleCode = ByteSet(400, 0xFF);
  state->Robots[2].PuzzleCode[25] = 0x07;
  ASSERT_EQ(Pack(), 1);
  EXPECT_TRUE(ui.ui.messages.empty());

  RomBank marked = b4;
  marked.SetWord(0x8006, 0xFFFF);
  EXPECT_EQ(Bank(4), marked);
  RomBank patched = b15;
  patched.Set(0xB424, 0xC9);
  EXPECT_EQ(Bank(15), patched);

  const RomBank& b = Bank(12);
  EXPECT_EQ(b.Word(0x8012), 0xADC0);
  EXPECT_EQ(b.Read(0xADC0, 2), b12.Read(0xADC0, 2));  // the slot of robot 0 is not written
  const ByteSet empty = BuildPuzzleCode(ByteSet(400, 0xFF), 0);
  const ByteSet second = BuildPuzzleCode(state->Robots[2].PuzzleCode, 0);
  // The table starts at $ADC0 with the slot of robot 0, so robot i has its word at $ADC0 + 2 * i.
  // Three robots put the first code at $ADC8; the empty code takes one byte, and robot 2's code
  // starts at $ADC9.
  const int data = 0xADC2 + 2 * 3;
  EXPECT_EQ(b.Word(0xADC2), data);
  EXPECT_EQ(b.Word(0xADC4), data + static_cast<int>(empty.size()));
  EXPECT_EQ(b.Word(0xADC6), data);  // robots 1 and 3 share the empty picture's code
  EXPECT_EQ(b.Read(data, static_cast<int>(empty.size())), empty);
  const int end = data + static_cast<int>(empty.size() + second.size());
  EXPECT_EQ(b.Read(data + static_cast<int>(empty.size()), static_cast<int>(second.size())), second);
  for (int a = end; a < 0xBFFF; ++a) ASSERT_EQ(b.Get(a), 0) << std::hex << a;
  // Clearing stops at $BFFE: the last byte of bank 12 keeps its old value.
  EXPECT_EQ(b.Get(0xBFFF), b12.Get(0xBFFF));
  EXPECT_EQ(b.Read(0x8000, 0x12), b12.Read(0x8000, 0x12));
}

TEST_F(PuzzleTitleShopPacker, Bank5Layout) {
  Load(10);
  // Stages 3 and 5 get no events, so their entries are equal and must share one address.
  state->Stages[3].MapEvents = Array1<MapEvent>{NoMapEventRecord()};
  state->Stages[5].MapEvents = Array1<MapEvent>{NoMapEventRecord()};
  Pattern(Bank(5), 0x8000, 0xC000, 5);
  // This word is the address P of the price table. The shop pointers and entries are placed
  // relative to it, and the pattern would otherwise have overwritten it.
  Bank(5).SetWord(0x969A, 0x9713);  // the one word the packer reads
  const RomBank loaded = Bank(5);
  ASSERT_EQ(Pack(), 1);
  const RomBank& b = Bank(5);

  // Titles from $AA5B, one after another.
  EXPECT_EQ(b.Word(0xA101), 0xAA5B);
  int at = 0xAA5B;
  for (int i = 1; i <= Stages(); ++i) {
    const ByteSet entry = StageTitleEntry(i, state->Stages[i].Title);
    EXPECT_EQ(b.Word(0xA101 + 2 * (i - 1)), at) << i;
    EXPECT_EQ(b.Read(at, static_cast<int>(entry.size())), entry) << i;
    at += static_cast<int>(entry.size());
  }
  // No items: 24 empty descriptions share one FF, and the prices are 0.
  for (int i = 1; i <= 24; ++i) EXPECT_EQ(b.Word(0xA141 + 2 * (i - 1)), at) << i;
  EXPECT_EQ(b.Get(at), 0xFF);
  const int descriptionsEnd = at + 1;
  EXPECT_EQ(b.Read(0x9713, 48), ByteSet(48, 0));

  // Shops: T = P + 48, entries from T + 32; shop 7 is the first that would
  // reach $978A, so it and every later one go to the far region.
  EXPECT_EQ(b.Word(0x962A), 0x9743);
  // The second operand is T + 1, the high byte of the first shop pointer.
  EXPECT_EQ(b.Word(0x962F), 0x9744);
  int near = 0x9763, far = descriptionsEnd;
  for (int i = 1; i <= 16; ++i) {
    SCOPED_TRACE(i);
    const ByteSet& shop = state->ShopItems[i];
    // The reference picks the cursor that both places and advances this shop. The 6 is not taken
    // on trust: the two checks after the loop prove that shop 6 ends below $978A and that shop 7
    // would not.
    int& cursor = i <= 6 ? near : far;
    EXPECT_EQ(b.Word(0x9743 + 2 * (i - 1)), cursor);
    EXPECT_EQ(b.Read(cursor, static_cast<int>(shop.size())), shop);
    cursor += static_cast<int>(shop.size());
  }
  EXPECT_LT(near, 0x978A);
  EXPECT_GE(near + static_cast<int>(state->ShopItems[7].size()), 0x978A);
  EXPECT_EQ(b.Read(near, 0x987E - near), loaded.Read(near, 0x987E - near));  // near regions are not cleared

  // Stage shops; stages 3 and 5 share one FF.
  int shops = 0x987E + 2 * Stages();
  for (int i = 1; i <= Stages(); ++i) {
    SCOPED_TRACE(i);
    const ByteSet entry = StageShopEntry(state->Stages[i]);
    if (i == 5) {
      // Nothing is written for stage 5 and the cursor stays, so stage 6 follows directly behind
      // stage 4.
      EXPECT_EQ(b.Word(0x987E + 2 * (i - 1)), b.Word(0x987E + 2 * 2));
      continue;
    }
    EXPECT_EQ(b.Word(0x987E + 2 * (i - 1)), shops);
    EXPECT_EQ(b.Read(shops, static_cast<int>(entry.size())), entry);
    shops += static_cast<int>(entry.size());
  }
  EXPECT_EQ(b.Read(b.Word(0x987E + 2 * 2), 1), ByteSet{0xFF});

  // Fragment codes chained behind them; the slot of robot 0 is not written.
  EXPECT_EQ(b.Word(0x8002), shops);
  EXPECT_EQ(b.Read(shops, 2), loaded.Read(shops, 2));
  // Skips the slot of robot 0 and the slots of the three robots. The robots have no fragments, so
  // their equal codes are stored once.
  const int fragments = shops + 2 + 2 * 3;
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(b.Word(shops + 2 * i), fragments) << i;

  // No transformation dialogue: five FF at the far cursor, and its four operands.
  EXPECT_EQ(b.Read(far, 5), ByteSet(5, 0xFF));
  // The four operands point at consecutive bytes, one for each byte of a four-byte dialogue
  // record.
  EXPECT_EQ(b.Word(0x897C), far);
  EXPECT_EQ(b.Word(0x898B), far + 1);
  EXPECT_EQ(b.Word(0x8990), far + 2);
  EXPECT_EQ(b.Word(0x89A4), far + 3);

  // Ten stages: the title banks at $9554.
  EXPECT_EQ(b.Word(0x952F), 0x9554);
  // Three operands for the three bank bytes of a stage; the entries lie 3 bytes apart.
  EXPECT_EQ(b.Word(0x9535), 0x9555);
  EXPECT_EQ(b.Word(0x953B), 0x9556);
  for (int i = 1; i <= Stages(); ++i) EXPECT_EQ(b.Read(0x9554 + 3 * (i - 1), 3), state->Stages[i].Title.Banks);

  // The pattern had no zero byte, so this proves that the rest of the far region was cleared, up
  // to and including $BFFF.
  for (int a = far + 5; a < 0xC000; ++a) ASSERT_EQ(b.Get(a), 0) << std::hex << a;
  EXPECT_EQ(ui.ui.messages.size(), 0u);
}

TEST_F(PuzzleTitleShopPacker, TitleBanksMoveToTheFarRegionFrom27Stages) {
  // The near table from $9554 to $95A1 has 78 bytes, 3 for each of 26 stages. 26 is the last count
  // that fits, 27 the first that moves, and 32 the highest count packed here.
  for (int n : {26, 27, 32}) {
    SCOPED_TRACE(n);
    Load(n);
    Pattern(Bank(5), 0x9554, 0x95A2, 9);
    const ByteSet loadedNear = Bank(5).Read(0x9554, 78);
    ASSERT_EQ(Pack(), 1);
    const RomBank& b = Bank(5);
    // There is no dialogue, so the block is its five FF alone.
    const int dialogueEnd = b.Word(0x897C) + 5;
    const int t = n <= 26 ? 0x9554 : dialogueEnd;
    EXPECT_EQ(b.Word(0x952F), t);
    EXPECT_EQ(b.Word(0x9535), t + 1);
    EXPECT_EQ(b.Word(0x953B), t + 2);
    for (int i = 1; i <= n; ++i) EXPECT_EQ(b.Read(t + 3 * (i - 1), 3), state->Stages[i].Title.Banks) << i;
    if (n > 26) {
      EXPECT_EQ(b.Read(0x9554, 78), loadedNear);
    }
    // The far cursor moves only when the banks went there.
    const int zeroFrom = n <= 26 ? dialogueEnd : dialogueEnd + 3 * n;
    // The byte before the cleared part is the last FF or the last title bank. Being non-zero, it
    // shows that the zeros start exactly at the cursor and not earlier.
    EXPECT_NE(b.Get(zeroFrom - 1), 0);
    for (int a = zeroFrom; a < 0xC000; ++a) ASSERT_EQ(b.Get(a), 0) << std::hex << a;
  }
}

TEST_F(PuzzleTitleShopPacker, FewerThan24ItemsPackAsEmptyAndFree) {
  Load(2);
  state->Items = Array1<ItemRecord>(3);
  for (int i = 1; i <= 3; ++i) {
    // Prices are stored low byte first: 1234, 2468 and 369C become 34 12, 68 24 and 9C 36. The 21
    // absent items fill the other 42 of the 48 bytes with 0.
    state->Items[i].Price = static_cast<std::uint16_t>(0x1234 * i);
    // Lengths 1, 2 and 3 make each text different and none empty, so no slot of a real item may
    // share the empty one.
    state->Items[i].Description = std::string(static_cast<std::size_t>(i), 'a');
  }
  ASSERT_EQ(Pack(), 1);
  const RomBank& b = Bank(5);
  EXPECT_EQ(b.Read(0x9713, 6), (ByteSet{0x34, 0x12, 0x68, 0x24, 0x9C, 0x36}));
  EXPECT_EQ(b.Read(0x9719, 42), ByteSet(42, 0));
  const int empty = b.Word(0xA141 + 2 * 3);
  EXPECT_EQ(b.Get(empty), 0xFF);
  for (int i = 4; i <= 24; ++i) EXPECT_EQ(b.Word(0xA141 + 2 * (i - 1)), empty) << i;
  for (int i = 1; i <= 3; ++i) EXPECT_NE(b.Word(0xA141 + 2 * (i - 1)), empty) << i;
}

// The second pass reads banks the first one wrote. It must not depend on bytes that the first
// changed, such as the price operand or regions that are not cleared.
TEST_F(PuzzleTitleShopPacker, PackingTwiceGivesTheSameBanks) {
  Load(32, 20);
  for (int i = 1; i <= 20; ++i) {
    state->Robots[i].PuzzleCode = ByteSet(400, 0xFF);
    // One tile in column 3 of a row that differs for each robot, so no code is shared. The modulo
    // puts robot 20 in row 0; without it the index would be 403, outside the 400 cells.
    state->Robots[i].PuzzleCode[20 * (i % 20) + 3] = static_cast<std::uint8_t>(i);
    state->Robots[i].FragmentCode = {0x10, 0x20, static_cast<std::uint8_t>(i), 0};
  }
  state->Persons[2].Dialogue.TransformDialogue = {2, 1, 3, 0x40};
  ASSERT_EQ(Pack(), 1);
  const Array1<RomBank> first = state->RomBanks;
  ASSERT_EQ(Pack(), 1);
  EXPECT_EQ(state->RomBanks, first);
}

TEST_F(PuzzleTitleShopPacker, PuzzleOverflowLeavesBank4PointingAtTheOldTable) {
  Load(4, 40);
  // Grids without runs, so every code is long and no two are equal.
  for (int i = 1; i <= 40; ++i) {
    ByteSet grid(400);
    for (int j = 0; j < 400; ++j) grid[j] = static_cast<std::uint8_t>((j * 37 + i * 11 + (j * j) % 7) % 0x80);
    state->Robots[i].PuzzleCode = grid;
  }
  // Repeats the packer's sum: the codes start behind 40 slots at $AE12, and the first robot whose
  // code ends at $C000 or later is the one to be named. Adding up sizes is right only because no
  // two codes are equal; shared codes would count once.
  int end = 0xADC2 + 2 * 40, failing = 0;
  for (int i = 1; i <= 40 && !failing; ++i) {
    end += static_cast<int>(BuildPuzzleCode(state->Robots[i].PuzzleCode, 0).size());
    if (end >= 0xC000) failing = i;
  }
  ASSERT_NE(failing, 0) << "the codes must not fit bank 12";
  const Array1<RomBank> before = state->RomBanks;
  EXPECT_EQ(Pack(), 0);
  ExpectMessage(PuzzleMessage(failing));
  // Bank 4 is marked only after bank 12 was written; nothing later was packed.
  EXPECT_EQ(state->RomBanks, before);
}

TEST_F(PuzzleTitleShopPacker, TooManyRecordsAreRefused) {
  // Space is not the cause here: 256 robots without pictures share one code, and the slots end at
  // $AFC1. The number of records alone is refused.
  Load(4, 256);
  Array1<RomBank> before = state->RomBanks;
  EXPECT_EQ(Pack(), 0);
  ExpectMessage(PuzzleMessage(256));
  EXPECT_EQ(state->RomBanks, before);

  Load(32);
  // The title pointers from $A101 have room for 32 words, because the item description pointers
  // begin at $A141. A 33rd would overwrite the first of those.
  state->Stages.append(state->Stages[1]);
  ExpectBank5Refused(TitleMessage(33));
}

TEST_F(PuzzleTitleShopPacker, APriceOperandThatIsNoAddressIsRefused) {
  // A value of zero, the address just below the bank's window $8000-$BFFF and the one just above
  // it. The refusal names shop 1, although no shop is too long.
  for (int word : {0x0000, 0x7FFF, 0xC000}) {
    SCOPED_TRACE(word);
    Load(3);
    Bank(5).SetWord(0x969A, word);
    ExpectBank5Refused(ShopMessage(1));
  }
}

TEST_F(PuzzleTitleShopPacker, EachBlockOfBank5ReportsItsOverflow) {
  struct Case {
    const char* what;
    std::function<void(AppState&)> edit;
    std::string message;
  };
  // The far region from $AA5B to the bank end has 5541 bytes, so 6000 cannot fit even with nothing
  // in front of them.
  const ByteSet big(6000, 0x10);
  const Case cases[] = {
      {"title", [&](AppState& s) { s.Stages[2].Title.Code = big; }, TitleMessage(2)},
      {"item description",
       [&](AppState& s) {
         // Gives the list its 24 entries first, so that index 5 exists.
         s.Items = Array1<ItemRecord>(24);
         s.Items[5].Description = std::string(6000, 'a');
       },
       Numbered("道具说明文字", 5, "条后面数据")},
      {"far shop", [&](AppState& s) { s.ShopItems[9] = big; }, ShopMessage(9)},
      {"far fragment",
       [&](AppState& s) {
         // Tiles that are neither equal nor ascending: each entry takes its own tile byte.
         for (int k = 0; k < 3000; ++k)
           s.Robots[2].FragmentCode.insert(s.Robots[2].FragmentCode.end(),
                                           {0x10, 0x20, static_cast<std::uint8_t>(k * 7), 0});
       },
       FragmentMessage(2)},
      {"transformation dialogue", [&](AppState& s) { s.Persons[1].Dialogue.TransformDialogue = big; },
       kTransformMessage},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Load comes before the edit because it builds a new state; each case thus starts without the
    // oversized data of the one before.
    Load(6);
    c.edit(*state);
    ExpectBank5Refused(c.message);
  }
}

TEST_F(PuzzleTitleShopPacker, StageShopsAndFragmentSlotsStayBelowTheTitlePointers) {
  Load(10);
  int base = 0x987E + 2 * Stages();
  for (int i = 1; i < Stages(); ++i) base += static_cast<int>(StageShopEntry(state->Stages[i]).size());
  // The last stage's entry has 4 bytes for each event plus its FF, and `base` is where it starts.
  // The count is (room - 1) / 4 rounded up: with 10 bytes of room, (10 - 1 + 3) / 4 gives 3, for
  // 13 bytes, while 2 events would take 9 and still fit.
  const int events = (0xA101 - base - 1 + 3) / 4;  // the fewest that reach $A101
  auto fill = [&](int count) {
    Array1<MapEvent> list;
    for (int k = 0; k < count; ++k) list.append({static_cast<std::uint8_t>(k % 32), 1, 0xFF, 0x02});
    state->Stages[Stages()].MapEvents = list;
  };
  fill(events);
  ExpectBank5Refused(StageShopMessage(Stages()));

  // Four bytes fewer: the entries fit, the three fragment slots behind them do not.
  ui.ui.messages.clear();
  // The entries now end at most 4 bytes below $A101, but the slots of robot 0 and three robots
  // take 8. The slot table has no far place to move to, so the refusal names robot 1.
  fill(events - 1);
  ExpectBank5Refused(FragmentMessage(1));
}

TEST_F(PuzzleTitleShopPacker, TheFarRegionEndsBelowTheBankEnd) {
  // The transformation dialogue sized so that the far cursor lands where asked.
  auto farCursor = [&](int stages) {
    Load(stages);
    EXPECT_EQ(Pack(), 1);
    // With no dialogue in the state, this operand tells where the block starts. The second Load
    // then drops the packed banks, so the caller edits a fresh state with the same layout.
    const int a = Bank(5).Word(0x897C);
    Load(stages);
    return a;
  };
  auto sizeDialogue = [&](int a, int end) {
    // Dialogue and its five FF together fill the space from `a` up to, but not including, `end`.
    state->Persons[1].Dialogue.TransformDialogue = ByteSet(static_cast<std::size_t>(end - a - 5), 0x01);
  };

  int a = farCursor(10);
  // A block that would use $BFFF is refused; one that ends a byte earlier packs, and $BFFF stays
  // 0.
  sizeDialogue(a, 0xC000);
  ExpectBank5Refused(kTransformMessage);
  ui.ui.messages.clear();
  sizeDialogue(a, 0xBFFF);
  EXPECT_EQ(Pack(), 1);
  EXPECT_EQ(Bank(5).Read(0xBFF9, 7), (ByteSet{0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00}));

  // With 27 stages the title banks follow the dialogue and must fit too.
  a = farCursor(27);
  // 27 stages need 81 bytes of title banks. Starting them at $BFAF would fill $BFFF and is
  // refused; starting at $BFAE puts the last three bytes at $BFFC to $BFFE.
  sizeDialogue(a, 0xC000 - 3 * 27);
  ExpectBank5Refused(TitleMessage(27));
  ui.ui.messages.clear();
  sizeDialogue(a, 0xC000 - 3 * 27 - 1);
  EXPECT_EQ(Pack(), 1);
  EXPECT_EQ(Bank(5).Word(0x952F), 0xC000 - 3 * 27 - 1);
  EXPECT_EQ(Bank(5).Read(0xBFFC, 4), (ByteSet{0x70, 0x71, 0x72, 0x00}));
}

TEST_F(PuzzleTitleShopPacker, FragmentCodesMoveToTheFarRegionWhenTheirNearRegionIsFull) {
  Load(10, 12);
  // Equal shops: one near entry, no switch, so the far region starts with the fragments.
  for (int i = 1; i <= 16; ++i) state->ShopItems[i] = test::StageImageSpec::Standard(1).shops[0];
  // The tile byte starts at robot * 40 and grows by 7 per entry, so the lists differ between
  // robots and no code is shared. Shared codes would upset the cursors below.
  auto entries = [](int robot, int count) {
    ByteSet e;
    for (int k = 0; k < count; ++k) e.insert(e.end(), {0x10, 0x20, static_cast<std::uint8_t>(robot * 40 + k * 7), 0});
    return e;
  };
  for (int r = 1; r <= 12; ++r) state->Robots[r].FragmentCode = entries(r, 150);
  ASSERT_EQ(Pack(), 1);
  const RomBank& b = Bank(5);
  const int descriptionsEnd = DescriptionsEnd();
  for (int i = 2; i <= 16; ++i) EXPECT_EQ(b.Word(0x9743 + 2 * (i - 1)), 0x9763) << i;

  const int t = b.Word(0x8002);
  int near = t + 2 + 2 * 12, far = descriptionsEnd, switched = 0;
  for (int r = 1; r <= 12; ++r) {
    SCOPED_TRACE(r);
    const ByteSet code = BuildRobotSpriteData(state->Robots[r].FragmentCode, state->Robots[r].Picture.Kind);
    // Codes must end below $A0C1, which is 64 bytes before the $A101 limit of the slot table. Once
    // one code misses that limit, it and all later ones go far, even if a shorter one would still
    // fit near.
    if (!switched && near + static_cast<int>(code.size()) >= 0xA0C1) switched = r;
    int& cursor = switched ? far : near;
    EXPECT_EQ(b.Word(t + 2 * r), cursor);
    EXPECT_EQ(b.Read(cursor, static_cast<int>(code.size())), code);
    cursor += static_cast<int>(code.size());
  }
  // Also fails when no code moved, as `switched` is then 0. A value of 1 would mean that nothing
  // stayed near.
  ASSERT_GT(switched, 1) << "some codes must stay near and some move";
  EXPECT_EQ(b.Word(0x897C), far);  // the dialogue follows the far fragments
}
