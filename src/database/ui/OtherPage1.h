#pragma once
// 数据库 page 4, 其他修改1: the system texts, the growth patterns level by
// level, the experience table with 最大值 for the number of levels, and the
// distance-hit correction of the weapons.
#include "database/ui/DatabasePage.h"

class QComboBox;
class QPlainTextEdit;
class QTreeWidget;

namespace zarq {

// The rows of the system dialogue texts, as 列表框_系统对话 and the shop
// page's 组合框_系统对话 show them.
QStringList SystemDialogueRows(const AppState& state);

class OtherPage1 : public DatabasePage {
 public:
  OtherPage1(AppState& state, QWidget* window, QWidget* page, int pageTop);

  // 组合框_系统对话 of the shop page, which lists the system texts too.
  void SetShopDialogueCombo(QComboBox* combo) { systemDialogueCombo_ = combo; }

  void FillLists() override;
  void Fill() override;

  // System texts.
  void ShowSystemText();
  void AddSystemText();
  // Rewrites text m's row in both lists.
  void SetSystemDialogueRow(int m);
  // Growth and experience.
  void FillGrowthTable();
  void ShowGrowthRow();
  void FillExperienceTable();
  void ShowExperienceRow();
  void ChangeLevelCount();
  // The distance-hit table.
  void FillTerrainTable();
  void ShowRangeCorrection();

 private:
  void BuildSystemTexts(QGroupBox* group);
  void BuildGrowth(QGroupBox* group);
  void BuildExperience(QGroupBox* group);
  void BuildRangeCorrection(QGroupBox* group);
  void SystemTextEdited();
  void GrowthValueEdited();
  void ExperienceEdited();
  void RewriteExperienceRows();
  ByteSet* SelectedRangeRow();
  void DistanceHitEdited();

  // True while a distance is being shown: the box's change handler then
  // stores nothing, so a value the box cannot show stays as it is.
  bool showingRecord_ = false;
  QComboBox* systemDialogueCombo_ = nullptr;

  QListWidget* systemDialogueList_ = nullptr;
  QPlainTextEdit* systemText_ = nullptr;

  QComboBox* growthRows_ = nullptr;
  QTreeWidget* growthTable_ = nullptr;
  QLineEdit* growthValue_ = nullptr;
  QTreeWidget* experienceTable_ = nullptr;
  QLineEdit* totalExperience_ = nullptr;
  QLineEdit* experienceNeeded_ = nullptr;

  QComboBox* rangeRows_ = nullptr;
  QTreeWidget* rangeTable_ = nullptr;
  QLineEdit* distanceHit_ = nullptr;
};

}  // namespace zarq
