#pragma once
// Shops and map events placed on a stage's map cells (`MapEvents`): the
// entries 商店设置 builds, deleting by cell, and the empty-list marker
// FF FF FF FF that stands for a stage without any.
#include <vector>

#include "model/AppState.h"

namespace zarq {

constexpr std::uint8_t kAnyPerson = 0xFF;
constexpr std::uint8_t kFirstShopCode = 0xF0;
constexpr int kShopChoices = 15;        // shop codes F0-FE
constexpr int kMapEventNumbers = 0xF0;  // map events 00-EF; higher codes are shops

bool IsMapEventMarker(const MapEvent& entry);
// True when the stage holds no shop or map event (only the marker, or nothing).
bool HasNoMapEvents(const StageRecord& stage);

// A shop at `cell` for person `personItem` (0 = anyone, else the person
// number) with shop choice `shopItem` (0-14 for F0-FE).
MapEvent ShopEntry(const ByteSet& cell, int personItem, int shopItem);
// Map event number `eventItem` (0-EF) at `cell`, for anyone.
MapEvent EventEntry(const ByteSet& cell, int eventItem);

// Appends `entry`; a marker standing first is removed.
void AddMapEvent(StageRecord& stage, const MapEvent& entry);
// Removes the first entry standing on `cell` (x, y); the list left empty gets
// the marker back. False when no entry stands there.
bool DeleteMapEvent(StageRecord& stage, const ByteSet& cell);

// Item texts (GBK) of 商店设置's combos: "无限定人物" then the persons;
// "01：商店F0" to "15：商店FE"; the map events with their names.
std::vector<GbkText> ShopPersonItems(const AppState& state);
std::vector<GbkText> ShopChoiceItems();
std::vector<GbkText> MapEventItems(const AppState& state);

}  // namespace zarq
