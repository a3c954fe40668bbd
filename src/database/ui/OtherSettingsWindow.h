#pragma once
#include <QDialog>
#include <array>

#include "database/OtherSettings.h"
#include "model/AppState.h"

class QComboBox;
class QLineEdit;

namespace zarq {

// 其他: game settings kept as single bytes in the PRG banks, read from
// `RomBanks` when the window opens and written straight back by 确定, which
// also rebuilds the stage unit lists. 取消 writes nothing.
class OtherSettingsWindow : public QDialog {
  Q_OBJECT
 public:
  explicit OtherSettingsWindow(AppState& state, QWidget* parent = nullptr);

  // What the boxes and combos say now.
  OtherSettings Settings() const;

 private:
  void BuildControls();
  void LoadOtherSettings();
  void SaveOtherSettings();
  OtherSettingsTexts BoxTexts() const;

  AppState& state_;
  OtherSettingsTexts shown_;                                 // the box texts at opening
  std::array<QLineEdit*, kOtherSettingsBoxes + 1> boxes_{};  // by box number
  std::array<QComboBox*, kStartingUnitCombos> units_{};
};

// The main window's 数据 → 其他: opens 其他 modally; true when 确定 wrote the
// settings, after which the caller redraws its view (RefreshMainView).
bool OpenOtherSettingsWindow(AppState& state, QWidget* parent);

}  // namespace zarq
