#pragma once
#include <QDialog>

#include "model/AppState.h"

class QComboBox;
class QGroupBox;
class QPushButton;

namespace zarq {

// 防御对话: the defence reference of kind `BattleDialogueKind` (3-10) of one
// person, or for kind 0x14 one of the person's transformation records, laid
// out with the robot range. Works on a copy; 确定 stores it, 取消 stores nothing.
class DefenceDialogueWindow : public QDialog {
  Q_OBJECT
 public:
  // `person` counts from 1; `transformRecord` is 组合框_变形对话's selection
  // (0-based), read for kind 0x14 only.
  DefenceDialogueWindow(AppState& state, int person, int transformRecord, QWidget* parent = nullptr);

  // The reference or record being edited.
  const ByteSet& Record() const { return record_; }

 private:
  void BuildControls();
  void DefenceDialogueCreate();
  void ChooseDefenceDialogueBlock();
  void DefenceEntryChosen(int index);
  void RobotChosen(int byte, int index);
  void DefenceDialogueOk();
  bool Transforming() const;
  void Store(int byte, std::uint8_t value);

  AppState& state_;
  int person_;
  int transformRecord_;
  ByteSet record_;  // DefenceDialogueRecord
  QGroupBox* robotGroup_ = nullptr;
  QGroupBox* textGroup_ = nullptr;
  QComboBox* firstRobot_ = nullptr;
  QComboBox* lastRobot_ = nullptr;
  QComboBox* block_ = nullptr;
  QComboBox* entry_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

// Opens 防御对话 modally for `person` and the kind in `BattleDialogueKind`
// (3-10, or 0x14 with record `transformRecord` of the person's
// transformation dialogue); true when it closed by 确定. Opens nothing for
// another kind, or a person or record the table lacks.
bool OpenDefenceDialogueWindow(AppState& state, int person, int transformRecord, QWidget* parent);

// The person page's eleven battle-dialogue buttons: sets `BattleDialogueKind`
// to `kind` (0-10) and opens 攻击对话 or 防御对话. The caller runs
// ShowPersonPage afterwards, whatever the result.
bool OpenBattleDialogueWindow(AppState& state, std::uint8_t kind, int person, QWidget* parent);

}  // namespace zarq
