#pragma once
// 数据库 page 2, 武器修改: the weapon list and the weapon's fields.
#include <array>

#include "database/ui/DatabasePage.h"

class QComboBox;

namespace zarq {

class WeaponPage : public DatabasePage {
 public:
  // `robotWeapons` are the robot page's 武器1 and 武器2, which list the weapons.
  WeaponPage(AppState& state, QWidget* window, QWidget* page, int pageTop, std::array<QComboBox*, 2> robotWeapons);

  void FillLists() override;
  void Fill() override;
  QListWidget* RecordList() const override { return weaponList_; }
  std::vector<GbkText> RecordListNames() const override;
  void ShowRecord() override { ShowWeaponPage(); }
  void BuildRecordMenu() override;

  void ShowWeaponPage();
  void FillWeaponFields();
  void AddWeapon();
  void CopyWeapon();
  void PasteWeapon();

 private:
  WeaponRecord* SelectedWeapon();
  void WeaponNameEdited();

  QComboBox* weapon1_;
  QComboBox* weapon2_;

  QListWidget* weaponList_ = nullptr;
  QMenu* weaponMenu_ = nullptr;
  QAction* pasteWeapon_ = nullptr;

  QLineEdit* weaponName_ = nullptr;
  QComboBox* weaponSkill_ = nullptr;
  std::array<QLineEdit*, 6> weaponNumbers_{};
};

}  // namespace zarq
