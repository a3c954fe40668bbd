// 数据 → 数据库 of the main window opens the one 数据库 window.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>

#include "MainWindowDatabase.h"
#include "TestDatabaseState.h"

using namespace zarq;
using namespace zarq::test;

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

}  // namespace

TEST(DatabaseMenu, OpensTheDatabaseOverADisabledMainWindowAndComesBack) {
  ScriptedScope s;
  MainWindowDatabase w(s.ui, MakeDatabaseImage());
  // Proves that the 打开 run by the constructor of MainWindowDatabase loaded the image; otherwise
  // the row count below could match at zero.
  ASSERT_FALSE(w.state->Robots.empty());
  DatabaseWindow& database = w.database;

  w.Item("数据库")->trigger();
  EXPECT_TRUE(database.isVisible());
  EXPECT_FALSE(w.main.isEnabled());
  EXPECT_EQ(database.findChild<QListWidget*>(U("列表框_机体选择"))->count(), w.state->Robots.size());

  // 按钮8 is 取消 and 按钮7 is 确定. Both ways out have to hide the window and enable the main window, and
  // the same window must open again in between.
  database.findChild<QPushButton*>(U("按钮8"))->click();
  EXPECT_FALSE(database.isVisible());
  EXPECT_TRUE(w.main.isEnabled());
  w.Item("数据库")->trigger();
  database.findChild<QPushButton*>(U("按钮7"))->click();
  EXPECT_FALSE(database.isVisible());
  EXPECT_TRUE(w.main.isEnabled());
  EXPECT_TRUE(s.ui.messages.empty());
}

TEST(DatabaseMenu, WithoutADatabaseWindowTheItemDoesNothing) {
  ScriptedScope s;
  auto state = InitGlobals();
  MainWindow main(*state);
  // No window is passed here, so the menu item has nothing to open and must leave the main window
  // enabled.
  ConnectDataMenu(main, *state);
  MenuItem(&main, "数据库")->trigger();
  EXPECT_TRUE(main.isEnabled());
}
