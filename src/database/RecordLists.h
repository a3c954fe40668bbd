#pragma once
// The robot, person and weapon lists of 数据库: their entry texts, the name
// search of the two search buttons, and the records 添加 appends.
#include <string>
#include <vector>

#include "core/Types.h"
#include "model/PersonRecord.h"
#include "model/RobotRecord.h"
#include "model/WeaponRecord.h"

namespace zarq {

// "[" + n in even-length hex + "]" + n in three digits + "：" + name; robot 10
// named X reads [0A]010：X.
GbkText RecordListEntryText(int n, const GbkText& name);
// The clerk combo's entry after a rename: three digits + "：" + name.
GbkText ClerkEntryText(int n, const GbkText& name);
// Item k of the picture-bank combos: [00]000：40010 … [FF]255：7FC10.
GbkText BankComboItemText(int bank);
// Item k of the portrait-bank combos: 图库000 … 图库255.
GbkText PortraitBankItemText(int bank);

// Lists hold at most this many records; 添加 does nothing beyond.
inline constexpr int kMaxRecords = 255;

enum class SearchDirection { Previous, Next };
struct SearchOutcome {
  enum Kind { Ignored, NoMatch, Found } kind = Ignored;
  int record = 0;  // 1-based, when found
};

// Searches the names below (Next) or above (Previous) list row `selection`,
// nearest first, never wrapping: first for a name equal to `text`, then for
// one whose first character (spaces left out) is the text's first character.
// A text of spaces only is ignored.
SearchOutcome SearchRecordNames(const std::vector<GbkText>& names, int selection, const GbkText& text,
                                SearchDirection direction);

template <typename Record>
std::vector<GbkText> RecordNames(const Array1<Record>& table) {
  std::vector<GbkText> names;
  for (const Record& r : table) names.push_back(r.Name);
  return names;
}

// What 添加 appends.
RobotRecord NewRobotRecord();
PersonRecord NewPersonRecord();
WeaponRecord NewWeaponRecord();

// Appends `record` unless the table already holds kMaxRecords.
template <typename Record>
bool AppendRecord(Array1<Record>& table, Record record) {
  if (table.size() >= kMaxRecords) return false;
  table.append(std::move(record));
  return true;
}

}  // namespace zarq
