/*
 * Groups the game's event lists by category and lets callers pick a group either by member or by
 * its number. Both Category overloads go through one switch, so the mapping from number to member
 * exists once for const and writable sets. The persuasion records lie outside that mapping and are
 * reached only through their own member.
 */
#pragma once
#include "core/Types.h"
#include "model/EventLines.h"

namespace zarq {

// A list of 500 empty lines.
inline EventLines EmptyEventLines() { return EventLines(); }

// Event categories as the event editor numbers them.
constexpr int kInterfaceEventsCategory = 1;
constexpr int kTurnEventsCategory = 2;
constexpr int kImmediateEventsCategory = 3;
constexpr int kOwnActionEventsCategory = 4;
constexpr int kEnemyActionEventsCategory = 5;
constexpr int kPersuasionEventsCategory = 6;
constexpr int kMapEventsCategory = 7;
// Numbering starts at 1, so this is also the highest valid category number: a loop over them runs
// from 1 through 7, not from 0.
constexpr int kEventCategories = 7;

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

  // The lists of category 1-7; another number throws IndexError.
  Array1<EventLines>& Category(int category) { return CategoryOf(*this, category); }
  const Array1<EventLines>& Category(int category) const { return CategoryOf(*this, category); }

  // Compares member by member; two event lists that differ only in empty lines stored at their end
  // count as equal.
  friend bool operator==(const EventScriptSet&, const EventScriptSet&) = default;

 private:
  // Set is deduced as const or non-const from the caller. The double parentheses in decltype make
  // the member an lvalue expression, so the result is a reference with that same constness and not
  // a copy.
  template <class Set>
  static auto CategoryOf(Set& set, int category) -> decltype((set.InterfaceEvents)) {
    switch (category) {
      case kInterfaceEventsCategory: return set.InterfaceEvents;
      case kTurnEventsCategory: return set.TurnEvents;
      case kImmediateEventsCategory: return set.ImmediateEvents;
      case kOwnActionEventsCategory: return set.OwnActionEvents;
      case kEnemyActionEventsCategory: return set.EnemyActionEvents;
      case kPersuasionEventsCategory: return set.PersuasionEvents;
      case kMapEventsCategory: return set.MapEventScripts;
      default: throw IndexError("event category " + std::to_string(category) + " outside 1..7");
    }
  }
};

}  // namespace zarq
