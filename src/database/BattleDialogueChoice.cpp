/*
 * Turns a person's battle dialogue data into combo items and list rows, and applies edits to it.
 * The kind number selects both the window and the slot inside PersonDialogue. A Begin function
 * copies the slot or record out, the byte and entry functions can then change that copy, and the
 * matching Store function writes it back, looking up kind and person afresh. Entries and bytes
 * count from 1, while combo items and transformation records count from 0.
 */
#include "database/BattleDialogueChoice.h"

#include <algorithm>
#include <utility>

#include "core/GbkCodec.h"
#include "core/HexText.h"
#include "core/ListText.h"
#include "model/AppState.h"

namespace zarq {
namespace {

// "[0A]010：" + rest
GbkText NumberedItem(int n, const GbkText& rest) { return BracketedHex(n) + ThreeDigits(n) + rest; }

// Gives 256 items whatever the table's size, so an item's index is also the byte value it stands
// for. Item 0 names no record, and records past 255 are not offered.
template <class Table>
std::vector<GbkText> RangeItems(const Table& table) {
  const GbkText colon = Gbk("："), none = Gbk("：无");
  std::vector<GbkText> items{NumberedItem(0, none)};
  for (int i = 1; i <= 255; ++i) items.push_back(NumberedItem(i, table.has(i) ? colon + table[i].Name : none));
  return items;
}

// Where record `index` (0-based) of a transformation list begins; -1 when it has none.
long TransformRecordOffset(const ByteSet& list, int index) {
  // The whole record must fit: a list of 10 bytes has records 0 and 1, while index 2 would need 12
  // bytes and gives -1.
  if (index < 0 || static_cast<std::size_t>(index + 1) * 4 > list.size()) return -1;
  return 4L * index;
}

bool ValidByte(int byte) { return byte >= 1 && byte <= kAttackEntrySize; }

// Entry 2, byte 3 lies at 4 * 1 + 3 - 1 = 6. Nothing is checked here, so callers test entry and
// byte first.
std::size_t EntryOffset(int entry, int byte) {
  return static_cast<std::size_t>(kAttackEntrySize * (entry - 1) + byte - 1);
}

}  // namespace

// The tests run upwards, so the second one sees only kinds above 2. Kinds 0x0B to 0x13 and those
// above 0x14 open no window.
BattleDialogueWindow WindowOfKind(std::uint8_t kind) {
  if (kind <= kLastAttackKind) return BattleDialogueWindow::Attack;
  if (kind <= kLastDefenceKind) return BattleDialogueWindow::Defence;
  return kind == kTransformDialogueKind ? BattleDialogueWindow::Transform : BattleDialogueWindow::None;
}

// The result points into `d` itself, so it is valid only as long as that record stays in place.
const ByteSet* BattleDialogueSlot(const PersonDialogue& d, std::uint8_t kind) {
  switch (kind) {
    case 0: return &d.FirstAttack;
    case 1: return &d.SecondAttack;
    case 2: return &d.CanCounter;
    case 3: return &d.CannotCounter;
    case 4: return &d.AttackBlocked;
    case 5: return &d.DefenceSuccess;
    case 6: return &d.Undamaged;
    case 7: return &d.LightDamage;
    case 8: return &d.ModerateDamage;
    case 9: return &d.HeavyDamage;
    case 10: return &d.ShotDown;
    default: return nullptr;
  }
}

ByteSet* BattleDialogueSlot(PersonDialogue& d, std::uint8_t kind) {
  // as_const picks the const overload; without it this function would call itself forever. Casting
  // the const away is allowed because `d` came in as non-const.
  return const_cast<ByteSet*>(BattleDialogueSlot(std::as_const(d), kind));
}

int BattleBlockItem(std::uint8_t block) {
  for (int i = 0; i < 5; ++i)
    if (kBattleBlockNumbers[i] == block) return i;
  return -1;
}

std::uint8_t BattleBlockAt(int item) { return item >= 0 && item < 5 ? kBattleBlockNumbers[item] : 0x00; }

const Array1<GbkText>& BattleBlockTexts(const DialogueSet& store, std::uint8_t block) {
  static const Array1<GbkText> none;
  // Block 05 is item 3 and so position 4; an unlisted byte such as 02 gives -1, which becomes item
  // 0 and position 1.
  const int position = std::max(BattleBlockItem(block), 0) + 1;
  // The empty table is static because a reference to it is returned when the store has no such
  // block.
  return store.BattleDialogues.has(position) ? store.BattleDialogues[position] : none;
}

std::vector<GbkText> BattleBlockItems() {
  std::vector<GbkText> items;
  for (const std::uint8_t block : kBattleBlockNumbers) items.push_back(ToHexText(block));
  return items;
}

std::vector<GbkText> BattleEntryItems(const Array1<GbkText>& texts) {
  const GbkText colon = Gbk("：");
  std::vector<GbkText> items;
  // Entry numbers start at 0 but the texts at 1, so entry 0 shows texts[1].
  for (int e = 0; e < texts.size(); ++e) items.push_back(NumberedItem(e, colon + texts[e + 1]));
  return items;
}

std::vector<GbkText> WeaponRangeItems(const Array1<WeaponRecord>& weapons) { return RangeItems(weapons); }
std::vector<GbkText> RobotRangeItems(const Array1<RobotRecord>& robots) { return RangeItems(robots); }

// The division drops stray bytes: 10 bytes count as 2 entries.
int AttackEntryCount(const ByteSet& list) { return static_cast<int>(list.size()) / kAttackEntrySize; }

std::vector<GbkText> AttackListRows(const ByteSet& list) {
  const GbkText colon = Gbk("：");
  std::vector<GbkText> rows;
  for (int e = 1; e <= AttackEntryCount(list); ++e) {
    const ByteSet entry(list.begin() + static_cast<long>(EntryOffset(e, 1)),
                        list.begin() + static_cast<long>(EntryOffset(e, 1) + kAttackEntrySize));
    rows.push_back(EvenDigits(e) + colon + BytesToHexText(entry, " "));
  }
  return rows;
}

ByteSet DefaultAttackList() { return {0x00, 0xFF, 0x00, 0x00}; }

std::uint8_t AttackEntryByte(const ByteSet& list, int entry, int byte) {
  if (entry < 1 || entry > AttackEntryCount(list) || !ValidByte(byte)) return 0;
  return list[EntryOffset(entry, byte)];
}

bool SetAttackEntryByte(ByteSet& list, int entry, int byte, std::uint8_t value) {
  if (entry < 1 || entry > AttackEntryCount(list) || !ValidByte(byte)) return false;
  list[EntryOffset(entry, byte)] = value;
  return true;
}

// The new entry becomes number 1 and every older one moves up by one, so an entry number held from
// before the call now names its neighbour.
void AddAttackEntry(ByteSet& list, std::uint8_t firstWeapon, std::uint8_t lastWeapon, std::uint8_t block,
                    std::uint8_t entry) {
  list.insert(list.begin(), {firstWeapon, lastWeapon, block, entry});
}

bool DeleteAttackEntry(ByteSet& list, int entry) {
  if (entry < 1 || entry > AttackEntryCount(list)) return false;
  const auto first = list.begin() + static_cast<long>(EntryOffset(entry, 1));
  // Later entries move down one number, and stray bytes stay at the end. Deleting the sole entry
  // is allowed and leaves no entries.
  list.erase(first, first + kAttackEntrySize);
  return true;
}

std::uint8_t RecordByte(const ByteSet& record, int byte) {
  return byte >= 1 && byte <= static_cast<int>(record.size()) ? record[static_cast<std::size_t>(byte - 1)] : 0;
}

void SetRecordByte(ByteSet& record, int byte, std::uint8_t value) {
  if (byte < 1) return;
  // Setting byte 2 of an empty record gives 00 followed by the value; a record that is long enough
  // keeps its length.
  if (static_cast<int>(record.size()) < byte) record.resize(static_cast<std::size_t>(byte), 0);
  record[static_cast<std::size_t>(byte - 1)] = value;
}

bool BeginAttackDialogueEdit(AppState& state, int person) {
  // The window test also guarantees that the slot pointer dereferenced below is not null, since
  // kinds 0-2 each have a slot.
  if (WindowOfKind(state.BattleDialogueKind) != BattleDialogueWindow::Attack || !state.Persons.has(person))
    return false;
  state.AttackDialogueBuffer = *BattleDialogueSlot(state.Persons[person].Dialogue, state.BattleDialogueKind);
  return true;
}

// Kind and person are read at this moment, not remembered from the opening: if either has changed
// since, the buffer goes to the new slot.
bool StoreAttackDialogue(AppState& state, int person) {
  if (WindowOfKind(state.BattleDialogueKind) != BattleDialogueWindow::Attack || !state.Persons.has(person))
    return false;
  *BattleDialogueSlot(state.Persons[person].Dialogue, state.BattleDialogueKind) = state.AttackDialogueBuffer;
  return true;
}

bool BeginDefenceDialogueEdit(const AppState& state, int person, int transformRecord, ByteSet& record) {
  if (!state.Persons.has(person)) return false;
  const PersonDialogue& dialogue = state.Persons[person].Dialogue;
  const BattleDialogueWindow window = WindowOfKind(state.BattleDialogueKind);
  if (window == BattleDialogueWindow::Defence) {
    record = *BattleDialogueSlot(dialogue, state.BattleDialogueKind);
    return true;
  }
  const long at = window == BattleDialogueWindow::Transform
                      ? TransformRecordOffset(dialogue.TransformDialogue, transformRecord)
                      : -1;
  // Also reached with -1 for attack kinds and unknown kinds; `record` is then left as it was.
  if (at < 0) return false;
  record.assign(dialogue.TransformDialogue.begin() + at, dialogue.TransformDialogue.begin() + at + 4);
  return true;
}

bool StoreDefenceDialogue(AppState& state, int person, int transformRecord, const ByteSet& record) {
  if (!state.Persons.has(person)) return false;
  PersonDialogue& dialogue = state.Persons[person].Dialogue;
  const BattleDialogueWindow window = WindowOfKind(state.BattleDialogueKind);
  if (window == BattleDialogueWindow::Defence) {
    *BattleDialogueSlot(dialogue, state.BattleDialogueKind) = record;
    return true;
  }
  const long at = window == BattleDialogueWindow::Transform
                      ? TransformRecordOffset(dialogue.TransformDialogue, transformRecord)
                      : -1;
  // The record must be exactly four bytes, so the copy stays within its own place and the
  // transformation list never changes length. A defence reference, in contrast, is replaced whole
  // at whatever length it has.
  if (at < 0 || record.size() != 4) return false;
  std::copy(record.begin(), record.end(), dialogue.TransformDialogue.begin() + at);
  return true;
}

}  // namespace zarq
