// 插入(接上), 插入(接下) and 编辑: the command chooser and the parameter
// dialog opened over 事件编辑, and what their commands do to the list.
#include <QApplication>
#include <QTimer>
#include <functional>

#include "EventEditorTestFixture.h"
#include "events/EventEditing.h"

using namespace zarq;
using test::EventEditorFixture;
using test::U;

namespace {

// Runs `work` on the next modal window that opens, named `name`.
void OnModal(const char* name, std::function<void(QWidget&)> work) {
  // Must be called before the action that opens the window: opening it blocks the caller in the
  // window's own event loop, and the timer fires there. Each call serves one window.
  QTimer::singleShot(0, [name, work = std::move(work)] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal->objectName() != U(name)) {
      ADD_FAILURE() << "expected " << name;
      // A window left open would keep its event loop running and the test would never go on.
      if (modal) modal->close();
      return;
    }
    work(*modal);
  });
}

void Press(QWidget& window, const char* button) {
  auto* b = window.findChild<QPushButton*>(U(button));
  ASSERT_TRUE(b) << button;
  b->click();
}

}  // namespace

// The new command takes the selected row 1 and the rows from there move down by one. The branch
// ends up in row 2 with operand 4, one more than before, so it still reaches the same place.
TEST_F(EventEditorFixture, InsertAboveTakesTheChoosersCommandAndPassesJumpsToTheRowOver) {
  Open();
  OnModal("事件指令", [](QWidget& chooser) { Press(chooser, "按钮58"); });  // 45 关闭窗口
  Choose("列表框_界面事件", 1, "插入(接上)");
  EXPECT_EQ(state->EventInsertMode, kInsertAbove);
  EXPECT_EQ(state->EventScripts.InterfaceEvents[1], test::List({{0x03, 1}, {0x45}, {0x57, 4, 0}, {0xDF}}));
  EXPECT_EQ(Row("列表框_界面事件", 1), U("001：关闭窗口"));
  EXPECT_EQ(List("列表框_界面事件")->currentRow(), 1);
  // The chooser has closed and the editor is the active modal window again.
  EXPECT_EQ(QApplication::activeModalWidget(), editor.get());
}

TEST_F(EventEditorFixture, InsertBelowThroughTheParameterDialogSendsJumpsToTheNewCommand) {
  Open();
  OnModal("事件指令", [](QWidget& chooser) {
    // Set up inside the chooser's handler and before the press, because the press opens the
    // parameter dialog and returns only after that has closed.
    OnModal("CommandParamDialog", [](QWidget& dialog) { Press(dialog, "按钮_确定"); });
    Press(chooser, "按钮44");  // 5C 等待
  });
  // Here too the new command lands in the selected row itself, 3. What differs from inserting
  // above is that a jump to that row keeps its number.
  Choose("列表框_界面事件", 3, "插入(接下)");
  EXPECT_EQ(state->EventInsertMode, kInsertBelow);
  const EventLines& lines = state->EventScripts.InterfaceEvents[1];
  ASSERT_EQ(lines[4].size(), 2u);              // one of the waits 5C-5E, as the dialog's default has it
  EXPECT_EQ(lines[2], (ByteSet{0x57, 3, 0}));  // a jump to row 3 now reaches the new command
  EXPECT_TRUE(Row("列表框_界面事件", 3).startsWith(U("003：等待：")));
}

TEST_F(EventEditorFixture, ClosingTheChooserInsertsNothing) {
  Open();
  OnModal("事件指令", [](QWidget& chooser) { chooser.close(); });
  Choose("列表框_我方行动事件", 0, "插入(接上)");
  // A newly built EditorState supplies the lists as they were at opening, so a change to any list
  // of the category shows.
  EXPECT_EQ(state->EventScripts.OwnActionEvents, test::EditorState()->EventScripts.OwnActionEvents);
}

TEST_F(EventEditorFixture, EditReplacesTheLineWithoutRenumbering) {
  Open();
  OnModal("CommandParamDialog", [](QWidget& dialog) {
    auto* turn = dialog.findChild<QLineEdit*>(U("编辑框1"));
    ASSERT_TRUE(turn);
    // The dialog opens with the operand of the line being edited, not with a default.
    EXPECT_EQ(turn->text(), U("2"));
    turn->setText(U("7"));
    Press(dialog, "按钮_确定");
  });
  Choose("列表框_回合事件", 0, "编辑");
  EXPECT_EQ(state->EventScripts.TurnEvents[1], test::List({{0x00, 7}}));
  EXPECT_EQ(Row("列表框_回合事件", 0), U("000：判断：第7回合？"));

  // 取消 of the dialog keeps the line.
  OnModal("CommandParamDialog", [](QWidget& dialog) { Press(dialog, "按钮_取消"); });
  Choose("列表框_回合事件", 0, "编辑");
  EXPECT_EQ(state->EventScripts.TurnEvents[1], test::List({{0x00, 7}}));
}

TEST_F(EventEditorFixture, TitleCodeEditingChangesTheStageAndCancelTakesItBack) {
  const StageTitlePicture before = state->Stages[2].Title;
  Open();
  // List row 1 is Stages[2], as the array counts from 1. It has to be selected first, since the
  // title button works on the current stage.
  List("列表框_关卡")->setCurrentRow(1);
  OnModal("标题拼图", [](QWidget& window) {
    window.findChild<QLineEdit*>(U("编辑框_标题宽"))->setText(U("2"));
    window.findChild<QPlainTextEdit*>(U("编辑框_拼图代码"))->setPlainText(U("01 02 03 04"));
    Press(window, "按钮1");
  });
  Click("按钮7");
  // The title is already in the state while the editor is still open, so cancelling has to restore
  // it and not merely drop a pending edit.
  EXPECT_NE(state->Stages[2].Title, before);
  EXPECT_FALSE(state->Stages[2].Title.Bitmap.Bytes().empty());
  EXPECT_FALSE(Find<QLabel>("图片框3")->pixmap().isNull());
  EXPECT_EQ(state->Stages[1].Title, test::EditorState()->Stages[1].Title);

  Click("按钮2");
  EXPECT_EQ(state->Stages[2].Title, before);
}
