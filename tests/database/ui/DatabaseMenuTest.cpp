// 数据 → 数据库 of the main window opens the one 数据库 window.
#include <gtest/gtest.h>

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

#include "ScriptedPlatform.h"
#include "TestConfig.h"
#include "TestDatabaseState.h"
#include "app/Shell.h"
#include "database/ui/DatabaseWindow.h"
#include "mapedit/ui/MainWindow.h"
#include "model/AppState.h"

using namespace zarq;
using namespace zarq::test;

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

QAction* Item(QWidget* window, const char* name) {
  for (QAction* a : window->findChildren<QAction*>(U(name)))
    if (!a->menu()) return a;
  return nullptr;
}

}  // namespace

TEST(DatabaseMenu, OpensTheDatabaseOverADisabledMainWindowAndComesBack) {
  ScriptedScope s;
  TempDir dir;
  const std::string config = (dir / "默认配置文件").string();
  WriteTestConfig(config);
  const std::string path = (dir / "game.nes").string();
  MakeDatabaseImage().WriteFile(path);

  auto state = InitGlobals();
  DatabaseWindow database(*state);
  MainWindow main(*state);
  main.SetConfigFolder(config);
  ConnectDataMenu(main, *state, &database);
  main.show();
  s.ui.openFileNames.push_back(path);
  Item(&main, "打开")->trigger();
  ASSERT_FALSE(state->Robots.empty());

  Item(&main, "数据库")->trigger();
  EXPECT_TRUE(database.isVisible());
  EXPECT_FALSE(main.isEnabled());
  EXPECT_EQ(database.findChild<QListWidget*>(U("列表框_机体选择"))->count(), state->Robots.size());

  database.findChild<QPushButton*>(U("按钮8"))->click();
  EXPECT_FALSE(database.isVisible());
  EXPECT_TRUE(main.isEnabled());
  Item(&main, "数据库")->trigger();
  database.findChild<QPushButton*>(U("按钮7"))->click();
  EXPECT_FALSE(database.isVisible());
  EXPECT_TRUE(main.isEnabled());
  EXPECT_TRUE(s.ui.messages.empty());
}

TEST(DatabaseMenu, WithoutADatabaseWindowTheItemDoesNothing) {
  ScriptedScope s;
  auto state = InitGlobals();
  MainWindow main(*state);
  ConnectDataMenu(main, *state);
  Item(&main, "数据库")->trigger();
  EXPECT_TRUE(main.isEnabled());
}
