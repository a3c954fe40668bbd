#pragma once
#include <QMainWindow>
#include <functional>

#include "core/AppState.h"
#include "core/ui/UserSettings.h"

class QAction;
class QMenu;

namespace zarq {

// The stage map editor with the program's menus.
class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  // Writes the checked mapper's header bytes (the image reader's ApplyMapperHeader).
  using MapperHeaderWriter = std::function<void(AppState& state, bool checked194, bool checked74)>;

  explicit MainWindow(AppState& state, QWidget* parent = nullptr);

  // The details the about box shows.
  void SetUserSettings(const UserSettings& settings) { settings_ = settings; }
  void SetApplyMapperHeader(MapperHeaderWriter writer) { applyMapperHeader_ = std::move(writer); }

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
  MapperHeaderWriter applyMapperHeader_;
  QAction* mapper194_ = nullptr;
  QAction* mapper74_ = nullptr;
};

}  // namespace zarq
