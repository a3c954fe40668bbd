#pragma once
// The unit configurations of a stage as the 配置修改 menu and the 配置设置
// dialog edit them: limits, the unit clipboard, and the record built from the
// dialog's choices. Every operation works on the stage it is given (the
// current one) and on the selection and cell of the last map click.
#include <string>
#include <vector>

#include "model/AppState.h"
#include "model/StageView.h"

namespace zarq {

// Side codes (`UnitSide`) as `MapUnitSelection` and `MapUnitClipboardKind`
// hold them; also the item index of the dialog's type combo.
constexpr int kEnemySide = static_cast<int>(UnitSide::Enemy);
constexpr int kOwnSide = static_cast<int>(UnitSide::Own);
constexpr int kNpcSide = static_cast<int>(UnitSide::Npc);

constexpr int kMaxEnemyConfigs = 18;
constexpr int kMaxNpcConfigs = 3;
constexpr int kMaxOwnConfigs = 11;
constexpr int kMaxUnitConfigs = 32;
constexpr int kRosterMembers = 16;  // own member numbers 0-15

inline constexpr const char* kUnitMessageTitle = "提示";
inline constexpr const char* kUnitTotalLimitMessage = "已达到配置上限，不能再添加配置！";
inline constexpr const char* kEnemyLimitMessage = "已达到敌方配置上限，不能再添加敌方配置！";
inline constexpr const char* kOwnLimitMessage = "已达到我方配置上限，不能再添加我方配置！";
inline constexpr const char* kNpcLimitMessage = "已达到NPC配置上限，不能再添加NPC配置！";

// The list of a side, or null for a code that names none.
Array1<UnitConfig>* UnitList(StageUnits& units, int side);
const Array1<UnitConfig>* UnitList(const StageUnits& units, int side);
// 18, 11 or 3; 0 for a code that names no side.
int SideLimit(int side);
// The UTF-8 message shown when the side's list is full (empty for no side).
const char* SideLimitMessage(int side);
int UnitConfigCount(const StageUnits& units);

// The configuration `MapUnitSelection` names in `stage`, or null when the
// selection is empty, names no side or an entry the list does not hold.
UnitConfig* SelectedUnitConfig(AppState& state, StageRecord& stage);

// Shows the total-limit message and returns false when the stage holds 32.
bool CheckUnitRoom(const StageUnits& units);
// Shows the side's limit message and returns false when its list is full.
bool CheckSideRoom(const StageUnits& units, int side);

// 添加配置's test before the dialog opens: true (and `MapUnitSelection`
// emptied) when a configuration may be added; else the message was shown.
bool BeginAddUnitConfiguration(AppState& state, const StageRecord& stage);
// The clipboard takes a copy of the selected configuration and its side.
bool CopyUnitConfiguration(AppState& state, StageRecord& stage);
// Copy, then remove the selected entry. True when something was cut.
bool CutUnitConfiguration(AppState& state, StageRecord& stage);
// Appends the clipboard at `MapUnitCell` to its side's list; false (with the
// side's message when full) when nothing was added.
bool PasteUnitConfiguration(AppState& state, StageRecord& stage);
bool DeleteUnitConfiguration(AppState& state, StageRecord& stage);

// What the dialog's combos say. An index of -1 (no item selected) keeps the
// stored byte of a changed configuration and gives the default of a new one
// (person 1, robot 1, level byte 0, action 0, member 0).
struct UnitConfigChoice {
  int side = kEnemySide;
  int pilot = 0;   // 组合框_机师: person number - 1
  int robot = 0;   // 组合框_机体: robot number - 1
  int level = 0;   // 组合框_等级: level byte
  int action = 0;  // 组合框_行动: action byte
  int member = 0;  // 组合框_编号: member number
};

// The dialog's preselection for the configuration `MapUnitSelection` names,
// or the new-configuration one (all items 0, type enemy).
UnitConfigChoice PresetUnitConfigChoice(AppState& state, StageRecord& stage);

// The record of `choice` at `cell` (x, y); `stored` is the record being
// changed (empty for a new one), whose bytes stand in for unselected combos.
UnitConfig BuildUnitConfig(const ByteSet& cell, const UnitConfigChoice& choice, const UnitConfig& stored = {});

// 确定 of the dialog. New configuration: checked against the total and the
// side's limit, then appended. Change: the selected entry is replaced; when
// the type was switched to another side, the entry leaves its list and is
// appended to the other side's list (refused, with that side's message, when
// it is full). True when the dialog may close.
bool ApplyUnitConfiguration(AppState& state, StageRecord& stage, const UnitConfigChoice& choice);

// Item texts (GBK) of the dialog's combos.
std::vector<GbkText> UnitPilotItems(const AppState& state);
std::vector<GbkText> UnitRobotItems(const AppState& state);
std::vector<GbkText> UnitLevelItems(const AppState& state);
// One item per action name: its number from 000, "：", the name.
std::vector<GbkText> UnitActionItems(const Array1<GbkText>& names);
// The 16 member slots of the stage's roster.
std::vector<GbkText> UnitMemberItems(const StageRecord& stage);
// The action names of a side: enemy actions for the enemy, own actions otherwise.
const Array1<GbkText>& UnitActionNames(const AppState& state, int side);

}  // namespace zarq
