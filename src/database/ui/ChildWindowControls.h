#pragma once
// Building blocks of the database window's small child windows.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QStringList>
#include <vector>

#include "core/Types.h"
#include "core/ui/WidgetPolicy.h"

namespace zarq::dbui {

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

inline QComboBox* AddCombo(QWidget* parent, const char* name, const QRect& geometry) {
  auto* combo = Place(new QComboBox(parent), name, geometry);
  combo->setMaxVisibleItems(20);
  return combo;
}

inline QPushButton* AddButton(QWidget* parent, const char* name, const char* caption, const QRect& geometry) {
  return Place(new QPushButton(U(caption), parent), name, geometry);
}

// One-line items: a line break of a text shows as a blank.
inline QStringList Items(const std::vector<GbkText>& items) {
  QStringList list;
  for (const GbkText& item : items) list << FromGbk(item).replace(U("\r\n"), U(" "));
  return list;
}

// Selects item `index`, or none when the combo has no such item.
inline void SelectItemQuietly(QComboBox* combo, int index) {
  SelectIndexQuietly(combo, index >= 0 && index < combo->count() ? index : -1);
}

}  // namespace zarq::dbui
