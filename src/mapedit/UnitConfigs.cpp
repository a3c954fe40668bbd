/*
 * Adds, copies, cuts, pastes, deletes and changes the unit records of a stage, which are kept in
 * one list per side. `MapUnitSelection` holds the side code and the entry number, counted from 1,
 * and an empty selection means a new record. `MapUnitCell` gives the position written into the
 * record. Most operations find their record through `SelectedUnitConfig` and test the limits
 * before touching a list, so a refusal leaves the lists unchanged. The item functions list entries
 * in the order that makes an item's index match what `BuildUnitConfig` stores.
 */
#include "mapedit/UnitConfigs.h"

#include "core/Bytes.h"
#include "core/GbkCodec.h"
#include "core/HexText.h"
#include "core/ListText.h"
#include "platform/Platform.h"

namespace zarq {
namespace {

void ShowUnitMessage(const char* text) {
  platform::Current().MessageBox(text, kUnitMessageTitle, platform::Buttons::Ok, platform::Icon::None);
}

bool ValidSide(int side) { return side == kEnemySide || side == kOwnSide || side == kNpcSide; }

// Own records have their own 4-byte layout; enemies and NPCs share theirs.
bool SameLayout(int a, int b) { return (a == kOwnSide) == (b == kOwnSide); }

}  // namespace

Array1<UnitConfig>* UnitList(StageUnits& units, int side) {
  switch (side) {
    case kEnemySide: return &units.Enemy;
    case kOwnSide: return &units.Own;
    case kNpcSide: return &units.Npc;
    default: return nullptr;
  }
}

const Array1<UnitConfig>* UnitList(const StageUnits& units, int side) {
  // Shares the lookup above; that overload only takes an address, and the result becomes const
  // again on return.
  return UnitList(const_cast<StageUnits&>(units), side);
}

int SideLimit(int side) {
  switch (side) {
    case kEnemySide: return kMaxEnemyConfigs;
    case kOwnSide: return kMaxOwnConfigs;
    case kNpcSide: return kMaxNpcConfigs;
    default: return 0;
  }
}

const char* SideLimitMessage(int side) {
  switch (side) {
    case kEnemySide: return kEnemyLimitMessage;
    case kOwnSide: return kOwnLimitMessage;
    case kNpcSide: return kNpcLimitMessage;
    default: return "";
  }
}

int UnitConfigCount(const StageUnits& units) { return units.Enemy.size() + units.Npc.size() + units.Own.size(); }

// The result points into the stage's list, so use it before entries are added or removed.
UnitConfig* SelectedUnitConfig(AppState& state, StageRecord& stage) {
  const ByteSet& sel = state.MapUnitSelection;
  if (sel.size() < 2) return nullptr;
  Array1<UnitConfig>* list = UnitList(stage.Units, sel[0]);
  if (!list || !list->has(sel[1])) return nullptr;
  return &(*list)[sel[1]];
}

// The side limits add up to the same total, 18 + 11 + 3 = 32.
bool CheckUnitRoom(const StageUnits& units) {
  if (UnitConfigCount(units) < kMaxUnitConfigs) return true;
  ShowUnitMessage(kUnitTotalLimitMessage);
  return false;
}

bool CheckSideRoom(const StageUnits& units, int side) {
  const Array1<UnitConfig>* list = UnitList(units, side);
  // An unknown side is refused without a message.
  if (!list) return false;
  if (list->size() < SideLimit(side)) return true;
  ShowUnitMessage(SideLimitMessage(side));
  return false;
}

bool BeginAddUnitConfiguration(AppState& state, const StageRecord& stage) {
  if (!CheckUnitRoom(stage.Units)) return false;
  // Also over a unit icon the new configuration goes to the clicked cell.
  state.MapUnitSelection.clear();
  return true;
}

bool CopyUnitConfiguration(AppState& state, StageRecord& stage) {
  const UnitConfig* unit = SelectedUnitConfig(state, stage);
  if (!unit) return false;
  state.MapUnitClipboard = *unit;
  // A record does not say which side it belongs to, so the side is kept next to it for pasting.
  state.MapUnitClipboardKind = state.MapUnitSelection[0];
  return true;
}

bool CutUnitConfiguration(AppState& state, StageRecord& stage) {
  if (!CopyUnitConfiguration(state, stage)) return false;
  // The successful copy has already shown that the side and the entry exist, so the list pointer
  // is not null.
  UnitList(stage.Units, state.MapUnitSelection[0])->remove(state.MapUnitSelection[1]);
  return true;
}

// Only the side's limit is tested. While the other lists keep to their limits, room in this one
// also means room in the total.
bool PasteUnitConfiguration(AppState& state, StageRecord& stage) {
  ByteSet& clip = state.MapUnitClipboard;
  if (clip.empty()) return false;
  // The clipboard keeps the new cell even when the paste is refused.
  for (std::size_t i = 0; i < 2 && i < clip.size() && i < state.MapUnitCell.size(); ++i) clip[i] = state.MapUnitCell[i];
  const int side = state.MapUnitClipboardKind;
  if (!ValidSide(side) || !CheckSideRoom(stage.Units, side)) return false;
  UnitList(stage.Units, side)->append(clip);
  return true;
}

bool DeleteUnitConfiguration(AppState& state, StageRecord& stage) {
  if (!SelectedUnitConfig(state, stage)) return false;
  UnitList(stage.Units, state.MapUnitSelection[0])->remove(state.MapUnitSelection[1]);
  return true;
}

// Person and robot numbers count from 1 and combo items from 0, so stored person 5 selects item 4.
// A stored 0 gives -1, no selection, which `BuildUnitConfig` turns back into the stored byte.
UnitConfigChoice PresetUnitConfigChoice(AppState& state, StageRecord& stage) {
  UnitConfigChoice choice;
  const UnitConfig* unit = SelectedUnitConfig(state, stage);
  if (!unit) return choice;
  choice.side = state.MapUnitSelection[0];
  // Bytes beyond the end of a short record read as 0.
  auto at = [&](std::size_t i) { return i < unit->size() ? static_cast<int>((*unit)[i]) : 0; };
  if (choice.side == kOwnSide) {
    choice.member = at(2);
  } else {
    choice.pilot = at(2) - 1;
    choice.robot = at(3) - 1;
    choice.level = at(4);
    choice.action = at(5);
  }
  return choice;
}

// Builds 4 bytes for the own side (x, y, member, 0) and 6 for the others (x, y, person, robot,
// level, action).
UnitConfig BuildUnitConfig(const ByteSet& cell, const UnitConfigChoice& choice, const UnitConfig& stored) {
  // A selected item gives its index plus `offset`, so pilot item 4 is stored as 5. Without a
  // selection the stored byte at `pos` is used, or `fallback` when the record has none there.
  auto pick = [&](int index, int offset, std::size_t pos, std::uint8_t fallback) {
    if (index >= 0) return LowByte(index + offset);
    return pos < stored.size() ? stored[pos] : fallback;
  };
  // Index -1 forces the stored or fallback branch of `pick`.
  const std::uint8_t x = cell.size() > 0 ? cell[0] : pick(-1, 0, 0, 0);  // no cell: the stored one
  const std::uint8_t y = cell.size() > 1 ? cell[1] : pick(-1, 0, 1, 0);
  if (choice.side == kOwnSide) return {x, y, pick(choice.member, 0, 2, 0), 0x00};
  return {x,
          y,
          pick(choice.pilot, 1, 2, 1),
          pick(choice.robot, 1, 3, 1),
          pick(choice.level, 0, 4, 0),
          pick(choice.action, 0, 5, 0)};
}

// Takes one of three ways: append for an empty selection, overwrite in place for an unchanged
// side, or move to another list.
bool ApplyUnitConfiguration(AppState& state, StageRecord& stage, const UnitConfigChoice& choice) {
  if (!ValidSide(choice.side)) return false;
  if (state.MapUnitSelection.empty()) {
    // The total is tested first, so a full stage shows just that message.
    if (!CheckUnitRoom(stage.Units) || !CheckSideRoom(stage.Units, choice.side)) return false;
    UnitList(stage.Units, choice.side)->append(BuildUnitConfig(state.MapUnitCell, choice));
    return true;
  }
  UnitConfig* unit = SelectedUnitConfig(state, stage);
  if (!unit) return true;  // the entry is gone; nothing left to change
  const int side = state.MapUnitSelection[0];
  // The number of records stays the same, so no limit is tested.
  if (choice.side == side) {
    *unit = BuildUnitConfig(state.MapUnitCell, choice, *unit);
    return true;
  }
  // A record keeps the layout of the list it stands in, so a changed type
  // moves the entry to the end of the other side's list.
  if (!CheckSideRoom(stage.Units, choice.side)) return false;
  // Built before the removal, because it reads `*unit`. Between enemy and NPC the unselected
  // fields keep their bytes; to or from the own side they take the defaults, as byte 2 is a member
  // on one side and a person on the other.
  const UnitConfig moved =
      BuildUnitConfig(state.MapUnitCell, choice, SameLayout(side, choice.side) ? *unit : UnitConfig{});
  UnitList(stage.Units, side)->remove(state.MapUnitSelection[1]);
  Array1<UnitConfig>& target = *UnitList(stage.Units, choice.side);
  target.append(moved);
  // The appended entry is the last one, so its number equals the list size. The selection follows
  // it, and applying again changes the same record.
  state.MapUnitSelection = {LowByte(choice.side), LowByte(target.size())};
  return true;
}

// Item 0 is person 1, which the offset of 1 in `BuildUnitConfig` relies on; skipping an entry
// would shift the stored numbers.
std::vector<GbkText> UnitPilotItems(const AppState& state) {
  std::vector<GbkText> items;
  for (int i = 1; i <= state.Persons.size(); ++i) items.push_back(ThreeDigits(i) + Gbk("：") + state.Persons[i].Name);
  return items;
}

std::vector<GbkText> UnitRobotItems(const AppState& state) {
  std::vector<GbkText> items;
  for (int i = 1; i <= state.Robots.size(); ++i) items.push_back(ThreeDigits(i) + Gbk("：") + state.Robots[i].Name);
  return items;
}

// The labels count from 1 but the stored level byte is the item index, so the first label stands
// for byte 0.
std::vector<GbkText> UnitLevelItems(const AppState& state) {
  std::vector<GbkText> items;
  for (int i = 1; i <= state.Experience.size(); ++i) items.push_back(Gbk("等级：") + EvenDigits(i));
  return items;
}

// Entry 1 of the names is labelled 000, the same number as its action byte.
std::vector<GbkText> UnitActionItems(const Array1<GbkText>& names) {
  std::vector<GbkText> items;
  for (int i = 1; i <= names.size(); ++i) items.push_back(ThreeDigits(i - 1) + Gbk("：") + names[i]);
  return items;
}

std::vector<GbkText> UnitMemberItems(const StageRecord& stage) {
  std::vector<GbkText> items;
  for (int i = 1; i <= kRosterMembers; ++i) {
    // A slot the stage lacks is listed with default contents, so the list keeps 16 items and slot
    // 1 remains member 0.
    const StageUnitSlot slot = stage.StartSlots.has(i) ? stage.StartSlots[i] : StageUnitSlot{};
    items.push_back(Gbk("编号") + ToHexText(i, true) + Gbk("：[") + ThreeDigits(slot.Person) + "]" + slot.PersonName +
                    "  [" + ThreeDigits(slot.Robot) + "]" + slot.RobotName);
  }
  return items;
}

const Array1<GbkText>& UnitActionNames(const AppState& state, int side) {
  return side == kEnemySide ? state.EnemyActionNames : state.OwnActionNames;
}

}  // namespace zarq
