#pragma once
// Event lists for the tests, and readable failures for them.
#include <ostream>
#include <vector>

#include "core/HexText.h"
#include "model/EventScriptSet.h"

namespace zarq {

// The rows that hold bytes, as "row: hex".
inline void PrintTo(const EventLines& lines, std::ostream* os) {
  *os << lines.size() << " rows";
  for (int r = 1; r <= lines.size(); ++r)
    if (!lines[r].empty()) *os << " | " << r - 1 << ": " << BytesToHexText(lines[r], " ");
}

inline void PrintTo(const EventScriptSet& set, std::ostream* os) {
  for (int c = 1; c <= kEventCategories; ++c) *os << "category " << c << ": " << set.Category(c).size() << " lists; ";
  *os << set.PersuasionRecords.size() << " persuasion records";
}

}  // namespace zarq

namespace zarq::test {

// A list of 500 rows whose first rows are `rows`.
inline EventLines List(const std::vector<ByteSet>& rows) {
  EventLines lines = EmptyEventLines();
  for (std::size_t r = 0; r < rows.size(); ++r) lines[static_cast<int>(r) + 1] = rows[r];
  return lines;
}

}  // namespace zarq::test
