#pragma once
// Small builders the windows share: a control gets its object name, caption
// and place in one call.
#include <QColor>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <vector>

#include "core/Types.h"
#include "core/ui/WidgetPolicy.h"

namespace zarq {

// Control names and captions are written as UTF-8 literals.
inline QString U(const char* utf8) { return QString::fromUtf8(utf8); }

template <typename W>
W* Place(W* widget, const char* name, const QRect& geometry) {
  widget->setObjectName(U(name));
  widget->setGeometry(geometry);
  return widget;
}

inline QGroupBox* AddGroup(QWidget* parent, const char* name, const char* caption, const QRect& geometry) {
  return Place(new QGroupBox(U(caption), parent), name, geometry);
}

inline QLabel* AddLabel(QWidget* parent, const char* name, const char* caption, const QRect& geometry) {
  return Place(new QLabel(U(caption), parent), name, geometry);
}

inline QPushButton* AddButton(QWidget* parent, const char* name, const char* caption, const QRect& geometry) {
  return Place(new QPushButton(U(caption), parent), name, geometry);
}

inline QLineEdit* AddEdit(QWidget* parent, const char* name, const QRect& geometry) {
  return Place(new QLineEdit(parent), name, geometry);
}

inline QComboBox* AddCombo(QWidget* parent, const char* name, const QRect& geometry) {
  return Place(new QComboBox(parent), name, geometry);
}

// Combo or list items from UTF-8 literals.
template <std::size_t N>
QStringList Items(const char* const (&items)[N]) {
  QStringList list;
  for (const char* item : items) list << U(item);
  return list;
}

// Combo or list items from GBK texts.
inline QStringList Items(const std::vector<GbkText>& items) {
  QStringList list;
  for (const GbkText& item : items) list << FromGbk(item);
  return list;
}

// A colour as the game's tables store it: 0xBBGGRR.
inline QColor ScreenColour(int bbggrr) {
  return QColor(bbggrr & 0xFF, (bbggrr >> 8) & 0xFF, (bbggrr >> 16) & 0xFF);
}

}  // namespace zarq
