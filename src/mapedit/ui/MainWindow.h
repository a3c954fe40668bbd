#pragma once
#include <QMainWindow>

#include "core/AppState.h"
#include "core/ui/UserSettings.h"

class QAction;
class QMenu;

namespace zarq {

// The stage map editor with the program's menus.
class MainWindow : public QMainWindow {
  Q_OBJECT
 public:

  explicit MainWindow(AppState& state, QWidget* parent = nullptr);

  // The details the about box shows.
  void SetUserSettings(const UserSettings& settings) { settings_ = settings; }

 protected:
  // Closing the window ends the program at once, without a question.
  void closeEvent(QCloseEvent* event) override;

 private:
  // 文件, 数据 and Mapper (hidden until an image is open), 帮助.
  void BuildMenuBar();
  QMenu* AddMenu(const char* name, const char* caption);
  QAction* AddItem(QMenu* menu, const char* name, const char* caption);
  void MainWindowCreate();
  void ChooseMapper74();
  void ChooseMapper194();
  void ApplyMapperHeader();
  void ExitProgram();

  AppState& state_;
  UserSettings settings_;
  QAction* mapper194_ = nullptr;
  QAction* mapper74_ = nullptr;
};

}  // namespace zarq
