#pragma once
// A small state built in code for the map editing operations: named persons,
// robots and weapons, growth rows, experience rows, action and map-event
// names, and stages with a filled roster, without any image.
#include <memory>
#include <string>

#include "core/GbkCodec.h"
#include "model/AppState.h"

namespace zarq::test {

// "人物3", "机体2", "武器1", "敌方行动1" ... as GBK.
inline GbkText NumberedName(const char* stem, int n) { return Gbk(stem) + std::to_string(n); }

// `persons` persons, `robots` robots, `weapons` weapons, 50 levels, 4 growth
// rows, 256 names in every action and map-event list, 10 map-event scripts
// and `stages` 20 x 12 stages without units, each holding only the map-event
// marker and a roster whose slot n + 1 names person n + 1 and robot n + 2.
inline std::unique_ptr<AppState> MakeStageState(int stages = 2, int persons = 5, int robots = 5, int weapons = 6) {
  auto state = InitGlobals();
  for (int i = 1; i <= persons; ++i) {
    PersonRecord p;
    p.Name = NumberedName("人物", i);
    state->Persons.append(p);
  }
  for (int i = 1; i <= robots; ++i) {
    RobotRecord r;
    r.Name = NumberedName("机体", i);
    state->Robots.append(r);
  }
  for (int i = 1; i <= weapons; ++i) {
    WeaponRecord w;
    w.Name = NumberedName("武器", i);
    state->Weapons.append(w);
  }
  for (int i = 1; i <= 50; ++i) state->Experience.append(100 * i);
  for (int i = 1; i <= 4; ++i) state->Growth.append(ByteSet(25, 0));
  for (int i = 1; i <= 256; ++i) {
    state->EnemyActionNames[i] = NumberedName("敌方行动", i);
    state->OwnActionNames[i] = NumberedName("我方行动", i);
    state->MapEventNames[i] = NumberedName("地图事件", i);
  }
  state->EventScripts.MapEventScripts = Array1<EventLines>(10, EmptyEventLines());
  for (int s = 1; s <= stages; ++s) {
    StageRecord st;
    st.Map.Width = 20;
    st.Map.Height = 12;
    st.Map.Cells = ByteSet(240, 0);
    for (int n = 1; n <= 16; ++n) {
      StageUnitSlot& slot = st.StartSlots[n];
      slot.Person = static_cast<std::uint8_t>(n);
      slot.PersonName = NumberedName("人物", n);
      slot.Robot = static_cast<std::uint8_t>(n + 1);
      slot.RobotName = NumberedName("机体", n + 1);
    }
    st.MapEvents.append({0xFF, 0xFF, 0xFF, 0xFF});
    state->Stages.append(st);
  }
  return state;
}

// Fills a unit list with `count` distinct records of `length` bytes.
inline void FillUnits(Array1<UnitConfig>& list, int count, int length) {
  for (int i = 0; i < count; ++i) {
    UnitConfig u(static_cast<std::size_t>(length), 0);
    u[0] = static_cast<std::uint8_t>(i % 20);
    u[1] = static_cast<std::uint8_t>(i / 20);
    if (length == 6) u[2] = u[3] = 1;
    list.append(u);
  }
}

}  // namespace zarq::test
