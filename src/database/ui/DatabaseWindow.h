#pragma once
// 数据库: the editor of robots, persons, weapons, battle dialogue, items,
// shops, system texts, spirit commands, growth, experience and the
// distance-hit correction. Created once, hidden, at editor entry; 数据库 in
// the main window opens it, and while it is shown the main window is
// disabled. Every handler writes straight into the tables; 取消 puts back the
// copies taken at opening, 确定 packs the tables into the banks.
//
// The pages live in their own files: DatabaseWindowRobots.cpp,
// DatabaseWindowPersons.cpp, DatabaseWindowWeapons.cpp and
// DatabaseWindowRecordLists.cpp (list menus, search, 添加),
// DatabaseWindowBattleDialogue.cpp, DatabaseWindowSystemTexts.cpp,
// DatabaseWindowItems.cpp and DatabaseWindowGrowth.cpp.
#include <QWidget>
#include <array>
#include <random>

#include "core/AppState.h"
#include "packing/BanksBeforePacking.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;

namespace zarq {

class CanvasTemplate;
class ObjectCanvas;
class SpinControl;
enum class RobotNumber;
enum class SearchDirection;

class DatabaseWindow : public QWidget {
  Q_OBJECT
 public:
  // Pages of 高级选择夹1, as the search buttons read them.
  enum Page { kRobotPage = 0, kPersonPage, kWeaponPage, kBattleDialoguePage, kOtherPage1, kOtherPage2 };

  explicit DatabaseWindow(AppState& state);
  ~DatabaseWindow() override;

  // The window disabled while 数据库 is shown.
  void SetMainWindow(QWidget* main) { main_ = main; }

  // 数据 → 数据库: decodes the dialogue texts again, fills every page, shows
  // the window and disables the main window.
  void OpenDatabaseMenu();
  // Takes the backups, refills every list and every page.
  void FillDatabaseWindow();
  // 确定: packs the tables, then returns to the main window; when a packer
  // refused its bank the window stays open with every edit.
  void DatabaseOk();
  // 取消: puts the backed-up tables back, and the banks a refused 确定 had
  // already rewritten, then returns to the main window.
  void DatabaseCancel();

  // Robot page.
  void ShowRobotPage();
  void FillRobotFields();
  void DrawRobotPicture();
  void DrawRobotIcon();
  // Person page.
  void ShowPersonPage();
  void FillPersonFields();
  void DrawPersonPortrait();
  // Weapon page and the distance-hit table.
  void ShowWeaponPage();
  void FillWeaponFields();
  void FillTerrainTable();
  void ShowRangeCorrection();

  // Battle dialogue: the person page's buttons and the 战斗对话 page.
  void FillBattleDialogue();
  void ShowTransformDialogue();
  void ClearTransformDialogue();
  void OpenTransformDialogueWindow();
  void FillBattleDialogueLists();
  void ShowBattleDialogueEntry();
  void ShowPointerDialogue();
  void StoreBattleDialogueText();
  // System texts and spirit commands.
  void ShowSystemText();
  void AddSystemText();
  void EditSpiritCommand();
  // Items and shops.
  void ShowItemFields();
  void ShowShopPage();
  void StoreShopSettings();
  // Growth and experience.
  void FillGrowthTable();
  void ShowGrowthRow();
  void FillExperienceTable();
  void ShowExperienceRow();
  void ChangeLevelCount();

  // Record lists.
  void SearchPrevious();
  void SearchNext();
  void AddRobot();
  void AddPerson();
  void AddWeapon();
  void CopyRobot();
  void PasteRobot();
  void CopyPerson();
  void PastePerson();
  void CopyWeapon();
  void PasteWeapon();

 protected:
  // The close box acts as 取消, so the window lives on and the main window
  // is usable again.
  void closeEvent(QCloseEvent* event) override;
  // A right press on a record list selects the entry under it; the release
  // opens the list's menu.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildShell();
  void DatabaseWindowCreate();
  // Positions are given within the whole tab control; a page starts below the tabs.
  QGroupBox* AddGroup(Page page, const char* name, const char* caption, int left, int top, int width, int height);
  QRect OnPage(int left, int top, int width, int height) const;
  void ReturnToMainWindow();
  // Step 3 of the fill: every list and combo built from the tables.
  void FillTableLists();
  // Refills a record list keeping its selection (row 0 when it had none).
  void RefillRecordList(QListWidget* list, const std::vector<GbkText>& names);

  void BuildRobotPage();
  void BuildRobotPicture(QGroupBox* group);
  void BuildPersonPage();
  void BuildWeaponPage();
  void BuildRangeCorrection(QGroupBox* group);
  void BuildOtherPageLists();
  void BuildBattleDialogueButtons();
  void BuildBattleDialoguePage();
  void BuildSystemTexts(QGroupBox* group);
  void BuildGrowth(QGroupBox* group);
  void BuildExperience(QGroupBox* group);
  void BuildItems(QGroupBox* group);
  void BuildShops(QGroupBox* group);
  void BuildRecordMenus();
  void ConnectRecordLists();

  RobotRecord* SelectedRobot();
  PersonRecord* SelectedPerson();
  WeaponRecord* SelectedWeapon();
  ByteSet* SelectedRangeRow();

  void RobotNameEdited();
  void RobotNumberEdited(RobotNumber field);
  void MoneyStepped(int delta);
  void RobotPictureKindChanged(int index);
  void PersonNameEdited();
  void SpiritMarkChanged(int row, bool checked);
  void OpenBattleDialogue(std::uint8_t kind);
  GbkText RandomVariant(const GbkText& entry);
  Array1<GbkText>* ChosenBattleBlock();
  void SystemTextEdited();
  void SetSystemDialogueRow(int m);
  void ItemNameEdited();
  void ItemPriceEdited();
  void ItemDescriptionEdited();
  void ClerkDialogueEdited(int k);
  void SystemDialogueChosen(int index);
  void GrowthValueEdited();
  void ExperienceEdited();
  void RewriteExperienceRows();
  ItemRecord* SelectedItem();
  // The record of the shop row chosen in 列表框_商店, or null.
  ByteSet* SelectedShop();
  void WeaponNameEdited();
  void DistanceHitEdited();
  void Search(SearchDirection direction);
  QListWidget* SearchedList() const;

  AppState& state_;
  QWidget* main_ = nullptr;
  int pageTop_ = 0;
  // True while a record is being shown: the boxes' change handlers then
  // store nothing, so a value a box cannot show stays as it is.
  bool showingRecord_ = false;
  BanksBeforePacking banksBeforePacking_;

  QTabWidget* tab_ = nullptr;
  std::array<QWidget*, 6> pages_{};
  QLineEdit* searchText_ = nullptr;

  // Record lists and their menus.
  QListWidget* robotList_ = nullptr;
  QListWidget* personList_ = nullptr;
  QListWidget* weaponList_ = nullptr;
  QMenu* robotMenu_ = nullptr;
  QMenu* personMenu_ = nullptr;
  QMenu* weaponMenu_ = nullptr;
  QAction* pasteRobot_ = nullptr;
  QAction* pastePerson_ = nullptr;
  QAction* pasteWeapon_ = nullptr;

  // Robot page.
  QLineEdit* robotName_ = nullptr;
  QComboBox* terrain_ = nullptr;
  QComboBox* transform_ = nullptr;
  std::array<QLineEdit*, 12> robotNumbers_{};  // in the order of RobotNumber
  SpinControl* moneySpin_ = nullptr;
  QComboBox* weapon1_ = nullptr;
  QComboBox* weapon2_ = nullptr;
  QComboBox* pictureKind_ = nullptr;
  QComboBox* pictureAddress1_ = nullptr;
  QComboBox* pictureAddress2_ = nullptr;
  QComboBox* fragmentAddress_ = nullptr;
  std::array<QLabel*, 6> robotColourLabels_{};
  std::array<QLineEdit*, 6> robotColourEdits_{};
  QCheckBox* showRobot_ = nullptr;
  QCheckBox* showFragments_ = nullptr;
  ObjectCanvas* pictureCanvas_ = nullptr;
  CanvasTemplate* cellTemplate_ = nullptr;
  CanvasTemplate* fragmentTemplate_ = nullptr;
  QLabel* iconPanel_ = nullptr;

  // Person page.
  QLineEdit* personName_ = nullptr;
  QLineEdit* battleName_ = nullptr;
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
  std::minstd_rand random_;

  // Robot page buttons of the child windows.
  QPushButton* changeIcon_ = nullptr;

  // Battle dialogue page.
  QComboBox* battleBlock_ = nullptr;
  QListWidget* battleEntries_ = nullptr;
  QListWidget* battleVariants_ = nullptr;
  QPlainTextEdit* battleText_ = nullptr;

  // Weapon page.
  QLineEdit* weaponName_ = nullptr;
  QComboBox* weaponSkill_ = nullptr;
  std::array<QLineEdit*, 6> weaponNumbers_{};
  QComboBox* rangeRows_ = nullptr;
  QTreeWidget* rangeTable_ = nullptr;
  QLineEdit* distanceHit_ = nullptr;

  // System texts.
  QListWidget* systemDialogueList_ = nullptr;
  QPlainTextEdit* systemText_ = nullptr;

  // Items and shops.
  QTreeWidget* itemTable_ = nullptr;
  QLineEdit* itemName_ = nullptr;
  QLineEdit* itemPrice_ = nullptr;
  QPlainTextEdit* itemDescription_ = nullptr;
  QListWidget* shopList_ = nullptr;
  QComboBox* clerk_ = nullptr;
  std::array<QComboBox*, 4> shopItems_{};
  QComboBox* systemDialogueCombo_ = nullptr;
  std::array<QPlainTextEdit*, 7> clerkDialogues_{};

  // Growth and experience.
  QComboBox* growthRows_ = nullptr;
  QTreeWidget* growthTable_ = nullptr;
  QLineEdit* growthValue_ = nullptr;
  QTreeWidget* experienceTable_ = nullptr;
  QLineEdit* totalExperience_ = nullptr;
  QLineEdit* experienceNeeded_ = nullptr;

  // Picture colours and addresses, the assembly windows, the uploads and the
  // exports of the robot and person pages (DatabaseWindowPictures.cpp).
  void BuildRobotPictureButtons(QGroupBox* group);
  void BuildPortraitButtons(QGroupBox* group);
  void RobotColourPressed(int k);
  void PortraitColourPressed(int k);
  void PictureAddressChanged(int which, int index);
  void FragmentAddressChanged(int index);
  void PortraitBankChanged(bool front, int index);
  void PortraitAddressChanged(bool front);
  void OpenRobotSprite();
  void OpenFragments();
  void UploadRobot();
  void UploadFragments();
  void UploadIcon();
  void UploadPortraitSide(bool front);
  void ExportSelectedRobot();
  void ExportSelectedPerson();

  QLineEdit* robotUploadOffset_ = nullptr;
  QCheckBox* robotUploadCompressed_ = nullptr;
  QLineEdit* fragmentUploadOffset_ = nullptr;
  QCheckBox* fragmentUploadCompressed_ = nullptr;
};

}  // namespace zarq
