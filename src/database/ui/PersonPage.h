/*
 * Declares the page that edits person records. The base class drives it through the overridden
 * methods: BuildRecordMenu connects the person list, FillLists loads shared names and Fill shows
 * the selected record. Private handlers carry edits back into the record that SelectedPerson
 * finds.
 */
#pragma once
// 数据库 page 1, 人物修改: the person list, the person's fields, spirit marks,
// battle music and portrait, and the buttons of the battle dialogues.
#include <array>
#include <random>

#include "database/ui/DatabasePage.h"

class QCheckBox;
class QComboBox;

namespace zarq {

// The page holds no record of its own: a control shows the current row's record, and `state_` owns
// the data.
class PersonPage : public DatabasePage {
 public:
  PersonPage(AppState& state, QWidget* window, QWidget* page, int pageTop);

  // 店员 of the shop page, which lists the persons.
  void SetClerkCombo(QComboBox* clerk) { clerk_ = clerk; }

  void FillLists() override;
  void Fill() override;
  QListWidget* RecordList() const override { return personList_; }
  std::vector<GbkText> RecordListNames() const override;
  void ShowRecord() override { ShowPersonPage(); }
  void BuildRecordMenu() override;

  void ShowPersonPage();
  void FillPersonFields();
  void DrawPersonPortrait();
  void AddPerson();
  void CopyPerson();
  void PastePerson();
  void EditSpiritCommand();

  // The battle-dialogue buttons.
  void FillBattleDialogue();
  void ShowTransformDialogue();
  void ClearTransformDialogue();
  void OpenTransformDialogueWindow();

 private:
  void BuildPortraitButtons(QGroupBox* group);
  void BuildBattleDialogueButtons();
  // Null when the current row has no record, so a caller must test the result.
  PersonRecord* SelectedPerson();
  void PersonNameEdited();
  void SpiritMarkChanged(int row, bool checked);
  void PortraitColourPressed(int k);
  void PortraitBankChanged(bool front, int index);
  void PortraitAddressChanged(bool front);
  void UploadPortraitSide(bool front);
  void ExportSelectedPerson();
  void OpenBattleDialogue(std::uint8_t kind);
  GbkText RandomVariant(const GbkText& entry);

  QListWidget* personList_ = nullptr;
  QMenu* personMenu_ = nullptr;
  QAction* pastePerson_ = nullptr;
  // Belongs to the shop page and is null until SetClerkCombo; its rows match those of
  // `personList_`.
  QComboBox* clerk_ = nullptr;

  QLineEdit* personName_ = nullptr;
  QLineEdit* battleName_ = nullptr;
  // In the order of the stat table in the source file.
  std::array<QLineEdit*, 7> personNumbers_{};
  QComboBox* ownMusic_ = nullptr;
  QComboBox* enemyMusic_ = nullptr;
  QComboBox* backBank_ = nullptr;
  QComboBox* frontBank_ = nullptr;
  QComboBox* backAddress_ = nullptr;
  QComboBox* frontAddress_ = nullptr;
  std::array<QLabel*, 3> portraitColourLabels_{};
  std::array<QLineEdit*, 3> portraitColourEdits_{};
  QCheckBox* showFront_ = nullptr;
  QCheckBox* showBack_ = nullptr;
  QLabel* portrait_ = nullptr;
  QListWidget* spiritList_ = nullptr;
  std::array<QPushButton*, 11> battleButtons_{};  // kinds 0-10
  QComboBox* transformList_ = nullptr;
  QPushButton* transformButton_ = nullptr;
  // Seeded again before captions are chosen, so the wordings shown can differ between visits.
  std::minstd_rand random_;
};

}  // namespace zarq
