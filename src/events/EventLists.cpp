/*
 * Produces the row texts the event lists show and looks lists up by category and entry. Each used
 * row is decoded by DecodeEventCommandStd, while the rows behind them share one decoded empty
 * text. PasteEventLine is the only method here that changes the state, and it does so after both
 * the list and the row have been checked.
 */
#include "events/EventLists.h"

#include <span>
#include <string>

#include "core/HexText.h"
#include "events/EventDisplay.h"
#include "model/AppState.h"

namespace zarq {

GbkText EventRowText(int row, const GbkText& line) {
  std::string number = std::to_string(row);
  return PadHexText(number) + "\xA3\xBA" + line;  // full-width colon
}

namespace {

void AppendUsedRows(const AppState& state, const EventLines& lines, Array1<GbkText>& rows) {
  const std::span<const ByteSet> used = lines.UsedLines();
  // The span counts from 0, unlike EventLines itself, so r is at once the index and the row number
  // shown.
  for (std::size_t r = 0; r < used.size(); ++r)
    rows.append(EventRowText(static_cast<int>(r), DecodeEventCommandStd(state, used[r])));
}

}  // namespace

Array1<GbkText> EventListRowTexts(const AppState& state, const EventLines& lines) {
  Array1<GbkText> rows;
  rows.vector().reserve(kEventListLines);
  AppendUsedRows(state, lines, rows);
  // The rows behind the last command all show the empty event.
  const GbkText empty = DecodeEventCommandStd(state, ByteSet{});
  // One text exists per used row, so rows.size() is the first unused row: after 3 commands the
  // loop fills rows 3 to 499.
  for (int r = rows.size(); r < kEventListLines; ++r) rows.append(EventRowText(r, empty));
  return rows;
}

Array1<GbkText> EventListUsedRowTexts(const AppState& state, const EventLines& lines) {
  Array1<GbkText> rows;
  AppendUsedRows(state, lines, rows);
  return rows;
}

GbkText EmptyEventRowText(const AppState& state, int row) {
  return EventRowText(row, DecodeEventCommandStd(state, ByteSet{}));
}

const EventLines* FindEventList(const AppState& state, int category, int entry) {
  if (category < 1 || category > kEventCategories) return nullptr;
  const Array1<EventLines>& lists = state.EventScripts.Category(category);
  return lists.has(entry) ? &lists[entry] : nullptr;
}

StageEventRows StageEventListRows(const AppState& state, int stage) {
  // Stands in for a missing list, so a stage without one still gets its full set of empty rows.
  const EventLines none;
  const auto rows = [&](int category) {
    const EventLines* lines = FindEventList(state, category, stage);
    return EventListRowTexts(state, lines ? *lines : none);
  };
  return {rows(kInterfaceEventsCategory), rows(kTurnEventsCategory), rows(kImmediateEventsCategory)};
}

bool PasteEventLine(AppState& state, int category, int entry, int row) {
  if (!FindEventList(state, category, entry)) return false;
  // FindEventList returns a const list, so the writable one is fetched here, once category and
  // entry are known to exist.
  EventLines& lines = state.EventScripts.Category(category)[entry];
  if (!lines.has(row + 1)) return false;
  lines.Set(row + 1, state.EventClipboard);
  return true;
}

}  // namespace zarq
