#pragma once
// The builders every window uses: a control gets its object name, caption and
// place in one call. Windows laid out by Qt layouts leave out the place.
#include <QColor>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPoint>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/Types.h"
#include "core/ui/WidgetPolicy.h"

class QListWidget;
class QPlainTextEdit;

namespace zarq {

class Bitmap;

// Control names and captions are written as UTF-8 literals.
inline QString U(const char* utf8) { return QString::fromUtf8(utf8); }

template <typename W>
W* WithName(W* widget, const char* name) {
  widget->setObjectName(U(name));
  return widget;
}

template <typename W>
W* Place(W* widget, const char* name, const QRect& geometry) {
  WithName(widget, name)->setGeometry(geometry);
  return widget;
}

QGroupBox* AddGroup(QWidget* parent, const char* name, const char* caption);
QGroupBox* AddGroup(QWidget* parent, const char* name, const char* caption, const QRect& geometry);
QLabel* AddLabel(QWidget* parent, const char* name, const char* caption);
QLabel* AddLabel(QWidget* parent, const char* name, const char* caption, const QRect& geometry);
// A label at `topLeft`, as wide and high as its caption.
QLabel* AddFittedLabel(QWidget* parent, const char* name, const char* caption, QPoint topLeft);
QPushButton* AddButton(QWidget* parent, const char* name, const char* caption);
QPushButton* AddButton(QWidget* parent, const char* name, const char* caption, const QRect& geometry);
QLineEdit* AddEdit(QWidget* parent, const char* name, const QRect& geometry);
// A multi-line box. Tab moves the focus on, as from every other control: the
// game's font has no tab character. A line break is Enter.
QPlainTextEdit* AddTextBox(QWidget* parent, const char* name);
QPlainTextEdit* AddTextBox(QWidget* parent, const char* name, const QRect& geometry);

// Rows a combo's list shows before it scrolls: Qt's ten, or twenty where the
// lists are long.
constexpr int kShortDropDown = 10;
constexpr int kLongDropDown = 20;
QComboBox* AddCombo(QWidget* parent, const char* name, const QRect& geometry, int visibleItems = kShortDropDown);

// The label beside edit box 编辑框_X is 标签_X.
std::string LabelNameFor(const char* editName);

// Combo or list items from UTF-8 literals.
template <std::size_t N>
QStringList Items(const char* const (&items)[N]) {
  QStringList list;
  for (const char* item : items) list << U(item);
  return list;
}

// Combo or list items from GBK texts.
QStringList Items(const std::vector<GbkText>& items);
// The same, one line each: a line break of a text shows as a blank.
QStringList OneLineItems(const std::vector<GbkText>& items);

// Selects item `index`, or none when the combo has no such item.
void SelectItemQuietly(QComboBox* combo, int index);
// Rewrites one row's or item's text; its data, the selection and the scroll
// position stay.
void SetRowText(QListWidget* list, int row, const GbkText& text);
void SetItemText(QComboBox* combo, int index, const GbkText& text);
// The GBK text of a box; nothing when it holds a character GBK lacks.
std::optional<GbkText> BoxGbk(const QLineEdit* edit);

// A colour as the game's tables store it: 0xBBGGRR.
QColor ScreenColour(int bbggrr);
// A framed swatch of the colour.
void SetLabelColour(QLabel* label, int bbggrr);
QPixmap PixmapFromBitmap(const Bitmap& picture);

}  // namespace zarq
