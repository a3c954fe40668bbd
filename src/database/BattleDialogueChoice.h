#pragma once
// Which dialogue entry each battle situation of a person uses: the attack
// lists (one entry per range of weapons), the defence references and the
// transformation records, as 攻击对话 and 防御对话 edit them.
#include <cstdint>
#include <vector>

#include "core/Types.h"
#include "model/DialogueSet.h"
#include "model/PersonRecord.h"
#include "model/RobotRecord.h"
#include "model/WeaponRecord.h"

namespace zarq {

struct AppState;

// `BattleDialogueKind`: 0-2 the attack lists, 3-10 the defence references,
// 0x14 the transformation record chosen on the person page.
inline constexpr std::uint8_t kLastAttackKind = 2;
inline constexpr std::uint8_t kLastDefenceKind = 0x0A;
inline constexpr std::uint8_t kTransformDialogueKind = 0x14;

enum class BattleDialogueWindow { None, Attack, Defence, Transform };
BattleDialogueWindow WindowOfKind(std::uint8_t kind);

// The slot of kinds 0-10 (一次攻击, 二次攻击, 可以反击, 无力反击, 攻击受阻,
// 防御成功, 未受损伤, 轻微损伤, 中度损伤, 重度损伤, 被击落); null for any other kind.
ByteSet* BattleDialogueSlot(PersonDialogue& dialogue, std::uint8_t kind);
const ByteSet* BattleDialogueSlot(const PersonDialogue& dialogue, std::uint8_t kind);

// The five blocks in the order every block combo offers them.
inline constexpr std::uint8_t kBattleBlockNumbers[5] = {0x00, 0x01, 0x04, 0x05, 0x07};
inline constexpr int kTransformBlockItem = 4;  // "07"
// Position 0-4 of the item a block byte selects; -1 for a byte that names no block.
int BattleBlockItem(std::uint8_t block);
// The block byte item `item` (0-4) stands for; 00 for no item.
std::uint8_t BattleBlockAt(int item);
// The texts a reference to `block` reads: any byte but 01, 04, 05, 07 reads block 00.
const Array1<GbkText>& BattleBlockTexts(const DialogueSet& store, std::uint8_t block);

// Combo items (GBK). Blocks: "00", "01", "04", "05", "07".
std::vector<GbkText> BattleBlockItems();
// "[0E]014：" + text per entry; item index = entry index.
std::vector<GbkText> BattleEntryItems(const Array1<GbkText>& texts);
// "[00]000：无", then for 1-255 "[hex]ddd：" + the name, or "：无" beyond the table.
std::vector<GbkText> WeaponRangeItems(const Array1<WeaponRecord>& weapons);
std::vector<GbkText> RobotRangeItems(const Array1<RobotRecord>& robots);

// An attack list: 4-byte entries {first weapon, last weapon, block, entry},
// entry 1 first. A few stray bytes after the last whole entry are kept.
inline constexpr int kAttackEntrySize = 4;
int AttackEntryCount(const ByteSet& list);
// "01：00 FF 00 00 " per entry.
std::vector<GbkText> AttackListRows(const ByteSet& list);
// Weapons 0 to 255, block 00, entry 0: what 清空 leaves.
ByteSet DefaultAttackList();
// Byte `byte` (1-4) of entry `entry` (1-based); 0 when there is none.
std::uint8_t AttackEntryByte(const ByteSet& list, int entry, int byte);
// False, changing nothing, when there is no such entry.
bool SetAttackEntryByte(ByteSet& list, int entry, int byte, std::uint8_t value);
// Puts the four bytes in front of every entry.
void AddAttackEntry(ByteSet& list, std::uint8_t firstWeapon, std::uint8_t lastWeapon, std::uint8_t block,
                    std::uint8_t entry);
bool DeleteAttackEntry(ByteSet& list, int entry);

// A defence reference {block, entry, kept bytes...} or a transformation record
// {person, first robot, last robot, entry}: byte `byte` (from 1), 0 when missing.
std::uint8_t RecordByte(const ByteSet& record, int byte);
// A record too short for `byte` is lengthened with zeros first.
void SetRecordByte(ByteSet& record, int byte, std::uint8_t value);

// 攻击对话 opening: `AttackDialogueBuffer` := a copy of the slot of
// `BattleDialogueKind` (0-2) of person `person` (from 1). False, changing
// nothing, for another kind or a person the table lacks.
bool BeginAttackDialogueEdit(AppState& state, int person);
// 确定: the slot := a copy of `AttackDialogueBuffer`.
bool StoreAttackDialogue(AppState& state, int person);

// 防御对话 opening: the reference of `BattleDialogueKind` (3-10), or for
// 0x14 record `transformRecord` (0-based) of the person's `TransformDialogue`.
// False for another kind, a person or record the table lacks.
bool BeginDefenceDialogueEdit(const AppState& state, int person, int transformRecord, ByteSet& record);
// 确定: the slot, or the four bytes of the record, := `record`.
bool StoreDefenceDialogue(AppState& state, int person, int transformRecord, const ByteSet& record);

}  // namespace zarq
