#include "mapedit/ui/MainWindow.h"

#include "rom/Mapper.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>

#include "core/GbkCodec.h"
#include "core/ui/AboutBox.h"
#include "core/ui/MenuText.h"

namespace zarq {

MainWindow::MainWindow(AppState& state, QWidget* parent) : QMainWindow(parent), state_(state) {
  setObjectName(QString::fromUtf8("主窗口"));
  resize(850, 665);
  move(50, 50);
  BuildMenuBar();
  MainWindowCreate();
}

void MainWindow::MainWindowCreate() {
  setWindowTitle(QString::fromUtf8("Zarq修改器") + QString::fromStdString(GbkToUtf8(state_.VersionText).value_or("")));
}

QMenu* MainWindow::AddMenu(const char* name, const char* caption) {
  QMenu* menu = menuBar()->addMenu(MenuText(caption));
  menu->setObjectName(QString::fromUtf8(name));
  menu->menuAction()->setObjectName(QString::fromUtf8(name));
  return menu;
}

QAction* MainWindow::AddItem(QMenu* menu, const char* name, const char* caption) {
  QAction* item = menu->addAction(MenuText(caption));
  item->setObjectName(QString::fromUtf8(name));
  return item;
}

void MainWindow::BuildMenuBar() {
  QMenu* file = AddMenu("文件", "文件&(F)");
  AddItem(file, "打开", "打开&(O)");
  file->addSeparator();
  AddItem(file, "保存", "保存&(S)")->setEnabled(false);
  file->addSeparator();
  connect(AddItem(file, "退出", "退出&(X)"), &QAction::triggered, this, &MainWindow::ExitProgram);

  QMenu* data = AddMenu("数据", "数据&(A)");
  AddItem(data, "数据库", "数据库&(D)");
  AddItem(data, "文字库", "文字库&(W)");
  data->addSeparator();
  AddItem(data, "剧情事件", "剧情事件&(J)");
  data->addSeparator();
  AddItem(data, "导出机体", "导出机体&(P)");
  AddItem(data, "导出头像", "导出头像&(L)");
  data->addSeparator();
  AddItem(data, "其他", "其他&(T)");
  data->menuAction()->setVisible(false);

  QMenu* mapper = AddMenu("Mapper", "Mapper&(M)");
  mapper194_ = AddItem(mapper, "转到194", "转到194");
  mapper194_->setCheckable(true);
  mapper194_->setChecked(true);
  mapper74_ = AddItem(mapper, "转到74", "转到74");
  mapper74_->setCheckable(true);
  connect(mapper194_, &QAction::triggered, this, &MainWindow::ChooseMapper194);
  connect(mapper74_, &QAction::triggered, this, &MainWindow::ChooseMapper74);
  mapper->menuAction()->setVisible(false);

  QMenu* help = AddMenu("帮助", "帮助&(H)");
  help->addSeparator();
  connect(AddItem(help, "关于", "关于"), &QAction::triggered, this, [this] { ShowAboutBox(settings_); });
}

void MainWindow::ChooseMapper74() {
  mapper194_->setChecked(false);
  mapper74_->setChecked(true);
  ApplyMapperHeader();
}

void MainWindow::ChooseMapper194() {
  mapper194_->setChecked(true);
  mapper74_->setChecked(false);
  ApplyMapperHeader();
}

void MainWindow::ApplyMapperHeader() {
  zarq::ApplyMapperHeader(state_, mapper74_->isChecked() ? kMapper74 : mapper194_->isChecked() ? kMapper194 : 0);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  ExitProgram();
}

void MainWindow::ExitProgram() { QApplication::exit(0); }

}  // namespace zarq
