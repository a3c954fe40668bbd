#pragma once
// 数据库 page 3, 战斗对话: the texts of the five battle blocks, variant by variant.
#include "database/ui/DatabasePage.h"

class QComboBox;
class QPlainTextEdit;

namespace zarq {

class BattleDialoguePage : public DatabasePage {
 public:
  BattleDialoguePage(AppState& state, QWidget* window, QWidget* page, int pageTop);

  void FillLists() override;
  void Fill() override;

  void FillBattleDialogueLists();
  void ShowBattleDialogueEntry();
  void ShowPointerDialogue();
  void StoreBattleDialogueText();

 private:
  Array1<GbkText>* ChosenBattleBlock();

  QComboBox* battleBlock_ = nullptr;
  QListWidget* battleEntries_ = nullptr;
  QListWidget* battleVariants_ = nullptr;
  QPlainTextEdit* battleText_ = nullptr;
};

}  // namespace zarq
