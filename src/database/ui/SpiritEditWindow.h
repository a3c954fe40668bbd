#pragma once
#include <QDialog>

#include "core/AppState.h"

class QLineEdit;

namespace zarq {

// 精神修改: the name (a system text) and the cost of spirit command `command`
// (0-18). 确定 stores both; 取消 and the close box store nothing.
class SpiritEditWindow : public QDialog {
  Q_OBJECT
 public:
  SpiritEditWindow(AppState& state, int command, QWidget* parent = nullptr);

 private:
  void SpiritEditOk();

  AppState& state_;
  int command_;
  QLineEdit* name_ = nullptr;
  QLineEdit* cost_ = nullptr;
};

// Commands with a cost byte: 0 to this - 1.
inline constexpr int kSpiritCommandsWithCost = 19;
// The spirit commands' names are system texts from this element on.
inline constexpr int kFirstSpiritText = 17;

// Commands 0-18 whose name lies within SystemTexts and whose cost byte exists;
// the others are refused with "不支持此项修改！".
inline bool CanEditSpiritCommand(const AppState& state, int command) {
  return command >= 0 && command < kSpiritCommandsWithCost && state.SystemTexts.has(command + kFirstSpiritText) &&
         static_cast<std::size_t>(command) < state.SpiritCosts.size();
}

}  // namespace zarq
