/*
 * Builds, adds and deletes the shop and map event entries of a stage, and makes the item texts for
 * choosing them. An entry is four bytes: x, y, person and code, where the code's range separates
 * events from shops. Adding and deleting together keep a marker record in a list that would
 * otherwise be empty. The item lists are ordered so that a row index can be passed directly to
 * ShopEntry or EventEntry.
 */
#include "mapedit/MapEvents.h"

#include <algorithm>

#include "core/GbkCodec.h"
#include "core/HexText.h"
#include "core/ListText.h"
#include "rom/Stages.h"

namespace zarq {
namespace {

// A cell with missing bytes reads as coordinate 0 instead of being indexed past its end.
std::uint8_t CellByte(const ByteSet& cell, std::size_t i) { return i < cell.size() ? cell[i] : 0; }

}  // namespace

bool IsMapEventMarker(const MapEvent& entry) { return entry == NoMapEventRecord(); }

bool HasNoMapEvents(const StageRecord& stage) {
  return stage.MapEvents.empty() || (stage.MapEvents.size() == 1 && IsMapEventMarker(stage.MapEvents[1]));
}

MapEvent ShopEntry(const ByteSet& cell, int personItem, int shopItem) {
  const std::uint8_t person = personItem <= 0 ? kAnyPerson : static_cast<std::uint8_t>(personItem);
  // An index of -1 from a combo without a selection becomes the first shop. The highest code is F0
  // + 14 = FE, so a built entry cannot equal the all-FF marker.
  const int shop = std::clamp(shopItem, 0, kShopChoices - 1);
  return {CellByte(cell, 0), CellByte(cell, 1), person, static_cast<std::uint8_t>(kFirstShopCode + shop)};
}

MapEvent EventEntry(const ByteSet& cell, int eventItem) {
  const int number = std::clamp(eventItem, 0, kMapEventNumbers - 1);
  return {CellByte(cell, 0), CellByte(cell, 1), kAnyPerson, static_cast<std::uint8_t>(number)};
}

void AddMapEvent(StageRecord& stage, const MapEvent& entry) {
  // Appending first guarantees that element 1 exists for the marker test, even when the list was
  // empty.
  stage.MapEvents.append(entry);
  if (IsMapEventMarker(stage.MapEvents[1])) stage.MapEvents.remove(1);
}

bool DeleteMapEvent(StageRecord& stage, const ByteSet& cell) {
  if (cell.size() < 2) return false;
  bool removed = false;
  for (int i = 1; i <= stage.MapEvents.size(); ++i) {
    const MapEvent& e = stage.MapEvents[i];
    // The marker is skipped, so a cell of FF FF does not delete it.
    if (e.size() >= 2 && e[0] == cell[0] && e[1] == cell[1] && !IsMapEventMarker(e)) {
      stage.MapEvents.remove(i);
      removed = true;
      // Leaves at once, since e refers to an element of the list that has just changed.
      break;
    }
  }
  if (stage.MapEvents.empty()) stage.MapEvents.append(NoMapEventRecord());
  return removed;
}

std::vector<GbkText> ShopPersonItems(const AppState& state) {
  std::vector<GbkText> items{Gbk("无限定人物")};
  // Person byte FF means anyone, so person 255 cannot be named.
  const int persons = std::min(state.Persons.size(), static_cast<int>(kAnyPerson) - 1);
  for (int i = 1; i <= persons; ++i) items.push_back(ThreeDigits(i) + Gbk("：") + state.Persons[i].Name);
  return items;
}

std::vector<GbkText> ShopChoiceItems() {
  std::vector<GbkText> items;
  // 239 + 1 is F0 and 239 + 15 is FE, matching row 0 to 14 in ShopEntry.
  for (int i = 1; i <= kShopChoices; ++i) items.push_back(EvenDigits(i) + Gbk("：商店") + ToHexText(239 + i));
  return items;
}

std::vector<GbkText> MapEventItems(const AppState& state) {
  std::vector<GbkText> items;
  // Codes from F0 on are shops, so only the first 240 scripts can be placed.
  const int count = std::min(state.EventScripts.MapEventScripts.size(), kMapEventNumbers);
  for (int j = 1; j <= count; ++j)
    items.push_back(ThreeDigits(j - 1) + Gbk("：") + (state.MapEventNames.has(j) ? state.MapEventNames[j] : GbkText{}));
  return items;
}

}  // namespace zarq
