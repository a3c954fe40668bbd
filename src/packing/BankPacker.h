#pragma once
// The one engine every packer is written on. A packer takes a working copy of
// a bank, lays out its tables behind a write cursor (pointer tables whose equal
// entries share one copy, fixed-stride arrays, operand patches), clears the
// rest and commits the copy. Every check that fails throws PackRefused; the
// packer's body runs inside RunPacker, which shows the message and returns 0,
// so a bank that was not committed keeps every byte it had.
//
//   int SaveSomething(AppState& s) {
//     return RunPacker([&] {
//       BankPacker bank(s.RomBanks[8]);
//       bank.PutWordFixed(0x8000, 0x8010);
//       bank.Table({.at = TableAt::Header(0x8000), .maxRecords = 0,
//                   .overflow = Overflow::Numbered("剧情对话段08", "条后面数据")},
//                  n, [&](int i) { return EncodeGameText(...text i...); });
//       bank.Fill(FillEnd::ElementEnd);
//       bank.Commit();
//     });
//   }
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/RomBank.h"
#include "core/Types.h"

namespace zarq {

// What a failed check tells the user: a numbered text (the block's prefix, the
// 1-based record number in decimal, a unit text) or one fixed text. Texts are
// UTF-8, as the platform layer takes them.
class Overflow {
 public:
  Overflow() = default;
  // "保存" + block + ":空间不足!\r\n错误原因:当前剩余空间不足以保存第" + record + unit
  static Overflow Numbered(std::string_view block, std::string_view unit);
  // The text as given, without a number.
  static Overflow Fixed(std::string_view text);

  std::string Message(int record) const;

 private:
  std::string head_;
  std::string unit_;
  bool numbered_ = false;
};

// Thrown by the engine when a check fails; only RunPacker catches it.
struct PackRefused {
  std::string message;
};

// Runs a packer's body. 1 when the body ran to its end; 0 when it was refused,
// after the message was shown in a box titled "错误" with the warning icon.
[[nodiscard]] int RunPacker(const std::function<void()>& body);

// An operand of the game's code that receives a table address plus `offset`.
struct Patch {
  int address = 0;
  int offset = 0;
};
using Patches = std::vector<Patch>;

enum class FillEnd {
  ElementEnd,  // the cursor through $BFFE becomes 00; $BFFF keeps its byte
  Limit,       // the cursor through limit - 1 becomes 00
};

// The entries given so far in one table (or one shared text area) with the
// pointer each received. Find gives the pointer of the first equal one.
class EntryPool {
 public:
  std::optional<int> Find(const ByteSet& entry) const;
  // An entry equal to an earlier one changes nothing.
  void Add(ByteSet entry, int pointer);

 private:
  struct BytesHash {
    std::size_t operator()(const ByteSet& bytes) const;
  };
  // By content, so that a table of thousands of texts is searched without
  // comparing with each.
  std::unordered_map<ByteSet, int, BytesHash> first_;
};

// Where a pointer table's address T comes from.
struct TableAt {
  enum class Kind { Header, Chained, Fixed };
  Kind kind = Kind::Chained;
  int address = 0;

  // T is the header word at `word` as the working copy holds it; a word that is
  // no bank address is refused with record number 1.
  static TableAt Header(int word) { return {Kind::Header, word}; }
  // T is the cursor; it is written into the header word `word` (0: none).
  static TableAt Chained(int word = 0) { return {Kind::Chained, word}; }
  // T is given.
  static TableAt Fixed(int t) { return {Kind::Fixed, t}; }
};

// The slot of record 0 in front of the records' slots.
enum class Slot0 {
  None,  // record 1's slot is at T
  Zero,  // 00 00 at T; record 1's slot at T + 2
  Kept,  // T and T + 1 keep their bytes; record 1's slot at T + 2
};

enum class EntriesAt {
  AfterSlots,  // the cursor moves behind the last slot
  Cursor,      // the entries go on at the cursor as it is (slots elsewhere)
};

// One pointer table. Fields in the order a designated initializer needs.
struct TableSpec {
  TableAt at{};
  Slot0 slot0 = Slot0::None;
  EntriesAt entries = EntriesAt::AfterSlots;
  bool share = true;
  // First address the cursor must not reach after an entry (at most $C000).
  int limit = RomBank::kEnd;
  // More records are refused with number maxRecords + 1; 0: no bound.
  int maxRecords = 255;
  // Bytes skipped, not written, behind each written entry; counted by the check.
  int gap = 0;
  // Far switch: the first new entry whose end would reach nearBound, and every
  // later new one, go to the far cursor; 0: none.
  int nearBound = 0;
  // The slot area must end at or below this address.
  int slotBound = RomBank::kEnd;
  // Applied with T as soon as T is known.
  Patches patches{};
  Overflow overflow{};
};

// One fixed-stride array: a head (a zero record, or any fixed bytes) and then
// the records, each `stride` bytes, no slots and no sharing.
struct ArraySpec {
  ByteSet head{};
  int stride = 0;  // records are cut or padded with 00 to it; 0: as given
  int limit = RomBank::kEnd;
  Patches patches{};  // relative to the array's first byte (the head's)
  Overflow overflow{};
};

class BankPacker;

// A pointer table being written; records are added in record order.
class PointerTable {
 public:
  int Address() const { return t_; }
  int Count() const { return count_; }
  int SlotAddress(int record) const { return firstSlot_ + 2 * (record - 1); }

  // Record i = the next one: its slot receives the pointer of the first equal
  // earlier entry (when the table shares), or the entry is written at the cursor
  // and checked. Returns the record's pointer.
  int Add(const ByteSet& entry);
  // Record i = the next one: its slot receives `pointer` and nothing is written;
  // later records compare with `entry` at this position as with any other.
  int AddPointer(const ByteSet& entry, int pointer);
  // Record `record`'s pointer (1-based); IndexError outside the records added.
  int PointerOf(int record) const;
  // After the last record: hands a switched cursor on as the far cursor.
  void End();

 private:
  friend class BankPacker;
  PointerTable(BankPacker& bank, TableSpec spec, int count);
  int NextRecord();
  void Record(const ByteSet& entry, int pointer);

  BankPacker* bank_;
  TableSpec spec_;
  int count_;
  int t_ = 0;
  int firstSlot_ = 0;
  std::vector<int> pointers_;  // of the records added so far
  EntryPool pool_;             // what the table holds; looked up only when it shares
  bool switched_ = false;
};

class BankPacker {
 public:
  // Takes the working copy; `element` changes only by Commit.
  explicit BankPacker(RomBank& element);

  const RomBank& Bank() const { return copy_; }
  int Cursor() const { return cursor_; }
  void SetCursor(int address) { cursor_ = address; }
  // Where entries go once their near region is full. Until set there is no far
  // room: a switch to it fails the next check.
  int FarCursor() const { return far_; }
  void SetFarCursor(int address) { far_ = address; }

  // The word at `word` as a bank address; refused when it is none.
  int ReadAddress(int word, const Overflow& why, int record = 1) const;

  // Writes at an address computed from the image; refused outside the bank.
  void Put(int address, const ByteSet& bytes, const Overflow& why, int record = 1);
  void PutWord(int address, int value, const Overflow& why, int record = 1);
  // Writes at a constant address of the game's layout (fixed bytes, header
  // words, operands). Outside the bank is a programming error: std::logic_error.
  void PutFixed(int address, const ByteSet& bytes);
  void PutWordFixed(int address, int value);
  void ApplyPatches(const Patches& patches, int tableAddress);

  // Writes `bytes` at the cursor and moves it by their length plus `gap`; the
  // cursor must then lie below `limit` (reaching it fails). Returns the address.
  int Append(const ByteSet& bytes, int limit, const Overflow& why, int record, int gap = 0);
  // Moves the cursor by `count` without writing, with the same check.
  void Skip(int count, int limit, const Overflow& why, int record = 1) { Append({}, limit, why, record, count); }
  // The pointer of the first equal entry of `pool`, or `bytes` appended and
  // added to it.
  int Place(EntryPool& pool, const ByteSet& bytes, int limit, const Overflow& why, int record);

  PointerTable BeginTable(const TableSpec& spec, int count);
  // A whole table: entry(i) for i = 1..count. Returns T.
  int Table(const TableSpec& spec, int count, const std::function<ByteSet(int)>& entry);
  // A whole fixed-stride array at the cursor: record(i) for i = 1..count.
  // Returns its first address.
  int Array(const ArraySpec& spec, int count, const std::function<ByteSet(int)>& record);

  // Zero from the cursor up to the fill end, exclusive.
  void Fill(FillEnd end, int limit = RomBank::kEnd);
  // Replaces the element with the working copy.
  void Commit() { target_ = copy_; }

  [[noreturn]] static void Refuse(const Overflow& why, int record);

 private:
  RomBank& target_;
  RomBank copy_;
  int cursor_ = RomBank::kBase;
  int far_ = RomBank::kEnd;
};

}  // namespace zarq
