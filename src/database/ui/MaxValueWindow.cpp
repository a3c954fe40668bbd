#include "database/ui/MaxValueWindow.h"

#include <QIntValidator>
#include <algorithm>
#include <QLineEdit>
#include <QPushButton>

#include "core/ui/Controls.h"
#include "database/FieldValues.h"
#include "database/TableEdits.h"

namespace zarq {

MaxValueWindow::MaxValueWindow(AppState& state, QWidget* parent) : QDialog(parent), state_(state) {
  setObjectName(U("最大值"));
  setWindowTitle(U("最大值"));
  setFixedSize(224, 80);
  levels_ = AddEdit(this, "编辑框1", {8, 10, 208, 24});
  // At most 99 levels, never a negative count.
  levels_->setValidator(new QIntValidator(0, kMaxLevels, levels_));
  auto* ok = AddButton(this, "按钮1", "确定", {64, 46, 72, 24});
  auto* cancel = AddButton(this, "按钮2", "取消", {144, 46, 72, 24});
  connect(ok, &QPushButton::clicked, this, &MaxValueWindow::MaxValueOk);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  SetEditText(levels_, QString::number(state_.Experience.size()));
}

void MaxValueWindow::MaxValueOk() {
  const long long levels = std::clamp<long long>(LeadingNumber(levels_->text().toStdString()), 0, kMaxLevels);
  SetLevelCount(state_.Experience, state_.GrowthTexts, static_cast<int>(levels));
  accept();
}

}  // namespace zarq
