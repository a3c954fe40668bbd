/*
 * Gives each test a main window on a newly initialised state and lets it write an image, open it
 * and look up widgets by object name. Opening takes the menu route: the path is queued as the
 * dialog's answer, then the item is triggered and the window loads the file. Tests then compare
 * the widgets with the state that both share.
 */
#pragma once
// A main window over a fresh state, with a configuration folder and images
// written to a temporary folder, opened through the scripted file dialog.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QTabWidget>
#include <memory>
#include <string>

#include "ScriptedPlatform.h"
#include "TestImage.h"
#include "TestImageStages.h"
#include "core/ui/ObjectCanvas.h"
#include "mapedit/ui/MainWindow.h"
#include "model/AppState.h"

namespace zarq::test {

inline QString U(const char* s) { return QString::fromUtf8(s); }

struct MainWindowFixture : ::testing::Test {
  // Members are destroyed in reverse order, so the window goes before the state it refers to.
  ScriptedScope s;
  TempDir dir;
  std::unique_ptr<AppState> state;
  std::unique_ptr<MainWindow> main;
  std::string config = (dir / "默认配置文件").string();

  MainWindowFixture() {
    WriteTestConfig(config);
    state = InitGlobals();
    state->VersionText = "V2.1";
    main = std::make_unique<MainWindow>(*state);
    main->SetConfigFolder(config);
  }

  std::string Write(const std::string& name, const TestImage& image) {
    const std::string path = (dir / name).string();
    image.WriteFile(path);
    return path;
  }
  // 打开 with the dialog answering `path`.
  void Open(const std::string& path) {
    // Queued first, because the dialog asks for its answer while trigger() is still running.
    s.ui.openFileNames.push_back(path);
    Item("打开")->trigger();
  }
  std::string OpenStages(int count, const std::string& name = "game.nes") {
    const std::string path = Write(name, MakeStageImage(count));
    Open(path);
    return path;
  }

  template <typename W = QWidget>
  W* Find(const char* name) {
    return main->findChild<W*>(U(name));
  }
  // Skips actions that open a submenu; null when no plain item has the name.
  QAction* Item(const char* name) {
    for (QAction* a : main->findChildren<QAction*>(U(name)))
      if (!a->menu()) return a;
    return nullptr;
  }
  QMenu* Menu(const char* name) { return Find<QMenu>(name); }
  QListWidget* StageList() { return Find<QListWidget>("列表框_关卡选择"); }
  QTabWidget* Tab() { return Find<QTabWidget>("高级选择夹1"); }
  ObjectCanvas* Map() { return Find<ObjectCanvas>("动画框_地图"); }
  QComboBox* Combo(const char* name) { return Find<QComboBox>(name); }

  std::vector<CanvasObject> ObjectsOfLayer(int layer) {
    std::vector<CanvasObject> out;
    for (const CanvasObject& o : Map()->Objects())
      if (o.layer == layer) out.push_back(o);
    return out;
  }
};

}  // namespace zarq::test
