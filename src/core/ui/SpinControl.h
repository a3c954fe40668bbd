#pragma once
// A spin control without a number of its own: each arrow press reports +1
// (up) or -1 (down), and the handler decides what changes.
#include <QAbstractSpinBox>

namespace zarq {

class SpinControl : public QAbstractSpinBox {
  Q_OBJECT
 public:
  explicit SpinControl(QWidget* parent = nullptr);
  void stepBy(int steps) override;

 signals:
  void Stepped(int delta);

 protected:
  StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }
};

}  // namespace zarq
