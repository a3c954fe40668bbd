/*
 * Asks for the number of levels and, once the number is in range, resizes the experience and
 * growth tables through SetLevelCount.
 */
#include "database/ui/MaxValueWindow.h"

#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>

#include "database/FieldValues.h"
#include "database/TableEdits.h"
#include "database/ui/DatabaseControls.h"
#include "platform/Platform.h"

namespace zarq {

using dbui::U;

MaxValueWindow::MaxValueWindow(AppState& state, QWidget* parent) : QDialog(parent), state_(state) {
  setObjectName(U("最大值"));
  setWindowTitle(U("最大值"));
  setFixedSize(224, 80);
  levels_ = dbui::Named(new QLineEdit(this), "编辑框1", {8, 10, 208, 24});
  // The validator restrains typing but still lets an unfinished text such as an empty box stand,
  // so MaxValueOk checks the range again.
  levels_->setValidator(new QIntValidator(kMinLevels, kMaxLevels, levels_));
  auto* ok = dbui::Named(new QPushButton(U("确定"), this), "按钮1", {64, 46, 72, 24});
  auto* cancel = dbui::Named(new QPushButton(U("取消"), this), "按钮2", {144, 46, 72, 24});
  connect(ok, &QPushButton::clicked, this, &MaxValueWindow::MaxValueOk);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  SetEditText(levels_, QString::number(state_.Experience.size()));
}

void MaxValueWindow::MaxValueOk() {
  // Read as long long and narrowed to int only after the range check, so a large number cannot
  // wrap into the valid range.
  const long long levels = LeadingNumber(levels_->text().toStdString());
  // No level at all would empty both tables; the window stays open to correct it.
  if (levels < kMinLevels || levels > kMaxLevels) {
    platform::Current().MessageBox("等级上限须在1至99之间，请改正后再确定。", "提示", platform::Buttons::Ok,
                                   platform::Icon::Warning);
    return;
  }
  // Both tables go through one call so that their level counts are changed together.
  SetLevelCount(state_.Experience, state_.GrowthTexts, static_cast<int>(levels));
  accept();
}

}  // namespace zarq
