#pragma once
#include <QMainWindow>

#include "core/AppState.h"

namespace zarq {

// The stage map editor with the program's menus.
class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit MainWindow(AppState& state, QWidget* parent = nullptr);

 protected:
  // Closing the window ends the program at once, without a question.
  void closeEvent(QCloseEvent* event) override;

 private:
  void ExitProgram();
  AppState& state_;
};

}  // namespace zarq
