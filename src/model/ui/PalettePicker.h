#pragma once
#include <QDialog>
#include <array>

#include "model/AppState.h"

class QLabel;

namespace zarq {

// 调色板选择: the 64 NES colours in 4 rows of 16 cells; pressing a cell picks its code.
class PalettePicker : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kOuterWidth = 535;
  static constexpr int kOuterHeight = 171;
  // The number N of the label 标签_色盘N that shows colour code c.
  static const std::array<int, 64> kCellLabelOfCode;

  PalettePicker(AppState& state, QWidget* owner);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void PlacePaletteAtCursor();
  void PaletteCellClick(int code);

  AppState& state_;
  std::array<QLabel*, 64> cells_{};  // by code
  bool picked_ = false;
};

// Opens the picker modally over `owner`: the code picked, "00"-"3F", or the
// empty text when it was closed without a pick.
GbkText PickPaletteColour(AppState& state, QWidget* owner);

}  // namespace zarq
