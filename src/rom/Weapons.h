#pragma once
// The weapon table: attribute entries in bank 2, names in bank 3.
#include <cstdint>

#include "core/Types.h"
#include "model/WeaponRecord.h"

namespace zarq {

struct AppState;

// Rebuilds Weapons from RomBanks; the names decode through FontTable.
void LoadWeapons(AppState& state);

// Skill number 0-4 of a skill code (entry byte 0 AND 0xF0); 0 for codes the
// list does not name.
int WeaponSkillFromCode(std::uint8_t code);
// "无", "阻止反击", "吸收HP", "地图跑", "修理装置"; "" outside 0-4.
GbkText WeaponSkillText(int skill);
// 00, 10, 20, E0, F0; 00 for any other skill.
std::uint8_t WeaponSkillCode(int skill);
// The skill code to write back: the one read while it still means Skill,
// else the listed code of Skill.
std::uint8_t EntrySkillCode(const WeaponStats& stats);

}  // namespace zarq
