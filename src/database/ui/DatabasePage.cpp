// What the pages of 数据库 share: the page geometry, the record lists with
// their pop-up menus, and the picture controls' colour labels.
#include "database/ui/DatabasePage.h"

#include <QAction>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>

#include "core/HexText.h"
#include "core/NesColours.h"
#include "core/ui/Controls.h"
#include "database/RecordLists.h"

namespace zarq {

namespace {

// Runs `pressed` on a left button press on the watched label.
class LeftPress : public QObject {
 public:
  // The label is the parent, so the filter is deleted along with it and needs no other owner.
  LeftPress(QLabel* label, std::function<void()> pressed) : QObject(label), pressed_(std::move(pressed)) {
    label->installEventFilter(this);
  }

 protected:
  // Returning true consumes the left press; other buttons and events go on to the label as usual.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::MouseButtonPress) return false;
    if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) return false;
    pressed_();
    return true;
  }

 private:
  std::function<void()> pressed_;
};

}  // namespace

DatabasePage::DatabasePage(AppState& state, QWidget* window, QWidget* page, int pageTop)
    : state_(state), window_(window), page_(page), pageTop_(pageTop) {}

// With tabs 24 high, a top of 32 within the tab control becomes 8 on the page.
QRect DatabasePage::OnPage(int left, int top, int width, int height) const {
  return {left, top - pageTop_, width, height};
}

QGroupBox* DatabasePage::AddGroup(const char* name, const char* caption, int left, int top, int width, int height) {
  return Place(new QGroupBox(U(caption), page_), name, OnPage(left, top, width, height));
}

// The filter goes on the viewport because that is where a list widget receives its mouse events.
// The page's record list must exist before this call.
void DatabasePage::PopUpOnRightButton(QMenu* menu) {
  recordMenu_ = menu;
  RecordList()->viewport()->installEventFilter(this);
}

bool DatabasePage::eventFilter(QObject* watched, QEvent* event) {
  QListWidget* list = RecordList();
  if (!list || watched != list->viewport()) return QObject::eventFilter(watched, event);
  if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease)
    return QObject::eventFilter(watched, event);
  auto* mouse = static_cast<QMouseEvent*>(event);
  if (mouse->button() != Qt::RightButton) return QObject::eventFilter(watched, event);
  if (event->type() == QEvent::MouseButtonPress) {
    // As a left click there would: the entry under the pointer becomes the selection.
    const int row = list->indexAt(mouse->position().toPoint()).row();
    // Not quiet: handlers connected to the row change run, so the record is current before the
    // menu opens. A press below the last entry gives row -1 and leaves the selection alone, yet
    // the release still opens the menu.
    if (row >= 0) list->setCurrentRow(row);
  } else {
    recordMenu_->popup(mouse->globalPosition().toPoint());
  }
  return true;
}

void RefillRecordList(QListWidget* list, const std::vector<GbkText>& names) {
  // Read before the rows are replaced. With row 9 chosen and only 5 new names, row 0 is selected;
  // with no names, row -1. Both updates are quiet, so showing the record is left to the caller.
  const int previous = list->currentRow();
  QStringList rows;
  for (std::size_t i = 0; i < names.size(); ++i)
    rows << FromGbk(RecordListEntryText(static_cast<int>(i) + 1, names[i]));
  SetRowsQuietly(list, rows);
  // A selection the shorter table of another image lacks falls back to the first row.
  SelectRowQuietly(list, previous >= 0 && previous < list->count() ? previous : (list->count() > 0 ? 0 : -1));
}

QMenu* AddMenu(QWidget* owner, const char* name) {
  auto* menu = new QMenu(U(name), owner);
  menu->setObjectName(U(name));
  return menu;
}

QAction* AddItem(QMenu* menu, const char* name) {
  QAction* item = menu->addAction(U(name));
  item->setObjectName(U(name));
  return item;
}

// The object is owned by the label, so whatever the callback captures must live as long as the
// label does. A second call on one label replaces the first in effect, as the filter installed
// last sees the press first and consumes it.
void OnLeftPress(QLabel* label, std::function<void()> pressed) { new LeftPress(label, std::move(pressed)); }

int ColourOf(std::uint8_t code) { return NesColourToRgb(ToHexText(code)); }

// Label and box are both set from the same digits, so they agree on the colour.
void ShowColour(QLabel* label, QLineEdit* edit, std::uint8_t code) {
  const std::string digits = ToHexText(code);
  SetLabelColour(label, NesColourToRgb(digits));
  SetEditText(edit, QString::fromStdString(digits));
}

}  // namespace zarq
