#pragma once
#include <QDialog>

#include "model/AppState.h"

class QLineEdit;

namespace zarq {

// 最大值: the number of levels of the experience and growth tables. 确定
// resizes Experience and lengthens GrowthTexts; 取消 changes nothing.
class MaxValueWindow : public QDialog {
  Q_OBJECT
 public:
  explicit MaxValueWindow(AppState& state, QWidget* parent = nullptr);

 private:
  void MaxValueOk();

  AppState& state_;
  QLineEdit* levels_ = nullptr;
};

}  // namespace zarq
