#pragma once
#include <cstdint>

#include "core/TextSource.h"
#include "core/Types.h"

namespace zarq {

struct WeaponStats {
  std::uint8_t Range = 0;  // 1-16
  std::uint8_t Skill = 0;  // 0-4
  GbkText SkillText;
  std::uint8_t Hit = 0;
  std::uint8_t TerrainEffect = 0;
  std::uint8_t Air = 0;
  std::uint8_t Land = 0;
  std::uint8_t Sea = 0;
  // Entry byte 0's high nibble as read, so a code the skill list does not name
  // survives an untouched save (see EntrySkillCode).
  std::uint8_t SkillCode = 0;

  friend bool operator==(const WeaponStats&, const WeaponStats&) = default;
};

// One weapon; element n of Weapons is weapon number n.
struct WeaponRecord {
  GbkText Name;
  WeaponStats Stats;
  TextSource NameSource;  // what the loader decoded Name from

  friend bool operator==(const WeaponRecord&, const WeaponRecord&) = default;
};

}  // namespace zarq
