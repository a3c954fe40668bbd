/*
 * Builds the weapon list in two passes and converts between skill codes, numbers and texts. The
 * first pass reads the attribute entries and fixes how many weapons there are; the second gives
 * each one its name from a separate pointer table with the same numbering.
 */
#include "rom/Weapons.h"

#include <array>

#include "core/GbkCodec.h"
#include "model/AppState.h"
#include "rom/TableReading.h"

namespace zarq {
namespace {

// Both arrays are indexed by skill number, so their order must match.
constexpr std::array<std::uint8_t, 5> kSkillCodes = {0x00, 0x10, 0x20, 0xE0, 0xF0};
constexpr std::array<const char*, 5> kSkillTexts = {"无", "阻止反击", "吸收HP", "地图跑", "修理装置"};

}  // namespace

int WeaponSkillFromCode(std::uint8_t code) {
  for (std::size_t i = 0; i < kSkillCodes.size(); ++i)
    if (kSkillCodes[i] == code) return static_cast<int>(i);
  return 0;
}

GbkText WeaponSkillText(int skill) {
  return skill >= 0 && skill < static_cast<int>(kSkillTexts.size()) ? Gbk(kSkillTexts[skill]) : GbkText();
}

std::uint8_t WeaponSkillCode(int skill) {
  return skill >= 0 && skill < static_cast<int>(kSkillCodes.size()) ? kSkillCodes[skill] : 0;
}

std::uint8_t EntrySkillCode(const WeaponStats& stats) {
  // Code 0x30 reads as skill 0, so it is kept while Skill is 0; with Skill set to 2 the result is
  // 0x20.
  return WeaponSkillFromCode(stats.SkillCode) == stats.Skill ? stats.SkillCode : WeaponSkillCode(stats.Skill);
}

void LoadWeapons(AppState& state) {
  state.Weapons.clear();
  const RomBank& bank2 = PrgBank(state, 2);
  const RomBank& bank3 = PrgBank(state, 3);
  std::array<GbkText, 5> texts;
  for (int i = 0; i < 5; ++i) texts[i] = WeaponSkillText(i);

  const PointerWords words = TablePointerWords(bank2, TablePointer(bank2, 0x8008));
  for (int w = words.first; w <= words.last; w += 2) {
    const int q = TablePointer(bank2, w);
    // Stopping instead of skipping keeps weapon n on word n of both tables.
    if (q == 0) break;  // a missing entry ends the weapons
    WeaponRecord weapon;
    WeaponStats& s = weapon.Stats;
    const std::uint8_t head = bank2.Get(q);
    // A head of 0x23 gives range 4, code 0x20 and skill 2.
    s.Range = static_cast<std::uint8_t>((head & 0x0F) + 1);
    s.SkillCode = head & 0xF0;
    s.Skill = static_cast<std::uint8_t>(WeaponSkillFromCode(s.SkillCode));
    s.SkillText = texts[s.Skill];
    s.Hit = bank2.Get(q + 1);
    s.TerrainEffect = bank2.Get(q + 2);
    s.Air = bank2.Get(q + 3);
    s.Land = bank2.Get(q + 4);
    s.Sea = bank2.Get(q + 5);
    state.Weapons.append(std::move(weapon));
  }

  const int names = TablePointer(bank3, 0x800A);
  CodeTextCache codes(state.FontTable);
  for (int n = 1; n <= state.Weapons.size(); ++n) {
    WeaponRecord& weapon = state.Weapons[n];
    // Word 0 is passed over here as well: weapon 1 uses names + 2.
    weapon.NameSource = ReadGameNameSource(bank3, TablePointer(bank3, names + 2 * n), codes);
    weapon.Name = weapon.NameSource.text;
  }
}

}  // namespace zarq
