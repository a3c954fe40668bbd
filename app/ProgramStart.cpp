#include "ProgramStart.h"

#include <QApplication>
#include <exception>
#include <functional>

#include "app/Shell.h"
#include "core/ui/UserSettings.h"
#include "database/ui/DatabaseWindow.h"
#include "mapedit/ui/MainWindow.h"
#include "model/AppState.h"
#include "model/ui/StartWindow.h"
#include "platform/ui/QtPlatform.h"

namespace zarq {
namespace {

// A checked index that fails, or any other fault inside a handler, ends the
// program with a run-time error box instead of running on with bad data.
class Application final : public QApplication {
 public:
  using QApplication::QApplication;
  bool notify(QObject* receiver, QEvent* event) override {
    try {
      return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
      platform::Current().MessageBox(std::string("运行时错误：") + e.what(), "错误", platform::Buttons::Ok,
                                     platform::Icon::Error);
      exit(1);
      return true;
    }
  }
};

}  // namespace

void PrepareApplication(QApplication& app) {
  platform::SpeakChinese(app);
  platform::PreferUnshapedText();
}

int ProgramStart(int argc, char** argv) {
  Application app(argc, argv);
  PrepareApplication(app);
  platform::QtPlatform desktop;
  platform::ScopedPlatform installed(desktop);

  std::unique_ptr<AppState> state = InitGlobals();

  UserSettings settings;
  if (!LoadUserSettings(UserSettingsPath(), settings)) {
    platform::Current().MessageBox("设置文件无法读取，本次使用默认设置：\r\n" + UserSettingsPath().toStdString(),
                                   "信息：", platform::Buttons::Ok, platform::Icon::Warning);
  }

  StartWindow start(*state, settings);
  std::unique_ptr<DatabaseWindow> database;
  std::unique_ptr<MainWindow> main;
  // Creates 数据库, hidden, before the main window; it is made once per run.
  std::function<void()> createDatabaseWindow = [&] {
    if (!database) database = std::make_unique<DatabaseWindow>(*state);
  };
  start.SetEnterEditor([&] {
    createDatabaseWindow();
    main = std::make_unique<MainWindow>(*state);
    ConnectDataMenu(*main, *state, database.get());
    main->SetUserSettings(settings);
    main->show();
  });
  start.show();
  const int code = app.exec();
  main.reset();
  database.reset();
  FreeGlobals(state);
  return code;
}

}  // namespace zarq
