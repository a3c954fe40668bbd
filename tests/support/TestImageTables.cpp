/*
 * Writes the tables that do not belong to stages into banks 2, 3, 5, 13 and 14, and makes sample
 * contents for them. Where data is reached through pointers, a cursor places it and the returned
 * address goes into the word that leads to it. Event scripts name jump targets by row, so they are
 * turned into bytes only once their address is known. BanksOf cuts a finished image into the banks
 * for code that works on those alone.
 */
#include "TestImageTables.h"

#include <stdexcept>

#include "rom/EventBlock.h"
#include "rom/EventOpcodes.h"

namespace zarq::test {

namespace {

// Words in bank 13 that point to the table of each event category, indexed like
// TableImage::Events.
constexpr int kEventWords[7] = {0x802E, 0x806A, 0x809D, 0x80D5, 0x8110, 0x8143, 0x8170};

ByteSet WithFf(ByteSet text) {
  text.push_back(0xFF);
  return text;
}

// Low byte first: 0x9713 gives 13 97. Values must lie in 0 to 65535, as higher bits are dropped.
ByteSet Word(int value) { return {static_cast<std::uint8_t>(value & 0xFF), static_cast<std::uint8_t>(value >> 8)}; }

// Hands out consecutive room in one bank and refuses to pass its end.
class Cursor {
 public:
  Cursor(TestImage& image, int bank, int from, int to) : image_(image), bank_(bank), next_(from), end_(to) {}
  // Data may end exactly at the limit. The check precedes the write, so a table that does not fit
  // leaves image and cursor as they were.
  int Put(const ByteSet& bytes) {
    if (next_ + static_cast<int>(bytes.size()) > end_) throw std::length_error("synthetic table does not fit");
    const int at = next_;
    image_.Put(bank_, at, bytes);
    next_ += static_cast<int>(bytes.size());
    return at;
  }
  // Fills the room with zeros and returns its start, so a pointer table can stand in front of data
  // whose addresses are not known yet.
  int Reserve(int count) { return Put(ByteSet(static_cast<std::size_t>(count), 0)); }
  int Next() const { return next_; }

 private:
  TestImage& image_;
  int bank_, next_, end_;
};

// A pointer table of `texts` (a prefix in front of each) at the cursor, the texts behind it.
int PutTextTable(Cursor& c, TestImage& image, int bank, const std::vector<ByteSet>& texts, const ByteSet& prefix = {}) {
  const int table = c.Reserve(2 * static_cast<int>(texts.size()));
  for (std::size_t i = 0; i < texts.size(); ++i) {
    ByteSet bytes = prefix;
    const ByteSet text = WithFf(texts[i]);
    bytes.insert(bytes.end(), text.begin(), text.end());
    // The pointer leads to the prefix, not to the text behind it. With 24 texts the table takes 48
    // bytes and the first entry starts right after it.
    image.PutWord(bank, table + 2 * static_cast<int>(i), c.Put(bytes));
  }
  return table;
}

}  // namespace

// Takes two passes because a jump may lead to a later line: first the offset of each line, then
// the bytes. Lines of 5, 3 and 1 bytes at $9400 turn row 2 into $9408, stored as 08 94. A row past
// the last line gives the address behind the script, here $9409. The address replaces the row
// number in place, so the line lengths and offsets stay valid.
ByteSet EventScriptBytes(const EventScript& lines, int address) {
  std::vector<int> offsets;
  int offset = 0;
  for (const ByteSet& line : lines) {
    offsets.push_back(offset);
    offset += static_cast<int>(EventLineCommand(line).size());
  }
  ByteSet out;
  for (const ByteSet& line : lines) {
    ByteSet bytes = EventLineCommand(line);
    if (IsIndexJumpLine(line)) {
      const int row = bytes[1] | (bytes[2] << 8);
      const ByteSet target = Word(address + (row < static_cast<int>(offsets.size()) ? offsets[row] : offset));
      bytes[1] = target[0];
      bytes[2] = target[1];
    }
    out.insert(out.end(), bytes.begin(), bytes.end());
  }
  return out;
}

void PutTables(TestImage& image, const TableImage& t) {
  // Bank 2: growth rows, experience values and range-correction rows.
  Cursor bank2(image, 2, t.bank2Start, 0xC000);
  // Holds the level count less one, so 60 levels would store 3B.
  image.PutByte(2, 0x8CFC, static_cast<std::uint8_t>(t.Levels - 1));
  const int growth = bank2.Reserve(2 * static_cast<int>(t.GrowthRows.size()));
  for (std::size_t i = 0; i < t.GrowthRows.size(); ++i)
    image.PutWord(2, growth + 2 * static_cast<int>(i), bank2.Put(t.GrowthRows[i]));
  image.PutWord(2, 0x800A, growth);
  // Experience values are reached in two steps: $83DD points at this word, and this word at the
  // values right behind it.
  const int head = bank2.Reserve(2);
  ByteSet values;
  for (int v : t.ExperienceValues) {
    const ByteSet w = Word(v);
    values.insert(values.end(), w.begin(), w.end());
  }
  image.PutWord(2, head, bank2.Put(values));
  image.PutWord(2, 0x83DD, head);
  ByteSet rows;
  for (const ByteSet& row : t.RangeRows) rows.insert(rows.end(), row.begin(), row.end());
  // The rows have no pointers of their own; one word leads to the first, and with the 16-byte rows
  // of Sample the third starts 32 bytes on.
  image.PutWord(2, 0x8A76, bank2.Put(rows));

  // Bank 3: item names, system texts, victory texts.
  Cursor bank3(image, 3, t.bank3Start, 0xC000);
  image.PutWord(3, 0x8002, PutTextTable(bank3, image, 3, t.ItemNames));
  image.PutWord(3, 0x800C, PutTextTable(bank3, image, 3, t.SystemTexts));
  const int victory = bank3.Reserve(32);  // the game keeps other words in front of the pointers
  PutTextTable(bank3, image, 3, t.VictoryTexts, {0xFC, 0x20, 0x0F, 0xFD, 0x40});
  // Points at the reserved bytes, not at the first pointer 32 bytes later. Nothing may be placed
  // between the two; MakeRecordImage counts on that distance as well.
  image.PutWord(3, 0x8016, victory);

  // Bank 5: prices behind a header word, descriptions through a fixed table.
  Cursor bank5(image, 5, 0xB000, 0xC000);
  ByteSet prices;
  for (int p : t.ItemPrices) {
    const ByteSet w = Word(p);
    prices.insert(prices.end(), w.begin(), w.end());
  }
  // Replaces the $9713 that PutStageTables stores in this word when both write to one image.
  image.PutWord(5, 0x969A, bank5.Put(prices));
  for (std::size_t k = 0; k < t.ItemDescriptions.size(); ++k)
    image.PutWord(5, 0xA141 + 2 * static_cast<int>(k), bank5.Put(WithFf(t.ItemDescriptions[k])));

  // Bank 13: each category's table, then its blocks, as the packer lays them.
  Cursor bank13(image, 13, 0x93A5, 0xC000);
  for (int c = 0; c < 7; ++c) {
    const int table = bank13.Reserve(2 * static_cast<int>(t.Events[c].size()));
    image.PutWord(13, kEventWords[c], table);
    for (std::size_t i = 0; i < t.Events[c].size(); ++i) {
      // The address has to be taken before encoding, as the jumps in the script are absolute, and
      // nothing else may be placed before the Put below.
      const int at = bank13.Next();
      image.PutWord(13, table + 2 * static_cast<int>(i), at);
      bank13.Put(EventScriptBytes(t.Events[c][i], at));
    }
  }

  // Bank 14: starting units, spirit costs, persuasion records.
  for (std::size_t k = 0; k < t.StartingUnits.size(); ++k)
    image.Put(14, 0x964D + 2 * static_cast<int>(k), t.StartingUnits[k]);
  image.Put(14, 0x9C34, t.SpiritCosts);
  ByteSet records;
  for (const ByteSet& r : t.PersuasionRecords) records.insert(records.end(), r.begin(), r.end());
  // Closes the list, which has no count; without records these three bytes are all that is
  // written.
  records.insert(records.end(), {0xFF, 0xFF, 0xFF});
  image.Put(14, 0x9E03, records);
}

TableImage TableImage::Sample(int stages, int entries) {
  TableImage t;
  // Wraps after 26, so the codes stay within 80 to 99: letter(26) is 80 again.
  const auto letter = [](int i) { return static_cast<std::uint8_t>(0x80 + i % 26); };
  for (int k = 0; k < 24; ++k) {
    t.ItemNames.push_back({letter(k), letter(k + 1), 0xC9, static_cast<std::uint8_t>(k)});
    t.ItemPrices.push_back(100 * k + 7);
    // A line break mark, a colour mark with its number, and a pause mark.
    t.ItemDescriptions.push_back(
        {letter(k), 0xF2, 0xF9, static_cast<std::uint8_t>(k), letter(k + 2), 0xF1, 0xF5, 0x03});
  }
  // One byte for two levels, rounded up: five levels take three bytes.
  const int rowSize = (t.Levels + 1) / 2;
  for (int r = 0; r < 8; ++r) {
    ByteSet row;
    for (int i = 0; i < rowSize; ++i) row.push_back(static_cast<std::uint8_t>(r * 16 + i));
    t.GrowthRows.push_back(row);
  }
  for (int r = 0; r < 5; ++r) {
    ByteSet row;
    for (int i = 0; i < 16; ++i) row.push_back(static_cast<std::uint8_t>(0x40 + r * 16 + i));
    t.RangeRows.push_back(row);
  }
  // The values are stored as words, so Levels may be at most 80: level 80 gives 64000, level 81
  // would give 65610.
  for (int level = 1; level <= t.Levels; ++level) t.ExperienceValues.push_back(level * level * 10);
  for (int k = 0; k < 40; ++k) t.SystemTexts.push_back({letter(k), letter(2 * k)});
  for (int k = 0; k < 19; ++k) t.SpiritCosts.push_back(static_cast<std::uint8_t>(5 + k));
  for (int s = 0; s < 32; ++s) t.VictoryTexts.push_back({letter(s), 0xF6, letter(s + 1)});

  for (int s = 1; s <= stages; ++s) {
    const auto b = [](int v) { return static_cast<std::uint8_t>(v); };
    // Interface events: a member joins, then an if/else around a robot change.
    t.Events[0].push_back(
        {{0x6F, b(6 + s % 10), 2, 3, 0}, {0x57, 3, 0}, {0x55, 4, 0}, {0x4E, 2, b(1 + s % 3)}, {0xDF}});
    // Turn events: a reinforcement of robot 2 and a message.
    t.Events[1].push_back({{0x4A, 1, 2, 3, 2, 5, 6}, {0x40, b(s), 0, 1}, {0xDF}});
    // Identical for every stage, yet each stage gets a block and a pointer of its own.
    t.Events[2].push_back({{0x14}, {0x1D}, {0xDF}});
  }
  // Entry k has the same bytes in all four categories; only its number sets it apart from its
  // neighbours.
  for (int c = 3; c < 7; ++c)
    for (int k = 1; k <= entries; ++k) t.Events[c].push_back({{0x03, static_cast<std::uint8_t>(k)}, {0x56}, {0xDF}});
  // Stages are counted from 0 here and wrap when there are more entries than stages; `stages` must
  // not be 0 unless `entries` is.
  for (int k = 0; k < entries; ++k)
    t.PersuasionRecords.push_back({static_cast<std::uint8_t>(k % stages), 1, static_cast<std::uint8_t>(2 + k)});
  t.StartingUnits = {{1, 1}, {2, 2}, {3, 3}, {1, 2}, {2, 3}, {3, 1}};
  return t;
}

Array1<RomBank> BanksOf(const TestImage& image) {
  Array1<RomBank> banks;
  // Bank 0 is left out, so the first element appended is bank 1; each one is a copy of $4000 bytes
  // of the file.
  for (int k = 1; k <= 15; ++k) {
    const auto from = image.Bytes().begin() + static_cast<long>(TestImage::FileOffset(k, 0x8000));
    banks.append(RomBank(ByteSet(from, from + 0x4000)));
  }
  return banks;
}

}  // namespace zarq::test
