#pragma once
// Building blocks of the 数据库 pages.
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QString>
#include <string>

#include "core/Bitmap.h"
#include "core/Types.h"
#include "core/ui/WidgetPolicy.h"

namespace zarq::dbui {

inline QString U(const char* utf8) { return QString::fromUtf8(utf8); }

template <std::size_t N>
QStringList Items(const char* const (&items)[N]) {
  QStringList list;
  for (const char* item : items) list << U(item);
  return list;
}

template <typename W>
W* Named(W* widget, const char* name, const QRect& geometry) {
  widget->setObjectName(U(name));
  widget->setGeometry(geometry);
  return widget;
}

inline QLabel* AddLabel(QWidget* parent, const char* name, const char* text, const QRect& geometry) {
  return Named(new QLabel(U(text), parent), name, geometry);
}

// The label beside edit box 编辑框_X is 标签_X.
inline std::string LabelNameFor(const char* editName) {
  const std::string edit = editName, prefix = "编辑框_";
  return "标签_" + (edit.compare(0, prefix.size(), prefix) == 0 ? edit.substr(prefix.size()) : edit);
}

inline QColor ScreenColour(int bbggrr) {
  return QColor(bbggrr & 0xFF, (bbggrr >> 8) & 0xFF, (bbggrr >> 16) & 0xFF);
}

inline void SetLabelColour(QLabel* label, int bbggrr) {
  label->setAutoFillBackground(true);
  label->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid black;")
                           .arg(ScreenColour(bbggrr).name()));
}

inline QPixmap PixmapFromBitmap(const Bitmap& picture) {
  QImage image(picture.Width(), picture.Height(), QImage::Format_RGB32);
  // Written a line at a time: a robot picture has tens of thousands of pixels.
  for (int y = 0; y < picture.Height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < picture.Width(); ++x) {
      const int bbggrr = picture.Pixel(x, y);
      line[x] = qRgb(bbggrr & 0xFF, (bbggrr >> 8) & 0xFF, (bbggrr >> 16) & 0xFF);
    }
  }
  return QPixmap::fromImage(image);
}

// Rewrites one row's text; its item data, the selection and the scroll position stay.
inline void SetRowText(QListWidget* list, int row, const GbkText& text) {
  if (QListWidgetItem* item = list->item(row)) item->setText(FromGbk(text));
}
inline void SetItemText(QComboBox* combo, int index, const GbkText& text) {
  if (index >= 0 && index < combo->count()) combo->setItemText(index, FromGbk(text));
}

// The GBK text of a box; nothing when it holds a character GBK lacks.
inline std::optional<GbkText> BoxGbk(const QLineEdit* edit) { return ToGbk(edit->text()); }

}  // namespace zarq::dbui
