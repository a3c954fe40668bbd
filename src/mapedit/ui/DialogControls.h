#pragma once
// What the map dialogs need at the window edge: GBK texts into Qt strings
// through the strict codec, combos filled and selected without running their
// handlers, and pictures of the tables as pixmaps.
#include <QComboBox>
#include <QPixmap>
#include <QSignalBlocker>
#include <QString>
#include <QStringList>
#include <vector>

#include "core/GbkCodec.h"
#include "core/Types.h"

namespace zarq::mapui {

// A text that does not convert shows as the empty text.
inline QString Text(const GbkText& text) {
  const std::optional<std::string> utf8 = GbkToUtf8(text);
  return utf8 ? QString::fromStdString(*utf8) : QString();
}

inline QString U(const char* utf8) { return QString::fromUtf8(utf8); }

inline QStringList Items(const std::vector<GbkText>& items) {
  QStringList list;
  for (const GbkText& item : items) list << Text(item);
  return list;
}

inline void SetItemsQuietly(QComboBox* combo, const QStringList& items) {
  const QSignalBlocker quiet(combo);
  combo->clear();
  combo->addItems(items);
}

// An index the combo does not hold leaves it without a selection.
inline void SelectQuietly(QComboBox* combo, int index) {
  const QSignalBlocker quiet(combo);
  combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
}

inline QPixmap Picture(const ByteSet& picture) {
  QPixmap pixmap;
  if (!picture.empty()) pixmap.loadFromData(picture.data(), static_cast<uint>(picture.size()), "BMP");
  return pixmap;
}

}  // namespace zarq::mapui
