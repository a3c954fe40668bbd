#include "database/ui/DatabaseWindow.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>

#include "core/GbkCodec.h"
#include "database/DatabaseBackups.h"
#include "database/RecordLists.h"
#include "database/ui/DatabaseControls.h"
#include "mapedit/ListText.h"
#include "packing/SaveAll.h"
#include "rom/NameLists.h"
#include "rom/ShopDialogue.h"
#include "text/DialogueReader.h"
#include "text/ui/BoxText.h"

namespace zarq {

using dbui::U;

DatabaseWindow::DatabaseWindow(AppState& state) : QWidget(nullptr), state_(state) {
  setObjectName(U("数据库"));
  setWindowTitle(U("数据库"));
  setFixedSize(1054, 697);
  move(50, 50);
  BuildShell();
  BuildRobotPage();
  BuildPersonPage();
  BuildWeaponPage();
  BuildBattleDialoguePage();
  BuildOtherPageLists();
  BuildRecordMenus();
  ConnectRecordLists();
  DatabaseWindowCreate();
}

DatabaseWindow::~DatabaseWindow() = default;

QRect DatabaseWindow::OnPage(int left, int top, int width, int height) const {
  return {left, top - pageTop_, width, height};
}

QGroupBox* DatabaseWindow::AddGroup(Page page, const char* name, const char* caption, int left, int top, int width,
                                    int height) {
  return dbui::Named(new QGroupBox(U(caption), pages_[page]), name, OnPage(left, top, width, height));
}

void DatabaseWindow::BuildShell() {
  tab_ = dbui::Named(new QTabWidget(this), "高级选择夹1", {0, 8, 1040, 616});
  const char* captions[6] = {"机体修改", "人物修改", "武器修改", "战斗对话", "其他修改1", "其他修改2"};
  for (int i = 0; i < 6; ++i) {
    pages_[i] = new QWidget;
    pages_[i]->setObjectName(U(captions[i]));
    tab_->addTab(pages_[i], U(captions[i]));
  }
  pageTop_ = tab_->tabBar()->sizeHint().height();

  searchText_ = dbui::Named(new QLineEdit(this), "编辑框1", {16, 632, 232, 24});
  auto* next = dbui::Named(new QPushButton(U("查找下一个"), this), "按钮17", {248, 632, 104, 24});
  auto* previous = dbui::Named(new QPushButton(U("查找上一个"), this), "按钮13", {352, 632, 104, 24});
  auto* ok = dbui::Named(new QPushButton(U("确定"), this), "按钮7", {880, 632, 72, 24});
  auto* cancel = dbui::Named(new QPushButton(U("取消"), this), "按钮8", {960, 632, 72, 24});
  connect(next, &QPushButton::clicked, this, &DatabaseWindow::SearchNext);
  connect(previous, &QPushButton::clicked, this, &DatabaseWindow::SearchPrevious);
  connect(ok, &QPushButton::clicked, this, &DatabaseWindow::DatabaseOk);
  connect(cancel, &QPushButton::clicked, this, &DatabaseWindow::DatabaseCancel);
}

// Pages 4 and 5; their controls are built by the pages' own files.
void DatabaseWindow::BuildOtherPageLists() {
  BuildSystemTexts(AddGroup(kOtherPage1, "分组框20", "系统文字（谨慎修改）", 8, 32, 400, 576));
  BuildGrowth(AddGroup(kOtherPage1, "分组框15", "成长方式", 416, 32, 200, 576));
  BuildExperience(AddGroup(kOtherPage1, "分组框16", "升级经验", 624, 32, 200, 576));
  BuildRangeCorrection(AddGroup(kOtherPage1, "分组框19", "武器距离命中补正", 832, 32, 200, 576));
  BuildItems(AddGroup(kOtherPage2, "分组框14", "道具", 8, 32, 616, 576));
  BuildShops(AddGroup(kOtherPage2, "分组框22", "商店", 632, 32, 400, 576));
}

void DatabaseWindow::DatabaseWindowCreate() {
  QStringList banks, portraitBanks;
  for (int k = 0; k < 256; ++k) {
    banks << FromGbk(BankComboItemText(k));
    portraitBanks << FromGbk(PortraitBankItemText(k));
  }
  for (QComboBox* combo : {pictureAddress1_, pictureAddress2_, fragmentAddress_}) {
    SetItemsQuietly(combo, banks);
    for (int k = 0; k < 256; ++k) combo->setItemData(k, k + 1);
  }
  for (QComboBox* combo : {backBank_, frontBank_}) SetItemsQuietly(combo, portraitBanks);
}

void DatabaseWindow::OpenDatabaseMenu() {
  LoadTexts16(state_);
  FillDatabaseWindow();
  show();
  raise();
  activateWindow();
  if (main_) main_->setEnabled(false);
}

void DatabaseWindow::RefillRecordList(QListWidget* list, const std::vector<GbkText>& names) {
  const int previous = list->currentRow();
  QStringList rows;
  for (std::size_t i = 0; i < names.size(); ++i) rows << FromGbk(RecordListEntryText(static_cast<int>(i) + 1, names[i]));
  SetRowsQuietly(list, rows);
  // A selection the shorter table of another image lacks falls back to the first row.
  SelectRowQuietly(list, previous >= 0 && previous < list->count() ? previous : (list->count() > 0 ? 0 : -1));
}

void DatabaseWindow::FillTableLists() {
  RefillRecordList(robotList_, RecordNames(state_.Robots));

  const std::vector<GbkText> persons = RecordNames(state_.Persons);
  RefillRecordList(personList_, persons);
  QStringList clerks;
  for (std::size_t i = 0; i < persons.size(); ++i) clerks << FromGbk(RecordListEntryText(static_cast<int>(i) + 1, persons[i]));
  SetItemsQuietly(clerk_, clerks);

  const std::vector<GbkText> weapons = RecordNames(state_.Weapons);
  RefillRecordList(weaponList_, weapons);
  QStringList weaponItems{U("没有武器")};
  for (std::size_t i = 0; i < weapons.size(); ++i)
    weaponItems << FromGbk(RecordListEntryText(static_cast<int>(i) + 1, weapons[i]));
  SetItemsQuietly(weapon1_, weaponItems);
  SetItemsQuietly(weapon2_, weaponItems);

  // Item values are the music codes; codes past FF have no byte, so the list ends there.
  for (QComboBox* combo : {ownMusic_, enemyMusic_}) {
    const QSignalBlocker quiet(combo);
    combo->clear();
    combo->addItem(U("默认音乐"), 0);
    for (int code = 0x80; code <= 0xFF; ++code)
      combo->addItem(FromGbk(MusicNameForCode(state_.MusicNames, code).value_or(GbkText())), code);
  }

  {
    const QSignalBlocker quiet(spiritList_);
    spiritList_->clear();
    for (int k = 1; k <= 24; ++k) {
      const GbkText name = state_.SystemTexts.has(k + 16) ? state_.SystemTexts[k + 16] : GbkText();
      auto* item = new QListWidgetItem(name.empty() ? U("无") : FromGbk(name), spiritList_);
      item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
      item->setCheckState(Qt::Unchecked);
    }
    spiritList_->setCurrentRow(0);
  }

  QStringList growth, range;
  for (int i = 1; i <= state_.Growth.size(); ++i) growth << QString::fromStdString(EvenDigits(i - 1));
  for (int i = 1; i <= state_.RangeCorrection.size(); ++i) range << QString::fromStdString(EvenDigits(i - 1));
  SetItemsQuietly(growthRows_, growth);
  SetItemsQuietly(rangeRows_, range);

  {
    const QSignalBlocker quiet(itemTable_);
    itemTable_->clear();
    QStringList itemNames{U("无")};
    for (int i = 1; i <= state_.Items.size(); ++i) {
      const ItemRecord& item = state_.Items[i];
      const QString name = QString::fromStdString(EvenDigits(i)) + U("：") + FromGbk(item.Name);
      new QTreeWidgetItem(itemTable_, {name, QString::number(item.Price * 10), OneLineText(ToBoxText(item.Description))});
      itemNames << name;
    }
    if (itemTable_->topLevelItemCount() > 0) itemTable_->setCurrentItem(itemTable_->topLevelItem(0));
    for (QComboBox* combo : shopItems_) SetItemsQuietly(combo, itemNames);
  }

  QStringList dialogues;
  const Array1<GbkText>& system = state_.DialogueStore.SystemDialogues;
  for (int m = 0; m < system.size(); ++m) dialogues << OneLineText(ToBoxText(SystemDialogueRowText(m, system[m + 1])));
  SetRowsQuietly(systemDialogueList_, dialogues);
  SetItemsQuietly(systemDialogueCombo_, dialogues);
  SelectRowQuietly(systemDialogueList_, dialogues.isEmpty() ? -1 : 0);

  // The pages' other selections start afresh at every opening.
  SelectIndexQuietly(battleBlock_, 0);
  SelectRowQuietly(shopList_, 0);
}

void DatabaseWindow::FillDatabaseWindow() {
  state_.GrowthTexts.clear();
  TakeDatabaseBackups(state_);
  FillTableLists();
  RebuildGrowthTexts(state_);
  FillRobotFields();
  DrawRobotPicture();
  FillPersonFields();
  DrawPersonPortrait();
  FillBattleDialogueLists();
  FillBattleDialogue();
  FillWeaponFields();
  FillGrowthTable();
  FillExperienceTable();
  FillTerrainTable();
  ShowItemFields();
  ShowGrowthRow();
  ShowExperienceRow();
  ShowRangeCorrection();
  ShowSystemText();
  ShowShopPage();
}

void DatabaseWindow::ReturnToMainWindow() {
  hide();
  if (main_) {
    main_->setEnabled(true);
    main_->activateWindow();
  }
}

void DatabaseWindow::DatabaseOk() {
  banksBeforePacking_.BeforeTry(state_.RomBanks);
  // A refused bank has shown its message; every edit stays in its box and
  // table, to be shortened and packed by another 确定.
  if (!SaveAll(state_)) return;
  banksBeforePacking_.Forget();
  ReturnToMainWindow();
}

void DatabaseWindow::DatabaseCancel() {
  RestoreDatabaseBackups(state_);
  banksBeforePacking_.Restore(state_.RomBanks);
  ReturnToMainWindow();
}

void DatabaseWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  if (isVisible()) DatabaseCancel();
}

}  // namespace zarq
