#include "mapedit/ui/MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>

namespace zarq {

MainWindow::MainWindow(AppState& state, QWidget* parent) : QMainWindow(parent), state_(state) {
  setObjectName("主窗口");
  QMenu* file = menuBar()->addMenu(QString::fromUtf8("文件(&F)"));
  file->setObjectName("文件");
  QAction* exitAction = file->addAction(QString::fromUtf8("退出(&X)"));
  exitAction->setObjectName("退出");
  connect(exitAction, &QAction::triggered, this, &MainWindow::ExitProgram);
  resize(800, 600);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  ExitProgram();
}

void MainWindow::ExitProgram() { QApplication::exit(0); }

}  // namespace zarq
