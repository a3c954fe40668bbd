/*
 * Puts the version into the shared state and the title, and offers one button that runs the
 * callback and closes the window.
 */
#include "core/ui/StartWindow.h"

#include <QPushButton>

#include "core/GbkCodec.h"

namespace zarq {

StartWindow::StartWindow(AppState& state, QWidget* parent) : QWidget(parent), state_(state) {
  setObjectName("启动窗口");
  state_.VersionText = "V2.1";
  setWindowTitle(QString::fromUtf8("Zarq修改器") + QString::fromStdString(state_.VersionText));
  auto* enter = new QPushButton(QString::fromUtf8("进入修改器"), this);
  enter->setObjectName("按钮2");
  enter->setGeometry(10, 10, 120, 30);
  connect(enter, &QPushButton::clicked, this, &StartWindow::EnterEditor);
}

void StartWindow::EnterEditor() {
  // Calling an empty std::function would throw. The callback runs before close(), since Qt by
  // default quits when the last window closes.
  if (enter_) enter_();
  close();
}

}  // namespace zarq
