/*
 * Checks that the exit item and closing the main window both end the event loop with code 0 and no
 * message, and that the start window's button runs its callback.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include "ScriptedPlatform.h"
#include "mapedit/ui/MainWindow.h"
#include "model/AppState.h"
#include "model/ui/StartWindow.h"

using namespace zarq;

TEST(ProgramExit, ExitItemEndsTheLoopWithCodeZeroWithoutAQuestion) {
  test::ScriptedScope s;
  auto state = InitGlobals();
  MainWindow main(*state);
  main.show();
  // The zero timer fires once exec() runs its loop. A quit before that has no effect, and exec()
  // would then not return.
  QTimer::singleShot(0, [&] { main.findChild<QAction*>("退出")->trigger(); });
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_TRUE(s.ui.messages.empty());
}

TEST(ProgramExit, ClosingTheMainWindowEndsTheLoopWithCodeZero) {
  test::ScriptedScope s;
  auto state = InitGlobals();
  MainWindow main(*state);
  main.show();
  QTimer::singleShot(0, [&] { main.close(); });
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_TRUE(s.ui.messages.empty());
}

TEST(StartWindow, EnterButtonIsFoundByObjectNameAndOpensTheEditor) {
  auto state = InitGlobals();
  StartWindow start(*state);
  bool entered = false;
  start.SetEnterEditor([&] { entered = true; });
  start.show();
  EXPECT_EQ(start.windowTitle(), QString::fromUtf8("Zarq修改器V2.1"));
  auto* button = start.findChild<QPushButton*>("按钮2");
  ASSERT_NE(button, nullptr);
  button->click();
  EXPECT_TRUE(entered);
  // The callback only sets a flag, so the start window hides itself.
  EXPECT_FALSE(start.isVisible());
}
