/*
 * Drives the attack-dialogue window through its widgets and checks the bytes it edits. Opening
 * copies the person's list for the chosen kind (0 FirstAttack, 1 SecondAttack, 2 CanCounter) into
 * AttackDialogueBuffer. An entry is four bytes: first weapon, last weapon, dialogue block and
 * entry within that block. Combos and menu change the buffer and the list rows at once; 按钮1 writes
 * the buffer back to the person and 按钮2 leaves the person as it was. The opener functions are
 * tested with a callback that acts on the modal window while it is open.
 */
#include <QAction>
#include <QGroupBox>
#include <QListWidget>
#include <QMenu>
#include <QTest>

#include "BattleDialogueFixture.h"
#include "database/ui/AttackDialogueWindow.h"
#include "database/ui/DefenceDialogueWindow.h"

using namespace zarq;
using namespace zarq::test;

namespace {

// The window works on the state held by the base class; as a member of the derived class it is
// destroyed first, so the state outlives it.
struct AttackDialogueWindowTest : BattleDialogueFixture {
  std::unique_ptr<AttackDialogueWindow> window;

  AttackDialogueWindowTest() {
    // The three lists differ, so storing one kind under another would show. CanCounter, for
    // instance, holds entry 2 of block 05 for weapons 00 to FF.
    Dialogue(2).FirstAttack = {0x00, 0xFF, 0x00, 0x01};
    Dialogue(2).SecondAttack = {0x01, 0x03, 0x04, 0x07, 0x02, 0x05, 0x07, 0x09};
    Dialogue(2).CanCounter = {0x00, 0xFF, 0x05, 0x02};
  }

  void Open(std::uint8_t kind, int person = 2) {
    // The window takes its kind from the state, so this comes before construction. On a second
    // Open the new window is built before the old one is destroyed.
    state->BattleDialogueKind = kind;
    window = std::make_unique<AttackDialogueWindow>(*state, person);
    window->show();
  }
  QListWidget* List() { return window->findChild<QListWidget*>(U("列表框1")); }
  QComboBox* Combo(const char* name) { return window->findChild<QComboBox*>(U(name)); }
  QMenu* Menu() { return window->findChild<QMenu*>(U("对话菜单")); }
  QAction* MenuItem(const char* name) { return Menu()->findChild<QAction*>(U(name)); }
  std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    for (int i = 0; i < List()->count(); ++i) rows.push_back(List()->item(i)->text().toStdString());
    return rows;
  }
  // A QListWidget gets its mouse events through the viewport, and visualItemRect gives viewport
  // coordinates too.
  void RightClickAt(QPoint at) { QTest::mouseClick(List()->viewport(), Qt::RightButton, {}, at); }
  void RightClick(int row) { RightClickAt(List()->visualItemRect(List()->item(row)).center()); }
  // Weapons, block item and entry item the combos show.
  std::array<int, 4> Shown() {
    return {Combo("组合框wq1")->currentIndex(), Combo("组合框wq2")->currentIndex(), Combo("组合框dh1")->currentIndex(),
            Combo("组合框dh2")->currentIndex()};
  }
  void Click(const char* button) { window->findChild<QPushButton*>(U(button))->click(); }
};

TEST_F(AttackDialogueWindowTest, OpensOnTheKindsListWithItsFirstEntryShown) {
  Open(1);
  EXPECT_EQ(window->objectName(), U("攻击对话"));
  EXPECT_EQ(window->windowTitle(), U("攻击对话"));
  EXPECT_EQ(window->findChild<QGroupBox*>(U("分组框1"))->title(), U("武器限定（起点至终点）"));
  EXPECT_EQ(window->findChild<QGroupBox*>(U("分组框2"))->title(), U("文字段"));
  EXPECT_EQ(window->findChild<QPushButton*>(U("按钮1"))->text(), U("确定"));
  EXPECT_EQ(window->findChild<QPushButton*>(U("按钮2"))->text(), U("取消"));
  EXPECT_EQ(state->AttackDialogueBuffer, Dialogue(2).SecondAttack);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"01：01 03 04 07 ", "02：02 05 07 09 "}));
  EXPECT_EQ(List()->currentRow(), 0);

  const std::vector<std::string> weapons = ItemsOf(Combo("组合框wq1"));
  // One item for each value of a weapon byte; the state has six weapons, so 7 already reads 无.
  ASSERT_EQ(weapons.size(), 256u);
  EXPECT_EQ(weapons[0], "[00]000：无");
  EXPECT_EQ(weapons[6], "[06]006：武器6");
  EXPECT_EQ(weapons[7], "[07]007：无");
  EXPECT_EQ(ItemsOf(Combo("组合框wq2")), weapons);
  // The combo position is not the block byte: byte 04 sits at position 2, and its texts begin with
  // B3, as the fixture counts blocks from 1.
  EXPECT_EQ(ItemsOf(Combo("组合框dh1")), (std::vector<std::string>{"00", "01", "04", "05", "07"}));
  // Entry 1: weapons 1 to 3, block 04 (position 2), entry 7 of its 8.
  EXPECT_EQ(Shown(), (std::array<int, 4>{1, 3, 2, 7}));
  const std::vector<std::string> entries = ItemsOf(Combo("组合框dh2"));
  ASSERT_EQ(entries.size(), 8u);
  EXPECT_EQ(entries[0], "[00]000：B3E0");
  EXPECT_EQ(entries[7], "[07]007：B3E7");
  // Filling the combos for display must not write to the buffer.
  EXPECT_EQ(state->AttackDialogueBuffer, Dialogue(2).SecondAttack);
}

TEST_F(AttackDialogueWindowTest, ChoosingARowShowsItsEntry) {
  Open(1);
  List()->setCurrentRow(1);
  // The bytes are 02 05 07 09: block 07 is at position 4 and has ten entries, so 9 is its last.
  EXPECT_EQ(Shown(), (std::array<int, 4>{2, 5, 4, 9}));
  EXPECT_EQ(Combo("组合框dh2")->count(), 10);
  EXPECT_EQ(Combo("组合框dh2")->itemText(9), U("[09]009：B5E9"));
  List()->setCurrentRow(0);
  EXPECT_EQ(Shown(), (std::array<int, 4>{1, 3, 2, 7}));
}

TEST_F(AttackDialogueWindowTest, TheCombosWriteTheChosenEntry) {
  Open(1);
  List()->setCurrentRow(1);
  Combo("组合框wq1")->setCurrentIndex(4);
  Combo("组合框wq2")->setCurrentIndex(200);
  EXPECT_EQ(Rows()[1], "02：04 C8 07 09 ");
  Combo("组合框dh1")->setCurrentIndex(1);  // block 01 has 3 entries: entry 9 has no item
  EXPECT_EQ(ItemsOf(Combo("组合框dh2")), (std::vector<std::string>{"[00]000：B2E0", "[01]001：B2E1", "[02]002：B2E2"}));
  // With no item to show, the entry combo stands at -1, and the old byte 09 stays in the row until
  // an item is chosen.
  EXPECT_EQ(Combo("组合框dh2")->currentIndex(), -1);
  EXPECT_EQ(Rows()[1], "02：04 C8 01 09 ");
  Combo("组合框dh2")->setCurrentIndex(2);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"01：01 03 04 07 ", "02：04 C8 01 02 "}));
  EXPECT_EQ(List()->currentRow(), 1);
  EXPECT_EQ(Shown(), (std::array<int, 4>{4, 200, 1, 2}));
  EXPECT_EQ(state->AttackDialogueBuffer, (ByteSet{0x01, 0x03, 0x04, 0x07, 0x04, 0xC8, 0x01, 0x02}));
  // Nothing reaches the person before 确定.
  EXPECT_EQ(Dialogue(2).SecondAttack, (ByteSet{0x01, 0x03, 0x04, 0x07, 0x02, 0x05, 0x07, 0x09}));
  Click("按钮1");
  EXPECT_EQ(window->result(), QDialog::Accepted);
  EXPECT_EQ(Dialogue(2).SecondAttack, (ByteSet{0x01, 0x03, 0x04, 0x07, 0x04, 0xC8, 0x01, 0x02}));
  EXPECT_EQ(Dialogue(2).FirstAttack, (ByteSet{0x00, 0xFF, 0x00, 0x01}));
  EXPECT_EQ(Dialogue(2).CanCounter, (ByteSet{0x00, 0xFF, 0x05, 0x02}));
}

TEST_F(AttackDialogueWindowTest, AddPutsTheCombosEntryInFront) {
  Open(0);
  Combo("组合框wq1")->setCurrentIndex(3);
  Combo("组合框wq2")->setCurrentIndex(7);
  Combo("组合框dh1")->setCurrentIndex(3);  // "05"
  Combo("组合框dh2")->setCurrentIndex(2);
  // The combos changed the chosen entry as well.
  EXPECT_EQ(state->AttackDialogueBuffer, (ByteSet{0x03, 0x07, 0x05, 0x02}));
  // The new entry is a copy of what the combos show, put before the others, so the same four bytes
  // appear twice.
  MenuItem("添加")->trigger();
  EXPECT_EQ(state->AttackDialogueBuffer, (ByteSet{0x03, 0x07, 0x05, 0x02, 0x03, 0x07, 0x05, 0x02}));
  EXPECT_EQ(Rows(), (std::vector<std::string>{"01：03 07 05 02 ", "02：03 07 05 02 "}));
  // Row 0, the added one, is now chosen: the change reaches it and leaves the row below alone.
  Combo("组合框wq1")->setCurrentIndex(9);
  EXPECT_EQ(Rows()[0], "01：09 07 05 02 ");
  MenuItem("添加")->trigger();
  EXPECT_EQ(Rows(), (std::vector<std::string>{"01：09 07 05 02 ", "02：09 07 05 02 ", "03：03 07 05 02 "}));
  EXPECT_EQ(List()->currentRow(), 0);
}

TEST_F(AttackDialogueWindowTest, TheMenuOffersDeleteOnlyWithMoreThanOneRow) {
  Open(0);
  RightClick(0);
  EXPECT_TRUE(Menu()->isVisible());
  EXPECT_FALSE(MenuItem("删除")->isEnabled());
  EXPECT_TRUE(MenuItem("添加")->isEnabled());
  EXPECT_TRUE(MenuItem("清空")->isEnabled());
  Menu()->hide();
  MenuItem("删除")->trigger();  // even so it never empties the list
  EXPECT_EQ(Rows().size(), 1u);

  Open(1);
  // A right click also chooses the row under the pointer, so the combos switch to its entry.
  RightClick(1);
  EXPECT_EQ(List()->currentRow(), 1);
  EXPECT_EQ(Shown(), (std::array<int, 4>{2, 5, 4, 9}));
  EXPECT_TRUE(Menu()->isVisible());
  EXPECT_TRUE(MenuItem("删除")->isEnabled());
  Menu()->hide();
}

TEST_F(AttackDialogueWindowTest, DeleteRemovesTheChosenEntry) {
  Open(1);
  MenuItem("添加")->trigger();
  // The buffer now holds the first entry twice and then the second, so row 2 is the old 02 05 07
  // 09.
  ASSERT_EQ(Rows().size(), 3u);
  List()->setCurrentRow(2);
  MenuItem("删除")->trigger();
  // The last row went; the row above it is chosen and shown.
  EXPECT_EQ(Rows(), (std::vector<std::string>{"01：01 03 04 07 ", "02：01 03 04 07 "}));
  EXPECT_EQ(List()->currentRow(), 1);
  EXPECT_EQ(Shown(), (std::array<int, 4>{1, 3, 2, 7}));
  List()->setCurrentRow(0);
  MenuItem("删除")->trigger();
  EXPECT_EQ(state->AttackDialogueBuffer, (ByteSet{0x01, 0x03, 0x04, 0x07}));
}

TEST_F(AttackDialogueWindowTest, ClearLeavesTheOneDefaultEntry) {
  Open(1);
  MenuItem("清空")->trigger();
  // The default covers weapons 00 to FF with entry 0 of block 00.
  EXPECT_EQ(Rows(), (std::vector<std::string>{"01：00 FF 00 00 "}));
  EXPECT_EQ(state->AttackDialogueBuffer, (ByteSet{0x00, 0xFF, 0x00, 0x00}));
  EXPECT_EQ(Shown(), (std::array<int, 4>{0, 255, 0, 0}));
  Click("按钮1");
  EXPECT_EQ(Dialogue(2).SecondAttack, (ByteSet{0x00, 0xFF, 0x00, 0x00}));
}

TEST_F(AttackDialogueWindowTest, CancelStoresNothing) {
  Open(2);
  MenuItem("清空")->trigger();
  Combo("组合框wq1")->setCurrentIndex(5);
  Click("按钮2");
  EXPECT_EQ(window->result(), QDialog::Rejected);
  EXPECT_EQ(Dialogue(2).CanCounter, (ByteSet{0x00, 0xFF, 0x05, 0x02}));
}

// A block byte of none of the five and an entry beyond its block stay as they
// are until the user chooses; the entries shown are those of block 00, which
// such a reference reads.
TEST_F(AttackDialogueWindowTest, BytesWithoutAnItemAreKept) {
  // Block byte 02 is none of the five, so both dialogue combos show -1. Moving the last weapon
  // from 16 to 17 rewrites that byte alone; 02 and 06 pass through to the person.
  Dialogue(2).FirstAttack = {0x00, 0x10, 0x02, 0x06};
  Open(0);
  EXPECT_EQ(Shown(), (std::array<int, 4>{0, 16, -1, -1}));
  EXPECT_EQ(Combo("组合框dh2")->count(), kBlockSizes[0]);
  EXPECT_EQ(Combo("组合框dh2")->itemText(0), U("[00]000：B1E0"));
  Combo("组合框wq2")->setCurrentIndex(17);
  Click("按钮1");
  EXPECT_EQ(Dialogue(2).FirstAttack, (ByteSet{0x00, 0x11, 0x02, 0x06}));
}

// An empty slot opens on the entry 清空 leaves, which the combos edit; the
// slot takes it only with 确定.
TEST_F(AttackDialogueWindowTest, AnEmptyListShowsTheDefaultEntryForTheCombosToEdit) {
  for (const bool ok : {true, false}) {
    Dialogue(2).FirstAttack.clear();
    Open(0);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"01：00 FF 00 00 "}));
    EXPECT_EQ(List()->currentRow(), 0);
    EXPECT_EQ(Shown(), (std::array<int, 4>{0, 255, 0, 0}));
    Combo("组合框wq1")->setCurrentIndex(4);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"01：04 FF 00 00 "}));
    RightClick(0);
    EXPECT_FALSE(MenuItem("删除")->isEnabled());
    Menu()->hide();
    // The edit to 04 has reached the list row, but the person's own list is still empty.
    EXPECT_TRUE(Dialogue(2).FirstAttack.empty());
    Click(ok ? "按钮1" : "按钮2");
    EXPECT_EQ(Dialogue(2).FirstAttack, ok ? (ByteSet{0x04, 0xFF, 0x00, 0x00}) : ByteSet()) << ok;
  }
  // Stray bytes without a whole entry stay behind the entry.
  Dialogue(2).FirstAttack = {0x05, 0x06};
  Open(0);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"01：00 FF 00 00 "}));
  Click("按钮1");
  EXPECT_EQ(Dialogue(2).FirstAttack, (ByteSet{0x00, 0xFF, 0x00, 0x00, 0x05, 0x06}));
}

TEST_F(AttackDialogueWindowTest, OpenersRunTheWindowModally) {
  state->BattleDialogueKind = 2;
  // Queued before the opener is called, since that call does not return until the dialog closes;
  // the zero timer fires in the dialog's own event loop.
  WhenModal([](QDialog* d) {
    d->findChild<QComboBox*>(U("组合框wq1"))->setCurrentIndex(8);
    Press(d, "按钮1");
  });
  EXPECT_TRUE(OpenAttackDialogueWindow(*state, 2, nullptr));
  EXPECT_EQ(modalName, U("攻击对话"));
  EXPECT_EQ(Dialogue(2).CanCounter, (ByteSet{0x08, 0xFF, 0x05, 0x02}));

  WhenModal([](QDialog* d) { Press(d, "按钮2"); });
  EXPECT_FALSE(OpenBattleDialogueWindow(*state, 1, 2, nullptr));
  EXPECT_EQ(modalName, U("攻击对话"));
  EXPECT_EQ(state->BattleDialogueKind, 1);

  WhenModal([](QDialog* d) { Press(d, "按钮2"); });
  // Kind 9 leads to the defence window, whereas kind 1 above led to the attack window and was
  // stored in the state.
  EXPECT_FALSE(OpenBattleDialogueWindow(*state, 9, 2, nullptr));
  EXPECT_EQ(modalName, U("防御对话"));
}

TEST_F(AttackDialogueWindowTest, OpenersRefuseWhatTheTablesLack) {
  // Kinds 3, 0x14 and 0x0B are not among the window's three lists, and persons 0 and 4 lie on
  // either side of the state's persons 1 to 3.
  const struct {
    std::uint8_t kind;
    int person;
  } cases[] = {{3, 2}, {0x14, 2}, {0x0B, 2}, {0, 0}, {0, 4}};
  for (const auto& c : cases) {
    state->BattleDialogueKind = c.kind;
    WhenModal([](QDialog* d) { Press(d, "按钮2"); });
    EXPECT_FALSE(OpenAttackDialogueWindow(*state, c.person, nullptr));
    // With no modal loop run, the queued callback is still pending. It runs here, finds no dialog
    // and leaves modalName empty, instead of firing in a later round.
    QApplication::processEvents();
    EXPECT_TRUE(modalName.isEmpty()) << int(c.kind) << " " << c.person;
  }
  WhenModal([](QDialog* d) { Press(d, "按钮2"); });
  EXPECT_FALSE(OpenBattleDialogueWindow(*state, 0x14, 2, nullptr));
  QApplication::processEvents();
  EXPECT_TRUE(modalName.isEmpty());
}

}  // namespace
