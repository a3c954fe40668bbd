#pragma once
#include <QDialog>
#include <map>
#include <optional>

#include "cmdedit/ParamFields.h"
#include "model/AppState.h"

class QComboBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace zarq {

class SpinControl;

// The command parameter dialog, laid out from the page of `EditedOpcode`.
// Without `existing` it composes a new command with the page's defaults;
// with it, it shows that line (and sets `EditedOpcode` to its opcode). On
// 确定 the encoded command is `Command()`; the opener inserts or replaces it.
// Stage `stage` (1-based) is the one the coordinate picker shows.
class CommandParamDialog : public QDialog {
  Q_OBJECT
 public:
  CommandParamDialog(AppState& state, int stage, std::optional<ByteSet> existing, QWidget* parent = nullptr);

  const std::optional<ByteSet>& Command() const { return command_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void BuildControls();
  QWidget* Add(QWidget* widget, ParamControl control);
  QLineEdit* AddEdit(QWidget* parent, ParamControl control, int number);
  QComboBox* AddCombo(QWidget* parent, ParamControl control, QRect geometry);
  void BuildCoordinateGroup();
  void BuildZhkGroup();
  void BuildReinforcementGroup();
  void BuildDialogueGroup();

  void CommandParamDialogCreate();
  void LayOut();
  void FillLists();
  void ShowFields(const ParamFields& fields);
  ParamFields ReadFields() const;
  void SetEditLimits(ParamControl control, const ParamEdit& edit);
  void EditChanged(ParamControl control);
  void Adjust(ParamControl control, int delta);
  void PickCoordinate();

  void FillDialogueNumbers();
  void ShowDialogueText();
  void SegmentChosen();
  void DialogueTextEdited();
  void CopyName();

  void CommandParamDialogOk();
  void CommandParamDialogCancel();

  AppState& state_;
  int stage_;
  std::optional<ByteSet> existing_;
  const ParamPage* page_ = nullptr;
  std::optional<ByteSet> command_;

  std::map<ParamControl, QWidget*> controls_;
  std::map<ParamControl, SpinControl*> adjusters_;
  std::map<ParamControl, ParamEdit> limits_;
  QPlainTextEdit* dialogueText_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

// Opens the dialog on `line` modally over `parent`: the changed command on
// 确定, nothing on 取消 or for a line the dialog has no layout for.
std::optional<ByteSet> EditCommand(AppState& state, int stage, const ByteSet& line, QWidget* parent);

}  // namespace zarq
