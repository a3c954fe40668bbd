#pragma once
// Texts of the map dialogs' controls.
#include <QString>
#include <QStringList>
#include <vector>

#include "core/Types.h"
#include "core/ui/WidgetPolicy.h"

namespace zarq::mapui {

inline QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// Combo items from GBK texts.
inline QStringList Items(const std::vector<GbkText>& items) {
  QStringList list;
  for (const GbkText& item : items) list << FromGbk(item);
  return list;
}

}  // namespace zarq::mapui
