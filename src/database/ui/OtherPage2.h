#pragma once
// 数据库 page 5, 其他修改2: the items, and the shops with their clerks, goods
// and clerk dialogues.
#include <array>

#include "database/ui/DatabasePage.h"

class QComboBox;
class QPlainTextEdit;
class QTreeWidget;

namespace zarq {

class OtherPage1;

class OtherPage2 : public DatabasePage {
 public:
  // `systemTexts` shows the system texts the clerk dialogues are among.
  OtherPage2(AppState& state, QWidget* window, QWidget* page, int pageTop, OtherPage1& systemTexts);

  // 店员, which lists the persons.
  QComboBox* ClerkCombo() const { return clerk_; }
  // 组合框_系统对话, which lists the system texts.
  QComboBox* SystemDialogueCombo() const { return systemDialogueCombo_; }

  void FillLists() override;
  void Fill() override;

  void ShowItemFields();
  void ShowShopPage();
  void StoreShopSettings();

 private:
  void BuildItems(QGroupBox* group);
  void BuildShops(QGroupBox* group);
  ItemRecord* SelectedItem();
  void ItemNameEdited();
  void ItemPriceEdited();
  void ItemDescriptionEdited();
  // The record of the shop whose row of 列表框_商店 is selected, or null.
  ByteSet* SelectedShop();
  void ClerkDialogueEdited(int k);
  void SystemDialogueChosen(int index);

  OtherPage1& systemTexts_;

  QTreeWidget* itemTable_ = nullptr;
  QLineEdit* itemName_ = nullptr;
  QLineEdit* itemPrice_ = nullptr;
  QPlainTextEdit* itemDescription_ = nullptr;
  QListWidget* shopList_ = nullptr;
  QComboBox* clerk_ = nullptr;
  std::array<QComboBox*, 4> shopItems_{};
  QComboBox* systemDialogueCombo_ = nullptr;
  std::array<QPlainTextEdit*, 7> clerkDialogues_{};
};

}  // namespace zarq
