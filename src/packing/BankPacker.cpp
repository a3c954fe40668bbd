/*
 * Lays out tables in a working copy of a bank and replaces the bank only on Commit. Data goes down
 * behind one cursor: Append checks the room, writes and advances, and Array, Place and
 * PointerTable all build on it. A PointerTable keeps a pointer to its BankPacker and moves that
 * same cursor, so the packer must outlive it. Lack of room travels as PackRefused up to RunPacker;
 * wrong use by a packer is a std::logic_error, which RunPacker does not catch.
 */
#include "packing/BankPacker.h"

#include <algorithm>
#include <stdexcept>

#include "core/Bytes.h"
#include "core/Helpers.h"
#include "platform/Platform.h"

namespace zarq {
namespace {

// A limit beyond the bank counts as the bank's end.
int ClampLimit(int limit) { return std::min(limit, RomBank::kEnd); }

}  // namespace

Overflow Overflow::Numbered(std::string_view block, std::string_view unit) {
  Overflow o;
  o.head_ = "保存" + std::string(block) + ":空间不足!\r\n错误原因:当前剩余空间不足以保存第";
  o.unit_ = unit;
  o.numbered_ = true;
  return o;
}

Overflow Overflow::Fixed(std::string_view text) {
  Overflow o;
  o.head_ = text;
  return o;
}

std::string Overflow::Message(int record) const { return numbered_ ? head_ + std::to_string(record) + unit_ : head_; }

int RunPacker(const std::function<void()>& body) {
  try {
    body();
    return 1;
  } catch (const PackRefused& refused) {
    platform::Current().MessageBox(refused.message, "错误", platform::Buttons::Ok, platform::Icon::Warning);
    return 0;
  }
}

std::size_t EntryPool::BytesHash::operator()(const ByteSet& bytes) const {
  return std::hash<std::string_view>()(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::optional<int> EntryPool::Find(const ByteSet& entry) const {
  const auto found = first_.find(entry);
  if (found == first_.end()) return std::nullopt;
  return found->second;
}

// try_emplace keeps the pointer already stored for an equal entry, which is what makes Find return
// the first one.
void EntryPool::Add(ByteSet entry, int pointer) { first_.try_emplace(std::move(entry), pointer); }

// ---- BankPacker ----

BankPacker::BankPacker(RomBank& element) : target_(element), copy_(element) {}

void BankPacker::Refuse(const Overflow& why, int record) { throw PackRefused{why.Message(record)}; }

int BankPacker::ReadAddress(int word, const Overflow& why, int record) const {
  const int address = BankPointer(copy_.Get(word), copy_.Get(word + 1));
  if (address == 0) Refuse(why, record);
  return address;
}

void BankPacker::Put(int address, const ByteSet& bytes, const Overflow& why, int record) {
  if (!copy_.Write(address, bytes)) Refuse(why, record);
}

void BankPacker::PutWord(int address, int value, const Overflow& why, int record) {
  Put(address, WordBytes(value), why, record);
}

void BankPacker::PutFixed(int address, const ByteSet& bytes) {
  if (!copy_.Write(address, bytes))
    throw std::logic_error("fixed write outside the bank at " + std::to_string(address));
}

void BankPacker::PutWordFixed(int address, int value) { PutFixed(address, WordBytes(value)); }

void BankPacker::ApplyPatches(const Patches& patches, int tableAddress) {
  // An offset of 257 on a table at 0xA000 writes 0xA101 into the operand.
  for (const Patch& p : patches) PutWordFixed(p.address, tableAddress + p.offset);
}

int BankPacker::Append(const ByteSet& bytes, int limit, const Overflow& why, int record, int gap) {
  // Checked before writing: the copy is dropped on failure either way, and no
  // write may leave the bank.
  const long end = static_cast<long>(cursor_) + static_cast<long>(bytes.size()) + std::max(gap, 0);
  // Reaching the limit already fails, so the last byte below it is never used: from 0xBFFD with
  // limit 0xC000 two bytes pass and three are refused. Empty `bytes` are refused as well when the
  // cursor stands at the limit.
  if (cursor_ < RomBank::kBase || end >= ClampLimit(limit)) Refuse(why, record);
  Put(cursor_, bytes, why, record);
  const int at = cursor_;
  cursor_ = static_cast<int>(end);
  return at;
}

int BankPacker::Place(EntryPool& pool, const ByteSet& bytes, int limit, const Overflow& why, int record) {
  // A hit writes nothing and leaves the cursor alone, so it cannot fail for lack of room.
  if (const auto shared = pool.Find(bytes)) return *shared;
  const int at = Append(bytes, limit, why, record);
  pool.Add(bytes, at);
  return at;
}

PointerTable BankPacker::BeginTable(const TableSpec& spec, int count) { return PointerTable(*this, spec, count); }

int BankPacker::Table(const TableSpec& spec, int count, const std::function<ByteSet(int)>& entry) {
  PointerTable table = BeginTable(spec, count);
  // The slots are already reserved when entry(1) is called; entry runs once for each record, in
  // ascending order.
  for (int i = 1; i <= count; ++i) table.Add(entry(i));
  table.End();
  return table.Address();
}

int BankPacker::Array(const ArraySpec& spec, int count, const std::function<ByteSet(int)>& record) {
  const int start = cursor_;
  // Patched before the room is known, which does no harm: a refusal drops the operands along with
  // the copy.
  ApplyPatches(spec.patches, start);
  // A head that alone reaches the limit is refused as record 1 would be.
  Append(spec.head, spec.limit, spec.overflow, 1);
  for (int i = 1; i <= count; ++i) {
    ByteSet bytes = record(i);
    if (spec.stride > 0) bytes.resize(static_cast<std::size_t>(spec.stride), 0);
    Append(bytes, spec.limit, spec.overflow, i);
  }
  return start;
}

void BankPacker::Fill(FillEnd end, int limit) {
  // ElementEnd ignores `limit`.
  const int stop = end == FillEnd::ElementEnd ? RomBank::kEnd - 1 : ClampLimit(limit);
  for (int a = std::max(cursor_, RomBank::kBase); a < stop; ++a) copy_.Set(a, 0);
}

// ---- PointerTable ----

PointerTable::PointerTable(BankPacker& bank, TableSpec spec, int count)
    : bank_(&bank), spec_(std::move(spec)), count_(count) {
  const Overflow& why = spec_.overflow;
  if (count_ < 0) throw std::logic_error("negative record count");
  // Names the first record too many, before any byte is written.
  if (spec_.maxRecords > 0 && count_ > spec_.maxRecords) BankPacker::Refuse(why, spec_.maxRecords + 1);

  switch (spec_.at.kind) {
    case TableAt::Kind::Header: t_ = bank.ReadAddress(spec_.at.address, why); break;
    case TableAt::Kind::Chained:
      t_ = bank.Cursor();
      // The header word is written at once because later entries move the cursor away from T.
      if (spec_.at.address != 0) bank.PutWordFixed(spec_.at.address, t_);
      break;
    case TableAt::Kind::Fixed: t_ = spec_.at.address; break;
  }
  // With T at 0x8010, a slot 0 and three records, the first slot is 0x8012 and the entries start
  // at 0x8018.
  firstSlot_ = t_ + (spec_.slot0 == Slot0::None ? 0 : 2);
  const long slotsEnd = static_cast<long>(firstSlot_) + 2L * count_;
  // Slots may end exactly on slotBound, while reaching `limit` below is refused. The check stands
  // before the writes so that none goes to a T outside the bank.
  if (!RomBank::InWindow(t_) || slotsEnd > ClampLimit(spec_.slotBound)) BankPacker::Refuse(why, 1);

  bank.ApplyPatches(spec_.patches, t_);
  if (spec_.slot0 == Slot0::Zero) bank.PutWord(t_, 0, why);
  if (spec_.entries == EntriesAt::AfterSlots) {
    // The slots are the table's first bytes: they obey the space rule too.
    if (slotsEnd >= ClampLimit(spec_.limit)) BankPacker::Refuse(why, 1);
    bank.SetCursor(static_cast<int>(slotsEnd));
  }
}

int PointerTable::PointerOf(int record) const {
  if (record < 1 || record > static_cast<int>(pointers_.size()))
    throw IndexError("entry position " + std::to_string(record));
  return pointers_[static_cast<std::size_t>(record - 1)];
}

int PointerTable::NextRecord() {
  // The number comes from the pointers stored so far and advances only in Record. That is why Add
  // can ask for it and then call AddPointer, which asks again and gets the same one.
  const int record = static_cast<int>(pointers_.size()) + 1;
  if (record > count_) throw std::logic_error("more records than the table was begun with");
  return record;
}

int PointerTable::Add(const ByteSet& entry) {
  const int record = NextRecord();
  if (spec_.share) {
    // Looked up before the near bound is tested, so a repeated entry uses no room and never causes
    // the switch.
    if (const auto shared = pool_.Find(entry)) return AddPointer(entry, *shared);
  }
  // With nearBound 0x9000 and the cursor at 0x8FF0, 15 bytes stay near and 16 switch. The gap is
  // not counted. Once switched, even a small entry does not go back.
  if (spec_.nearBound != 0 && !switched_ &&
      static_cast<long>(bank_->Cursor()) + static_cast<long>(entry.size()) >= spec_.nearBound) {
    bank_->SetCursor(bank_->FarCursor());
    switched_ = true;
  }
  // Read after the possible switch, so the slot gets the address Append writes to.
  const int pointer = bank_->Cursor();
  bank_->PutWord(SlotAddress(record), pointer, spec_.overflow, record);
  bank_->Append(entry, spec_.limit, spec_.overflow, record, spec_.gap);
  Record(entry, pointer);
  return pointer;
}

int PointerTable::AddPointer(const ByteSet& entry, int pointer) {
  const int record = NextRecord();
  bank_->PutWord(SlotAddress(record), pointer, spec_.overflow, record);
  Record(entry, pointer);
  return pointer;
}

void PointerTable::Record(const ByteSet& entry, int pointer) {
  pointers_.push_back(pointer);
  pool_.Add(entry, pointer);
}

void PointerTable::End() {
  // A slot left unfilled would still hold the copy's old bytes.
  if (static_cast<int>(pointers_.size()) != count_) throw std::logic_error("table ended before its last record");
  // The bank's cursor stays in the far room; the near position is not restored here.
  if (switched_) bank_->SetFarCursor(bank_->Cursor());
}

}  // namespace zarq
