/*
 * Builds named child widgets and converts the game's GBK texts, 0xBBGGRR colours and bitmaps into
 * what Qt shows. The builders give each new widget to `parent`, which then deletes it, so the
 * returned pointers are for use and not for deletion. The helpers that change existing combos and
 * lists check the index first, so an index out of range is harmless.
 */
#include "core/ui/Controls.h"

#include <QImage>
#include <QListWidget>
#include <QPlainTextEdit>

#include "core/Bitmap.h"

namespace zarq {

QGroupBox* AddGroup(QWidget* parent, const char* name, const char* caption) {
  return WithName(new QGroupBox(U(caption), parent), name);
}

QGroupBox* AddGroup(QWidget* parent, const char* name, const char* caption, const QRect& geometry) {
  return Place(new QGroupBox(U(caption), parent), name, geometry);
}

QLabel* AddLabel(QWidget* parent, const char* name, const char* caption) {
  return WithName(new QLabel(U(caption), parent), name);
}

QLabel* AddLabel(QWidget* parent, const char* name, const char* caption, const QRect& geometry) {
  return Place(new QLabel(U(caption), parent), name, geometry);
}

QLabel* AddFittedLabel(QWidget* parent, const char* name, const char* caption, QPoint topLeft) {
  QLabel* label = AddLabel(parent, name, caption);
  label->move(topLeft);
  // The size comes from the caption set above; a later caption does not resize the label by
  // itself.
  label->adjustSize();
  return label;
}

QPushButton* AddButton(QWidget* parent, const char* name, const char* caption) {
  return WithName(new QPushButton(U(caption), parent), name);
}

QPushButton* AddButton(QWidget* parent, const char* name, const char* caption, const QRect& geometry) {
  return Place(new QPushButton(U(caption), parent), name, geometry);
}

QLineEdit* AddEdit(QWidget* parent, const char* name, const QRect& geometry) {
  return Place(new QLineEdit(parent), name, geometry);
}

QPlainTextEdit* AddTextBox(QWidget* parent, const char* name) {
  auto* box = WithName(new QPlainTextEdit(parent), name);
  box->setTabChangesFocus(true);
  return box;
}

QPlainTextEdit* AddTextBox(QWidget* parent, const char* name, const QRect& geometry) {
  QPlainTextEdit* box = AddTextBox(parent, name);
  box->setGeometry(geometry);
  return box;
}

QComboBox* AddCombo(QWidget* parent, const char* name, const QRect& geometry, int visibleItems) {
  auto* combo = Place(new QComboBox(parent), name, geometry);
  combo->setMaxVisibleItems(visibleItems);
  return combo;
}

std::string LabelNameFor(const char* editName) {
  const std::string edit = editName, prefix = "编辑框_";
  // Sizes and positions count bytes on both sides, so no UTF-8 character is split. 编辑框_X gives
  // 标签_X, while a name without the prefix is kept whole: abc gives 标签_abc.
  return "标签_" + (edit.compare(0, prefix.size(), prefix) == 0 ? edit.substr(prefix.size()) : edit);
}

QStringList Items(const std::vector<GbkText>& items) {
  QStringList list;
  // A text that cannot be converted becomes an empty item instead of being left out, so item
  // numbers still match the indexes of `items`.
  for (const GbkText& item : items) list << FromGbk(item);
  return list;
}

QStringList OneLineItems(const std::vector<GbkText>& items) {
  QStringList list;
  // Only the pair CR LF becomes a blank; a lone CR or LF stays in the text.
  for (const GbkText& item : items) list << FromGbk(item).replace(U("\r\n"), U(" "));
  return list;
}

void SelectItemQuietly(QComboBox* combo, int index) {
  // -1 clears the selection. The range is checked against the present items, so fill the combo
  // before selecting.
  SelectIndexQuietly(combo, index >= 0 && index < combo->count() ? index : -1);
}

void SetRowText(QListWidget* list, int row, const GbkText& text) {
  // item() gives null for a row outside the list. Signals are not blocked here, so itemChanged
  // handlers run.
  if (QListWidgetItem* item = list->item(row)) item->setText(FromGbk(text));
}

void SetItemText(QComboBox* combo, int index, const GbkText& text) {
  if (index >= 0 && index < combo->count()) combo->setItemText(index, FromGbk(text));
}

std::optional<GbkText> BoxGbk(const QLineEdit* edit) { return ToGbk(edit->text()); }

// Red is the lowest byte: 0x0000FF is pure red, and 0xFF8000 gives red 0, green 128, blue 255.
// Bits above the lowest 24 are ignored.
QColor ScreenColour(int bbggrr) { return QColor(bbggrr & 0xFF, (bbggrr >> 8) & 0xFF, (bbggrr >> 16) & 0xFF); }

void SetLabelColour(QLabel* label, int bbggrr) {
  label->setAutoFillBackground(true);
  const QString sheet =
      QStringLiteral("background-color: %1; border: 1px solid black;").arg(ScreenColour(bbggrr).name());
  // Setting a style sheet polishes the label again, even an equal one.
  if (label->styleSheet() != sheet) label->setStyleSheet(sheet);
}

QPixmap PixmapFromBitmap(const Bitmap& picture) {
  QImage image(picture.Width(), picture.Height(), QImage::Format_RGB32);
  // Written a line at a time: a robot picture has tens of thousands of pixels.
  for (int y = 0; y < picture.Height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    const std::uint32_t* pixels = picture.Row(y);
    for (int x = 0; x < picture.Width(); ++x) {
      const std::uint32_t bbggrr = pixels[x];
      // Red and blue change places and the top byte is filled with FF, as Format_RGB32 expects:
      // 0x00112233 becomes 0xFF332211.
      line[x] = 0xFF000000u | ((bbggrr & 0xFF) << 16) | (bbggrr & 0xFF00) | ((bbggrr >> 16) & 0xFF);
    }
  }
  return QPixmap::fromImage(std::move(image));
}

}  // namespace zarq
