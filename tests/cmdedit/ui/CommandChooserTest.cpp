/*
 * Drives the command chooser through real button clicks, from its layout to the bytes it returns.
 * A button either accepts at once with a lone opcode or opens a parameter dialog, whose
 * confirmation supplies the command and whose cancellation leads back to the chooser. Modal
 * dialogs block the click that opens them, so the code that answers a dialog has to be queued
 * beforehand.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include "ScriptedPlatform.h"
#include "TestCommandState.h"
#include "cmdedit/ui/CommandChooser.h"

using namespace zarq;

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

// Members are destroyed in reverse order, so the chooser goes before the state it was built on,
// and the scripted platform goes last.
struct CommandChooserTest : ::testing::Test {
  test::ScriptedScope s;
  std::unique_ptr<AppState> state = test::MakeCommandState();
  std::unique_ptr<CommandChooser> chooser;

  void SetUp() override {
    chooser = std::make_unique<CommandChooser>(*state, 1);
    chooser->show();
  }
  QPushButton* Button(const char* name) { return chooser->findChild<QPushButton*>(U(name)); }
};

// The dialog opened over the chooser, once the event loop runs it.
void WithDialog(std::function<void(QDialog*)> act) {
  // The zero timer fires inside the dialog's own event loop. Queued after the click it would come
  // too late, since the click returns only when the dialog has closed.
  QTimer::singleShot(0, [act] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    // A failed ASSERT leaves just this callback; the test body goes on.
    ASSERT_NE(dialog, nullptr);
    act(dialog);
  });
}

void Press(QDialog* dialog, const char* name) { dialog->findChild<QPushButton*>(U(name))->click(); }

}  // namespace

TEST_F(CommandChooserTest, PagesGroupsAndButtons) {
  EXPECT_EQ(chooser->windowTitle(), U("事件指令"));
  auto* tab = chooser->findChild<QTabWidget*>(U("选择夹1"));
  ASSERT_NE(tab, nullptr);
  ASSERT_EQ(tab->count(), 3);
  EXPECT_EQ(tab->tabText(0), U("1"));
  EXPECT_EQ(tab->tabText(2), U("3"));
  EXPECT_TRUE(tab->widget(0)->isAncestorOf(chooser->findChild<QGroupBox*>(U("触发条件4"))));
  EXPECT_TRUE(tab->widget(1)->isAncestorOf(chooser->findChild<QGroupBox*>(U("执行事件1"))));
  EXPECT_TRUE(tab->widget(2)->isAncestorOf(Button("按钮70")));
  EXPECT_TRUE(chooser->findChild<QGroupBox*>(U("执行事件4"))->isAncestorOf(Button("按钮69")));

  EXPECT_EQ(Button("按钮1")->text(), U("00回合判断"));
  EXPECT_EQ(Button("按钮19")->text(), U("17/18向某坐标移动(行动)"));
  EXPECT_EQ(Button("按钮60")->text(), U("40/41/42对话窗口"));
  EXPECT_EQ(Button("按钮70")->text(), U("DF事件结束"));
  for (const char* hidden : {"按钮26", "按钮29", "按钮36", "按钮43"}) {
    ASSERT_NE(Button(hidden), nullptr) << hidden;
    EXPECT_FALSE(Button(hidden)->isVisibleTo(chooser.get())) << hidden;
  }
  EXPECT_TRUE(Button("按钮31")->isVisibleTo(chooser.get()));
}

TEST_F(CommandChooserTest, ACommandWithoutOperandsIsChosenAtOnce) {
  Button("按钮70")->click();
  EXPECT_EQ(chooser->result(), QDialog::Accepted);
  EXPECT_FALSE(chooser->isVisible());
  EXPECT_EQ(chooser->Command(), (ByteSet{0xDF}));

  // Replaces the accepted chooser with a fresh one, so the second result cannot be left over from
  // the first.
  SetUp();
  Button("按钮47")->click();
  EXPECT_EQ(chooser->Command(), (ByteSet{0x56}));
}

TEST_F(CommandChooserTest, TheMapWeaponButtonDoesNothing) {
  Button("按钮31")->click();
  EXPECT_TRUE(chooser->isVisible());
  EXPECT_EQ(chooser->Command(), std::nullopt);
}

// Uses the same chooser for both rounds, to show that a cancelled dialog leaves it ready for
// another choice.
TEST_F(CommandChooserTest, CancellingTheDialogReturnsToTheChooser) {
  WithDialog([this](QDialog* dialog) {
    EXPECT_EQ(dialog->windowTitle(), U("回合判断"));
    EXPECT_EQ(state->EditedOpcode, 0x00);
    Press(dialog, "按钮_取消");
  });
  Button("按钮1")->click();
  EXPECT_TRUE(chooser->isVisible());
  EXPECT_EQ(chooser->Command(), std::nullopt);

  WithDialog([this](QDialog* dialog) {
    EXPECT_EQ(dialog->windowTitle(), U("播放音乐"));
    EXPECT_EQ(state->EditedOpcode, 0x59);
    Press(dialog, "按钮_确定");
  });
  Button("按钮45")->click();
  EXPECT_EQ(chooser->result(), QDialog::Accepted);
  EXPECT_FALSE(chooser->isVisible());
  EXPECT_EQ(chooser->Command(), (ByteSet{0x59, 0x80}));
}

TEST_F(CommandChooserTest, ChoosingFromTheEditor) {
  // Removes the fixture's chooser, because ChooseAndEditNewCommand opens its own.
  chooser.reset();
  WithDialog([](QDialog* open) {
    EXPECT_EQ(open->objectName(), U("事件指令"));
    // The inner callback is queued while the chooser is open and before the click, so it meets the
    // parameter dialog rather than the chooser.
    WithDialog([](QDialog* dialog) {
      EXPECT_EQ(dialog->windowTitle(), U("战场增援"));
      Press(dialog, "按钮_确定");
    });
    open->findChild<QPushButton*>(U("按钮55"))->click();
  });
  EXPECT_EQ(ChooseAndEditNewCommand(*state, 1, nullptr), (ByteSet{0x4B, 0, 0, 1, 1, 0, 0}));

  WithDialog([](QDialog* open) { open->reject(); });
  EXPECT_EQ(ChooseAndEditNewCommand(*state, 1, nullptr), std::nullopt);
}
