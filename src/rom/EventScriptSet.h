#pragma once
#include "core/Types.h"

namespace zarq {

// The lines of one event list: element k is line k, shown as index k - 1.
using EventLines = Array1<ByteSet>;
constexpr int kEventListLines = 500;
inline EventLines EmptyEventLines() { return EventLines(kEventListLines); }

// The event scripts of the whole game, by category.
struct EventScriptSet {
  Array1<EventLines> InterfaceEvents{EmptyEventLines()};
  Array1<EventLines> TurnEvents{EmptyEventLines()};
  Array1<EventLines> ImmediateEvents{EmptyEventLines()};
  Array1<EventLines> OwnActionEvents{EmptyEventLines()};
  Array1<EventLines> EnemyActionEvents{EmptyEventLines()};
  Array1<EventLines> PersuasionEvents{EmptyEventLines()};
  Array1<ByteSet> PersuasionRecords{ByteSet{}};  // 3 bytes each: stage - 1, persuader, persuaded
  Array1<EventLines> MapEventScripts{EmptyEventLines()};

  friend bool operator==(const EventScriptSet&, const EventScriptSet&) = default;
};

}  // namespace zarq
