#include "packing/NameTextPacker.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

#include "core/Bytes.h"
#include "model/AppState.h"
#include "packing/BankPacker.h"
#include "text/GameText.h"

namespace zarq {
namespace {

constexpr int kNameTablesStart = 0x8D4A;  // the main area ...
constexpr int kNameTablesLimit = 0xA91B;  // ... and the first address it must not reach
constexpr int kVictoryArea1 = 0xAE24;     // victory texts first go here ...
constexpr int kVictoryArea1End = 0xB187;  // ... up to $B186; the rest is the game's
constexpr int kRoutineAt = 0x86AC;
constexpr int kStageTableWord = 0x8016;  // the victory pointers lie 32 bytes behind its address
constexpr int kVictoryTexts = 32;

const Overflow kItems = Overflow::Numbered("道具名称", "个道具后面数据");
const Overflow kPersonNames = Overflow::Numbered("人物名称", "个人物后面的数据");
const Overflow kBattleNames = Overflow::Numbered("人物战斗名称", "个人物后面的数据");
const Overflow kRobotNames = Overflow::Numbered("机体名称", "个机体后面的数据");
const Overflow kWeaponNames = Overflow::Numbered("武器名称", "个武器后面的数据");
const Overflow kSystemTexts = Overflow::Numbered("系统文字", "个后面的数据");
const Overflow kLimits = Overflow::Numbered("战斗对话限制", "个人物后面的数据");
const Overflow kMusic = Overflow::Numbered("战斗音乐", "个人物后面的战斗音乐");
const Overflow kVictory = Overflow::Numbered("胜利文字", "关后面的胜利文字");

bool Overlaps(int from, int to, int areaFrom, int areaTo) { return from < areaTo && areaFrom < to; }

}  // namespace

ByteSet BattleMusicRoutine(int enemyArray, int ownArray) {
  // clang-format off
  const std::uint8_t code[] = {0xA6, 0xE6,                                       // LDX $E6
                               0xBC, 0x37, 0x75,                                 // LDY $7537,X
                               0xB9, LowByte(enemyArray), HighByte(enemyArray),  // LDA enemy,Y
                               0xD0, 0x0C,                                       // BNE $86C2
                               0xA6, 0xE5,                                       // LDX $E5
                               0xBC, 0x37, 0x75,                                 // LDY $7537,X
                               0xB9, LowByte(ownArray), HighByte(ownArray),      // LDA own,Y
                               0xD0, 0x02,                                       // BNE $86C2
                               0xA9, 0x85,                                       // LDA #$85: both 0, the default music
                               0x85, 0x4C,                                       // STA $4C
                               0xA9, 0x01,                                       // LDA #$01
                               0x4C, 0xEA, 0xC0};                                // JMP $C0EA
  // clang-format on
  // Zero-filled to its slot first; GCC 12 warns falsely (-Warray-bounds) on growing a braced vector.
  ByteSet r(38, 0x00);
  std::copy(std::begin(code), std::end(code), r.begin());
  return r;
}

ByteSet BattleDialogueLimitEntry(const PersonDialogue& d) {
  ByteSet entry;
  for (const ByteSet* field : {&d.DefenceSuccess, &d.Undamaged, &d.LightDamage, &d.ModerateDamage, &d.HeavyDamage,
                               &d.ShotDown, &d.AttackBlocked, &d.CannotCounter})
    entry.insert(entry.end(), field->begin(), field->end());
  for (const ByteSet* run : {&d.FirstAttack, &d.CanCounter, &d.SecondAttack}) {
    entry.insert(entry.end(), run->begin(), run->end());
    entry.push_back(0xFF);
  }
  return entry;
}

ByteSet VictoryTextEntry(const CharCodeMap& fontTable, const GbkText& text, const ByteSet* kept) {
  ByteSet entry = {0xFC, 0x20, 0x0F, 0xFD, 0x40};
  const ByteSet bytes = EncodeGameText(fontTable, text, kept);
  entry.insert(entry.end(), bytes.begin(), bytes.end());
  return entry;
}

int SaveNameAndTextTables(AppState& s) {
  return RunPacker([&] {
    BankPacker bank(s.RomBanks[3]);
    // An untouched text keeps the bytes it was read from.
    const auto encode = [&](const GbkText& text, const ByteSet* kept) {
      return EncodeGameText(s.FontTable, text, kept);
    };
    const auto name = [&](const auto& record) {
      return encode(record.Name, UntouchedBytes(record.NameSource, record.Name));
    };
    const int persons = s.Persons.size();

    bank.PutWordFixed(0x8002, kNameTablesStart);

    bank.Table({.at = TableAt::Header(0x8002), .limit = kNameTablesLimit, .overflow = kItems}, s.Items.size(),
               [&](int i) { return name(s.Items[i]); });

    std::vector<ByteSet> names;
    PointerTable nameTable = bank.BeginTable(
        {.at = TableAt::Chained(0x8004), .slot0 = Slot0::Zero, .limit = kNameTablesLimit, .overflow = kPersonNames},
        persons);
    for (int i = 1; i <= persons; ++i) nameTable.Add(names.emplace_back(name(s.Persons[i])));
    nameTable.End();

    // A battle name that is the name itself points at the name, and later
    // battle names compare with that entry; an untouched one read from other
    // bytes than the name's keeps its own.
    PointerTable battleTable = bank.BeginTable(
        {.at = TableAt::Chained(0x8006), .slot0 = Slot0::Zero, .limit = kNameTablesLimit, .overflow = kBattleNames},
        persons);
    for (int i = 1; i <= persons; ++i) {
      const PersonRecord& p = s.Persons[i];
      const ByteSet& nameBytes = names[static_cast<std::size_t>(i - 1)];
      const ByteSet* kept = UntouchedBytes(p.BattleNameSource, p.BattleName);
      if (p.BattleName == p.Name && (!kept || *kept == nameBytes))
        battleTable.AddPointer(nameBytes, nameTable.PointerOf(i));
      else
        battleTable.Add(encode(p.BattleName, kept));
    }
    battleTable.End();

    bank.Table(
        {.at = TableAt::Chained(0x8008), .slot0 = Slot0::Zero, .limit = kNameTablesLimit, .overflow = kRobotNames},
        s.Robots.size(), [&](int i) { return name(s.Robots[i]); });

    // Weapon 0's slot points at its own text AF FF behind the slots, which
    // no weapon shares.
    PointerTable weaponTable = bank.BeginTable(
        {.at = TableAt::Chained(0x800A), .slot0 = Slot0::Kept, .limit = kNameTablesLimit, .overflow = kWeaponNames},
        s.Weapons.size());
    bank.PutWord(weaponTable.Address(), bank.Append({0xAF, 0xFF}, kNameTablesLimit, kWeaponNames, 1), kWeaponNames);
    for (int i = 1; i <= s.Weapons.size(); ++i) weaponTable.Add(name(s.Weapons[i]));
    weaponTable.End();

    bank.Table(
        {.at = TableAt::Chained(0x800C), .limit = kNameTablesLimit, .overflow = kSystemTexts}, s.SystemTexts.size(),
        [&](int i) { return encode(s.SystemTexts[i], UntouchedBytes(s.SystemTextSources, i, s.SystemTexts[i])); });

    bank.Table({.at = TableAt::Chained(),
                .slot0 = Slot0::Zero,
                .limit = kNameTablesLimit,
                .patches = {{0x894E, 0}, {0x8953, 1}},
                .overflow = kLimits},
               persons, [&](int i) { return BattleDialogueLimitEntry(s.Persons[i].Dialogue); });

    // The two music arrays overlap by one byte: the enemy array's entry n is
    // the own array's entry 0. Each person is checked before its bytes.
    const int enemy = bank.Cursor(), own = enemy + persons;
    bank.PutFixed(kRoutineAt, BattleMusicRoutine(enemy, own));
    bank.Put(enemy, {0x00}, kMusic);
    for (int i = 1; i <= persons; ++i) {
      if (own + i >= kNameTablesLimit) BankPacker::Refuse(kMusic, i);
      bank.Put(enemy + i, {s.Persons[i].Music.EnemyMusic}, kMusic, i);
      bank.Put(own + i, {s.Persons[i].Music.OwnMusic}, kMusic, i);
    }
    const int area2 = own + persons + 1;

    // The victory pointers stay where the game has them; their slots must lie
    // clear of both text areas.
    const int slots = bank.ReadAddress(kStageTableWord, kVictory) + 32;
    const int slotsEnd = slots + 2 * kVictoryTexts;
    if (slotsEnd > RomBank::kEnd || Overlaps(slots, slotsEnd, kNameTablesStart, kNameTablesLimit) ||
        Overlaps(slots, slotsEnd, kVictoryArea1, kVictoryArea1End))
      BankPacker::Refuse(kVictory, 1);

    // Area 1 first; the first entry that would not end inside it, and every
    // later one, go behind the music arrays.
    EntryPool victory;
    bank.SetCursor(kVictoryArea1);
    bool inArea2 = false;
    for (int stage = 1; stage <= kVictoryTexts; ++stage) {
      const GbkText text = s.VictoryTexts.has(stage) ? s.VictoryTexts[stage] : GbkText();
      const ByteSet entry = VictoryTextEntry(s.FontTable, text, UntouchedBytes(s.VictoryTextSources, stage, text));
      int pointer = 0;
      if (const auto shared = victory.Find(entry)) {
        pointer = *shared;
      } else {
        if (!inArea2 && bank.Cursor() + static_cast<int>(entry.size()) > kVictoryArea1End) {
          bank.SetCursor(area2);
          inArea2 = true;
        }
        pointer = bank.Append(entry, inArea2 ? kNameTablesLimit : kVictoryArea1End + 1, kVictory, stage);
        victory.Add(entry, pointer);
      }
      bank.PutWord(slots + 2 * (stage - 1), pointer, kVictory, stage);
    }

    if (!inArea2) bank.SetCursor(area2);
    bank.Fill(FillEnd::Limit, kNameTablesLimit);
    bank.Commit();
  });
}

}  // namespace zarq
