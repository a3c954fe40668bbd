/*
 * Turns the loaded records back into the byte tables of bank 2 and the spirit costs of bank 14.
 * The entry functions each encode one record, and SaveAttributeTables hands them to a BankPacker
 * that calls them for records 1 to the count. The first table starts where its header word points
 * and every later block starts at the cursor the one before it left, so the order of the calls is
 * the layout. Header words and code operands are rewritten with the new addresses on the way.
 */
#include "packing/AttributeTablePacker.h"

#include <algorithm>

#include "core/Bytes.h"
#include "model/AppState.h"
#include "packing/BankPacker.h"
#include "rom/Robots.h"
#include "rom/Weapons.h"

namespace zarq {
namespace {

constexpr int kSpiritCosts = 0x9C34;  // bank 14
constexpr std::size_t kSpiritCostCount = 19;
constexpr int kLevelCountByte = 0x8CFC;
// RangeCorrection rows past this number are not written; a row it lacks is an empty set that the
// stride of 16 pads out.
constexpr int kRangeRows = 5;
constexpr int kMaxExperienceRows = 256;  // the count byte holds rows - 1

const Overflow kPersons = Overflow::Numbered("人物属性", "个人物后面的属性数据");
const Overflow kPortraits = Overflow::Numbered("人物头像", "个人物后面的头像数据");
const Overflow kRobots = Overflow::Numbered("机体属性", "个机体后面的属性数据");
const Overflow kWeapons = Overflow::Numbered("武器属性", "个武器后面的属性数据");
const Overflow kGrowth = Overflow::Numbered("成长属性", "个成长后面的数据");
const Overflow kPictures = Overflow::Numbered("机体图片属性", "个机体后面的图片属性数据");
const Overflow kWeaponSets = Overflow::Numbered("机体武器配置", "个机体后面的武器配置数据");
const Overflow kRange = Overflow::Numbered("武器距离补正", "个后面的补正数据");
const Overflow kExperience = Overflow::Numbered("经验数据", "个后面的经验数据");

}  // namespace

int BinaryTextToNumber(const std::string& text) {
  // Unsigned, so a text longer than the int wraps instead of overflowing.
  std::uint64_t value = 0;
  // Each step doubles the value so far and adds the digit: "101" runs 1, 2, 5. Digits above 1 are
  // accepted, so "12" gives 4.
  for (const char c : text) value = 2 * value + (c >= '0' && c <= '9' ? static_cast<std::uint64_t>(c - '0') : 0);
  return static_cast<int>(static_cast<std::uint32_t>(value));
}

ByteSet PersonAttributeEntry(const PersonStats& s) {
  ByteSet entry = {s.Spirit, s.SpiritGrowth};
  // Always three bytes, short sets filled with 0 and longer ones cut, which keeps the flag byte at
  // offset 5.
  for (int i = 0; i < 3; ++i) entry.push_back(i < static_cast<int>(s.SpiritSet.size()) ? s.SpiritSet[i] : 0);
  // The bonuses in flag order, which is not the field order.
  const std::uint8_t bonuses[] = {s.MobilityBonus, s.SpeedBonus, s.StrengthBonus, s.DefenceBonus, s.HpBonus};
  // The first character ends up as bit 7, so bonuses[0] sets 0x80 and bonuses[4] sets 0x08. The
  // last three characters stay '0' and leave bits 2-0 to BonusFlags.
  std::string flags(8, '0');
  ByteSet present;
  for (int i = 0; i < 5; ++i) {
    // A zero bonus gets neither flag nor byte, so an entry is 6 to 11 bytes long.
    if (bonuses[i] == 0) continue;
    flags[i] = '1';
    present.push_back(bonuses[i]);
  }
  entry.push_back(LowByte(BinaryTextToNumber(flags) | (s.BonusFlags & 0x07)));
  entry.insert(entry.end(), present.begin(), present.end());
  return entry;
}

ByteSet PortraitEntry(const PersonPortrait& p) {
  return {p.Colour1, p.Colour2, p.Colour3, p.BackBank, p.FrontBank, p.BackAddress, p.FrontAddress};
}

ByteSet RobotAttributeEntry(const RobotStats& s) {
  // Money goes in tens: 1230 is stored as 123, and a last digit other than 0 is lost.
  return {LowByte(s.Terrain | EntryTransformCode(s)),
          s.Skill,
          s.Icon,
          s.Mobility,
          LowByte(s.Speed),
          LowByte(s.Strength),
          LowByte(s.Defence),
          LowByte(s.Money / 10),
          LowByte(s.Hp),
          HighByte(s.Hp),
          s.Experience,
          s.Byte11,
          s.SpeedGrowth,
          s.StrengthGrowth,
          s.DefenceGrowth,
          s.HpGrowth};
}

ByteSet WeaponAttributeEntry(const WeaponStats& s) {
  // Range is stored less one, sharing its byte with the skill code: range 1 leaves the range bits
  // 0.
  return {LowByte((s.Range - 1) | EntrySkillCode(s)), s.Hit, s.TerrainEffect, s.Air, s.Land, s.Sea};
}

ByteSet RobotPictureEntry(const RobotPicture& p) {
  const std::uint8_t code = EntryKindCode(p);
  // Nine bytes for kinds below 2, ten from there on.
  ByteSet entry = {code,      p.Colour1, p.Colour2,         p.Colour3,        p.Colour4,
                   p.Colour5, p.Colour6, p.FragmentAddress, p.PictureAddress1};
  // The big kinds, as the loader reads them, have a second picture address.
  if (RobotKindFromCode(code) >= 2) entry.push_back(p.PictureAddress2);
  return entry;
}

int SaveAttributeTables(AppState& s) {
  return RunPacker([&] {
    BankPacker bank(s.RomBanks[2]);
    if (bank.ReadAddress(0x8002, kPersons) < kAttributeTablesLowest) BankPacker::Refuse(kPersons, 1);

    const int persons = s.Persons.size(), robots = s.Robots.size();
    // None of these tables sets maxRecords, so the default of 255 applies and a 256th record is
    // refused.
    bank.Table({.at = TableAt::Header(0x8002), .slot0 = Slot0::Zero, .overflow = kPersons}, persons,
               [&](int i) { return PersonAttributeEntry(s.Persons[i].Stats); });
    bank.Table({.at = TableAt::Chained(0x8004), .slot0 = Slot0::Zero, .overflow = kPortraits}, persons,
               [&](int i) { return PortraitEntry(s.Persons[i].Portrait); });
    bank.Table({.at = TableAt::Chained(0x8006), .slot0 = Slot0::Zero, .overflow = kRobots}, robots,
               [&](int i) { return RobotAttributeEntry(s.Robots[i].Stats); });
    bank.Table({.at = TableAt::Chained(0x8008), .slot0 = Slot0::Zero, .overflow = kWeapons}, s.Weapons.size(),
               [&](int i) { return WeaponAttributeEntry(s.Weapons[i].Stats); });
    // No record 0 here: the slot of growth row 1 is at the table's own address, not two bytes
    // behind it.
    bank.Table({.at = TableAt::Chained(0x800A), .overflow = kGrowth}, s.Growth.size(),
               [&](int i) { return s.Growth[i]; });
    bank.Table({.at = TableAt::Chained(0x800C), .slot0 = Slot0::Zero, .overflow = kPictures}, robots,
               [&](int i) { return RobotPictureEntry(s.Robots[i].Picture); });

    // Robot k's pair at W + 2k, read through two operands for each of its bytes.
    bank.Array({.head = {0, 0},
                .stride = 2,
                .patches = {{0x82A1, 0}, {0x82A7, 1}, {0x82B2, 256}, {0x82B8, 257}},
                .overflow = kWeaponSets},
               robots, [&](int i) {
                 return ByteSet{s.Robots[i].Weapons.Weapon1, s.Robots[i].Weapons.Weapon2};
               });

    // The game reads five rows; missing ones are zeros.
    bank.Array({.stride = 16, .patches = {{0x8A76, 0}, {0x8C3D, 0}}, .overflow = kRange}, kRangeRows,
               [&](int i) { return s.RangeCorrection.has(i) ? s.RangeCorrection[i] : ByteSet(); });

    const int rows = s.Experience.size();
    // Zero rows are refused too, since rows - 1 would wrap to 255 in the count byte and read as
    // 256 rows.
    if (rows < 1 || rows > kMaxExperienceRows)
      BankPacker::Refuse(kExperience, std::min(rows + 1, kMaxExperienceRows + 1));
    // The rows begin behind an eight-byte head made of four copies of their own address: with the
    // cursor at 0xA000 each copy is 0xA008. Nothing may move the cursor between here and the Array
    // call.
    const ByteSet rowsAt = WordBytes(bank.Cursor() + 8);
    ByteSet head;
    for (int k = 0; k < 4; ++k) head.insert(head.end(), rowsAt.begin(), rowsAt.end());
    bank.Array(
        {.head = head,
         .stride = 2,
         .patches =
             {{0x83DD, 0}, {0x83E2, 1}, {0x8CEF, 0}, {0x8CF4, 1}, {0x92F6, 0}, {0x92FB, 1}, {0x9648, 0}, {0x964D, 1}},
         .overflow = kExperience},
        rows, [&](int i) { return WordBytes(s.Experience[i]); });
    // One byte: the loader reads only it, and $8CFD keeps the game's byte.
    bank.PutFixed(kLevelCountByte, {LowByte(rows - 1)});

    bank.Fill(FillEnd::ElementEnd);
    bank.Commit();

    // Nothing below can be refused: PutFixed never throws PackRefused. A refusal therefore always
    // comes before bank 2 is committed.
    BankPacker bank14(s.RomBanks[14]);
    // Never more than the 19 costs: the bytes behind them are the game's.
    ByteSet costs = s.SpiritCosts;
    // A shorter list overwrites only its own length, and the costs behind it keep their bytes.
    if (costs.size() > kSpiritCostCount) costs.resize(kSpiritCostCount);
    bank14.PutFixed(kSpiritCosts, costs);
    bank14.Commit();
  });
}

}  // namespace zarq
