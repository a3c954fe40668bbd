/*
 * Checks the functions behind the battle dialogue editors, which work on raw byte lists inside a
 * PersonDialogue. A kind number selects the slot and the window that edits it; attack slots are
 * lists of four-byte entries, and defence slots are single records. An edit begins by copying the
 * slot into a buffer or record, changes that copy, and reaches the person only through the
 * matching store call. Both calls read the kind from the AppState, so it has to be set first and
 * stay the same between them. Entry and byte numbers count from 1, but transform records count
 * from 0.
 */
#include <gtest/gtest.h>

#include "TestStageState.h"
#include "core/GbkCodec.h"
#include "database/BattleDialogueChoice.h"
#include "model/AppState.h"

using namespace zarq;

namespace {

// The slot each kind names, read through a dialogue whose slots all differ.
TEST(BattleDialogueSlots, EachKindNamesItsSlot) {
  PersonDialogue d;
  // The position in this list is the kind number: kind 2 is CanCounter and kind 10 is ShotDown.
  ByteSet* slots[] = {&d.FirstAttack,    &d.SecondAttack,   &d.CanCounter, &d.CannotCounter,
                      &d.AttackBlocked,  &d.DefenceSuccess, &d.Undamaged,  &d.LightDamage,
                      &d.ModerateDamage, &d.HeavyDamage,    &d.ShotDown};
  for (std::uint8_t kind = 0; kind <= 10; ++kind) {
    // Compares addresses, because callers write through the returned pointer and a copy would lose
    // their change.
    EXPECT_EQ(BattleDialogueSlot(d, kind), slots[kind]) << int(kind);
    EXPECT_EQ(WindowOfKind(kind), kind <= 2 ? BattleDialogueWindow::Attack : BattleDialogueWindow::Defence);
  }
  // 0x14 is refused here although it has a window: its bytes form several records, so no single
  // slot pointer stands for it.
  for (const std::uint8_t kind : {0x0B, 0x13, 0x14, 0x15, 0xFF}) EXPECT_EQ(BattleDialogueSlot(d, kind), nullptr);
  EXPECT_EQ(WindowOfKind(0x14), BattleDialogueWindow::Transform);
  EXPECT_EQ(WindowOfKind(0x0B), BattleDialogueWindow::None);
  EXPECT_EQ(WindowOfKind(0xFF), BattleDialogueWindow::None);
}

TEST(BattleDialogueBlocks, ItemsAndLookups) {
  EXPECT_EQ(BattleBlockItems(), (std::vector<GbkText>{"00", "01", "04", "05", "07"}));
  // The five known blocks map to items 0 to 4 and store elements 1 to 5. Any other block tested
  // has item -1 but still reads the texts of element 1.
  const struct {
    std::uint8_t block;
    int item;
    int element;  // of DialogueStore.BattleDialogues
  } cases[] = {{0x00, 0, 1},  {0x01, 1, 2},  {0x04, 2, 3},  {0x05, 3, 4},  {0x07, 4, 5},
               {0x02, -1, 1}, {0x03, -1, 1}, {0x06, -1, 1}, {0x08, -1, 1}, {0xFF, -1, 1}};
  DialogueSet store;
  for (int b = 1; b <= 5; ++b) store.BattleDialogues[b] = Array1<GbkText>{"block" + std::to_string(b)};
  for (const auto& c : cases) {
    EXPECT_EQ(BattleBlockItem(c.block), c.item) << int(c.block);
    // The addresses must match, so the texts are the stored ones and not a copy.
    EXPECT_EQ(&BattleBlockTexts(store, c.block), &store.BattleDialogues[c.element]) << int(c.block);
  }
}

TEST(BattleDialogueItems, EntriesAreNumberedInHexAndDecimal) {
  Array1<GbkText> texts;
  for (int e = 0; e < 300; ++e) texts.append(Gbk("台词") + std::to_string(e));
  const std::vector<GbkText> items = BattleEntryItems(texts);
  ASSERT_EQ(items.size(), 300u);
  EXPECT_EQ(items[0], Gbk("[00]000：台词0"));
  EXPECT_EQ(items[14], Gbk("[0E]014：台词14"));
  EXPECT_EQ(items[255], Gbk("[FF]255：台词255"));
  // Hex digits are padded to an even count: 255 is FF, while 256 is 100 in hex and becomes 0100.
  // The decimal part has at least three digits, as in 014.
  EXPECT_EQ(items[256], Gbk("[0100]256：台词256"));
  EXPECT_TRUE(BattleEntryItems({}).empty());
}

TEST(BattleDialogueItems, RangeItemsCoverEveryByte) {
  auto state = test::MakeStageState(1, 3, 4, 2);
  const std::vector<GbkText> weapons = WeaponRangeItems(state->Weapons);
  // One item for each byte value, so a stored byte can serve directly as the item index even where
  // no weapon exists.
  ASSERT_EQ(weapons.size(), 256u);
  EXPECT_EQ(weapons[0], Gbk("[00]000：无"));
  EXPECT_EQ(weapons[1], Gbk("[01]001：武器1"));
  EXPECT_EQ(weapons[2], Gbk("[02]002：武器2"));
  // Only weapons 1 and 2 exist in this state, so index 3 shows the same 无 as index 0.
  EXPECT_EQ(weapons[3], Gbk("[03]003：无"));
  EXPECT_EQ(weapons[255], Gbk("[FF]255：无"));
  const std::vector<GbkText> robots = RobotRangeItems(state->Robots);
  ASSERT_EQ(robots.size(), 256u);
  EXPECT_EQ(robots[4], Gbk("[04]004：机体4"));
  EXPECT_EQ(robots[5], Gbk("[05]005：无"));
}

TEST(AttackLists, RowsShowEachEntryInHex) {
  const ByteSet list = {0x00, 0xFF, 0x00, 0x00, 0x03, 0x07, 0x05, 0x02, 0xAA};
  // Nine bytes make two entries of four; the last byte, 0xAA, is neither counted nor shown.
  EXPECT_EQ(AttackEntryCount(list), 2);
  EXPECT_EQ(AttackListRows(list), (std::vector<GbkText>{Gbk("01：00 FF 00 00 "), Gbk("02：03 07 05 02 ")}));
  ByteSet many;
  for (int e = 0; e < 100; ++e) many.insert(many.end(), {1, 2, 3, 4});
  // The entry number in front is decimal, unlike the bytes: the hundredth row reads 0100, padded
  // to an even count of digits.
  EXPECT_EQ(AttackListRows(many)[99], Gbk("0100：01 02 03 04 "));
  // Three bytes are less than one entry, so there is no row.
  EXPECT_TRUE(AttackListRows({1, 2, 3}).empty());
  EXPECT_EQ(AttackListRows(DefaultAttackList()), (std::vector<GbkText>{Gbk("01：00 FF 00 00 ")}));
}

TEST(AttackLists, AddPutsTheEntryInFront) {
  ByteSet list = DefaultAttackList();
  AddAttackEntry(list, 3, 7, 5, 2);
  // The new entry takes the first four bytes and the default one moves behind it, so existing
  // entries are renumbered upwards by one.
  EXPECT_EQ(list, (ByteSet{3, 7, 5, 2, 0x00, 0xFF, 0x00, 0x00}));
}

TEST(AttackLists, BytesOfEntriesThatExist) {
  ByteSet list = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  // Entry 2, byte 3 is at offset (2 - 1) * 4 + (3 - 1) = 6, which holds 7.
  EXPECT_EQ(AttackEntryByte(list, 2, 3), 7);
  EXPECT_TRUE(SetAttackEntryByte(list, 2, 4, 0x44));
  EXPECT_TRUE(SetAttackEntryByte(list, 1, 1, 0x11));
  EXPECT_EQ(list, (ByteSet{0x11, 2, 3, 4, 5, 6, 7, 0x44, 9}));
  // Entry 3 would start at the stray ninth byte and is not complete, so it does not exist. Byte
  // numbers outside 1 to 4 and negative entries are refused too.
  for (const auto& [entry, byte] : {std::pair{0, 1}, {3, 1}, {1, 0}, {1, 5}, {-1, 2}}) {
    EXPECT_EQ(AttackEntryByte(list, entry, byte), 0);
    EXPECT_FALSE(SetAttackEntryByte(list, entry, byte, 0x99));
  }
  EXPECT_EQ(list, (ByteSet{0x11, 2, 3, 4, 5, 6, 7, 0x44, 9}));
}

TEST(AttackLists, DeleteRemovesOneEntryAndKeepsStrayBytes) {
  ByteSet list = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  EXPECT_FALSE(DeleteAttackEntry(list, 0));
  // The stray byte does not make a third entry, so there is nothing to delete.
  EXPECT_FALSE(DeleteAttackEntry(list, 3));
  EXPECT_TRUE(DeleteAttackEntry(list, 1));
  EXPECT_EQ(list, (ByteSet{5, 6, 7, 8, 9}));
  // Entry 1 is now the former entry 2, as the rest moved forward. The stray byte is left alone at
  // the end.
  EXPECT_TRUE(DeleteAttackEntry(list, 1));
  EXPECT_EQ(list, (ByteSet{9}));
}

TEST(DefenceRecords, ShortRecordsGrowAndLongOnesKeepTheirTail) {
  ByteSet record;
  EXPECT_EQ(RecordByte(record, 1), 0);
  // Writing byte 2 of an empty record makes it two bytes long and fills the skipped first byte
  // with 0.
  SetRecordByte(record, 2, 5);
  EXPECT_EQ(record, (ByteSet{0, 5}));
  ByteSet longer = {1, 2, 0xEE, 0xDD};
  SetRecordByte(longer, 1, 7);
  SetRecordByte(longer, 2, 3);
  EXPECT_EQ(longer, (ByteSet{7, 3, 0xEE, 0xDD}));
  // Byte numbers start at 1, so 0 writes nothing.
  SetRecordByte(longer, 0, 9);
  EXPECT_EQ(longer, (ByteSet{7, 3, 0xEE, 0xDD}));
  EXPECT_EQ(RecordByte(longer, 5), 0);
}

struct BattleDialogueEditTest : ::testing::Test {
  std::unique_ptr<AppState> state = test::MakeStageState(1, 3);
  // A reference into state, so it must be declared after it: members are initialised in the order
  // they are declared.
  PersonDialogue& d = state->Persons[2].Dialogue;

  BattleDialogueEditTest() {
    d.FirstAttack = {0, 0xFF, 0, 1};
    d.SecondAttack = {0, 0xFF, 4, 2};
    // Two attack entries, so a test can tell adding in front from replacing.
    d.CanCounter = {1, 5, 5, 3, 6, 9, 7, 1};
    // A defence record with one byte more than the two that are edited, to show that the tail
    // survives.
    d.ShotDown = {0x07, 0x02, 0xAB};
    // Two transform records of four bytes: {2, 0, 0xFF, 0} and {2, 10, 20, 3}.
    d.TransformDialogue = {2, 0, 0xFF, 0, 2, 10, 20, 3};
  }
};

TEST_F(BattleDialogueEditTest, AttackEditWorksOnTheBufferUntilStored) {
  // Kind 2 selects CanCounter for both the begin and the store call below.
  state->BattleDialogueKind = 2;
  ASSERT_TRUE(BeginAttackDialogueEdit(*state, 2));
  EXPECT_EQ(state->AttackDialogueBuffer, d.CanCounter);
  AddAttackEntry(state->AttackDialogueBuffer, 1, 1, 1, 1);
  // The person is still unchanged here; the added entry exists only in the buffer.
  EXPECT_EQ(d.CanCounter, (ByteSet{1, 5, 5, 3, 6, 9, 7, 1}));
  ASSERT_TRUE(StoreAttackDialogue(*state, 2));
  EXPECT_EQ(d.CanCounter, (ByteSet{1, 1, 1, 1, 1, 5, 5, 3, 6, 9, 7, 1}));
  EXPECT_EQ(d.FirstAttack, (ByteSet{0, 0xFF, 0, 1}));
  EXPECT_EQ(d.SecondAttack, (ByteSet{0, 0xFF, 4, 2}));
}

TEST_F(BattleDialogueEditTest, AttackEditRefusesOtherKindsAndPersons) {
  // A marker value: refused calls must leave the buffer as it was, so an edit in progress is not
  // lost.
  state->AttackDialogueBuffer = {9};
  // Two defence kinds and the transform kind, none of which belong to the attack editor.
  for (const std::uint8_t kind : {3, 0x0A, 0x14}) {
    state->BattleDialogueKind = kind;
    EXPECT_FALSE(BeginAttackDialogueEdit(*state, 2));
    EXPECT_FALSE(StoreAttackDialogue(*state, 2));
  }
  state->BattleDialogueKind = 0;
  EXPECT_FALSE(BeginAttackDialogueEdit(*state, 0));
  // The state was made with three persons, numbered from 1, so 0 and 4 are both outside.
  EXPECT_FALSE(BeginAttackDialogueEdit(*state, 4));
  EXPECT_FALSE(StoreAttackDialogue(*state, 4));
  EXPECT_EQ(state->AttackDialogueBuffer, ByteSet{9});
}

TEST_F(BattleDialogueEditTest, DefenceEditStoresTheWholeReference) {
  state->BattleDialogueKind = 0x0A;
  ByteSet record;
  // The index counts transform records only. For a plain defence kind -1 is accepted and the whole
  // slot is used.
  ASSERT_TRUE(BeginDefenceDialogueEdit(*state, 2, -1, record));
  EXPECT_EQ(record, (ByteSet{0x07, 0x02, 0xAB}));
  SetRecordByte(record, 2, 5);
  EXPECT_EQ(d.ShotDown, (ByteSet{0x07, 0x02, 0xAB}));
  ASSERT_TRUE(StoreDefenceDialogue(*state, 2, -1, record));
  // Only the second byte differs; 0x07 and the tail 0xAB came through the copy and back.
  EXPECT_EQ(d.ShotDown, (ByteSet{0x07, 0x05, 0xAB}));
}

TEST_F(BattleDialogueEditTest, TransformEditReplacesOnlyTheChosenRecord) {
  state->BattleDialogueKind = 0x14;
  ByteSet record;
  // Record 1 is the second one and begins at byte 1 * 4 = 4.
  ASSERT_TRUE(BeginDefenceDialogueEdit(*state, 2, 1, record));
  EXPECT_EQ(record, (ByteSet{2, 10, 20, 3}));
  ASSERT_TRUE(StoreDefenceDialogue(*state, 2, 1, {2, 0x0A, 0x14, 0x05}));
  // 0x0A and 0x14 are the old 10 and 20, so just the last byte changes, from 3 to 5, and record 0
  // is untouched.
  EXPECT_EQ(d.TransformDialogue, (ByteSet{2, 0, 0xFF, 0, 2, 0x0A, 0x14, 0x05}));
  EXPECT_FALSE(BeginDefenceDialogueEdit(*state, 2, 2, record));
  // Here -1 means no record is chosen, and unlike for the plain defence kinds it is refused.
  EXPECT_FALSE(BeginDefenceDialogueEdit(*state, 2, -1, record));
  EXPECT_FALSE(StoreDefenceDialogue(*state, 2, 2, {1, 2, 3, 4}));
  // The replacement must have four bytes; a shorter one would shift the start of the records
  // behind it.
  EXPECT_FALSE(StoreDefenceDialogue(*state, 2, 0, {1, 2, 3}));
  EXPECT_EQ(d.TransformDialogue, (ByteSet{2, 0, 0xFF, 0, 2, 0x0A, 0x14, 0x05}));
}

TEST_F(BattleDialogueEditTest, DefenceEditRefusesAttackKindsAndUnknownKinds) {
  ByteSet record = {1};
  // 0 and 2 belong to the attack editor, and 0x0B and 0x13 name no slot at all.
  for (const std::uint8_t kind : {0, 2, 0x0B, 0x13}) {
    state->BattleDialogueKind = kind;
    EXPECT_FALSE(BeginDefenceDialogueEdit(*state, 2, 0, record));
    EXPECT_FALSE(StoreDefenceDialogue(*state, 2, 0, {1, 2}));
  }
  // A valid defence kind, so the refusal below comes from person 9 alone. The record passed in
  // keeps its old byte through all the refusals.
  state->BattleDialogueKind = 3;
  EXPECT_FALSE(BeginDefenceDialogueEdit(*state, 9, 0, record));
  EXPECT_EQ(record, ByteSet{1});
}

}  // namespace
