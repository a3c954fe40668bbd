#include "events/EventLists.h"

#include <string>

#include "core/HexText.h"
#include "events/EventDisplay.h"
#include "model/AppState.h"

namespace zarq {

GbkText EventRowText(int row, const GbkText& line) {
  std::string number = std::to_string(row);
  return PadHexText(number) + "\xA3\xBA" + line;  // full-width colon
}

Array1<GbkText> EventListRowTexts(const AppState& state, const EventLines& lines) {
  Array1<GbkText> rows(kEventListLines);
  const int used = lines.LastUsedRow();
  for (int r = 0; r < used; ++r) rows[r + 1] = EventRowText(r, DecodeEventCommandStd(state, lines[r + 1]));
  // The rows behind the last command all show the empty event.
  const GbkText empty = DecodeEventCommandStd(state, ByteSet{});
  for (int r = used; r < kEventListLines; ++r) rows[r + 1] = EventRowText(r, empty);
  return rows;
}

const EventLines* FindEventList(const AppState& state, int category, int entry) {
  if (category < 1 || category > kEventCategories) return nullptr;
  const Array1<EventLines>& lists = state.EventScripts.Category(category);
  return lists.has(entry) ? &lists[entry] : nullptr;
}

StageEventRows StageEventListRows(const AppState& state, int stage) {
  const EventLines none;
  const auto rows = [&](int category) {
    const EventLines* lines = FindEventList(state, category, stage);
    return EventListRowTexts(state, lines ? *lines : none);
  };
  return {rows(kInterfaceEventsCategory), rows(kTurnEventsCategory), rows(kImmediateEventsCategory)};
}

bool PasteEventLine(AppState& state, int category, int entry, int row) {
  if (!FindEventList(state, category, entry)) return false;
  EventLines& lines = state.EventScripts.Category(category)[entry];
  if (!lines.has(row + 1)) return false;
  lines.Set(row + 1, state.EventClipboard);
  return true;
}

}  // namespace zarq
