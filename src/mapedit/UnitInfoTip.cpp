/*
 * Builds the balloon text for one enemy or NPC unit by joining its configuration bytes with the
 * person, robot, weapon and growth tables in AppState. UnitTipFor turns the canvas object's name
 * into a side and passes it to UnitInfoText, which sums the final values and has WeaponPiece
 * append each of the two weapons. An empty text means there is nothing to show and becomes nullopt
 * at the end. State is read and not changed, and the result is built as GBK.
 */
#include "mapedit/UnitInfoTip.h"

#include "core/GbkCodec.h"
#include "core/ListText.h"
#include "mapedit/UnitConfigs.h"

namespace zarq {
namespace {

std::string N(long long value) { return std::to_string(value); }

// A name for a record number the table does not hold, such as "（人物007不存在）".
GbkText Missing(const char* kind, int number) { return Gbk("（") + Gbk(kind) + ThreeDigits(number) + Gbk("不存在）"); }

// Number 0 means no weapon and keeps the zeros; a number the table lacks also keeps them but shows
// the placeholder name. For a weapon that is found, the unit's final strength is added to each of
// the three powers, so Air 30 with strength 120 shows 150.
GbkText WeaponPiece(const AppState& state, int k, int number, long long strength) {
  GbkText name = Gbk("没有武器");
  GbkText skill;
  long long range = 0, hit = 0, air = 0, land = 0, sea = 0;
  if (number != 0) {
    if (state.Weapons.has(number)) {
      const WeaponRecord& w = state.Weapons[number];
      name = w.Name;
      skill = w.Stats.SkillText;
      range = w.Stats.Range;
      hit = w.Stats.Hit;
      air = w.Stats.Air + strength;
      land = w.Stats.Land + strength;
      sea = w.Stats.Sea + strength;
    } else {
      name = Missing("武器", number);
    }
  }
  return Gbk("\r\n\r\n武器") + N(k) + Gbk("：") + name + Gbk("（射程:") + N(range) + Gbk(" 命中:") + N(hit) +
         Gbk(" 技能:") + skill + Gbk(")\r\n火力： 空:") + N(air) + Gbk(" 陆:") + N(land) + Gbk(" 海:") + N(sea);
}

}  // namespace

int GrowthGain(const AppState& state, int growth, int level) {
  if (!state.Growth.has(growth + 1)) return 0;
  const ByteSet& row = state.Growth[growth + 1];
  int sum = 0;
  for (int i = 1; i <= level; ++i) {
    // Two digits share a byte, the odd one in the high half. For level 3 and a row starting 12 34
    // (hex) the digits are 1, 2 and 3, so the sum is 6; level 0 adds nothing.
    const std::size_t byte = static_cast<std::size_t>(i - 1) / 2;
    if (byte >= row.size()) break;
    sum += i % 2 ? row[byte] >> 4 : row[byte] & 0x0F;
  }
  return sum;
}

GbkText UnitInfoText(const AppState& state, const StageRecord& stage, int side, int entry) {
  // The pointer from UnitList is dereferenced untested just below, so other sides have to leave
  // here.
  if (side != kEnemySide && side != kNpcSide) return {};
  const Array1<UnitConfig>& list = *UnitList(stage.Units, side);
  if (!list.has(entry)) return {};
  const UnitConfig& unit = list[entry];
  // A record shorter than expected reads as 0 instead of past its end.
  auto at = [&](std::size_t i) { return i < unit.size() ? static_cast<int>(unit[i]) : 0; };
  const int pilot = at(2), robot = at(3), level = at(4), action = at(5);

  static const PersonRecord kNoPerson;
  static const RobotRecord kNoRobot;
  const PersonRecord& person = state.Persons.has(pilot) ? state.Persons[pilot] : kNoPerson;
  const GbkText personName = state.Persons.has(pilot) ? person.Name : Missing("人物", pilot);
  const PersonStats& p = person.Stats;
  const RobotRecord& machine = state.Robots.has(robot) ? state.Robots[robot] : kNoRobot;
  const GbkText robotName = state.Robots.has(robot) ? machine.Name : Missing("机体", robot);
  const RobotStats& r = machine.Stats;

  // The stored level counts from 0: level 0 is shown as 1 and takes no growth digits. Mobility has
  // no growth term.
  const long long hp = p.HpBonus + r.Hp + GrowthGain(state, r.HpGrowth, level);
  const long long strength = p.StrengthBonus + r.Strength + GrowthGain(state, r.StrengthGrowth, level);
  const long long defence = p.DefenceBonus + r.Defence + GrowthGain(state, r.DefenceGrowth, level);
  const long long speed = p.SpeedBonus + r.Speed + GrowthGain(state, r.SpeedGrowth, level);
  const long long mobility = p.MobilityBonus + r.Mobility;

  const Array1<GbkText>& actions = UnitActionNames(state, side);
  GbkText text = Gbk("机师：") + personName;
  text += Gbk("\r\nHP:") + N(p.HpBonus) + Gbk("  强度:") + N(p.StrengthBonus) + Gbk("  防御:") + N(p.DefenceBonus) +
          Gbk("  速度:") + N(p.SpeedBonus) + Gbk("  机动:") + N(p.MobilityBonus);
  text += Gbk("\r\n\r\n机体：") + robotName;
  text += Gbk("\r\nHP:") + N(r.Hp) + Gbk("  强度:") + N(r.Strength) + Gbk("  防御:") + N(r.Defence) + Gbk("  速度:") +
          N(r.Speed) + Gbk("  机动:") + N(r.Mobility);
  text += Gbk("\r\n\r\n等级：") + N(level + 1);
  text += Gbk("最终属性：HP:") + N(hp) + Gbk("  强度:") + N(strength) + Gbk("  防御:") + N(defence) + Gbk("  速度:") +
          N(speed) + Gbk("  机动:") + N(mobility);
  text += WeaponPiece(state, 1, machine.Weapons.Weapon1, strength);
  text += WeaponPiece(state, 2, machine.Weapons.Weapon2, strength);
  text += Gbk("\r\n\r\n行动：") + (actions.has(action + 1) ? actions[action + 1] : GbkText{});
  return text;
}

std::optional<GbkText> UnitTipFor(const AppState& state, const StageRecord& stage, const std::string& objectName,
                                  int number) {
  if (objectName == "我方") return Gbk(kOwnUnitTipText);
  // An unknown name gives -1, which UnitInfoText answers with an empty text.
  const int side = objectName == "敌方" ? kEnemySide : objectName == "NPC" ? kNpcSide : -1;
  GbkText text = UnitInfoText(state, stage, side, number);
  if (text.empty()) return std::nullopt;
  return text;
}

}  // namespace zarq
