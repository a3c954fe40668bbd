/*
 * Drives the command parameter window through its widgets and compares the bytes it returns with
 * hex text, opcode first. OpenNew hands an opcode over through the state, while OpenExisting
 * passes a stored line and lets the dialog find the opcode. Widgets are then looked up by object
 * name and operated, and Confirm presses the OK button and hands back the finished command. The
 * fixture's state outlives the single dialog, so story texts and the edited opcode carry over when
 * a test opens several dialogs in turn.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "ScriptedPlatform.h"
#include "TestCommandState.h"
#include "cmdedit/ui/CommandParamDialog.h"
#include "core/HexText.h"
#include "core/ui/ObjectCanvas.h"
#include "core/ui/SpinControl.h"

using namespace zarq;

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }
ByteSet Hex(const char* text) { return HexTextToBytes(text); }

struct CommandParamDialogTest : ::testing::Test {
  // Members are destroyed in reverse order: the dialog goes first, then the state it was given by
  // reference, and the scripted scope last. Keep this order when adding members.
  test::ScriptedScope s;
  std::unique_ptr<AppState> state = test::MakeCommandState();
  std::unique_ptr<CommandParamDialog> dialog;

  // The constructor gets no line here, so the opcode can reach the dialog only through the state.
  // Assigning the new dialog destroys the previous one, and widget pointers taken from that one
  // are then dangling.
  void OpenNew(int opcode) {
    state->EditedOpcode = opcode;
    dialog = std::make_unique<CommandParamDialog>(*state, 1, std::nullopt);
    dialog->show();
  }
  void OpenExisting(const ByteSet& line) {
    // No command byte can equal -7, so a later check of EditedOpcode shows that the dialog itself
    // took the opcode from the line.
    state->EditedOpcode = -7;
    dialog = std::make_unique<CommandParamDialog>(*state, 1, line);
    dialog->show();
  }
  // findChild matches the object name and the widget class together, so the right name with the
  // wrong class also gives null. The failure is recorded with the name, and the null is still
  // returned.
  template <typename W>
  W* Find(const char* name) {
    W* w = dialog->findChild<W*>(U(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  QLineEdit* Edit(const char* name) { return Find<QLineEdit>(name); }
  QComboBox* Combo(const char* name) { return Find<QComboBox>(name); }
  QRadioButton* Radio(const char* name) { return Find<QRadioButton>(name); }
  QCheckBox* Check(const char* name) { return Find<QCheckBox>(name); }
  QPlainTextEdit* TextBox() { return Find<QPlainTextEdit>("编辑框_对话内容"); }
  bool Shown(const char* name) {
    QWidget* w = Find<QWidget>(name);
    // isVisibleTo also looks at the parents up to the dialog, so a widget inside a hidden group
    // box counts as hidden even if it was not hidden itself.
    return w && w->isVisibleTo(dialog.get());
  }
  void Click(const char* name) { Find<QPushButton>(name)->click(); }
  // The dialog object survives its acceptance, so its result and command can be read after the
  // click. A missing command becomes an empty set, which makes the caller's comparison fail
  // instead of throwing.
  ByteSet Confirm() {
    Click("按钮_确定");
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    return dialog->Command().value_or(ByteSet{});
  }
  // Both indices run one ahead of the combo positions: item 2 of the first segment's list is
  // Store(1, 3). Bytes that do not convert from GBK give "?", which matches no expected text.
  std::string Store(int segment, int text) {
    return GbkToUtf8(state->DialogueStore.StoryDialogues[segment][text]).value_or("?");
  }
};

}  // namespace

TEST_F(CommandParamDialogTest, ANewCommandShowsOnlyItsPage) {
  OpenNew(0x00);
  EXPECT_EQ(dialog->windowTitle(), U("回合判断"));
  EXPECT_TRUE(Shown("标签1"));
  EXPECT_EQ(Find<QLabel>("标签1")->text(), U("回合："));
  EXPECT_TRUE(Shown("编辑框1"));
  EXPECT_TRUE(Shown("调节器1"));
  EXPECT_EQ(Edit("编辑框1")->maxLength(), 2);
  EXPECT_EQ(Edit("编辑框1")->text(), U("0"));
  // Shown goes through Find, so a hidden widget must still exist. A renamed one fails here instead
  // of passing as hidden.
  for (const char* hidden : {"标签2", "编辑框2", "组合框1", "单选框1", "选择框1", "分组框_坐标", "分组框_zhk",
                             "分组框_增援信息", "分组框_对话段", "按钮4"})
    EXPECT_FALSE(Shown(hidden)) << hidden;
  EXPECT_TRUE(Shown("按钮_确定"));
  EXPECT_TRUE(Shown("按钮_取消"));
  EXPECT_EQ(Confirm(), Hex("00 00"));

  OpenNew(0x00);
  // The box takes decimal digits: 12 is stored as 0C.
  Edit("编辑框1")->setText("12");
  EXPECT_EQ(Confirm(), Hex("00 0C"));
}

TEST_F(CommandParamDialogTest, AnExistingLineSetsTheOpcodeAndShowsItsOperands) {
  OpenExisting(Hex("5A C3"));
  EXPECT_EQ(state->EditedOpcode, 0x5A);
  EXPECT_EQ(dialog->windowTitle(), U("播放音乐"));
  // The list position is the operand less 80: C3 - 80 = 43.
  EXPECT_EQ(Combo("组合框1")->currentIndex(), 0x43);
  EXPECT_TRUE(Radio("单选框2")->isChecked());
  EXPECT_FALSE(Radio("单选框1")->isChecked());

  OpenExisting(Hex("5A 07"));
  EXPECT_EQ(state->EditedOpcode, 0x5A);
  // 07 lies below 80 and matches no item, so nothing is selected. Confirming then writes 7F, which
  // is 80 plus the position -1; the original 07 is not kept.
  EXPECT_EQ(Combo("组合框1")->currentIndex(), -1);
  EXPECT_EQ(Confirm(), Hex("5A 7F"));
}

// Every kind of command, opened in the window and confirmed unchanged.
TEST_F(CommandParamDialogTest, EveryCommandComesBackThroughTheWindow) {
  // One line stands for each layout, from the single byte 68 up to the seven bytes of 4A. High
  // opcodes are variants: C2 is 42 with 80 added by the first check box.
  for (const char* text : {"00 0C",
                           "01 85",
                           "02 03 05",
                           "05 01",
                           "08 03",
                           "09 03 C8",
                           "0B 01 02 03 04",
                           "0C 05 06 05",
                           "0C 01 02 FE",
                           "0F 0A 0B",
                           "12 30",
                           "13 05 04 B0 20",
                           "16 03",
                           "18 04 05",
                           "19 06 07",
                           "1A 05",
                           "1C 05 02",
                           "1E 04",
                           "41 02 03 04",
                           "C2 01 0A 02",
                           "43 0F",
                           "44 0A 05",
                           "46 03 04",
                           "48 05",
                           "49 03 0A",
                           "4A 01 02 03 04 04 02",
                           "4C 05 06 03 00",
                           "4D 01 02 03",
                           "4E 02 03",
                           "4F 03",
                           "50 7B 00",
                           "52 80",
                           "54 03 00",
                           "D5 F3 01",
                           "D7 03 00",
                           "58 10 00",
                           "5B EB",
                           "5E 1E",
                           "61 07",
                           "64 02",
                           "65 0C 2C",
                           "66 03",
                           "68",
                           "69 0F",
                           "6D 64 00 FA 00",
                           "6E 03",
                           "6F 03 05 02 09",
                           "70 02 03"}) {
    OpenExisting(Hex(text));
    // Both sides are turned into text so that a mismatch prints as readable hex.
    EXPECT_EQ(BytesToHexText(Confirm(), " "), BytesToHexText(Hex(text), " ")) << text;
  }
}

TEST_F(CommandParamDialogTest, ListsOfPersonsAddressesAndSwitches) {
  OpenNew(0x02);
  EXPECT_EQ(Combo("组合框1")->itemText(0), U("001人物1"));
  EXPECT_EQ(Find<QLabel>("标签2")->text(), U("移动限制代码位数："));
  // The height is kept as a number because the next OpenNew destroys this dialog.
  const int tall = dialog->height();
  OpenNew(0x03);
  EXPECT_EQ(Combo("组合框1")->count(), 5);
  EXPECT_EQ(Combo("组合框1")->itemText(4), U("005：人物5"));
  EXPECT_LT(dialog->height(), tall);

  // The address captions depend on how the dialog was opened: 0X for a new command, 0x for an
  // existing line. Item 3 is the first address plus 3, 752F + 3 = 7532.
  OpenNew(0x49);
  EXPECT_EQ(Combo("组合框1")->itemText(0), U("0X752F"));
  OpenExisting(Hex("49 03 0A"));
  EXPECT_EQ(Combo("组合框1")->itemText(3), U("0x7532"));
  EXPECT_EQ(Combo("组合框1")->currentIndex(), 3);
  EXPECT_EQ(Edit("编辑框2")->text(), U("10"));

  OpenNew(0x51);
  EXPECT_EQ(Combo("组合框1")->itemText(16), U("全局开关01"));
  // Position and operand differ in this list: the item at position 16 carries 80 as its data, and
  // 80 is what the command gets. The second radio button turns 51 into 52.
  EXPECT_EQ(Combo("组合框1")->itemData(16).toInt(), 0x80);
  Combo("组合框1")->setCurrentIndex(16);
  Radio("单选框2")->click();
  EXPECT_EQ(Confirm(), Hex("52 80"));

  // Person captions differ in the same way: the number stands directly before the name for an
  // existing line and is followed by a full-width colon for a new command. The last operand is
  // shown counted from one, so 09 reads "10".
  OpenExisting(Hex("6F 03 05 02 09"));
  EXPECT_EQ(Combo("组合框2")->itemText(4), U("005人物5"));
  EXPECT_EQ(Combo("组合框4")->currentText(), U("10"));
  OpenNew(0x6F);
  EXPECT_EQ(Combo("组合框2")->itemText(4), U("005：人物5"));
}

TEST_F(CommandParamDialogTest, EditBoxLimits) {
  OpenNew(0x49);
  // A value too big for the byte is pulled down to 255 as soon as it is set, and a letter key
  // changes nothing.
  Edit("编辑框2")->setText("300");
  EXPECT_EQ(Edit("编辑框2")->text(), U("255"));
  QTest::keyClicks(Edit("编辑框2"), "x");
  EXPECT_EQ(Edit("编辑框2")->text(), U("255"));
  EXPECT_EQ(Edit("编辑框2")->maxLength(), 3);

  OpenNew(0x0D);
  auto* adjuster = Find<SpinControl>("调节器1");
  adjuster->stepBy(1);
  EXPECT_EQ(Edit("编辑框1")->text(), U("1"));
  // The adjuster stops at both ends of its range, which for this command are 7 and 0.
  Edit("编辑框1")->setText("7");
  adjuster->stepBy(1);
  EXPECT_EQ(Edit("编辑框1")->text(), U("7"));
  Edit("编辑框1")->setText("0");
  adjuster->stepBy(-1);
  EXPECT_EQ(Edit("编辑框1")->text(), U("0"));

  OpenNew(0x50);
  EXPECT_FALSE(Shown("调节器1"));
  // Only the first three digits are taken, and 123 is 7B.
  Edit("编辑框1")->setText("1234");
  EXPECT_EQ(Confirm(), Hex("50 7B 00"));

  OpenNew(0x65);
  Edit("编辑框5")->setText("12");
  // This box does not stop at 255. 300 is 12C in hex, and only its low byte 2C reaches the
  // command.
  Edit("编辑框6")->setText("300");
  EXPECT_EQ(Confirm(), Hex("65 0C 2C"));
}

// The HP operands of 09 and 12 are one byte: their boxes take digits only,
// at most 255, like every other byte box.
TEST_F(CommandParamDialogTest, HitPointBoxesTakeWhatTheirByteHolds) {
  const struct {
    const char* typed;
    const char* shown;
    std::uint8_t stored;
  } cases[] = {
      {"0", "0", 0x00},     {"1", "1", 0x01},     {"254", "254", 0xFE},   {"255", "255", 0xFF},
      {"256", "255", 0xFF}, {"300", "255", 0xFF}, {"99999", "255", 0xFF}, {"-1", "1", 0x01},
  };
  for (const int opcode : {0x09, 0x12}) {
    for (const auto& c : cases) {
      OpenNew(opcode);
      QLineEdit* box = Edit("编辑框1");
      // The box is emptied first so the typed digits do not join what the page put there. Real key
      // strokes send each character through the box's filter: "-1" loses its minus and leaves 1.
      box->clear();
      QTest::keyClicks(box, c.typed);
      EXPECT_EQ(box->text(), U(c.shown)) << std::hex << opcode << " " << c.typed;
      const ByteSet command = Confirm();
      // back() on an empty set is undefined, so an empty command ends the test here. The hit point
      // byte is the last one in both layouts, as in 09 01 FF and 12 30.
      ASSERT_FALSE(command.empty());
      EXPECT_EQ(command.back(), c.stored) << std::hex << opcode << " " << c.typed;
    }
  }
  OpenNew(0x09);
  Edit("编辑框1")->setText("254");
  auto* adjuster = Find<SpinControl>("调节器1");
  // The first step goes from 254 to 255, and the second must stay there instead of wrapping to 0.
  adjuster->stepBy(1);
  adjuster->stepBy(1);
  EXPECT_EQ(Edit("编辑框1")->text(), U("255"));
  EXPECT_EQ(Confirm(), Hex("09 01 FF"));
  OpenNew(0x12);
  EXPECT_FALSE(Shown("调节器1"));
}

TEST_F(CommandParamDialogTest, RadioButtonsAndCheckBoxesChooseTheVariant) {
  OpenNew(0x17);
  EXPECT_EQ(Radio("单选框1")->text(), U("能向坐标移动触发"));
  EXPECT_TRUE(Radio("单选框1")->isChecked());
  EXPECT_TRUE(Shown("分组框_坐标"));
  EXPECT_TRUE(Shown("按钮_坐标"));
  // The radio button selects the opcode, not an operand: the second one makes 18 out of 17.
  Radio("单选框2")->click();
  EXPECT_EQ(Confirm(), Hex("18 00 00"));

  OpenExisting(Hex("4C 05 06 03 00"));
  EXPECT_TRUE(Radio("单选框2")->isChecked());
  EXPECT_EQ(Combo("组合框_zhk")->currentIndex(), 3);
  EXPECT_EQ(Combo("组合框_机师")->currentIndex(), 0);
  // Changing the variant keeps the coordinates 05 06. The remaining operands come out as 01 01 00
  // 00, and the old 03 is not carried into the longer layout.
  Radio("单选框1")->click();
  EXPECT_EQ(Confirm(), Hex("4B 05 06 01 01 00 00"));

  OpenNew(0x57);
  // The two choices add up in the opcode: 57 + 1 for the second radio button + 80 for the check
  // box = D8. Opening D8 has to split it again.
  Check("选择框1")->click();
  Radio("单选框2")->click();
  EXPECT_EQ(Confirm(), Hex("D8 00 00"));
  OpenExisting(Hex("D8 00 00"));
  EXPECT_TRUE(Radio("单选框2")->isChecked());
  EXPECT_TRUE(Check("选择框1")->isChecked());

  OpenNew(0x1C);
  EXPECT_EQ(Find<QLabel>("标签3")->text(), U("提示：如果同时选择两个，则优先攻击\n使自己伤害低 再选择防御低的！"));
  Check("选择框1")->click();
  Combo("组合框1")->setCurrentIndex(2);
  EXPECT_EQ(Confirm(), Hex("1C 01 03"));
}

TEST_F(CommandParamDialogTest, TheCoordinateButtonFillsTheCell) {
  OpenNew(0x0C);
  EXPECT_EQ(Find<QGroupBox>("分组框_zhk")->title(), U("限定机师"));
  EXPECT_EQ(Find<QLabel>("标签_zhk")->text(), U("机师"));
  // The button opens a modal picker that blocks until it closes, so the click on the map is queued
  // beforehand and runs in the picker's own event loop. The point is captured by value because
  // pickAt has returned by then.
  const auto pickAt = [](QPoint at) {
    QTimer::singleShot(0, [at] {
      auto* picker = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(picker, nullptr);
      ASSERT_EQ(picker->objectName(), U("坐标选择"));
      QWidget* viewport = picker->findChild<ObjectCanvas*>(U("动画框_地图"))->viewport();
      QMouseEvent e(QEvent::MouseButtonPress, QPointF(at), viewport->mapToGlobal(QPointF(at)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(viewport, &e);
    });
  };
  // Map cells are 16 pixels wide and high: 80 / 16 = 5 and 192 / 16 = 12.
  pickAt({80, 192});
  Click("按钮_坐标");
  EXPECT_EQ(Edit("编辑框5")->text(), U("5"));
  EXPECT_EQ(Edit("编辑框6")->text(), U("12"));

  // A picker closed without a choice must leave the earlier coordinates in the boxes.
  QTimer::singleShot(0, [] { qobject_cast<QDialog*>(QApplication::activeModalWidget())->reject(); });
  Click("按钮_坐标");
  EXPECT_EQ(Edit("编辑框5")->text(), U("5"));
  EXPECT_EQ(Edit("编辑框6")->text(), U("12"));

  Radio("单选框3")->click();
  Combo("组合框_zhk")->setCurrentIndex(2);
  EXPECT_EQ(Confirm(), Hex("0C 05 0C 03"));
}

TEST_F(CommandParamDialogTest, DialogueCommandsBrowseTheStoryTexts) {
  OpenNew(0x40);
  EXPECT_EQ(dialog->windowTitle(), U("对话窗口"));
  EXPECT_TRUE(Shown("分组框_对话段"));
  EXPECT_TRUE(Shown("标签7"));
  EXPECT_EQ(Find<QGroupBox>("分组框_zhk")->title(), U("机师"));
  EXPECT_EQ(Combo("组合框_对话段")->count(), 7);
  // The caption is the segment's code in hex and the item data is the same code as a number, so 0A
  // goes with 10. Neither is the list position, which is 5.
  EXPECT_EQ(Combo("组合框_对话段")->itemText(5), U("0A"));
  EXPECT_EQ(Combo("组合框_对话段")->itemData(5).toInt(), 10);
  ASSERT_EQ(Combo("组合框_对话编号")->count(), 6);
  EXPECT_EQ(Combo("组合框_对话编号")->itemText(0), U("000：段1-1"));
  EXPECT_EQ(TextBox()->toPlainText(), U("段1-1"));
  EXPECT_EQ(Combo("组合框_头像")->itemText(0), U("001：人物1"));

  // Browsing also changes the text box. The copy shows that filling the box from the store is not
  // taken for an edit.
  const DialogueSet before = state->DialogueStore;
  Combo("组合框_对话段")->setCurrentIndex(2);  // 06
  ASSERT_EQ(Combo("组合框_对话编号")->count(), 8);
  EXPECT_EQ(Combo("组合框_对话编号")->itemText(7), U("007：段3-8"));
  EXPECT_EQ(TextBox()->toPlainText(), U("段3-1"));
  Combo("组合框_对话编号")->setCurrentIndex(4);
  EXPECT_EQ(TextBox()->toPlainText(), U("段3-5"));
  EXPECT_EQ(state->DialogueStore, before);

  // The third radio button gives 42 and the check box adds 80, hence C2. After the person come the
  // segment's code 06, not its position 2, and the text's position 4.
  Radio("单选框3")->click();
  Check("选择框1")->click();
  EXPECT_EQ(Confirm(), Hex("C2 01 06 04"));
}

TEST_F(CommandParamDialogTest, AStoredTextThatBreaksItsLinesIsOneItemAndKeepsItsBytes) {
  const GbkText stored = Gbk("【002甲：\\\r\n乙】\r\n");
  // Slot 2 of segment 1 is item 1 of the combo. The stored CR LF appears as a plain LF in the box
  // and disappears from the one-line caption, yet the stored bytes must stay as they are.
  state->DialogueStore.StoryDialogues[1][2] = stored;
  for (int opcode : {0x40, 0x44, 0xC2}) {
    OpenNew(opcode);
    EXPECT_EQ(Combo("组合框_对话编号")->itemText(1), U("001：【002甲：\\乙】")) << opcode;
    Combo("组合框_对话编号")->setCurrentIndex(1);
    EXPECT_EQ(TextBox()->toPlainText(), U("【002甲：\\\n乙】\n")) << opcode;
    EXPECT_EQ(state->DialogueStore.StoryDialogues[1][2], stored) << opcode;
  }
}

TEST_F(CommandParamDialogTest, EditingATextReachesTheStoreAndCancelPutsItBack) {
  OpenNew(0x43);
  EXPECT_EQ(dialog->windowTitle(), U("文字窗口"));
  EXPECT_EQ(Combo("组合框_头像")->count(), 0);
  const DialogueSet before = state->DialogueStore;
  Combo("组合框_对话编号")->setCurrentIndex(2);
  // Selecting everything makes the typed letters replace the old text. The store and the combo
  // caption follow at once, before any confirmation.
  TextBox()->selectAll();
  QTest::keyClicks(TextBox(), "ab");
  EXPECT_EQ(Store(1, 3), "ab");
  EXPECT_EQ(Combo("组合框_对话编号")->itemText(2), U("002：ab"));
  TextBox()->setPlainText(U("两行\\\n文字"));
  EXPECT_EQ(Store(1, 3), "两行\\\r\n文字");
  // The combo shows a text on one line, its break as the marker alone.
  EXPECT_EQ(Combo("组合框_对话编号")->itemText(2), U("002：两行\\文字"));
  // Leaving the item and returning reloads the box from the store, which checks the way back from
  // CR LF to LF.
  Combo("组合框_对话编号")->setCurrentIndex(0);
  Combo("组合框_对话编号")->setCurrentIndex(2);
  EXPECT_EQ(TextBox()->toPlainText(), U("两行\\\n文字"));
  EXPECT_EQ(Combo("组合框_对话编号")->itemText(2), U("002：两行\\文字"));
  Click("按钮_取消");
  EXPECT_EQ(dialog->result(), QDialog::Rejected);
  EXPECT_EQ(dialog->Command(), std::nullopt);
  // Cancelling undoes the edits made since the dialog was opened by restoring the texts, although
  // they had already reached the store.
  EXPECT_EQ(state->DialogueStore, before);

  // The person byte counts from one, so 04 selects position 3. The segment code 09 belongs to
  // store segment 5, and text 09 is its tenth text.
  OpenExisting(Hex("C1 04 09 09"));
  EXPECT_TRUE(Radio("单选框2")->isChecked());
  EXPECT_TRUE(Check("选择框1")->isChecked());
  EXPECT_EQ(Combo("组合框_zhk")->currentIndex(), 3);
  EXPECT_EQ(Combo("组合框_头像")->currentIndex(), 3);
  EXPECT_EQ(TextBox()->toPlainText(), U("段5-10"));
  TextBox()->setPlainText(U("kept"));
  // Editing a text changes the store but not the command, which only refers to the text by number.
  EXPECT_EQ(Confirm(), Hex("C1 04 09 09"));
  EXPECT_EQ(Store(5, 10), "kept");
}

TEST_F(CommandParamDialogTest, EscIsCancelAndPutsTheTextBack) {
  OpenNew(0x40);
  const DialogueSet before = state->DialogueStore;
  TextBox()->setPlainText(U("new"));
  ASSERT_EQ(Store(1, 1), "new");
  // The key goes to the text box, where the focus would be while typing, and has to reach the
  // dialog from there.
  QTest::keyClick(TextBox(), Qt::Key_Escape);
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(dialog->result(), QDialog::Rejected);
  EXPECT_EQ(state->DialogueStore, before);
}

TEST_F(CommandParamDialogTest, ClosingByTheFrameKeepsTheEditedTexts) {
  OpenNew(0x40);
  TextBox()->setPlainText(U("new"));
  // A plain reject() leaves the edits in the store. Putting texts back belongs to the cancel
  // button and Esc, so moving it into reject() would break this.
  dialog->reject();
  EXPECT_EQ(Store(1, 1), "new");
}

TEST_F(CommandParamDialogTest, TextsWithoutADialogueOrACodeAreNotStored) {
  OpenExisting(Hex("44 0C 00"));  // 0C is not offered
  EXPECT_EQ(Combo("组合框_对话段")->currentIndex(), -1);
  EXPECT_EQ(Combo("组合框_对话编号")->count(), 0);
  EXPECT_TRUE(TextBox()->toPlainText().isEmpty());
  EXPECT_TRUE(TextBox()->isReadOnly());
  const DialogueSet before = state->DialogueStore;
  // Read-only stops the user's typing but not setPlainText, so the dialog does see a change here.
  // With no text selected it has nowhere to store it.
  TextBox()->setPlainText(U("lost"));
  EXPECT_EQ(state->DialogueStore, before);
  // Both lists are at -1, which becomes FF as a byte.
  EXPECT_EQ(Confirm(), Hex("44 FF FF"));

  OpenNew(0x43);
  TextBox()->setPlainText(U("\U0001F600"));  // no GBK code
  EXPECT_EQ(state->DialogueStore, before);
}

TEST_F(CommandParamDialogTest, CopyNameTagsThePerson) {
  OpenNew(0x40);
  // Position 4 is person 005, whose name goes into the copied tag. The command still holds person
  // 01.
  Combo("组合框_头像")->setCurrentIndex(4);
  Click("按钮1");
  EXPECT_EQ(s.ui.clipboard, "【005人物5：\\\r\n");
  EXPECT_EQ(Confirm(), Hex("40 01 02 00"));  // the portrait list is not encoded

  OpenNew(0x43);
  s.ui.clipboard = "kept";
  // The portrait list is empty for this opcode, so there is no name to copy and the clipboard
  // keeps its content.
  Click("按钮1");
  EXPECT_EQ(s.ui.clipboard, "kept");
}

TEST_F(CommandParamDialogTest, LinesWithoutALayoutAreNotOpened) {
  // No timer is queued for these lines, so a dialog that did open would block the test. DF is 5F
  // with 80 added and is refused like it.
  for (const ByteSet& line : {ByteSet{}, Hex("5F 01"), Hex("1D"), Hex("DF")})
    EXPECT_EQ(EditCommand(*state, 1, line, nullptr), std::nullopt);

  // EditCommand blocks while its window is open, so the clicks are queued first. The first radio
  // button turns 47 into 46, whose layout has two operands.
  QTimer::singleShot(0, [] {
    auto* open = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(open, nullptr);
    open->findChild<QRadioButton*>(U("单选框1"))->click();
    open->findChild<QPushButton*>(U("按钮_确定"))->click();
  });
  EXPECT_EQ(EditCommand(*state, 1, Hex("47 02"), nullptr), Hex("46 00 00"));
}
