/*
 * Plays event commands over the starting units and checks which person and robot hold the 16 slots
 * in each stage, and in which stage a robot first appears. UnitWorld supplies a small valid setup,
 * a test changes part of it, and Derive computes the lists afresh. Slots carry over from stage to
 * stage, so a command shows from its own stage onward. Commands number slots from 0 and the arrays
 * from 1, which SlotOf bridges. The last test runs the same rules on records, through
 * BuildStageUnitListsOn.
 */
#include <gtest/gtest.h>

#include "TestImageTables.h"
#include "rom/StageUnits.h"

using namespace zarq;

namespace {

constexpr int kStages = 6;
constexpr int kPersons = 8;
constexpr int kRobots = 10;

EventLines Lines(std::initializer_list<ByteSet> commands) {
  EventLines lines = EmptyEventLines();
  int k = 1;
  for (const ByteSet& c : commands) lines[k++] = c;
  return lines;
}

GbkText PersonName(int p) { return "P" + std::to_string(p); }
GbkText RobotName(int r) { return "R" + std::to_string(r); }
// The names are made from the numbers, so comparing slots also catches a name that was not updated
// with its number.
StageUnitSlot Member(int p, int r) {
  return {static_cast<std::uint8_t>(p), PersonName(p), static_cast<std::uint8_t>(r), RobotName(r)};
}
// The fallback has person 1 and robot 1 but empty names, which keeps it distinct from Member(1,
// 1).
const StageUnitSlot kFallback{1, {}, 1, {}};

struct UnitWorld {
  Array1<GbkText> persons;
  Array1<GbkText> robots;
  Array1<StageUnitRefs> stages{kStages};
  Array1<ByteSet> starting{16};
  EventScriptSet scripts;

  UnitWorld() {
    for (int p = 1; p <= kPersons; ++p) persons.append(PersonName(p));
    for (int r = 1; r <= kRobots; ++r) robots.append(RobotName(r));
    // Starting unit k fills slot k - 1. Units 7 to 16 stay empty, so slots 6 to 15 begin as
    // fallbacks.
    for (int k = 1; k <= 6; ++k) starting[k] = {static_cast<std::uint8_t>(k), static_cast<std::uint8_t>(k)};
    for (auto* c : {&scripts.InterfaceEvents, &scripts.TurnEvents, &scripts.ImmediateEvents})
      *c = Array1<EventLines>(kStages, EmptyEventLines());
    scripts.PersuasionEvents.clear();
    scripts.PersuasionRecords.clear();
  }
  // Events and records are matched by position, so both are appended together. The stage byte
  // counts from 0: a 2 means stage 3.
  void AddPersuasion(std::uint8_t stageByte, EventLines lines) {
    scripts.PersuasionEvents.append(std::move(lines));
    scripts.PersuasionRecords.append({stageByte, 1, 2});
  }
  StageUnitLists Derive() const { return DeriveStageUnitLists(persons, robots, stages, starting, scripts); }
};

// Slot n of stage s.
const StageUnitSlot& SlotOf(const StageUnitLists& lists, int s, int n) { return lists.StartSlots[s][n + 1]; }

}  // namespace

TEST(StageUnits, LoadStartingUnitsReadsSixPairsAndKeepsTheRest) {
  RomBank bank14;
  // Six pairs take 12 bytes. The 99 behind them must not turn up in any unit.
  bank14.Write(0x964D, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 99});
  Array1<ByteSet> units(16);
  units[7] = {42};
  LoadStartingUnits(units, bank14);
  EXPECT_EQ(units[1], (ByteSet{1, 2}));
  EXPECT_EQ(units[6], (ByteSet{11, 12}));
  EXPECT_EQ(units[7], ByteSet{42});
  EXPECT_TRUE(units[8].empty());
  // An array that starts empty is brought to 16 elements.
  Array1<ByteSet> none;
  LoadStartingUnits(none, bank14);
  EXPECT_EQ(none.size(), 16);
}

TEST(StageUnits, TheStartingRosterWithFallbacks) {
  UnitWorld w;
  const StageUnitLists lists = w.Derive();
  ASSERT_EQ(lists.StartSlots.size(), kStages);
  for (int n = 0; n < 6; ++n) EXPECT_EQ(SlotOf(lists, 1, n), Member(n + 1, n + 1));
  for (int n = 6; n < 16; ++n) EXPECT_EQ(SlotOf(lists, 1, n), kFallback);
  for (int s = 2; s <= kStages; ++s) EXPECT_EQ(lists.StartSlots[s], lists.StartSlots[1]);

  // The pairs have a person beyond the table, person 0, robot 0, a robot beyond the table, no
  // bytes and one byte. One bad half replaces the whole slot, since the good half is not kept.
  const ByteSet bad[] = {{kPersons + 1, 1}, {0, 1}, {1, 0}, {1, kRobots + 1}, {}, {1}};
  for (const ByteSet& pair : bad) {
    UnitWorld v;
    v.starting[3] = pair;
    EXPECT_EQ(SlotOf(v.Derive(), 1, 2), kFallback);
  }
}

TEST(StageUnits, CommandsCarryOnIntoLaterStagesOnly) {
  UnitWorld w;
  // The bytes after 6F are slot, person and robot: person 7 with robot 7 goes into slot 6.
  w.scripts.InterfaceEvents[1] = Lines({{0x6F, 6, 7, 7, 0}, {0xDF}});
  w.scripts.TurnEvents[3] = Lines({{0x6F, 7, 8, 9, 0}, {0xDF}});
  const StageUnitLists lists = w.Derive();
  for (int s = 1; s <= kStages; ++s) EXPECT_EQ(SlotOf(lists, s, 6), Member(7, 7)) << s;
  EXPECT_EQ(SlotOf(lists, 1, 7), kFallback);
  EXPECT_EQ(SlotOf(lists, 2, 7), kFallback);
  // The command stands in stage 3, so stages 1 and 2 still show the fallback and stages 3 to 6 the
  // new member.
  for (int s = 3; s <= kStages; ++s) EXPECT_EQ(SlotOf(lists, s, 7), Member(8, 9)) << s;
}

TEST(StageUnits, RobotAndPersonChangesFindTheFirstSlotOfThePerson) {
  UnitWorld w;
  w.starting[3] = {3, 3};
  w.starting[6] = {3, 6};  // person 3 in slots 2 and 5
  w.scripts.InterfaceEvents[1] = Lines({{0x4E, 3, 9}});
  // 4D replaces person 3 by person 8 with robot 10, and 4E above changes just the robot. Both
  // search by person and stop at the first match, so slot 5 keeps person 3 with robot 6.
  w.scripts.InterfaceEvents[2] = Lines({{0x4D, 3, 8, 10, 0}});
  w.scripts.InterfaceEvents[3] = Lines({{0x4E, 7, 1}, {0x4D, 7, 1, 1}});  // person 7 holds no slot
  const StageUnitLists lists = w.Derive();
  EXPECT_EQ(SlotOf(lists, 1, 2), Member(3, 9));
  EXPECT_EQ(SlotOf(lists, 1, 5), Member(3, 6));
  EXPECT_EQ(SlotOf(lists, 2, 2), Member(8, 10));
  EXPECT_EQ(SlotOf(lists, 2, 5), Member(3, 6));
  EXPECT_EQ(lists.StartSlots[3], lists.StartSlots[2]);
}

TEST(StageUnits, ASwapToAMemberTakesThe4eOnItsNextLine) {
  UnitWorld w;
  w.starting[5] = {5, 5};  // person 5 in slot 4
  w.scripts.InterfaceEvents[1] = Lines({{0x69, 9}, {0x4E, 5, 7}});
  // The 14 between the two commands breaks the pair, so slot 10 stays a fallback. The 4E still
  // works by itself and gives person 2 in slot 1 robot 3.
  w.scripts.InterfaceEvents[2] = Lines({{0x69, 10}, {0x14}, {0x4E, 2, 3}});
  w.scripts.InterfaceEvents[3] = Lines({{0x69, 11}});
  const StageUnitLists lists = w.Derive();
  EXPECT_EQ(SlotOf(lists, 1, 9), Member(5, 7));
  EXPECT_EQ(SlotOf(lists, 1, 4), Member(5, 7));  // the 4E also walked on its own
  EXPECT_EQ(SlotOf(lists, 2, 10), kFallback);
  EXPECT_EQ(SlotOf(lists, 2, 1), Member(2, 3));
  EXPECT_EQ(SlotOf(lists, 3, 11), kFallback);

  // Line 500 has no next line.
  UnitWorld v;
  v.scripts.InterfaceEvents[1] = EmptyEventLines();
  for (int j = 1; j < kEventListLines; ++j) v.scripts.InterfaceEvents[1][j] = {0x14};
  v.scripts.InterfaceEvents[1][kEventListLines] = {0x69, 9};
  EXPECT_THROW((v.scripts.InterfaceEvents[1][kEventListLines + 1] = {0x4E, 1, 2}), IndexError);
  EXPECT_EQ(SlotOf(v.Derive(), 1, 9), kFallback);
}

TEST(StageUnits, OtherCommandsAndBrokenOnesChangeNothing) {
  const EventLines ignored[] = {
      Lines({{0x6E, 1}, {0x4C, 1, 2, 3, 4}, {0x66, 4}, {0x4A, 1, 2, 3, 4, 5, 6}}),
      Lines({{0x6F, 16, 1, 1, 0}}),  // no slot 16
      Lines({{0x6F, 7, 0, 1, 0}}),   // person 0
      Lines({{0x6F, 7, kPersons + 1, 1, 0}}),
      Lines({{0x6F, 7, 1, kRobots + 1, 0}}),
      Lines({{0x6F, 7}}),                 // cut short
      Lines({{0x69, 20}, {0x4E, 9, 1}}),  // slot 20; person 9 beyond the table
      Lines({{0x4E, 1, 0}}),              // robot 0
      Lines({{0x4D, 2, kPersons + 1, 1}}),
      Lines({{0x14}, {}, {0x6F, 7, 2, 2, 0}}),  // an empty line ends the list
  };
  // The untouched roster is the yardstick. All 16 slots are compared, so a broken command that
  // alters a different slot is caught as well.
  const StageSlots start = UnitWorld().Derive().StartSlots[1];
  for (const EventLines& list : ignored) {
    UnitWorld w;
    w.scripts.InterfaceEvents[1] = list;
    // Prints the first command byte of the list in hexadecimal to tell the cases apart.
    EXPECT_EQ(w.Derive().StartSlots[1], start) << std::hex << int(list[1][0]);
  }
}

TEST(StageUnits, PersuasionListsWalkWithTheirStageAfterItsImmediateEvents) {
  UnitWorld w;
  // Both this list and the first persuasion list write slot 8 in stage 3. Persons 5 there shows
  // that the persuasion list came last.
  w.scripts.ImmediateEvents[3] = Lines({{0x6F, 8, 4, 4, 0}});
  w.AddPersuasion(2, Lines({{0x6F, 8, 5, 5, 0}}));
  w.AddPersuasion(0, Lines({{0x6F, 9, 6, 6, 0}}));
  w.scripts.PersuasionEvents.append(Lines({{0x6F, 10, 6, 6, 0}}));  // no record: walked with no stage
  const StageUnitLists lists = w.Derive();
  EXPECT_EQ(SlotOf(lists, 2, 8), kFallback);
  EXPECT_EQ(SlotOf(lists, 3, 8), Member(5, 5));
  EXPECT_EQ(SlotOf(lists, 1, 9), Member(6, 6));
  EXPECT_EQ(SlotOf(lists, kStages, 10), kFallback);
}

TEST(StageUnits, MissingListsAndNoStages) {
  UnitWorld w;
  w.scripts.InterfaceEvents = {Lines({{0x6F, 7, 2, 2, 0}})};
  w.scripts.TurnEvents.clear();
  // There are three lists more than stages. The surplus is ignored, and the result still has six
  // stages.
  w.scripts.ImmediateEvents = Array1<EventLines>(kStages + 3, Lines({{0x4E, 1, 4}}));
  const StageUnitLists lists = w.Derive();
  ASSERT_EQ(lists.StartSlots.size(), kStages);
  // The single interface list belongs to stage 1, and its member is still in slot 7 in the last
  // stage.
  EXPECT_EQ(SlotOf(lists, kStages, 7), Member(2, 2));
  EXPECT_EQ(SlotOf(lists, kStages, 0), Member(1, 4));

  w.stages.clear();
  const StageUnitLists none = w.Derive();
  EXPECT_TRUE(none.StartSlots.empty());
  // Without stages the robots still get an entry each, with the default stage 1.
  EXPECT_EQ(none.IconStages, Array1<std::uint8_t>(kRobots, 1));
}

TEST(StageUnits, AppearanceStages) {
  UnitWorld w;
  // Robot 7 joins through a 6F in stage 2 and is first used by an own-side unit in stage 4.
  w.scripts.InterfaceEvents[2] = Lines({{0x6F, 12, 7, 7, 0}, {0x4C, 1, 2, 3, 9}});
  w.stages[1].Slots = {12};      // slot 12 holds a fallback member here
  w.stages[4].Slots = {20, 12};  // slot 20 does not exist
  // Robot 8 by an enemy or NPC configuration.
  w.stages[5].Robots = {8};
  // Robot 9 in a persuasion list of stage 3, and in stage 5's turn events.
  w.AddPersuasion(2, Lines({{0x4E, 1, 9}}));
  w.scripts.TurnEvents[5] = Lines({{0x4A, 0, 0, 0, 9, 0, 0}});
  // Robot 10 only in persuasion lists: the first in entry order counts.
  w.AddPersuasion(4, Lines({{0x66, 10}}));
  w.AddPersuasion(0, Lines({{0x4D, 1, 1, 10}}));
  // Robot 6 in a persuasion list whose record names no stage.
  w.AddPersuasion(200, Lines({{0x4B, 0, 0, 0, 6, 0, 0}}));
  const StageUnitLists lists = w.Derive();
  ASSERT_EQ(lists.IconStages.size(), kRobots);
  EXPECT_EQ(lists.IconStages[7], 4);
  EXPECT_EQ(lists.IconStages[8], 5);
  // The turn events of stage 5 win over the persuasion list of stage 3: persuasion lists count for
  // a robot that nothing else names.
  EXPECT_EQ(lists.IconStages[9], 5);
  EXPECT_EQ(lists.IconStages[10], 5);
  // Stage byte 200 matches none of the six stages, so robot 6 falls back to 1.
  EXPECT_EQ(lists.IconStages[6], 1);
  EXPECT_EQ(lists.IconStages[1], 1);
  EXPECT_EQ(lists.IconStages[2], 1);  // named nowhere: not even the 4C's robot byte counts
}

TEST(StageUnits, AppearanceCommandBytes) {
  struct Case {
    ByteSet command;
    int robot;
  };
  // The robot byte sits at a different index in each group: 4 for 4A and 4B, 3 for 4D, 2 for 4E
  // and 1 for 66.
  const Case cases[] = {
      {{0x4A, 0, 0, 0, 5, 0, 0}, 5},
      {{0x4B, 0, 0, 0, 6, 0, 0}, 6},
      {{0x4D, 1, 1, 7}, 7},
      {{0x4E, 2, 8}, 8},
      {{0x66, 9}, 9},
  };
  for (const Case& c : cases) {
    UnitWorld w;
    w.scripts.ImmediateEvents[4] = Lines({c.command});
    // Stage 4 is used because 1 is also the default and would hide a command that was not
    // recognised.
    EXPECT_EQ(w.Derive().IconStages[c.robot], 4) << std::hex << int(c.command[0]);
  }
}

namespace {

struct FakeUnits {
  Array1<ByteSet> Enemy, Npc, Own;
};
struct FakeStage {
  FakeUnits Units;
  StageSlots StartSlots = EmptyStageSlots();
};
struct FakePerson {
  GbkText Name;
};
struct FakeRobot {
  GbkText Name;
  std::uint8_t IconStage = 0;
};

}  // namespace

TEST(StageUnits, BuildWritesEveryStageAndRobotFromTheRecords) {
  Array1<FakeStage> stages(3);
  Array1<FakePerson> persons{{"A"}, {"B"}, {"C"}};
  Array1<FakeRobot> robots{{"X"}, {"Y"}, {"Z"}};
  stages[2].Units.Enemy = {{1, 1, 1, 3, 1, 0}};
  stages[3].Units.Own = {{1, 1, 0, 0}};
  stages[3].StartSlots = Array1<StageUnitSlot>(2);  // replaced whole
  // An old value is planted here to show that it is replaced: robot 2 must end with 3.
  robots[2].IconStage = 9;
  EventScriptSet scripts;
  for (auto* c : {&scripts.InterfaceEvents, &scripts.TurnEvents, &scripts.ImmediateEvents})
    *c = Array1<EventLines>(3, EmptyEventLines());
  // Puts person 3 with robot 2 into slot 0 from stage 2 on. The own unit of stage 3 uses that
  // slot, so robot 2 first appears there.
  scripts.TurnEvents[2] = Lines({{0x6F, 0, 3, 2, 0}});
  RomBank bank14;
  bank14.Write(0x964D, {1, 1, 2, 2});
  Array1<ByteSet> starting(16);

  BuildStageUnitListsOn(stages, persons, robots, starting, bank14, scripts);
  EXPECT_EQ(starting[1], (ByteSet{1, 1}));
  EXPECT_EQ(stages[1].StartSlots[1], (StageUnitSlot{1, "A", 1, "X"}));
  EXPECT_EQ(stages[1].StartSlots[2], (StageUnitSlot{2, "B", 2, "Y"}));
  EXPECT_EQ(stages[1].StartSlots[3], kFallback);
  EXPECT_EQ(stages[3].StartSlots.size(), kRosterSlots);
  EXPECT_EQ(stages[3].StartSlots[1], (StageUnitSlot{3, "C", 2, "Y"}));
  EXPECT_EQ(robots[1].IconStage, 1);
  EXPECT_EQ(robots[2].IconStage, 3);  // own unit of slot 0 in stage 3
  EXPECT_EQ(robots[3].IconStage, 2);  // enemy in stage 2

  // A changed starting unit reaches every stage still holding it; nothing of the last run survives.
  bank14.Write(0x964F, {3, 3});
  persons[3].Name = "C2";
  robots[1].IconStage = 3;
  // The second run reads the starting units from the bank again and restarts from them, so slot 1
  // becomes person 3 with the new name in all three stages.
  BuildStageUnitListsOn(stages, persons, robots, starting, bank14, scripts);
  for (int s = 1; s <= 3; ++s) EXPECT_EQ(stages[s].StartSlots[2], (StageUnitSlot{3, "C2", 3, "Z"})) << s;
  // The 3 planted before the run is overwritten by the default, as robot 1 is named by no unit or
  // command.
  EXPECT_EQ(robots[1].IconStage, 1);
}
