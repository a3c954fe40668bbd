#pragma once
#include <QDialog>

#include "model/AppState.h"

class QComboBox;
class QListWidget;
class QMenu;

namespace zarq {

// 攻击对话: the attack list of kind `BattleDialogueKind` (0-2) of one person,
// one entry per range of weapons. Works on `AttackDialogueBuffer`; 确定
// stores it into the person's slot, 取消 stores nothing.
class AttackDialogueWindow : public QDialog {
  Q_OBJECT
 public:
  // `person` counts from 1 (列表框_人物选择's row + 1).
  AttackDialogueWindow(AppState& state, int person, QWidget* parent = nullptr);

 protected:
  // The right button on 列表框1: chooses the row, then opens 对话菜单.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void AttackDialogueCreate();
  void RefreshAttackDialogueList();
  void ShowAttackDialogueEntry();
  void ChooseAttackDialogueBlock();
  void ChooseAttackDialogueEntry();
  void WeaponChosen(int byte, int index);
  void OpenDialogueMenu();
  void AddAttackDialogueEntry();
  void DeleteAttackDialogueEntry();
  void ClearAttackDialogue();
  void AttackDialogueOk();
  // The chosen entry (from 1), 0 for none.
  int ChosenEntry() const;

  AppState& state_;
  int person_;
  QListWidget* list_ = nullptr;
  QComboBox* firstWeapon_ = nullptr;
  QComboBox* lastWeapon_ = nullptr;
  QComboBox* block_ = nullptr;
  QComboBox* entry_ = nullptr;
  QMenu* menu_ = nullptr;
  QAction* delete_ = nullptr;
};

// Opens 攻击对话 modally for `person` and the kind in `BattleDialogueKind`;
// true when it closed by 确定. Opens nothing for another kind or a person the
// table lacks. The caller refreshes the person page afterwards.
bool OpenAttackDialogueWindow(AppState& state, int person, QWidget* parent);

}  // namespace zarq
