#pragma once
#include <QDialog>
#include <optional>

#include "model/AppState.h"

namespace zarq {

struct ChooserButton;

// 事件指令: one button per command. A command without operands is chosen at
// once; any other opens the parameter dialog over the chooser, and its 确定
// chooses the composed command, while its 取消 returns to the chooser. The
// window then closes with `Command()`; the opener inserts it.
class CommandChooser : public QDialog {
  Q_OBJECT
 public:
  CommandChooser(AppState& state, int stage, QWidget* parent = nullptr);

  const std::optional<ByteSet>& Command() const { return command_; }

 private:
  void CommandChooserCreate();
  void ButtonClicked(const ChooserButton& button);

  AppState& state_;
  int stage_;
  std::optional<ByteSet> command_;
};

// Opens 事件指令 modally over `parent` for a new command in stage `stage`
// (1-based): the command to insert, or nothing when the user closed it.
std::optional<ByteSet> ChooseAndEditNewCommand(AppState& state, int stage, QWidget* parent);

}  // namespace zarq
