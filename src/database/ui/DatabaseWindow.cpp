/*
 * Hosts the six editing pages in a tab control and runs one editing session at a time, from
 * opening to 确定 or 取消. Opening decodes the texts, takes backups and fills the pages, then disables
 * the main window. The pages edit the shared state directly, so 取消 has to restore the tables from
 * the backups, while 确定 packs them and stays open if packing is refused. Both ways out hide the
 * window instead of destroying it, ready for the next opening.
 */
#include "database/ui/DatabaseWindow.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include "core/GbkCodec.h"
#include "core/ui/Controls.h"
#include "database/DatabaseBackups.h"
#include "database/RecordLists.h"
#include "database/ui/BattleDialoguePage.h"
#include "database/ui/OtherPage1.h"
#include "database/ui/OtherPage2.h"
#include "database/ui/PersonPage.h"
#include "database/ui/RobotPage.h"
#include "database/ui/WeaponPage.h"
#include "packing/SaveAll.h"
#include "platform/Platform.h"
#include "text/DialogueReader.h"

namespace zarq {

DatabaseWindow::DatabaseWindow(AppState& state) : QWidget(nullptr), state_(state) {
  setObjectName(U("数据库"));
  setWindowTitle(U("数据库"));
  setFixedSize(1054, 697);
  move(50, 50);
  // Must come before the pages: it creates the tab control measured below and the widgets the
  // pages build on.
  BuildShell();
  const int pageTop = tab_->tabBar()->sizeHint().height();
  // The pages are built in tab order; a page that shows another's table gets
  // that page's controls.
  auto* robots = new RobotPage(state_, this, pageWidgets_[kRobotPage], pageTop);
  // The array takes ownership; the plain pointer stays only to hand this page's controls to a page
  // built later.
  pages_[kRobotPage].reset(robots);
  auto* persons = new PersonPage(state_, this, pageWidgets_[kPersonPage], pageTop);
  pages_[kPersonPage].reset(persons);
  pages_[kWeaponPage] =
      std::make_unique<WeaponPage>(state_, this, pageWidgets_[kWeaponPage], pageTop, robots->WeaponCombos());
  pages_[kBattleDialoguePage] =
      std::make_unique<BattleDialoguePage>(state_, this, pageWidgets_[kBattleDialoguePage], pageTop);
  auto* systemTexts = new OtherPage1(state_, this, pageWidgets_[kOtherPage1], pageTop);
  pages_[kOtherPage1].reset(systemTexts);
  auto* shops = new OtherPage2(state_, this, pageWidgets_[kOtherPage2], pageTop, *systemTexts);
  pages_[kOtherPage2].reset(shops);
  // These links run from later pages back to earlier ones, so they can only be set once both ends
  // exist.
  persons->SetClerkCombo(shops->ClerkCombo());
  systemTexts->SetShopDialogueCombo(shops->SystemDialogueCombo());
  for (const auto& page : pages_) page->BuildRecordMenu();
}

DatabaseWindow::~DatabaseWindow() = default;

void DatabaseWindow::BuildShell() {
  tab_ = Place(new QTabWidget(this), "高级选择夹1", {0, 8, 1040, 616});
  const char* captions[6] = {"机体修改", "人物修改", "武器修改", "战斗对话", "其他修改1", "其他修改2"};
  for (int i = 0; i < 6; ++i) {
    // Created without a parent because adding it as a tab gives it one. The caption order must
    // match the page constants, as the same index picks the tab, its widget and its page.
    pageWidgets_[i] = new QWidget;
    pageWidgets_[i]->setObjectName(U(captions[i]));
    tab_->addTab(pageWidgets_[i], U(captions[i]));
  }

  searchText_ = AddEdit(this, "编辑框1", {16, 632, 232, 24});
  auto* next = AddButton(this, "按钮17", "查找下一个", {248, 632, 104, 24});
  auto* previous = AddButton(this, "按钮13", "查找上一个", {352, 632, 104, 24});
  auto* ok = AddButton(this, "按钮7", "确定", {880, 632, 72, 24});
  auto* cancel = AddButton(this, "按钮8", "取消", {960, 632, 72, 24});
  connect(next, &QPushButton::clicked, this, &DatabaseWindow::SearchNext);
  connect(previous, &QPushButton::clicked, this, &DatabaseWindow::SearchPrevious);
  connect(ok, &QPushButton::clicked, this, &DatabaseWindow::DatabaseOk);
  connect(cancel, &QPushButton::clicked, this, &DatabaseWindow::DatabaseCancel);
}

void DatabaseWindow::OpenDatabaseMenu() {
  // The texts are decoded before the fill takes its backups, so the copies already hold the fresh
  // texts.
  LoadTexts16(state_);
  FillDatabaseWindow();
  show();
  raise();
  activateWindow();
  if (main_) main_->setEnabled(false);
}

void DatabaseWindow::FillDatabaseWindow() {
  state_.GrowthTexts.clear();
  TakeDatabaseBackups(state_);
  // Two separate passes, because pages hold combos belonging to other pages: every list is
  // complete before the first page shows its entries. The growth texts, cleared at the top, are
  // rebuilt in between.
  for (const auto& page : pages_) page->FillLists();
  RebuildGrowthTexts(state_);
  for (const auto& page : pages_) page->Fill();
}

void DatabaseWindow::SearchPrevious() { Search(SearchDirection::Previous); }
void DatabaseWindow::SearchNext() { Search(SearchDirection::Next); }

// The tab index doubles as the page index; a page without a record list ends the search silently.
// The names must be in the order of the list's rows, since the result is used as a row.
void DatabaseWindow::Search(SearchDirection direction) {
  DatabasePage* page = pages_[static_cast<std::size_t>(tab_->currentIndex())].get();
  QListWidget* list = page->RecordList();
  if (!list) return;
  const std::vector<GbkText> names = page->RecordListNames();
  const std::optional<GbkText> text = ToGbk(searchText_->text());
  // A character GBK lacks cannot be in any name.
  const SearchOutcome found =
      text ? SearchRecordNames(names, list->currentRow(), *text, direction) : SearchOutcome{SearchOutcome::NoMatch, 0};
  if (found.kind == SearchOutcome::Ignored) return;
  if (found.kind == SearchOutcome::NoMatch) {
    platform::Current().MessageBox("无匹配数据", "信息：", platform::Buttons::Ok, platform::Icon::Information);
    return;
  }
  // Records count from 1 and rows from 0, so record 7 selects row 6. The quiet selection runs no
  // handler, so the page is told to show the record.
  SelectRowQuietly(list, found.record - 1);
  page->ShowRecord();
}

void DatabaseWindow::ReturnToMainWindow() {
  hide();
  if (main_) {
    main_->setEnabled(true);
    main_->activateWindow();
  }
}

void DatabaseWindow::DatabaseOk() {
  // Has to precede packing, which can rewrite some banks before it refuses another.
  banksBeforePacking_.BeforeTry(state_.RomBanks);
  // A refused bank has shown its message; every edit stays in its box and
  // table, to be shortened and packed by another 确定.
  if (!SaveAll(state_)) return;
  // After a full success the kept banks are dropped, so a 取消 in a later session cannot bring them
  // back over the packed ones.
  banksBeforePacking_.Forget();
  ReturnToMainWindow();
}

// Tables and banks are restored together; putting back the tables alone would leave banks from a
// refused 确定 holding discarded edits.
void DatabaseWindow::DatabaseCancel() {
  RestoreDatabaseBackups(state_);
  banksBeforePacking_.Restore(state_.RomBanks);
  ReturnToMainWindow();
}

void DatabaseWindow::closeEvent(QCloseEvent* event) {
  // Ignoring the event stops Qt from closing the window on its own. The visibility test keeps a
  // close request to the hidden window from restoring old backups over tables that 确定 has already
  // accepted.
  event->ignore();
  if (isVisible()) DatabaseCancel();
}

}  // namespace zarq
