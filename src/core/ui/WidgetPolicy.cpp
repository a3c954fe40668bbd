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

void SetRowsQuietly(QListWidget* list, const QStringList& rows) {
  const QSignalBlocker quiet(list);
  list->clear();
  list->addItems(rows);
}

void SetItemsQuietly(QComboBox* combo, const QStringList& items) {
  const QSignalBlocker quiet(combo);
  combo->clear();
  combo->addItems(items);
}

void SetEditText(QLineEdit* edit, const QString& text) { edit->setText(text); }

QString FromGbk(const GbkText& text) {
  const std::optional<std::string> utf8 = GbkToUtf8(text);
  return utf8 ? QString::fromStdString(*utf8) : QString();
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
