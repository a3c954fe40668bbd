/*
 * Packs dialogue texts from the DialogueStore into ROM banks 6 to 11 and checks the resulting
 * bytes, the bytes that must stay, and what LoadTexts16 reads back. Six packers share the work;
 * each returns 1 on success, or 0 with one message when something does not fit, and then leaves
 * the banks as they were. The fixture opens a patterned image, loads its texts and keeps a copy of
 * the banks in `loaded`, against which later comparisons are made. Battle blocks are laid out as
 * texts, slots, records; story segments and the system table as slots, then texts.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ScriptedPlatform.h"
#include "TestImageDialogue.h"
#include "core/GbkCodec.h"
#include "core/HexText.h"
#include "model/AppState.h"
#include "packing/DialoguePackers.h"
#include "text/DialogueReader.h"
#include "text/GameText.h"

using namespace zarq;
using namespace zarq::test;

namespace {

// The sample font: 甲 C900, 乙 C901, 丙 C942, 丁 CA10; "A" is 80.
using Packer = int (*)(AppState&);

// In the order the event editor's OK runs them.
const Packer kAllPackers[] = {SaveDialogues00To03, SaveDialogues04To07, SaveStorySegment08,
                              SaveStorySegment09,  SaveStorySegment0A,  SaveStory0BAndSystem0F};

// Banks 6-11 hold bytes distinct from their neighbours and never 0, so a byte
// that is not to be touched is seen to keep its value.
TestImage PatternImage() {
  TestImage image;
  for (int bank = 6; bank <= 11; ++bank) {
    ByteSet bytes(0x4000);
    // Setting the lowest bit makes every value odd and therefore never 0, which lets ExpectZero
    // tell cleared bytes from bytes left alone. Address 0 of bank 6 gives 78 | 1 = 79.
    for (int a = 0; a < 0x4000; ++a)
      bytes[static_cast<std::size_t>(a)] = static_cast<std::uint8_t>((a * 7 + bank * 13) | 1);
    image.Put(bank, 0x8000, bytes);
  }
  return image;
}

// Array1 counts from 1, so the first string becomes entry 1, the number that the overflow messages
// name.
Array1<GbkText> Texts(std::initializer_list<const char*> utf8) {
  Array1<GbkText> out;
  for (const char* t : utf8) out.append(Gbk(t));
  return out;
}

// Each "A" encodes to the single byte 80, so a text of n letters takes n + 1 bytes with its
// closing FF. The limit tests rely on this to place a text's end on an exact address.
GbkText Letters(int count) { return GbkText(static_cast<std::size_t>(count), 'A'); }

GbkText Repeat(const char* utf8, int count) {
  GbkText out;
  for (int i = 0; i < count; ++i) out += Gbk(utf8);
  return out;
}

std::string Message(const char* prefix, int record) { return prefix + std::to_string(record) + "条后面数据"; }

class DialoguePackersTest : public ::testing::Test {
 protected:
  // The copy in `loaded` is taken before any packer runs. Tests that try several sizes put it back
  // into RomBanks between tries.
  void Open(const TestImage& image) {
    OpenTestImage(*state, image, SampleFont(), dir.Path());
    LoadTexts16(*state);
    loaded = state->RomBanks;
  }
  void OpenSample() {
    TestImage image = PatternImage();
    PutDialogues(image, SampleDialogues());
    Open(image);
  }
  // An image without dialogue: every array empty, the texts set by the test.
  void OpenBlank() { Open(PatternImage()); }
  // The message check also catches messages left over from earlier calls, so a test that provokes
  // an overflow has to clear them before calling this.
  void PackAll() {
    for (Packer pack : kAllPackers) EXPECT_EQ(pack(*state), 1);
    EXPECT_TRUE(scripted.ui.messages.empty());
  }
  DialogueSet& store() { return state->DialogueStore; }
  const RomBank& bank(int k) const { return state->RomBanks[k]; }
  ByteSet Read(int k, int address, int count) const { return bank(k).Read(address, count); }
  // The range excludes `to`. Only the first wrong byte is reported, since a shifted table would
  // otherwise produce thousands of failures.
  void ExpectZero(int k, int from, int to) const {
    for (int a = from; a < to; ++a)
      if (bank(k).Get(a) != 0) {
        ADD_FAILURE() << "bank " << k << " byte " << ToHexText(a) << " is " << ToHexText(bank(k).Get(a));
        return;
      }
  }
  // Compares with the banks as they were opened, not with the last packed state; `to` is excluded
  // here too.
  void ExpectKept(int k, int from, int to) const {
    for (int a = from; a < to; ++a)
      if (bank(k).Get(a) != loaded[k].Get(a)) {
        ADD_FAILURE() << "bank " << k << " byte " << ToHexText(a) << " changed";
        return;
      }
  }

  ScriptedScope scripted;
  TempDir dir;
  std::unique_ptr<AppState> state = InitGlobals();
  Array1<RomBank> loaded;
};

// ---- round trips ----

TEST_F(DialoguePackersTest, EveryTextComesBackAsLoadedAndUntouchedOnesByteForByte) {
  OpenSample();
  const DialogueSet before = store();
  // These would change if they were encoded anew: codes without a character
  // read "_" (AF), 9A 9A inside a variant reads as the separator.
  ASSERT_NE(EncodeGameText(state->FontTable, before.StoryDialogues[1][4]), before.StorySources[1][4].variants[0]);
  ASSERT_EQ(before.BattleDialogues[3][1], "++++");

  PackAll();
  for (int k = 6; k <= 11; ++k) EXPECT_NE(bank(k), loaded[k]) << k;  // every table moved to $8010
  // What no packer writes: the unused header words, what lies from each limit on.
  for (int k : {6, 7}) {
    ExpectKept(k, 0x8008, 0x8010);
    // The area of these banks ends at BFFE, so the single byte at BFFF has to survive both the
    // texts and the zero fill.
    ExpectKept(k, 0xBFFF, 0xC000);
  }
  for (int k : {8, 9, 10}) ExpectKept(k, 0x8002, 0x8010);
  ExpectKept(8, 0xBFFF, 0xC000);
  ExpectKept(9, 0xB100, 0xC000);
  ExpectKept(10, 0x8F00, 0xC000);
  ExpectKept(11, 0x8004, 0x8010);
  ExpectKept(11, 0x8F00, 0xC000);
  LoadTexts16(*state);
  EXPECT_EQ(store(), before);  // texts and the bytes of every variant
}

// The second run starts from banks that are already packed, so leftovers of the first layout would
// show. The third also takes its texts from the packed banks, which shows that loading and packing
// reach a stable result.
TEST_F(DialoguePackersTest, PackingTwiceGivesIdenticalBanks) {
  OpenSample();
  PackAll();
  const Array1<RomBank> once = state->RomBanks;
  PackAll();
  EXPECT_EQ(state->RomBanks, once);
  LoadTexts16(*state);
  PackAll();
  EXPECT_EQ(state->RomBanks, once);
}

TEST_F(DialoguePackersTest, AnEditedTextChangesOnlyWhatItMust) {
  OpenSample();
  PackAll();
  LoadTexts16(*state);
  const DialogueSet before = store();
  const Array1<RomBank> packed = state->RomBanks;

  store().StoryDialogues[2][1] = Gbk("甲乙");       // segment 03, bank 6
  store().BattleDialogues[4][1] = Gbk("丙++丁++");  // block 05, bank 7
  PackAll();
  for (int k : {8, 9, 10, 11}) EXPECT_EQ(bank(k), packed[k]) << k;
  LoadTexts16(*state);

  DialogueSet expected = before;
  expected.StoryDialogues[2][1] = Gbk("甲乙");
  // An edited text no longer matches its kept bytes, so it is encoded anew and the reload yields
  // the new bytes as its source. The battle text below is written with a closing "++" because the
  // reader puts one behind each variant; without it the comparison with the reloaded store would
  // fail.
  expected.StorySources[2][1] = {Gbk("甲乙"), {{0xC9, 0x00, 0xC9, 0x01, 0xFF}}};
  expected.BattleDialogues[4][1] = Gbk("丙++丁++");
  expected.BattleSources[4][1] = {Gbk("丙++丁++"), {{0xC9, 0x42, 0xFF}, {0xCA, 0x10, 0xFF}}};
  EXPECT_EQ(store(), expected);
}

TEST_F(DialoguePackersTest, AnEmptyTableReadsBackEmpty) {
  // Each empty table stands in front of a full one of the same bank.
  OpenBlank();
  store().BattleDialogues[2] = Texts({"甲"});
  store().StoryDialogues[2] = Texts({"乙"});
  store().BattleDialogues[4] = Texts({"丙"});
  store().BattleDialogues[5] = Texts({"丁"});
  store().SystemDialogues = Texts({"甲"});
  // An empty table takes up one zero word. The full table behind it must therefore start two bytes
  // later, and the reader must not take that word for an entry.
  PackAll();
  LoadTexts16(*state);
  EXPECT_TRUE(store().BattleDialogues[1].empty());
  EXPECT_EQ(store().BattleDialogues[2], Texts({"甲++"}));
  EXPECT_TRUE(store().StoryDialogues[1].empty());
  EXPECT_EQ(store().StoryDialogues[2], Texts({"乙"}));
  EXPECT_TRUE(store().BattleDialogues[3].empty());
  EXPECT_EQ(store().BattleDialogues[4], Texts({"丙++"}));
  EXPECT_TRUE(store().StoryDialogues[3].empty());
  EXPECT_EQ(store().BattleDialogues[5], Texts({"丁++"}));
  EXPECT_TRUE(store().StoryDialogues[7].empty());
  EXPECT_EQ(store().SystemDialogues, Texts({"甲"}));
}

// ---- battle blocks ----

TEST(SplitDialogueVariants, CutsAtSeparatorsOnCharacterBoundaries) {
  struct Case {
    const char* text;
    std::vector<const char*> pieces;
  };
  // A separator closes the piece in front of it, so a trailing "++" adds no empty piece, while a
  // leading one does. The search runs from the left: "+++" is an empty piece followed by a single
  // "+".
  const Case cases[] = {
      {"", {}},
      {"甲", {"甲"}},
      {"甲++", {"甲"}},
      {"++甲", {"", "甲"}},
      {"甲++++乙", {"甲", "", "乙"}},
      {"++", {""}},
      {"++++", {"", ""}},
      {"+++", {"", "+"}},
      {"甲+乙++丙", {"甲+乙", "丙"}},
  };
  for (const Case& c : cases) {
    std::vector<GbkText> want;
    for (const char* p : c.pieces) want.push_back(Gbk(p));
    EXPECT_EQ(SplitDialogueVariants(Gbk(c.text)), want) << c.text;
  }
  // The second byte of a character is never the start of a separator.
  EXPECT_EQ(SplitDialogueVariants("\xB0+++"), (std::vector<GbkText>{"\xB0+"}));
}

// The two distinct texts fill 8010 to 8015, so the table starts at 8016 and its single slot points
// at 8018. The record there holds F8, the count 3 and three pointers, the third equal to the
// first. Sharing a text does not lower the count.
TEST_F(DialoguePackersTest, RepeatedVariantsOfAnEntryAreStoredOnce) {
  OpenBlank();
  store().BattleDialogues[1] = Texts({"甲++乙++甲"});
  ASSERT_EQ(SaveDialogues00To03(*state), 1);
  EXPECT_EQ(bank(6).Word(0x8000), 0x8016);                                                 // behind the two texts
  EXPECT_EQ(Read(6, 0x8010, 22), (ByteSet{0xC9, 0x00, 0xFF, 0xC9, 0x01, 0xFF,              // texts
                                          0x18, 0x80,                                      // slot 1
                                          0xF8, 0x03, 0x10, 0x80, 0x13, 0x80, 0x10, 0x80,  // record
                                          0,    0,    0,    0,    0,    0}));              // empty tables
  // The 8-byte record ends at 801F. Each of the three empty blocks behind it then takes one zero
  // word, at 8020, 8022 and 8024, and its header word points at that zero.
  EXPECT_EQ(bank(6).Word(0x8002), 0x8020);
  EXPECT_EQ(bank(6).Word(0x8004), 0x8022);
  EXPECT_EQ(bank(6).Word(0x8006), 0x8024);
  ExpectZero(6, 0x8026, 0xBFFF);
  ExpectKept(6, 0x8008, 0x8010);
  ExpectKept(6, 0xBFFF, 0xC000);
}

TEST_F(DialoguePackersTest, EqualRecordsAreEachWrittenBehindTheTable) {
  // The texts are stored once; the records are not shared: one per entry, in order.
  OpenBlank();
  store().BattleDialogues[1] = Texts({"甲++乙", "甲++乙"});
  ASSERT_EQ(SaveDialogues00To03(*state), 1);
  // With two slots at 8016 the first record starts at 801A. Each record is 1 + 1 + 2 * 2 = 6 bytes
  // long, so the second lies at 8020 and the next block begins at 8026.
  EXPECT_EQ(bank(6).Word(0x8000), 0x8016);
  EXPECT_EQ(Read(6, 0x8010, 22), (ByteSet{0xC9, 0x00, 0xFF, 0xC9, 0x01, 0xFF,     // texts
                                          0x1A, 0x80, 0x20, 0x80,                 // slots 1 and 2
                                          0xF8, 0x02, 0x10, 0x80, 0x13, 0x80,     // record 1
                                          0xF8, 0x02, 0x10, 0x80, 0x13, 0x80}));  // record 2
  EXPECT_EQ(bank(6).Word(0x8002), 0x8026);
  LoadTexts16(*state);
  EXPECT_EQ(store().BattleDialogues[1], Texts({"甲++乙++", "甲++乙++"}));
}

// Entry 1 gets an F7 record at 8017 although it has a single variant, while slot 2 points straight
// at the text at 8010. A missing closing "++" makes no difference: both entries split into the
// same one piece.
TEST_F(DialoguePackersTest, EqualSingleTextsShareTheOnePointerOfEntryOnesRecord) {
  OpenBlank();
  store().BattleDialogues[1] = Texts({"甲", "甲++"});
  ASSERT_EQ(SaveDialogues00To03(*state), 1);
  EXPECT_EQ(bank(6).Word(0x8000), 0x8013);
  EXPECT_EQ(Read(6, 0x8010, 10), (ByteSet{0xC9, 0x00, 0xFF, 0x17, 0x80, 0x10, 0x80, 0xF7, 0x10, 0x80}));
  // The next block starts right behind the 3-byte record, at T + 2N + 3.
  EXPECT_EQ(bank(6).Word(0x8002), 0x801A);
}

// Texts are shared within a block but not between blocks. Block 00 takes 3 bytes of text, 2 of
// slot and 3 of record and ends at 8017, so block 01 writes its own copy of the text at 8018 and
// its table at 801B.
TEST_F(DialoguePackersTest, TheSameTextInTwoBlocksIsStoredTwice) {
  OpenBlank();
  store().BattleDialogues[1] = Texts({"甲"});
  store().BattleDialogues[2] = Texts({"甲"});
  ASSERT_EQ(SaveDialogues00To03(*state), 1);
  EXPECT_EQ(Read(6, 0x8013, 5), (ByteSet{0x15, 0x80, 0xF7, 0x10, 0x80}));
  EXPECT_EQ(Read(6, 0x8018, 3), (ByteSet{0xC9, 0x00, 0xFF}));
  EXPECT_EQ(bank(6).Word(0x8002), 0x801B);
  EXPECT_EQ(Read(6, 0x801B, 5), (ByteSet{0x1D, 0x80, 0xF7, 0x18, 0x80}));
}

// "++甲" splits into an empty piece and 甲, and "++" into one empty piece. Both empty pieces use the
// FF at 8010: the first through the record's first pointer, the second directly through slot 2.
TEST_F(DialoguePackersTest, EmptyVariantsOfABlockShareOneFF) {
  OpenBlank();
  store().BattleDialogues[1] = Texts({"++甲", "++"});
  ASSERT_EQ(SaveDialogues00To03(*state), 1);
  EXPECT_EQ(bank(6).Word(0x8000), 0x8014);
  EXPECT_EQ(Read(6, 0x8010, 14),
            (ByteSet{0xFF, 0xC9, 0x00, 0xFF, 0x18, 0x80, 0x10, 0x80, 0xF8, 0x02, 0x10, 0x80, 0x11, 0x80}));
}

TEST_F(DialoguePackersTest, AnEntryWithoutVariantsIsOneEmptyVariantUnlessReadSo) {
  OpenSample();
  // Block 01's first entry was read from an F8 record without pointers.
  ASSERT_EQ(store().BattleDialogues[2][1], "");
  // The same empty string has two meanings here, told apart by what was loaded. Entry 1 had
  // variants when it was read, so once emptied it is stored as one empty text and reads back as
  // "++". Block 01's entry was read without variants and goes back as F8 00.
  store().BattleDialogues[1] = Texts({"", "甲"});  // entry 1 emptied by the user
  ASSERT_EQ(SaveDialogues00To03(*state), 1);
  EXPECT_EQ(Read(6, 0x8010, 12), (ByteSet{0xFF, 0xC9, 0x00, 0xFF, 0x18, 0x80, 0x11, 0x80, 0xF7, 0x10, 0x80, 0xCA}));
  // Follows two pointers: the header word leads to the table of block 01, and the first slot of
  // that table to the record.
  const int record = bank(6).Word(bank(6).Word(0x8002));
  EXPECT_EQ(Read(6, record, 2), (ByteSet{0xF8, 0x00}));
  LoadTexts16(*state);
  EXPECT_EQ(store().BattleDialogues[1], Texts({"++", "甲++"}));
  EXPECT_EQ(store().BattleDialogues[2], Texts({"", "丁++"}));
}

// A slot may point straight at a text only if the text's first byte cannot be taken for a record
// mark. Entries 2 and 3 begin with F7 and F8, so they are wrapped in an F7 record even though each
// has a single variant and is not the first entry.
TEST_F(DialoguePackersTest, ATextThatBeginsWithARecordMarkIsWrittenAsARecord) {
  TestImage image = PatternImage();
  PutBattleBlock(image, kBattlePlaces[4], 0x8100,
                 {{BattleForm::Plain, {Code(0xC900)}},
                  {BattleForm::F8, {{0xF7, 0xC9, 0x01}}},
                  {BattleForm::F8, {{0xF8, 0xC9, 0x42}}}});
  Open(image);
  const DialogueSet before = store();
  ASSERT_EQ(before.BattleDialogues[5], Texts({"甲++", "_乙++", "_丙++"}));
  ASSERT_EQ(SaveDialogues04To07(*state), 1);
  const int table = bank(7).Word(0x8006);
  // Table + 2 and table + 4 are the slots of entries 2 and 3; entry 1 at table + 0 has a record in
  // any case.
  for (int slot : {table + 2, table + 4}) EXPECT_EQ(bank(7).Get(bank(7).Word(slot)), 0xF7) << slot;
  LoadTexts16(*state);
  EXPECT_EQ(store(), before);
}

// The count in an F8 record is one byte, so FF is the largest. Repeated variants share their text
// but still count one by one, which is why 256 copies of 甲 are refused although the bank has
// plenty of room. The message is the one for a lack of space.
TEST_F(DialoguePackersTest, AnEntryHoldsAtMost255Variants) {
  OpenBlank();
  store().BattleDialogues[1] = {Repeat("甲++", 255)};
  ASSERT_EQ(SaveDialogues00To03(*state), 1);
  EXPECT_EQ(Read(6, bank(6).Word(bank(6).Word(0x8000)), 4), (ByteSet{0xF8, 0xFF, 0x10, 0x80}));

  const Array1<RomBank> packed = state->RomBanks;
  store().BattleDialogues[1] = {Repeat("甲++", 256)};
  EXPECT_EQ(SaveDialogues00To03(*state), 0);
  EXPECT_EQ(state->RomBanks, packed);
  ASSERT_EQ(scripted.ui.messages.size(), 1u);
  EXPECT_EQ(scripted.ui.messages[0].text,
            Message("保存战斗对话00指针:空间不足!\r\n错误原因:当前剩余空间不足以保存第", 1));
}

// The sizes follow from the start at 8016. With 16355 letters the closing FF lies on BFF9, the
// slot on BFFA and BFFB, and the 3-byte record on BFFC to BFFE, which just fits. One letter more
// moves the record's last byte to BFFF. The prefix shows which step failed, the text or the
// pointers behind it.
TEST_F(DialoguePackersTest, BlockSevenMayEndOnBFFEButNotOnBFFF) {
  // Blocks 04, 05 and 06 are empty, so block 07's first text is at $8016.
  struct Case {
    const char* what;
    int letters;
    const char* prefix;  // nullptr: it fits
  };
  const Case cases[] = {
      {"text ends on BFFF", 16361, "保存战斗对话07:空间不足!\r\n错误原因:当前剩余空间不足以保存第"},
      {"text ends on BFFE, no room for the table", 16360,
       "保存战斗对话07指针:空间不足!\r\n错误原因:当前剩余空间不足以保存第"},
      {"record ends on BFFF", 16356, "保存战斗对话07指针:空间不足!\r\n错误原因:当前剩余空间不足以保存第"},
      {"record ends on BFFE", 16355, nullptr},
  };
  OpenBlank();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case needs the opened banks and an empty message list again, or the result of the case
    // before it would leak into the checks.
    state->RomBanks = loaded;
    scripted.ui.messages.clear();
    store().BattleDialogues[5] = {Letters(c.letters)};
    const int result = SaveDialogues04To07(*state);
    if (c.prefix) {
      EXPECT_EQ(result, 0);
      EXPECT_EQ(state->RomBanks, loaded);
      ASSERT_EQ(scripted.ui.messages.size(), 1u);
      EXPECT_EQ(scripted.ui.messages[0].text, Message(c.prefix, 1));
      EXPECT_EQ(scripted.ui.messages[0].title, "错误");
      EXPECT_EQ(scripted.ui.messages[0].icon, platform::Icon::Warning);
    } else {
      EXPECT_EQ(result, 1);
      EXPECT_TRUE(scripted.ui.messages.empty());
      EXPECT_EQ(bank(7).Word(0x8006), 0xBFFA);
      EXPECT_EQ(Read(7, 0xBFFA, 5), (ByteSet{0xFC, 0xBF, 0xF7, 0x16, 0x80}));
      ExpectKept(7, 0xBFFF, 0xC000);
    }
  }
}

// A story segment has its slots in front of its texts. Three zero words for the empty blocks and
// one slot fill 8010 to 8017, so 16358 letters from 8018 put the closing FF on BFFE, and one more
// letter would put it on BFFF.
TEST_F(DialoguePackersTest, SegmentThreeMayEndOnBFFEButNotOnBFFF) {
  OpenBlank();  // blocks 00, 01 and 02 empty: segment 03's text starts at $8018
  store().StoryDialogues[2] = {Letters(16358)};
  EXPECT_EQ(SaveDialogues00To03(*state), 1);
  EXPECT_EQ(bank(6).Get(0xBFFE), 0xFF);
  ExpectKept(6, 0xBFFF, 0xC000);

  state->RomBanks = loaded;
  store().StoryDialogues[2] = {Letters(16359)};
  EXPECT_EQ(SaveDialogues00To03(*state), 0);
  EXPECT_EQ(state->RomBanks, loaded);
  ASSERT_EQ(scripted.ui.messages.size(), 1u);
  EXPECT_EQ(scripted.ui.messages[0].text, Message("保存剧情对话03:空间不足!\r\n错误原因:当前剩余空间不足以保存第", 1));
}

// ---- overflow messages ----

struct OverflowCase {
  const char* what;
  Packer pack;
  int bank;
  // Fills the store after the test has emptied all its texts, so the block under test is the only
  // one that takes more than its zero word.
  std::function<void(DialogueSet&)> fill;
  std::string message;
};

// Entries 1 and 2 whose second one does not fit.
void TextOverflow(Array1<GbkText>& texts) { texts = {Gbk("甲"), Letters(17000)}; }
// Entry 2's record ends on $C000 when the block's first text is at `start`
// (every other block empty): the texts end at T = BFF3, the slots at BFF7,
// entry 1's record at BFFA and entry 2's 6-byte record would reach C000.
void RecordOverflow(Array1<GbkText>& texts, int start) { texts = {Letters(0xBFF3 - start - 7), Gbk("乙++丙")}; }

// Entry 2 is the one that fails in each case, so a packer that always named entry 1 would be
// noticed. The start addresses given to RecordOverflow count one zero word for each empty block in
// front: 8010 for the first block of a bank, 8012 for the second and 8016 for block 07, the
// fourth. The cases also show which store index belongs to which block, for example
// BattleDialogues[3] to block 04.
std::vector<OverflowCase> OverflowCases() {
  const char* p = "空间不足!\r\n错误原因:当前剩余空间不足以保存第";
  auto msg = [&](const char* block) { return Message((std::string("保存") + block + ":" + p).c_str(), 2); };
  using D = DialogueSet;
  return {
      {"text of 00", SaveDialogues00To03, 6, [](D& d) { TextOverflow(d.BattleDialogues[1]); }, msg("战斗对话00")},
      {"text of 01", SaveDialogues00To03, 6, [](D& d) { TextOverflow(d.BattleDialogues[2]); }, msg("战斗对话01")},
      {"text of 02", SaveDialogues00To03, 6, [](D& d) { TextOverflow(d.StoryDialogues[1]); }, msg("剧情对话02")},
      {"text of 03", SaveDialogues00To03, 6, [](D& d) { TextOverflow(d.StoryDialogues[2]); }, msg("剧情对话03")},
      {"text of 04", SaveDialogues04To07, 7, [](D& d) { TextOverflow(d.BattleDialogues[3]); }, msg("战斗对话04")},
      {"text of 05", SaveDialogues04To07, 7, [](D& d) { TextOverflow(d.BattleDialogues[4]); }, msg("战斗对话05")},
      {"text of 06", SaveDialogues04To07, 7, [](D& d) { TextOverflow(d.StoryDialogues[3]); }, msg("剧情对话06")},
      {"text of 07", SaveDialogues04To07, 7, [](D& d) { TextOverflow(d.BattleDialogues[5]); }, msg("战斗对话07")},
      {"record of 00", SaveDialogues00To03, 6, [](D& d) { RecordOverflow(d.BattleDialogues[1], 0x8010); },
       msg("战斗对话00指针")},
      {"record of 01", SaveDialogues00To03, 6, [](D& d) { RecordOverflow(d.BattleDialogues[2], 0x8012); },
       msg("战斗对话01指针")},
      {"record of 04", SaveDialogues04To07, 7, [](D& d) { RecordOverflow(d.BattleDialogues[3], 0x8010); },
       msg("战斗对话04指针")},
      {"record of 05", SaveDialogues04To07, 7, [](D& d) { RecordOverflow(d.BattleDialogues[4], 0x8012); },
       msg("战斗对话05指针")},
      {"record of 07", SaveDialogues04To07, 7, [](D& d) { RecordOverflow(d.BattleDialogues[5], 0x8016); },
       msg("战斗对话07指针")},
      {"segment 08", SaveStorySegment08, 8, [](D& d) { TextOverflow(d.StoryDialogues[4]); }, msg("剧情对话段08")},
      {"segment 09", SaveStorySegment09, 9, [](D& d) { TextOverflow(d.StoryDialogues[5]); }, msg("剧情对话段09")},
      {"segment 0A", SaveStorySegment0A, 10, [](D& d) { TextOverflow(d.StoryDialogues[6]); }, msg("剧情对话段0A")},
      {"segment 0B", SaveStory0BAndSystem0F, 11, [](D& d) { TextOverflow(d.StoryDialogues[7]); }, msg("剧情对话段0B")},
      {"system", SaveStory0BAndSystem0F, 11, [](D& d) { TextOverflow(d.SystemDialogues); }, msg("系统对话0F")},
  };
}

TEST_F(DialoguePackersTest, AnOverflowNamesItsBlockAndEntryAndLeavesTheBankAsItWas) {
  for (const OverflowCase& c : OverflowCases()) {
    SCOPED_TRACE(c.what);
    // Opening the sample anew for each case restores both the banks and `loaded`, so a packer that
    // wrote something before it failed would be caught here and not in a later case.
    OpenSample();
    for (auto& texts : store().BattleDialogues) texts.clear();
    for (auto& texts : store().StoryDialogues) texts.clear();
    store().SystemDialogues.clear();
    c.fill(store());
    scripted.ui.messages.clear();
    EXPECT_EQ(c.pack(*state), 0);
    EXPECT_EQ(state->RomBanks, loaded);
    ASSERT_EQ(scripted.ui.messages.size(), 1u);
    EXPECT_EQ(scripted.ui.messages[0].text, c.message);
    EXPECT_EQ(scripted.ui.messages[0].title, "错误");
    EXPECT_EQ(scripted.ui.messages[0].buttons, platform::Buttons::Ok);
    EXPECT_EQ(scripted.ui.messages[0].icon, platform::Icon::Warning);
  }
}

// Block 00 takes 3 bytes of text, 2 of slot and 3 of record from 8010 on, which puts block 01 at
// 8018. Its second record then runs out of room after block 00 has already been laid out, and
// still nothing of block 00 may reach the bank.
TEST_F(DialoguePackersTest, AnOverflowInBlockOneLeavesBlockZeroAsLoaded) {
  OpenSample();
  store().BattleDialogues[1] = Texts({"甲"});  // block 00 fits, block 01 starts at $8018
  RecordOverflow(store().BattleDialogues[2], 0x8018);
  EXPECT_EQ(SaveDialogues00To03(*state), 0);
  EXPECT_EQ(bank(6), loaded[6]);
  // The other bank is packed on its own.
  EXPECT_EQ(SaveDialogues04To07(*state), 1);
  EXPECT_NE(bank(7), loaded[7]);
}

// ---- story segments 08, 09, 0A ----

struct SegmentCase {
  const char* what;
  Packer pack;
  int bank;
  // Index into StoryDialogues, which counts the story segments from 1 and so differs from the
  // segment's own number.
  int array;
  // The first address behind the segment's area. Text has to end at limit - 2 at the latest.
  int limit;
  const char* prefix;
};

const SegmentCase kSegments[] = {
    {"08", SaveStorySegment08, 8, 4, 0xC000, "保存剧情对话段08:空间不足!\r\n错误原因:当前剩余空间不足以保存第"},
    {"09", SaveStorySegment09, 9, 5, 0xB100, "保存剧情对话段09:空间不足!\r\n错误原因:当前剩余空间不足以保存第"},
    {"0A", SaveStorySegment0A, 10, 6, 0x8F00, "保存剧情对话段0A:空间不足!\r\n错误原因:当前剩余空间不足以保存第"},
};

TEST_F(DialoguePackersTest, ASegmentBankHoldsItsTableAt8010AndKeepsEverythingFromItsLimitOn) {
  for (const SegmentCase& c : kSegments) {
    SCOPED_TRACE(c.what);
    OpenSample();  // its tables lie elsewhere
    // Three slots fill 8010 to 8015. 甲 goes to 8016 and 乙 to 8019, and slot 3 points back at 8016,
    // so the data ends at 801B and the zeros start at 801C.
    store().StoryDialogues[c.array] = Texts({"甲", "乙", "甲"});
    ASSERT_EQ(c.pack(*state), 1);
    EXPECT_EQ(Read(c.bank, 0x8000, 2), (ByteSet{0x10, 0x80}));
    ExpectKept(c.bank, 0x8002, 0x8010);
    EXPECT_EQ(Read(c.bank, 0x8010, 12),
              (ByteSet{0x16, 0x80, 0x19, 0x80, 0x16, 0x80, 0xC9, 0x00, 0xFF, 0xC9, 0x01, 0xFF}));
    // Zeros reach up to the limit, except that a limit of C000 stops them one byte early and keeps
    // BFFF.
    const int fillEnd = c.limit == 0xC000 ? 0xBFFF : c.limit;
    ExpectZero(c.bank, 0x801C, fillEnd);
    ExpectKept(c.bank, fillEnd, 0xC000);
  }
}

// The header word still points at 8010 when there are no entries, and all old text in the area is
// wiped instead of being left behind an empty table.
TEST_F(DialoguePackersTest, AnEmptySegmentZeroesItsWholeArea) {
  for (const SegmentCase& c : kSegments) {
    SCOPED_TRACE(c.what);
    OpenSample();
    store().StoryDialogues[c.array].clear();
    ASSERT_EQ(c.pack(*state), 1);
    EXPECT_EQ(bank(c.bank).Word(0x8000), 0x8010);
    const int fillEnd = c.limit == 0xC000 ? 0xBFFF : c.limit;
    ExpectZero(c.bank, 0x8010, fillEnd);
    ExpectKept(c.bank, fillEnd, 0xC000);
  }
}

TEST_F(DialoguePackersTest, ASegmentsLastTextMayEndTwoBytesBelowItsLimitButNotOne) {
  // One text, at $8012: `letters` and FF.
  for (const SegmentCase& c : kSegments) {
    SCOPED_TRACE(c.what);
    OpenBlank();
    // One slot puts the text at 8012, so this many letters place the closing FF exactly on limit -
    // 2. For segment 08 that is C000 - 2 - 8012 = 3FEC, or 16364 letters.
    const int fits = c.limit - 2 - 0x8012;
    store().StoryDialogues[c.array] = {Letters(fits)};
    EXPECT_EQ(c.pack(*state), 1);
    EXPECT_EQ(bank(c.bank).Get(c.limit - 2), 0xFF);

    state->RomBanks = loaded;
    scripted.ui.messages.clear();
    // The second slot adds 2 bytes and 甲 with its FF adds 3, so taking away 4 letters leaves the
    // end one byte higher, on limit - 1. The message must name entry 2, the one that no longer
    // fits.
    store().StoryDialogues[c.array] = {Gbk("甲"), Letters(fits - 4)};  // a slot and 甲: one byte more in all
    EXPECT_EQ(c.pack(*state), 0);
    EXPECT_EQ(state->RomBanks, loaded);
    ASSERT_EQ(scripted.ui.messages.size(), 1u);
    EXPECT_EQ(scripted.ui.messages[0].text, Message(c.prefix, 2));
  }
}

// Each segment has a bank of its own, so a failed packer must not keep the others from writing
// theirs.
TEST_F(DialoguePackersTest, AnOverflowInSegment08DoesNotStopTheLaterSegments) {
  OpenSample();
  TextOverflow(store().StoryDialogues[4]);
  store().StoryDialogues[5] = Texts({"乙"});
  store().StoryDialogues[6] = Texts({"丙"});
  EXPECT_EQ(SaveStorySegment08(*state), 0);
  EXPECT_EQ(SaveStorySegment09(*state), 1);
  EXPECT_EQ(SaveStorySegment0A(*state), 1);
  EXPECT_EQ(bank(8), loaded[8]);
  EXPECT_EQ(Read(9, 0x8010, 5), (ByteSet{0x12, 0x80, 0xC9, 0x01, 0xFF}));
  EXPECT_EQ(Read(10, 0x8010, 5), (ByteSet{0x12, 0x80, 0xC9, 0x42, 0xFF}));
}

// ---- bank 11 ----

TEST_F(DialoguePackersTest, TheSystemTableStandsRightBehindSegment0B) {
  OpenSample();
  store().StoryDialogues[7] = Texts({"甲", "乙", "甲"});
  // Equal texts share one copy within the system table, so slots 1 and 2 both point at 8024. The
  // segment's copy of 甲 at 8016 is not used by the system table, which stores its own at 802A.
  store().SystemDialogues = Texts({"丙", "丙", "[0102", "甲"});
  ASSERT_EQ(SaveStory0BAndSystem0F(*state), 1);
  EXPECT_EQ(Read(11, 0x8000, 4), (ByteSet{0x10, 0x80, 0x1C, 0x80}));
  ExpectKept(11, 0x8004, 0x8010);
  EXPECT_EQ(Read(11, 0x8010, 29), (ByteSet{0x16, 0x80, 0x19, 0x80, 0x16, 0x80, 0xC9, 0x00, 0xFF, 0xC9,
                                           0x01, 0xFF, 0x24, 0x80, 0x24, 0x80, 0x27, 0x80, 0x2A, 0x80,  // system slots
                                           0xC9, 0x42, 0xFF, 0x01, 0x02, 0xFF, 0xC9, 0x00, 0xFF}));
  ExpectZero(11, 0x802D, 0x8F00);
  ExpectKept(11, 0x8F00, 0xC000);
}

// The same string goes through two encoders. In segment 0B the bracket has no code and becomes AF,
// followed by the four digits as characters, 30 31 30 32. In the system table it is an escape for
// the two bytes 01 02.
TEST_F(DialoguePackersTest, OnlyTheSystemDialogueReadsRawByteEscapes) {
  OpenBlank();
  store().StoryDialogues[7] = Texts({"[0102"});
  store().SystemDialogues = Texts({"[0102"});
  ASSERT_EQ(SaveStory0BAndSystem0F(*state), 1);
  EXPECT_EQ(Read(11, 0x8010, 8), (ByteSet{0x12, 0x80, 0xAF, 0x30, 0x31, 0x30, 0x32, 0xFF}));
  EXPECT_EQ(Read(11, 0x8018, 5), (ByteSet{0x1A, 0x80, 0x01, 0x02, 0xFF}));
}

// Without entries segment 0B still takes the zero word at 8010, which moves the system table to
// 8012.
TEST_F(DialoguePackersTest, AnEmptySegment0BKeepsAZeroSlotInFrontOfTheSystemTable) {
  OpenBlank();
  store().SystemDialogues = Texts({"甲"});
  ASSERT_EQ(SaveStory0BAndSystem0F(*state), 1);
  EXPECT_EQ(Read(11, 0x8000, 4), (ByteSet{0x10, 0x80, 0x12, 0x80}));
  EXPECT_EQ(Read(11, 0x8010, 7), (ByteSet{0x00, 0x00, 0x14, 0x80, 0xC9, 0x00, 0xFF}));
}

// With 3818 letters from 8014 the closing FF lies on 8EFE. One more letter would put it on 8EFF,
// and then segment 0B is not written either, because both tables share one bank and are stored
// together or not at all.
TEST_F(DialoguePackersTest, TheSystemTableMayEndOn8EFEButNotOn8EFF) {
  // Segment 0B empty: the system table at $8012, its one text at $8014.
  OpenBlank();
  store().SystemDialogues = {Letters(3818)};
  EXPECT_EQ(SaveStory0BAndSystem0F(*state), 1);
  EXPECT_EQ(bank(11).Get(0x8EFE), 0xFF);
  EXPECT_EQ(bank(11).Get(0x8EFF), 0);
  ExpectKept(11, 0x8F00, 0xC000);
  state->RomBanks = loaded;
  store().SystemDialogues = {Letters(3819)};
  EXPECT_EQ(SaveStory0BAndSystem0F(*state), 0);
  EXPECT_EQ(state->RomBanks, loaded);
  ASSERT_EQ(scripted.ui.messages.size(), 1u);
  EXPECT_EQ(scripted.ui.messages[0].text, Message("保存系统对话0F:空间不足!\r\n错误原因:当前剩余空间不足以保存第", 1));
}

}  // namespace
