#pragma once
// The editor as a user meets it: the windows made as the program makes them
// on entering the editor (数据库 hidden first, then the main window with its
// 数据 menu connected, shown), and a benchmark image opened by 打开.
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <memory>
#include <stdexcept>
#include <string>

#include "BenchImages.h"
#include "ScriptedPlatform.h"
#include "app/Shell.h"
#include "core/Utf8Path.h"
#include "database/ui/DatabaseWindow.h"
#include "mapedit/ui/MainWindow.h"
#include "text/DialogueReader.h"

namespace zarq::bench {

// Runs the event loop until the windows are laid out and drawn, as a user
// sees them: a window's first drawing lays out again and draws again for a
// few rounds, so this stops at the first round with neither.
inline void ProcessUntilDrawn() {
  struct Watch : QObject {
    bool busy = false;
    bool eventFilter(QObject*, QEvent* event) override {
      const QEvent::Type type = event->type();
      busy = busy || type == QEvent::Paint || type == QEvent::UpdateRequest || type == QEvent::LayoutRequest;
      return false;
    }
  };
  for (int round = 0; round < 100; ++round) {
    Watch watch;
    QApplication::instance()->installEventFilter(&watch);
    QApplication::processEvents();
    if (!watch.busy) return;
  }
  throw std::runtime_error("the windows never stopped drawing");
}

struct Shell {
  std::unique_ptr<AppState> state = InitGlobals();
  DatabaseWindow database{*state};
  MainWindow main{*state};

  Shell(const ImageFile& file, test::ScriptedScope& scripted) {
    // A program that has just started has decoded no dialogue: decoding the
    // empty state drops what an earlier run of the benchmark kept.
    LoadTexts16(*state);
    main.SetConfigFolder(PathFromUtf8(file.config));
    ConnectDataMenu(main, *state, &database);
    main.show();
    ProcessUntilDrawn();
    const std::u8string rom = file.rom.u8string();
    scripted.ui.openFileNames.push_back(std::string(rom.begin(), rom.end()));
    Choose("打开");
    ProcessUntilDrawn();
    if (!scripted.ui.messages.empty() || state->Robots.empty())
      throw std::runtime_error("打开 refused the benchmark image");
  }

  // The menu item `name` of the main window, as the user chooses it.
  void Choose(const char* name) {
    for (QAction* item : main.findChildren<QAction*>(QString::fromUtf8(name)))
      if (!item->menu()) return item->trigger();
    throw std::runtime_error(std::string("the main window has no item ") + name);
  }
};

}  // namespace zarq::bench
