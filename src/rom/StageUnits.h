#pragma once
// The starting units and the rosters every stage's events leave, and the
// stage in which each robot first appears.
#include "core/RomBank.h"
#include "model/AppState.h"
#include "model/EventScriptSet.h"
#include "model/StageUnitSlot.h"

namespace zarq {

constexpr int kStartingUnitTable = 0x964D;  // bank 14: six {person, robot} pairs
constexpr int kStartingUnits = 6;

// Elements 1-6 of `startingUnits` := the six pairs; the others are kept.
void LoadStartingUnits(Array1<ByteSet>& startingUnits, const RomBank& bank14);
void LoadStartingUnits(AppState& s);

// What the derivation reads of one stage's unit configurations.
struct StageUnitRefs {
  ByteSet Robots;  // robot numbers of the enemy and NPC configurations (byte 4)
  ByteSet Slots;   // member slots of the own-side configurations (byte 3)
};
StageUnitRefs StageUnitRefsOf(const Array1<ByteSet>& enemy, const Array1<ByteSet>& npc, const Array1<ByteSet>& own);

struct StageUnitLists {
  Array1<StageSlots> StartSlots;    // per stage: the roster after its events
  Array1<std::uint8_t> IconStages;  // per robot: its appearance stage
};

// Walks the starting units and the unit commands of every stage. Commands
// naming a slot of 16 or more, person or robot 0 or beyond the tables, and
// missing lists change nothing.
StageUnitLists DeriveStageUnitLists(const Array1<GbkText>& personNames, const Array1<GbkText>& robotNames,
                                    const Array1<StageUnitRefs>& stages, const Array1<ByteSet>& startingUnits,
                                    const EventScriptSet& scripts);

// Reloads the starting units, derives, and writes every stage's StartSlots and
// every robot's IconStage. The records need Name (persons, robots),
// Units.Enemy/Npc/Own and StartSlots (stages) and IconStage (robots).
template <class StageTable, class PersonTable, class RobotTable>
void BuildStageUnitListsOn(StageTable& stages, const PersonTable& persons, RobotTable& robots,
                           Array1<ByteSet>& startingUnits, const RomBank& bank14, const EventScriptSet& scripts) {
  LoadStartingUnits(startingUnits, bank14);
  Array1<GbkText> personNames, robotNames;
  for (const auto& person : persons) personNames.append(person.Name);
  for (const auto& robot : robots) robotNames.append(robot.Name);
  Array1<StageUnitRefs> refs;
  for (const auto& stage : stages) refs.append(StageUnitRefsOf(stage.Units.Enemy, stage.Units.Npc, stage.Units.Own));
  StageUnitLists lists = DeriveStageUnitLists(personNames, robotNames, refs, startingUnits, scripts);
  for (int s = 1; s <= stages.size(); ++s) stages[s].StartSlots = std::move(lists.StartSlots[s]);
  for (int r = 1; r <= robots.size(); ++r) robots[r].IconStage = lists.IconStages[r];
}

// The step of the image load: every stage's roster and every robot's
// appearance stage from the loaded tables and event scripts.
void BuildStageUnitLists(AppState& s);

}  // namespace zarq
