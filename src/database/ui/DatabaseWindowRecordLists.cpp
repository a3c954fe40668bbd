// The robot, person and weapon lists of 数据库: their pop-up menus with copy
// and paste of whole records, the two search buttons and the 添加 buttons.
#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QTabWidget>

#include "core/ui/Controls.h"
#include "database/RecordLists.h"
#include "database/ui/DatabaseWindow.h"
#include "platform/Platform.h"

namespace zarq {

namespace {

constexpr const char* kMessageTitle = "信息：";

// The caption doubles as the object name, so renaming a menu also changes what findChild looks it
// up by. The owner is the menu's Qt parent and deletes it.
QMenu* AddMenu(QWidget* owner, const char* name) {
  auto* menu = new QMenu(U(name), owner);
  menu->setObjectName(U(name));
  return menu;
}

// The menu owns the new action; the returned pointer is for connecting it and, for the paste
// items, for enabling it later.
QAction* AddItem(QMenu* menu, const char* name) {
  QAction* item = menu->addAction(U(name));
  item->setObjectName(U(name));
  return item;
}

}  // namespace

// Keeps pointers to the three paste actions because CopyRobot, CopyPerson and CopyWeapon enable
// them later; the copy and export actions need no pointer once connected. eventFilter reads the
// menu pointers set here, so the menus must exist before the lists receive mouse events.
void DatabaseWindow::BuildRecordMenus() {
  robotMenu_ = AddMenu(this, "机体菜单");
  connect(AddItem(robotMenu_, "复制机体"), &QAction::triggered, this, &DatabaseWindow::CopyRobot);
  pasteRobot_ = AddItem(robotMenu_, "粘贴机体");
  connect(pasteRobot_, &QAction::triggered, this, &DatabaseWindow::PasteRobot);
  connect(AddItem(robotMenu_, "导出机体"), &QAction::triggered, this, &DatabaseWindow::ExportSelectedRobot);

  personMenu_ = AddMenu(this, "人物菜单");
  connect(AddItem(personMenu_, "复制人物"), &QAction::triggered, this, &DatabaseWindow::CopyPerson);
  pastePerson_ = AddItem(personMenu_, "粘贴人物");
  connect(pastePerson_, &QAction::triggered, this, &DatabaseWindow::PastePerson);
  connect(AddItem(personMenu_, "导出人物"), &QAction::triggered, this, &DatabaseWindow::ExportSelectedPerson);

  weaponMenu_ = AddMenu(this, "武器菜单");
  connect(AddItem(weaponMenu_, "复制武器"), &QAction::triggered, this, &DatabaseWindow::CopyWeapon);
  pasteWeapon_ = AddItem(weaponMenu_, "粘贴武器");
  connect(pasteWeapon_, &QAction::triggered, this, &DatabaseWindow::PasteWeapon);

  // Nothing to paste until the first copy; the clipboards then stay filled for the run.
  for (QAction* paste : {pasteRobot_, pastePerson_, pasteWeapon_}) paste->setEnabled(false);
}

// Needs the three lists to be built already. The filter sits on the viewports because a
// QListWidget is a scroll area, whose mouse events arrive at its viewport and not at the list
// object.
void DatabaseWindow::ConnectRecordLists() {
  connect(robotList_, &QListWidget::currentRowChanged, this, &DatabaseWindow::ShowRobotPage);
  connect(personList_, &QListWidget::currentRowChanged, this, &DatabaseWindow::ShowPersonPage);
  connect(weaponList_, &QListWidget::currentRowChanged, this, &DatabaseWindow::ShowWeaponPage);
  for (QListWidget* list : {robotList_, personList_, weaponList_}) list->viewport()->installEventFilter(this);
}

// Splits a right click in two: the press selects the entry and the release opens the menu, so
// copy, paste and export act on the entry just pointed at. Events of other objects, types and
// buttons go on to QWidget::eventFilter.
bool DatabaseWindow::eventFilter(QObject* watched, QEvent* event) {
  const std::pair<QListWidget*, QMenu*> lists[] = {
      {robotList_, robotMenu_}, {personList_, personMenu_}, {weaponList_, weaponMenu_}};
  for (const auto& [list, menu] : lists) {
    if (watched != list->viewport()) continue;
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease) break;
    // The cast is valid because the type check above lets only button press and release through.
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::RightButton) break;
    if (event->type() == QEvent::MouseButtonPress) {
      // As a left click there would: the entry under the pointer becomes the selection.
      const int row = list->indexAt(mouse->position().toPoint()).row();
      // Below the last entry indexAt gives row -1; the old selection then stays and the menu works
      // on that record. A real change of row emits currentRowChanged, which shows the record's
      // page before the menu opens.
      if (row >= 0) list->setCurrentRow(row);
    } else {
      menu->popup(mouse->globalPosition().toPoint());
    }
    // Consumes the event, so the list's own handling of the right button does not run as well.
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

// Tabs without a searchable list give nullptr, on which Search returns without a message.
QListWidget* DatabaseWindow::SearchedList() const {
  switch (tab_->currentIndex()) {
    case kRobotPage: return robotList_;
    case kPersonPage: return personList_;
    case kWeaponPage: return weaponList_;
    default: return nullptr;
  }
}

void DatabaseWindow::SearchPrevious() { Search(SearchDirection::Previous); }
void DatabaseWindow::SearchNext() { Search(SearchDirection::Next); }

// Collects the names from the records at each call, so edits made since the last search count. The
// search starts from the current row, which is -1 when nothing is selected.
void DatabaseWindow::Search(SearchDirection direction) {
  QListWidget* list = SearchedList();
  if (!list) return;
  std::vector<GbkText> names;
  if (list == robotList_) names = RecordNames(state_.Robots);
  else if (list == personList_) names = RecordNames(state_.Persons);
  else names = RecordNames(state_.Weapons);
  const std::optional<GbkText> text = ToGbk(searchText_->text());
  // A character GBK lacks cannot be in any name.
  const SearchOutcome found =
      text ? SearchRecordNames(names, list->currentRow(), *text, direction) : SearchOutcome{SearchOutcome::NoMatch, 0};
  // Ignored ends silently, unlike NoMatch, which tells the user.
  if (found.kind == SearchOutcome::Ignored) return;
  if (found.kind == SearchOutcome::NoMatch) {
    platform::Current().MessageBox("无匹配数据", kMessageTitle, platform::Buttons::Ok, platform::Icon::Information);
    return;
  }
  // Records count from 1 and rows from 0, so a hit on record 5 selects row 4. The page is shown by
  // the explicit calls that follow, not left to the selection.
  SelectRowQuietly(list, found.record - 1);
  if (list == robotList_) ShowRobotPage();
  else if (list == personList_) ShowPersonPage();
  else ShowWeaponPage();
}

// The record is appended first and the row added only if that worked, which keeps row n on record
// n + 1. With 40 rows the new entry is numbered 41.
void DatabaseWindow::AddRobot() {
  const int n = robotList_->count();
  if (n >= kMaxRecords || !AppendRecord(state_.Robots, NewRobotRecord())) return;
  robotList_->addItem(FromGbk(RecordListEntryText(n + 1, {})));
}

void DatabaseWindow::AddPerson() {
  const int n = personList_->count();
  if (n >= kMaxRecords || !AppendRecord(state_.Persons, NewPersonRecord())) return;
  const QString entry = FromGbk(RecordListEntryText(n + 1, {}));
  personList_->addItem(entry);
  // The clerk_ box lists the persons too, so it gets the same entry in the same order.
  clerk_->addItem(entry);
}

void DatabaseWindow::AddWeapon() {
  const int n = weaponList_->count();
  if (n >= kMaxRecords || !AppendRecord(state_.Weapons, NewWeaponRecord())) return;
  const QString entry = FromGbk(RecordListEntryText(n + 1, {}));
  weaponList_->addItem(entry);
  // Both boxes carry one item ahead of the first weapon, as WeaponNameEdited addresses them with
  // row + 1. Appending at the end keeps that offset.
  weapon1_->addItem(entry);
  weapon2_->addItem(entry);
}

void DatabaseWindow::CopyRobot() {
  if (const RobotRecord* r = SelectedRobot()) {
    state_.RobotClipboard = *r;
    pasteRobot_->setEnabled(true);
  }
}

// Overwrites the whole selected record, its name included, then reloads the fields and the picture
// from it. Without a selection nothing changes.
void DatabaseWindow::PasteRobot() {
  RobotRecord* r = SelectedRobot();
  if (!r) return;
  *r = state_.RobotClipboard;
  FillRobotFields();
  DrawRobotPicture();
}

void DatabaseWindow::CopyPerson() {
  if (const PersonRecord* p = SelectedPerson()) {
    state_.PersonClipboard = *p;
    pastePerson_->setEnabled(true);
  }
}

// A person shows in three places, the fields, the portrait and the battle dialogue, so all three
// are redrawn after the record is replaced.
void DatabaseWindow::PastePerson() {
  PersonRecord* p = SelectedPerson();
  if (!p) return;
  *p = state_.PersonClipboard;
  FillPersonFields();
  DrawPersonPortrait();
  FillBattleDialogue();
}

void DatabaseWindow::CopyWeapon() {
  if (const WeaponRecord* w = SelectedWeapon()) {
    state_.WeaponClipboard = *w;
    pasteWeapon_->setEnabled(true);
  }
}

// Filling the name box with a different name runs WeaponNameEdited, which renames the weapon in
// weaponList_, weapon1_ and weapon2_.
void DatabaseWindow::PasteWeapon() {
  WeaponRecord* w = SelectedWeapon();
  if (!w) return;
  *w = state_.WeaponClipboard;
  FillWeaponFields();
}

}  // namespace zarq
