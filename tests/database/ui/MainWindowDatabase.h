#pragma once
// The main window over a synthetic image that 打开 opened from a file, with
// the one 数据库 window its 数据 menu opens: 保存 writes that file.
#include <QAction>
#include <QMenu>
#include <memory>
#include <string>

#include "ScriptedPlatform.h"
#include "TestImage.h"
#include "TestImageStages.h"
#include "app/Shell.h"
#include "database/ui/DatabaseWindow.h"
#include "mapedit/ui/MainWindow.h"
#include "model/AppState.h"

namespace zarq::test {

// A menu item of `window` by name (not the menu of that name).
inline QAction* MenuItem(QWidget* window, const char* name) {
  for (QAction* a : window->findChildren<QAction*>(QString::fromUtf8(name)))
    if (!a->menu()) return a;
  return nullptr;
}

struct MainWindowDatabase {
  TempDir dir;
  std::string config = (dir / "默认配置文件").string();
  std::string path = (dir / "game.nes").string();
  std::unique_ptr<AppState> state = InitGlobals();
  DatabaseWindow database{*state};
  MainWindow main{*state};

  // `ui` answers the file dialog of 打开.
  MainWindowDatabase(ScriptedPlatform& ui, const TestImage& image) {
    WriteTestConfig(config);
    image.WriteFile(path);
    main.SetConfigFolder(config);
    ConnectDataMenu(main, *state, &database);
    main.show();
    ui.openFileNames.push_back(path);
    Item("打开")->trigger();
  }
  QAction* Item(const char* name) { return MenuItem(&main, name); }
};

}  // namespace zarq::test
