#pragma once
// The text of the unit balloon on the page 初始配置: what an enemy or NPC
// configuration will be when the stage starts.
#include <optional>
#include <string>

#include "model/AppState.h"

namespace zarq {

// The text an own unit shows (UTF-8); its pilot and robot come from the roster.
inline constexpr const char* kOwnUnitTipText =
    "机师：不明（可右键更改配置查看）\r\n\r\n机体：不明（可右键更改配置查看）";

// Sum of hex digits 1 to `level` of growth table `growth` (growth number n is
// element n + 1 of `Growth`); digits past the table, and a table that does
// not exist, count 0.
int GrowthGain(const AppState& state, int growth, int level);

// The balloon text (GBK) of entry `entry` of the enemy or NPC list of
// `stage`. Persons, robots and weapons that the tables do not hold show a
// placeholder name and zeros. Empty for any other side or a missing entry.
GbkText UnitInfoText(const AppState& state, const StageRecord& stage, int side, int entry);

// What the balloon does when the pointer enters the canvas object named
// `objectName` (UTF-8) with number `number` on the page 初始配置: the text
// (GBK) to show, or nothing to hide it.
std::optional<GbkText> UnitTipFor(const AppState& state, const StageRecord& stage, const std::string& objectName,
                                  int number);

}  // namespace zarq
