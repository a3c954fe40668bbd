#pragma once
// The event editor's lists without their windows: the 500 row texts of an
// event list, the three lists of a stage on the 关卡 page, and 粘贴.
#include "core/Types.h"
#include "model/EventScriptSet.h"

namespace zarq {

struct AppState;

// The 0-based row number in three decimal digits, "：", then the line.
GbkText EventRowText(int row, const GbkText& line);

// Rows 0-499 of a list; a row the list lacks shows as an empty event.
Array1<GbkText> EventListRowTexts(const AppState& state, const EventLines& lines);
// Only rows 0..LastUsedRow() - 1, the same texts: every row behind them is
// EmptyEventRowText.
Array1<GbkText> EventListUsedRowTexts(const AppState& state, const EventLines& lines);
// Row `row` (0-based) of a list without a line there.
GbkText EmptyEventRowText(const AppState& state, int row);

// The list of `category` (1-7) for stage or entry `entry` (1-based), or null
// when there is none.
const EventLines* FindEventList(const AppState& state, int category, int entry);

// What the 关卡 page shows for stage `stage` (1-based): its interface, turn and
// immediate lists, 500 rows each; a stage without a list shows empty rows.
struct StageEventRows {
  Array1<GbkText> interfaceRows;
  Array1<GbkText> turnRows;
  Array1<GbkText> immediateRows;
};
StageEventRows StageEventListRows(const AppState& state, int stage);

// 粘贴: the line at `row` (0-based) of list `entry` of `category` becomes a
// copy of EventClipboard. No other line moves and no jump operand changes;
// the clipboard keeps its line. False, changing nothing, for a category
// outside 1-7, an entry without a list or a row the list does not have.
bool PasteEventLine(AppState& state, int category, int entry, int row);

}  // namespace zarq
