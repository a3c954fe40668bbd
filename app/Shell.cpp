/*
 * Wires the main window's data menu: each triggered item opens its editor or runs its export on
 * the one shared state, and two of them refresh the map page or main view when the opened window
 * returns true.
 */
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
  const MainWindow::DataMenuItems& items = main.DataItems();
  // With the main window as context object, Qt drops these connections when it is destroyed; the
  // state and database window must live until then.
  auto on = [&main](QAction* item, auto handler) { QObject::connect(item, &QAction::triggered, &main, handler); };
  MainWindow* window = &main;
  AppState* s = &state;
  on(items.database, [database] {
    if (database) database->OpenDatabaseMenu();
  });
  on(items.textLibrary, [s, window] { OpenTextLibraryEditor(*s, window); });
  on(items.storyEvents, [s, window] {
    if (OpenEventEditorMenu(*s, window)) window->RefreshMapPage();
  });
  on(items.exportRobots, [s, window] { ExportAllRobotImages(*s, window->LoadingNote()); });
  on(items.exportPortraits, [s, window] { ExportAllPortraits(*s, window->LoadingNote()); });
  on(items.other, [s, window] {
    if (OpenOtherSettingsWindow(*s, window)) window->RefreshMainView();
  });
}

}  // namespace zarq
