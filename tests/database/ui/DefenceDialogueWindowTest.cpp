/*
 * Drives the window that edits one dialogue reference of a person. state->BattleDialogueKind
 * selects what is edited: kinds 3 to 10 each have a slot of block and entry bytes, while 0x14 uses
 * one four-byte record of TransformDialogue. The tests fill person 2 with known bytes, open the
 * window directly or through its opener, change the combos and press a button. 按钮1 has to write
 * back just the chosen bytes, and 按钮2 nothing.
 */
#include <QGroupBox>

#include "BattleDialogueFixture.h"
#include "database/BattleDialogueChoice.h"
#include "database/ui/DefenceDialogueWindow.h"

using namespace zarq;
using namespace zarq::test;

namespace {

struct DefenceDialogueWindowTest : BattleDialogueFixture {
  std::unique_ptr<DefenceDialogueWindow> window;

  DefenceDialogueWindowTest() {
    // Slot of kind k (3-10) refers to block position k % 5, entry k - 3.
    for (std::uint8_t kind = 3; kind <= 10; ++kind)
      *BattleDialogueSlot(Dialogue(2), kind) = {kBattleBlockNumbers[kind % 5], static_cast<std::uint8_t>(kind - 3)};
    // Two records, each made of 02, first robot, last robot and entry: record 0 covers robots 00
    // to FF with entry 1, record 1 covers robots 1 to 2 with entry 9.
    Dialogue(2).TransformDialogue = {0x02, 0x00, 0xFF, 0x01, 0x02, 0x01, 0x02, 0x09};
  }

  void Open(std::uint8_t kind, int record = 0) {
    // The kind must be stored first, as the constructor receives only the person and the record
    // and finds the kind in the state. A window left from an earlier call is destroyed by the
    // assignment.
    state->BattleDialogueKind = kind;
    window = std::make_unique<DefenceDialogueWindow>(*state, 2, record);
    window->show();
  }
  QComboBox* Combo(const char* name) { return window->findChild<QComboBox*>(U(name)); }
  QGroupBox* Group(const char* name) { return window->findChild<QGroupBox*>(U(name)); }
  QPushButton* Button(const char* name) { return window->findChild<QPushButton*>(U(name)); }
};

TEST_F(DefenceDialogueWindowTest, DefenceKindsShowOnlyTheTextGroup) {
  Open(4);  // 攻击受阻: block 07 (position 4), entry 1
  EXPECT_EQ(window->objectName(), U("防御对话"));
  EXPECT_EQ(window->windowTitle(), U("防御对话"));
  EXPECT_EQ(window->size(), QSize(464, 137));
  EXPECT_FALSE(Group("分组框1")->isVisible());
  EXPECT_EQ(Group("分组框1")->title(), U("机体限定（起点至终点）"));
  EXPECT_TRUE(Group("分组框2")->isVisible());
  EXPECT_EQ(Group("分组框2")->title(), U("文字段"));
  EXPECT_EQ(Group("分组框2")->pos(), QPoint(8, 8));
  EXPECT_EQ(Button("按钮1")->pos(), QPoint(296, 80));
  EXPECT_EQ(Button("按钮2")->pos(), QPoint(376, 80));
  EXPECT_EQ(Button("按钮1")->text(), U("确定"));
  EXPECT_EQ(Button("按钮2")->text(), U("取消"));
  EXPECT_TRUE(Combo("组合框dh1f")->isEnabled());
  EXPECT_EQ(ItemsOf(Combo("组合框dh1f")), (std::vector<std::string>{"00", "01", "04", "05", "07"}));
  EXPECT_EQ(Combo("组合框dh1f")->currentIndex(), 4 % 5);
  EXPECT_EQ(Combo("组合框dh2f")->count(), kBlockSizes[4 % 5]);
  // In the fixture's texts B counts blocks from 1 and E counts entries from 0, so B5E1 is entry 1
  // of the block at position 4.
  EXPECT_EQ(Combo("组合框dh2f")->itemText(1), U("[01]001：B5E1"));
  EXPECT_EQ(Combo("组合框dh2f")->currentIndex(), 1);
}

TEST_F(DefenceDialogueWindowTest, EachKindEditsItsOwnSlot) {
  for (std::uint8_t kind = 3; kind <= 10; ++kind) {
    // Taken anew on each pass, because the slots written by earlier passes keep their new bytes.
    const PersonDialogue before = Dialogue(2);
    Open(kind);
    EXPECT_EQ(Combo("组合框dh1f")->currentIndex(), kind % 5) << int(kind);
    // An entry beyond its block (kinds 6 and 10 here) selects nothing.
    EXPECT_EQ(Combo("组合框dh2f")->currentIndex(), kind - 3 < kBlockSizes[kind % 5] ? kind - 3 : -1) << int(kind);
    Combo("组合框dh1f")->setCurrentIndex(4);  // "07"
    EXPECT_EQ(Combo("组合框dh2f")->count(), kBlockSizes[4]);
    Combo("组合框dh2f")->setCurrentIndex(5);
    Button("按钮1")->click();
    // Only the slot of this kind may differ from the copy, so a write to a neighbouring slot fails
    // the comparison.
    PersonDialogue expected = before;
    *BattleDialogueSlot(expected, kind) = {0x07, 0x05};
    EXPECT_EQ(Dialogue(2), expected) << int(kind);
  }
}

TEST_F(DefenceDialogueWindowTest, CancelLeavesTheSlot) {
  Open(7);
  Combo("组合框dh1f")->setCurrentIndex(4);
  Combo("组合框dh2f")->setCurrentIndex(5);
  // Record() already gives the bytes of the current choice, before any button is pressed; the slot
  // itself is written by 按钮1.
  EXPECT_EQ(window->Record(), (ByteSet{0x07, 0x05}));
  Button("按钮2")->click();
  EXPECT_EQ(window->result(), QDialog::Rejected);
  // LightDamage is the slot of kind 7, still with the block at position 2 and entry 4 from the
  // constructor.
  EXPECT_EQ(Dialogue(2).LightDamage, (ByteSet{kBattleBlockNumbers[2], 4}));
}

TEST_F(DefenceDialogueWindowTest, BytesAfterTheEntryAreKept) {
  Dialogue(2).ShotDown = {0x01, 0x02, 0xAA, 0xBB};
  Open(0x0A);
  Combo("组合框dh2f")->setCurrentIndex(0);
  Button("按钮1")->click();
  // Only byte 1, the entry, changes from 02 to 00. The block byte and the two bytes behind the
  // reference stay.
  EXPECT_EQ(Dialogue(2).ShotDown, (ByteSet{0x01, 0x00, 0xAA, 0xBB}));
}

// Block 02 names no item: block 00's entries show and the bytes stay until chosen.
TEST_F(DefenceDialogueWindowTest, AReferenceToNoBlockIsKept) {
  Dialogue(2).Undamaged = {0x02, 0x03};
  Open(6);
  EXPECT_EQ(Combo("组合框dh1f")->currentIndex(), -1);
  EXPECT_EQ(Combo("组合框dh2f")->count(), kBlockSizes[0]);
  EXPECT_EQ(Combo("组合框dh2f")->itemText(3), U("[03]003：B1E3"));
  EXPECT_EQ(Combo("组合框dh2f")->currentIndex(), 3);
  // No combo was touched, so OK must not turn the unlisted block byte 02 into the 00 whose entries
  // are shown.
  Button("按钮1")->click();
  EXPECT_EQ(Dialogue(2).Undamaged, (ByteSet{0x02, 0x03}));
  Open(6);
  Combo("组合框dh2f")->setCurrentIndex(1);
  Button("按钮1")->click();
  // Choosing an entry replaces the entry byte alone; the block byte is still 02.
  EXPECT_EQ(Dialogue(2).Undamaged, (ByteSet{0x02, 0x01}));
}

TEST_F(DefenceDialogueWindowTest, AnEmptyReferenceStaysEmptyUntilChosen) {
  Dialogue(2).HeavyDamage.clear();
  Open(9);
  // The combos show index 0 for an empty reference, which looks the same as 00 00, yet OK without
  // a choice has to leave it empty.
  EXPECT_EQ(Combo("组合框dh1f")->currentIndex(), 0);
  EXPECT_EQ(Combo("组合框dh2f")->currentIndex(), 0);
  Button("按钮1")->click();
  EXPECT_TRUE(Dialogue(2).HeavyDamage.empty());
  Open(9);
  Combo("组合框dh1f")->setCurrentIndex(1);
  Button("按钮1")->click();
  // Just the block was chosen, so just its byte is stored: one byte long, with no entry byte added
  // for the entry combo.
  EXPECT_EQ(Dialogue(2).HeavyDamage, ByteSet{0x01});
}

TEST_F(DefenceDialogueWindowTest, TransformRecordsShowTheRobotRange) {
  Open(0x14, 1);
  EXPECT_EQ(window->size(), QSize(464, 201));
  EXPECT_TRUE(Group("分组框1")->isVisible());
  // The robot group takes the room above, so the text group moves from y 8 to 72 and the window
  // grows by the same 64, from 137 to 201.
  EXPECT_EQ(Group("分组框2")->pos(), QPoint(8, 72));
  const std::vector<std::string> robots = ItemsOf(Combo("组合框jt1"));
  // One item for each value a byte can hold, so the index is the byte stored in the record.
  // Numbers without a robot, such as 5 here, are still listed, as 无.
  ASSERT_EQ(robots.size(), 256u);
  EXPECT_EQ(robots[0], "[00]000：无");
  EXPECT_EQ(robots[4], "[04]004：机体4");
  EXPECT_EQ(robots[5], "[05]005：无");
  EXPECT_EQ(ItemsOf(Combo("组合框jt2")), robots);
  EXPECT_EQ(Combo("组合框jt1")->currentIndex(), 1);
  EXPECT_EQ(Combo("组合框jt2")->currentIndex(), 2);
  // A transform record has no block byte to choose; its entries come from block 07, so the block
  // combo is only shown.
  EXPECT_FALSE(Combo("组合框dh1f")->isEnabled());
  EXPECT_EQ(Combo("组合框dh1f")->currentText(), U("07"));
  EXPECT_EQ(Combo("组合框dh2f")->count(), kBlockSizes[4]);
  EXPECT_EQ(Combo("组合框dh2f")->itemText(9), U("[09]009：B5E9"));
  EXPECT_EQ(Combo("组合框dh2f")->currentIndex(), 9);
}

TEST_F(DefenceDialogueWindowTest, TransformOkReplacesTheChosenRecord) {
  Open(0x14, 1);
  Combo("组合框jt1")->setCurrentIndex(10);
  Combo("组合框jt2")->setCurrentIndex(20);
  Combo("组合框dh2f")->setCurrentIndex(3);
  EXPECT_EQ(window->Record(), (ByteSet{0x02, 0x0A, 0x14, 0x03}));
  Button("按钮1")->click();
  // Record 1 starts at byte 4. Only its last three bytes change, and record 0 in front of it is
  // untouched.
  EXPECT_EQ(Dialogue(2).TransformDialogue, (ByteSet{0x02, 0x00, 0xFF, 0x01, 0x02, 0x0A, 0x14, 0x03}));

  Open(0x14, 0);
  Combo("组合框jt2")->setCurrentIndex(4);
  Button("按钮2")->click();
  EXPECT_EQ(Dialogue(2).TransformDialogue, (ByteSet{0x02, 0x00, 0xFF, 0x01, 0x02, 0x0A, 0x14, 0x03}));
}

TEST_F(DefenceDialogueWindowTest, OpenerRefusesAMissingRecord) {
  state->BattleDialogueKind = 0x14;
  WhenModal([](QDialog* d) {
    d->findChild<QComboBox*>(U("组合框dh2f"))->setCurrentIndex(0);
    Press(d, "按钮1");
  });
  // Returns after the callback has pressed OK. Record 0 ends with entry 00 instead of 01, and
  // record 1 keeps its bytes.
  EXPECT_TRUE(OpenDefenceDialogueWindow(*state, 2, 0, nullptr));
  EXPECT_EQ(modalName, U("防御对话"));
  EXPECT_EQ(Dialogue(2).TransformDialogue, (ByteSet{0x02, 0x00, 0xFF, 0x00, 0x02, 0x01, 0x02, 0x09}));

  // Person 2 has the records 0 and 1, so 2 and -1 are out of range; persons 1 and 9 have no record
  // 0 to edit.
  for (const auto& [person, record] : {std::pair{2, 2}, {2, -1}, {1, 0}, {9, 0}}) {
    WhenModal([](QDialog* d) { Press(d, "按钮1"); });
    EXPECT_FALSE(OpenDefenceDialogueWindow(*state, person, record, nullptr));
    // Lets the waiting timer fire while no window is open. It finds no modal window and leaves
    // modalName empty, and it cannot run into the next pass.
    QApplication::processEvents();
    EXPECT_TRUE(modalName.isEmpty()) << person << " " << record;
  }
  // Person 2 and record 0 were accepted above, so the refusal here is due to the kind: 1 is
  // neither in 3 to 10 nor 0x14.
  state->BattleDialogueKind = 1;
  EXPECT_FALSE(OpenDefenceDialogueWindow(*state, 2, 0, nullptr));
}

}  // namespace
