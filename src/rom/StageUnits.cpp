/*
 * Replays the unit commands of the event scripts to find which person and robot stand in each
 * roster slot, and from that the first stage in which each robot turns up. One roster starts from
 * the bank 14 pairs and is carried from stage to stage, with a copy kept after each. A second pass
 * collects each stage's robots from its unit configurations, those copies and the commands, so it
 * must follow the first.
 */
#include "rom/StageUnits.h"

#include <algorithm>
#include <bitset>
#include <span>
#include <vector>

#include "rom/BankReads.h"

namespace zarq {

namespace {

constexpr std::uint8_t kJoinTeam = 0x6F;      // slot, person, robot
constexpr std::uint8_t kSwapToMember = 0x69;  // slot; its robot comes from the next line's 4E
constexpr std::uint8_t kChangeRobot = 0x4E;   // person, robot
constexpr std::uint8_t kChangePerson = 0x4D;  // replaced person, new person, robot
constexpr std::uint8_t kReinforceA = 0x4A;    // robot in byte 5
constexpr std::uint8_t kReinforceB = 0x4B;
constexpr std::uint8_t kTemporaryRobot = 0x66;  // robot in byte 2

using RobotSet = std::bitset<256>;

// Calls f(line, next) for each line up to the first empty one; next is null
// where the list has no further line.
template <class F>
void ForEachLine(const EventLines& list, F f) {
  // Stopping at the first empty line also lets callers read c[0] without a size check.
  const std::span<const ByteSet> lines = list.UsedLines();
  for (std::size_t j = 0; j < lines.size() && !lines[j].empty(); ++j) {
    const ByteSet* next = j + 1 < lines.size() && !lines[j + 1].empty() ? &lines[j + 1] : nullptr;
    f(lines[j], next);
  }
}

// The robot a command brings onto the field, 0 for none.
int RobotNamedBy(const ByteSet& c) {
  // Number 0 can mean none because robots count from 1. A 6F join is absent: its robot counts
  // through the roster, when an own-side unit uses that slot.
  switch (c[0]) {
    case kReinforceA:
    case kReinforceB: return c.size() >= 5 ? c[4] : 0;
    case kChangePerson: return c.size() >= 4 ? c[3] : 0;
    case kChangeRobot: return c.size() >= 3 ? c[2] : 0;
    case kTemporaryRobot: return c.size() >= 2 ? c[1] : 0;
    default: return 0;
  }
}

void AddRobotsNamedIn(const EventLines& list, RobotSet& robots) {
  ForEachLine(list, [&robots](const ByteSet& c, const ByteSet*) {
    if (const int r = RobotNamedBy(c)) robots.set(static_cast<std::size_t>(r));
  });
}

// Applies unit commands to a roster. It keeps references to the name tables, which must outlive
// it.
class RosterWalk {
 public:
  RosterWalk(const Array1<GbkText>& persons, const Array1<GbkText>& robots) : persons_(persons), robots_(robots) {}

  StageSlots StartingRoster(const Array1<ByteSet>& startingUnits) const {
    StageSlots roster = EmptyStageSlots();
    // A missing, short or invalid pair gives person 1 with robot 1 and empty names.
    const StageUnitSlot fallback{1, {}, 1, {}};
    for (int i = 1; i <= kRosterSlots; ++i) {
      const ByteSet u = startingUnits.has(i) ? startingUnits[i] : ByteSet{};
      roster[i] = u.size() >= 2 && Valid(u[0], u[1]) ? Slot(u[0], u[1]) : fallback;
    }
    return roster;
  }

  void Walk(const EventLines& list, StageSlots& roster) const {
    ForEachLine(list, [&](const ByteSet& c, const ByteSet* next) {
      switch (c[0]) {
        case kJoinTeam:
          if (c.size() >= 4) SetSlot(roster, c[1], c[2], c[3]);
          break;
        case kSwapToMember:
          // 69 names only the slot. With 69 05 followed by 4E 0C 21, slot 5 (element 6) takes
          // person 12 and robot 33; the 4E line is then walked itself, setting robot 33 in the
          // first slot holding person 12.
          if (c.size() >= 2 && next && next->size() >= 3 && (*next)[0] == kChangeRobot)
            SetSlot(roster, c[1], (*next)[1], (*next)[2]);
          break;
        case kChangeRobot:
          if (c.size() >= 3) SetSlot(roster, SlotOf(roster, c[1]), c[1], c[2]);
          break;
        case kChangePerson:
          // The lookup uses the replaced person; one not on the roster gives kRosterSlots, which
          // SetSlot ignores.
          if (c.size() >= 4) SetSlot(roster, SlotOf(roster, c[1]), c[2], c[3]);
          break;
        default: break;
      }
    });
  }

 private:
  bool Valid(int person, int robot) const {
    return person >= 1 && person <= persons_.size() && robot >= 1 && robot <= robots_.size();
  }
  StageUnitSlot Slot(int person, int robot) const {
    return {static_cast<std::uint8_t>(person), persons_[person], static_cast<std::uint8_t>(robot), robots_[robot]};
  }
  // The first slot holding the person, or kRosterSlots for none.
  static int SlotOf(const StageSlots& roster, int person) {
    for (int n = 0; n < kRosterSlots; ++n)
      if (roster[n + 1].Person == person) return n;
    return kRosterSlots;
  }
  void SetSlot(StageSlots& roster, int slot, int person, int robot) const {
    // Slots count from 0 in the commands and from 1 in the roster. Valid must pass before Slot,
    // which indexes both name tables.
    if (slot < kRosterSlots && Valid(person, robot)) roster[slot + 1] = Slot(person, robot);
  }

  const Array1<GbkText>& persons_;
  const Array1<GbkText>& robots_;
};

}  // namespace

void LoadStartingUnits(Array1<ByteSet>& startingUnits, const RomBank& bank14) {
  if (startingUnits.size() < kRosterSlots) startingUnits.resize(kRosterSlots);
  for (int k = 1; k <= kStartingUnits; ++k) startingUnits[k] = BytesAt(bank14, kStartingUnitTable + 2 * (k - 1), 2);
}

void LoadStartingUnits(AppState& s) { LoadStartingUnits(s.StartingUnits, LoadedBank(s.RomBanks, 14)); }

// Persons, robots, stages and event scripts must be loaded before this: with empty name tables
// Valid rejects every command and all slots stay at the fallback.
void BuildStageUnitLists(AppState& s) {
  BuildStageUnitListsOn(s.Stages, s.Persons, s.Robots, s.StartingUnits, LoadedBank(s.RomBanks, 14), s.EventScripts);
}

StageUnitRefs StageUnitRefsOf(const Array1<ByteSet>& enemy, const Array1<ByteSet>& npc, const Array1<ByteSet>& own) {
  StageUnitRefs refs;
  // Enemy and NPC configurations name the robot itself; own-side ones name a roster slot, resolved
  // later against that stage's roster. Shorter configurations are left out.
  for (const Array1<ByteSet>* side : {&enemy, &npc})
    for (const ByteSet& config : *side)
      if (config.size() >= 4) refs.Robots.push_back(config[3]);
  for (const ByteSet& config : own)
    if (config.size() >= 3) refs.Slots.push_back(config[2]);
  return refs;
}

StageUnitLists DeriveStageUnitLists(const Array1<GbkText>& personNames, const Array1<GbkText>& robotNames,
                                    const Array1<StageUnitRefs>& stages, const Array1<ByteSet>& startingUnits,
                                    const EventScriptSet& scripts) {
  const RosterWalk walk(personNames, robotNames);
  const int stageCount = stages.size();
  // The stage of each persuasion entry, read once: every stage and robot asks for them.
  const int persuasions = scripts.PersuasionEvents.size();
  std::vector<int> persuasionStages(static_cast<std::size_t>(persuasions) + 1, 0);
  for (int k = 1; k <= persuasions; ++k) {
    const Array1<ByteSet>& records = scripts.PersuasionRecords;
    // The record's first byte counts stages from 0: 04 gives stage 5. An entry without a record
    // stays 0, which matches no stage.
    if (records.has(k) && !records[k].empty()) persuasionStages[static_cast<std::size_t>(k)] = records[k][0] + 1;
  }
  const auto persuasionStage = [&persuasionStages](int k) { return persuasionStages[static_cast<std::size_t>(k)]; };
  // Categories 1-3 of one stage, in walking order; a stage without a list has no commands there.
  const auto perStageLists = [&scripts](int s) {
    std::vector<const EventLines*> lists;
    for (const Array1<EventLines>* c : {&scripts.InterfaceEvents, &scripts.TurnEvents, &scripts.ImmediateEvents})
      if (c->has(s)) lists.push_back(&(*c)[s]);
    return lists;
  };

  StageUnitLists out;
  StageSlots roster = walk.StartingRoster(startingUnits);
  for (int s = 1; s <= stageCount; ++s) {
    // The roster is not reset here, so a change made in stage 3 still holds in stage 4. Persuasion
    // entries run last and can overwrite what the other lists set.
    for (const EventLines* list : perStageLists(s)) walk.Walk(*list, roster);
    for (int k = 1; k <= persuasions; ++k)
      if (persuasionStage(k) == s) walk.Walk(scripts.PersuasionEvents[k], roster);
    out.StartSlots.append(roster);
  }

  // Robot numbers are bytes, and so is the appearance stage.
  const int searchedStages = std::min(stageCount, 255);
  std::vector<RobotSet> onStage(static_cast<std::size_t>(searchedStages) + 1);
  for (int s = 1; s <= searchedStages; ++s) {
    RobotSet& robots = onStage[static_cast<std::size_t>(s)];
    for (std::uint8_t r : stages[s].Robots) robots.set(r);
    for (std::uint8_t n : stages[s].Slots)
      if (n < kRosterSlots) robots.set(out.StartSlots[s][n + 1].Robot);
    for (const EventLines* list : perStageLists(s)) AddRobotsNamedIn(*list, robots);
  }
  std::vector<RobotSet> inPersuasion(static_cast<std::size_t>(persuasions) + 1);
  for (int k = 1; k <= persuasions; ++k)
    AddRobotsNamedIn(scripts.PersuasionEvents[k], inPersuasion[static_cast<std::size_t>(k)]);

  // The lowest stage naming the robot wins. Failing that, the first persuasion entry in list order
  // decides, not the lowest stage: entries 2 and 5 for stages 9 and 4 give 9.
  for (int r = 1; r <= robotNames.size(); ++r) {
    int stage = 0;
    if (r < 256) {
      for (int s = 1; s <= searchedStages && !stage; ++s)
        if (onStage[static_cast<std::size_t>(s)].test(static_cast<std::size_t>(r))) stage = s;
      // A persuasion entry counts only where no stage names the robot, and
      // only when its record names a stage that exists.
      for (int k = 1; k <= persuasions && !stage; ++k)
        if (inPersuasion[static_cast<std::size_t>(k)].test(static_cast<std::size_t>(r)) && persuasionStage(k) >= 1 &&
            persuasionStage(k) <= searchedStages)
          stage = persuasionStage(k);
    }
    // A robot found nowhere, or numbered 256 and up, gets stage 1. The byte cannot overflow
    // because the search ends at stage 255.
    out.IconStages.append(static_cast<std::uint8_t>(stage ? stage : 1));
  }
  return out;
}

}  // namespace zarq
