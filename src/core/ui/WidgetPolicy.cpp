#include "core/ui/WidgetPolicy.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTextEdit>

#include "core/GbkCodec.h"

namespace zarq {

void SelectRowQuietly(QListWidget* list, int row) {
  const QSignalBlocker quiet(list);
  list->setCurrentRow(row);
}

void SelectIndexQuietly(QComboBox* combo, int index) {
  const QSignalBlocker quiet(combo);
  combo->setCurrentIndex(index);
}

void SelectPageQuietly(QTabWidget* tab, int index) {
  const QSignalBlocker quiet(tab);
  tab->setCurrentIndex(index);
}

bool ShowsRows(const QListWidget* list, const QStringList& rows) {
  if (list->count() != rows.size()) return false;
  for (int r = 0; r < rows.size(); ++r)
    if (list->item(r)->text() != rows[r]) return false;
  return true;
}

bool ShowsItems(const QComboBox* combo, const QStringList& items) {
  if (combo->count() != items.size()) return false;
  for (int i = 0; i < items.size(); ++i)
    if (combo->itemText(i) != items[i]) return false;
  return true;
}

// Rows already shown are kept: refilling them would only lay the list out and
// measure every row again. The list is left as refilling leaves it: nothing
// selected (the scroll position stays in both cases).
void SetRowsQuietly(QListWidget* list, const QStringList& rows) {
  const QSignalBlocker quiet(list);
  if (ShowsRows(list, rows)) {
    list->setCurrentRow(-1);
    list->clearSelection();
    return;
  }
  list->clear();
  list->addItems(rows);
}

// The same for a combo, left on its first item; an editable one is always
// refilled, since its edit text follows the refill.
void SetItemsQuietly(QComboBox* combo, const QStringList& items) {
  const QSignalBlocker quiet(combo);
  if (!combo->isEditable() && ShowsItems(combo, items)) {
    combo->setCurrentIndex(items.isEmpty() ? -1 : 0);
    return;
  }
  combo->clear();
  combo->addItems(items);
}

void SetEditText(QLineEdit* edit, const QString& text) { edit->setText(text); }

QString FromGbk(const GbkText& text) {
  // Most rows of the event lists are empty.
  if (text.empty()) return QString::fromStdString(text);
  const std::optional<std::u16string> utf16 = GbkToUtf16(text);
  return utf16 ? QString::fromStdU16String(*utf16) : QString();
}

std::optional<GbkText> ToGbk(const QString& text) { return Utf8ToGbk(text.toStdString()); }

QString MultiLineFromGbk(const GbkText& text) { return FromGbk(text).replace("\r\n", "\n"); }

std::optional<GbkText> MultiLineToGbk(const QString& text) {
  QString lines = text;
  lines.replace("\r\n", "\n").replace("\n", "\r\n");
  return ToGbk(lines);
}

void SetMultiLineText(QPlainTextEdit* box, const GbkText& text) { box->setPlainText(MultiLineFromGbk(text)); }
void SetMultiLineText(QTextEdit* box, const GbkText& text) { box->setPlainText(MultiLineFromGbk(text)); }
std::optional<GbkText> MultiLineText(const QPlainTextEdit* box) { return MultiLineToGbk(box->toPlainText()); }
std::optional<GbkText> MultiLineText(const QTextEdit* box) { return MultiLineToGbk(box->toPlainText()); }

QPixmap PixmapFromPicture(const ByteSet& picture) {
  QPixmap pixmap;
  if (!picture.empty()) pixmap.loadFromData(picture.data(), static_cast<uint>(picture.size()), "BMP");
  return pixmap;
}

}  // namespace zarq
