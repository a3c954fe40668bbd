#pragma once
// One page of 数据库's 高级选择夹1. A page builds its controls on its tab's
// widget and writes every edit straight into the tables; 数据库 itself holds
// the backups, 确定, 取消 and the search buttons.
#include <QObject>
#include <QRect>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/Types.h"
#include "model/AppState.h"

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;

namespace zarq {

class DatabasePage : public QObject {
 public:
  // `window` is 数据库: the parent of the page's menus and of the windows it
  // opens. `pageTop` is the height of the tabs above `page`.
  DatabasePage(AppState& state, QWidget* window, QWidget* page, int pageTop);

  // At every opening, after the backups, first every page refills the lists
  // and combos built from the tables, quietly; then every page shows the
  // entries they select.
  virtual void FillLists() = 0;
  virtual void Fill() = 0;

  // The list 查找上一个 and 查找下一个 search on this page, or null.
  virtual QListWidget* RecordList() const { return nullptr; }
  virtual std::vector<GbkText> RecordListNames() const { return {}; }
  // Shows the record chosen in RecordList().
  virtual void ShowRecord() {}
  // The record list's pop-up menu and selection handler; built once every
  // page has its controls, so the menus come last among 数据库's children.
  virtual void BuildRecordMenu() {}

 protected:
  // Positions are given within the whole tab control; a page starts below the tabs.
  QGroupBox* AddGroup(const char* name, const char* caption, int left, int top, int width, int height);
  QRect OnPage(int left, int top, int width, int height) const;

  // A right press on RecordList() selects the entry under it; the release
  // opens `menu`.
  void PopUpOnRightButton(QMenu* menu);
  bool eventFilter(QObject* watched, QEvent* event) override;

  AppState& state_;
  QWidget* window_;
  QWidget* page_;
  int pageTop_;

 private:
  QMenu* recordMenu_ = nullptr;
};

// Refills a record list keeping its selection (row 0 when it had none).
void RefillRecordList(QListWidget* list, const std::vector<GbkText>& names);

// The pop-up menus of the record lists, parented to 数据库.
QMenu* AddMenu(QWidget* owner, const char* name);
QAction* AddItem(QMenu* menu, const char* name);

// Runs `pressed` on a left button press on `label`.
void OnLeftPress(QLabel* label, std::function<void()> pressed);
int ColourOf(std::uint8_t code);
// Shows a picked colour in its label and its edit box.
void ShowColour(QLabel* label, QLineEdit* edit, std::uint8_t code);

}  // namespace zarq
