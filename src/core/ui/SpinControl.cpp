#include "core/ui/SpinControl.h"

#include <QLineEdit>

namespace zarq {

SpinControl::SpinControl(QWidget* parent) : QAbstractSpinBox(parent) {
  setReadOnly(true);
  setFocusPolicy(Qt::NoFocus);
  setButtonSymbols(QAbstractSpinBox::UpDownArrows);
}

void SpinControl::stepBy(int steps) {
  // A held arrow or a wheel turn may give several steps; each is one report.
  const int delta = steps > 0 ? 1 : -1;
  for (int i = 0; i < (steps > 0 ? steps : -steps); ++i) emit Stepped(delta);
}

}  // namespace zarq
