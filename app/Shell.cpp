#include "app/Shell.h"

#include <QAction>

#include "database/ui/DatabaseWindow.h"
#include "database/ui/OtherSettingsWindow.h"
#include "events/ui/EventEditorWindow.h"
#include "graphics/ui/PictureExportMenus.h"
#include "mapedit/ui/MainWindow.h"
#include "text/ui/TextLibraryEditor.h"

namespace zarq {

void ConnectDataMenu(MainWindow& main, AppState& state, DatabaseWindow* database) {
  if (database) database->SetMainWindow(&main);
  auto on = [&main](const char* name, auto handler) {
    QAction* item = main.findChild<QAction*>(QString::fromUtf8(name));
    QObject::connect(item, &QAction::triggered, &main, handler);
  };
  MainWindow* window = &main;
  AppState* s = &state;
  on("数据库", [database] {
    if (database) database->OpenDatabaseMenu();
  });
  on("文字库", [s, window] { OpenTextLibraryEditor(*s, window); });
  on("剧情事件", [s, window] {
    if (OpenEventEditorMenu(*s, window)) window->RefreshMapPage();
  });
  on("导出机体", [s, window] { ExportAllRobotImages(*s, window->LoadingNote()); });
  on("导出头像", [s, window] { ExportAllPortraits(*s, window->LoadingNote()); });
  on("其他", [s, window] {
    if (OpenOtherSettingsWindow(*s, window)) window->RefreshMainView();
  });
}

}  // namespace zarq
