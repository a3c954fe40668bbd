/*
 * Checks how a stage's map events are built, added, deleted and offered for choice. An entry has
 * four bytes: two for the cell, one for the person or FF for anyone, and a code that is a shop
 * from F0 to FE or an event up to EF. A stage without events holds one marker entry of four FF
 * bytes, which adding replaces and deleting the last entry brings back.
 */
#include <gtest/gtest.h>

#include "TestStageState.h"
#include "core/GbkCodec.h"
#include "mapedit/MapEvents.h"

using namespace zarq;

namespace {

const MapEvent kMarker = {0xFF, 0xFF, 0xFF, 0xFF};

struct MapEvents : ::testing::Test {
  std::unique_ptr<AppState> state = test::MakeStageState();
  // Bound to an element of the state, so it has to come after it.
  StageRecord& stage = state->Stages[1];
};

}  // namespace

TEST_F(MapEvents, EntriesOfTheDialog) {
  const struct {
    MapEvent entry;
    MapEvent expected;
  } cases[] = {
      {ShopEntry({5, 7}, 3, 0), {0x05, 0x07, 0x03, 0xF0}},
      {ShopEntry({5, 7}, 0, 14), {0x05, 0x07, 0xFF, 0xFE}},  // 无限定人物
      {ShopEntry({1, 2}, 0, 99), {0x01, 0x02, 0xFF, 0xFE}},
      {EventEntry({0, 0}, 0), {0x00, 0x00, 0xFF, 0x00}},
      {EventEntry({31, 31}, 0xEF), {0x1F, 0x1F, 0xFF, 0xEF}},
      {EventEntry({3, 4}, 300), {0x03, 0x04, 0xFF, 0xEF}},  // never a shop code
  };
  // Shop n becomes F0 + n. 99 is cut to 14, giving FE, and event 300 is cut to EF, so neither
  // leaves its range.
  for (const auto& c : cases) EXPECT_EQ(c.entry, c.expected);
}

TEST_F(MapEvents, AddingToAMarkedStageReplacesTheMarker) {
  ASSERT_TRUE(HasNoMapEvents(stage));
  AddMapEvent(stage, ShopEntry({5, 7}, 3, 0));
  EXPECT_EQ(stage.MapEvents, (Array1<MapEvent>{{0x05, 0x07, 0x03, 0xF0}}));
  AddMapEvent(stage, EventEntry({0, 0}, 0));
  EXPECT_EQ(stage.MapEvents, (Array1<MapEvent>{{0x05, 0x07, 0x03, 0xF0}, {0x00, 0x00, 0xFF, 0x00}}));
  EXPECT_FALSE(HasNoMapEvents(stage));
  // A stage left without any entry at all gets the new one alone.
  stage.MapEvents.clear();
  AddMapEvent(stage, EventEntry({1, 1}, 2));
  EXPECT_EQ(stage.MapEvents, (Array1<MapEvent>{{1, 1, 0xFF, 2}}));
}

TEST_F(MapEvents, DeletingRemovesTheFirstEntryOnTheCell) {
  // Two entries share cell (2, 3); each deletion takes one of them, the earlier first.
  stage.MapEvents = {{2, 3, 0xFF, 0xF1}, {4, 4, 0xFF, 0x01}, {2, 3, 0x02, 0xF2}};
  EXPECT_FALSE(DeleteMapEvent(stage, {9, 9}));
  EXPECT_EQ(stage.MapEvents.size(), 3);
  EXPECT_TRUE(DeleteMapEvent(stage, {2, 3}));
  EXPECT_EQ(stage.MapEvents, (Array1<MapEvent>{{4, 4, 0xFF, 0x01}, {2, 3, 0x02, 0xF2}}));
  EXPECT_TRUE(DeleteMapEvent(stage, {2, 3}));
  EXPECT_TRUE(DeleteMapEvent(stage, {4, 4}));
  // The last one gone, the marker comes back.
  EXPECT_EQ(stage.MapEvents, (Array1<MapEvent>{kMarker}));
  EXPECT_TRUE(HasNoMapEvents(stage));
  // The marker's own cell bytes are FF, FF, yet it does not count as an entry that can be deleted.
  EXPECT_FALSE(DeleteMapEvent(stage, {0xFF, 0xFF}));
  EXPECT_EQ(stage.MapEvents, (Array1<MapEvent>{kMarker}));
  EXPECT_FALSE(DeleteMapEvent(stage, {}));
}

TEST_F(MapEvents, ComboItems) {
  const std::vector<GbkText> persons = ShopPersonItems(*state);
  // Five persons follow the item for anyone, so an item's index is the person's number.
  ASSERT_EQ(persons.size(), 6u);
  EXPECT_EQ(persons[0], Gbk("无限定人物"));
  EXPECT_EQ(persons[3], Gbk("003：人物3"));

  const std::vector<GbkText> shops = ShopChoiceItems();
  // The item number counts from 1 but the code from F0, so item 15 is FE.
  ASSERT_EQ(shops.size(), 15u);
  EXPECT_EQ(shops[0], Gbk("01：商店F0"));
  EXPECT_EQ(shops[9], Gbk("10：商店F9"));
  EXPECT_EQ(shops[14], Gbk("15：商店FE"));

  const std::vector<GbkText> events = MapEventItems(*state);
  ASSERT_EQ(events.size(), 10u);
  // The leading number is the event code, from 0; the name counts from 1.
  EXPECT_EQ(events[0], Gbk("000：地图事件1"));
  EXPECT_EQ(events[9], Gbk("009：地图事件10"));
}

TEST_F(MapEvents, ItemsNeverReachTheCodesThatMeanSomethingElse) {
  // Map events from F0 on would read as shops, person FF as anyone.
  state->EventScripts.MapEventScripts = Array1<EventLines>(300, EventLines{});
  const std::vector<GbkText> events = MapEventItems(*state);
  // 240 is F0, so the last item is code 239 = EF.
  ASSERT_EQ(events.size(), 240u);
  EXPECT_EQ(events[239], Gbk("239：地图事件240"));
  for (int i = 0; i < 300; ++i) state->Persons.append(PersonRecord{});
  // The item for anyone plus persons 1 to 254, which stops at FE.
  EXPECT_EQ(ShopPersonItems(*state).size(), 255u);
}
