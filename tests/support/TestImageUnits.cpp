/*
 * Lays person, weapon and robot tables into a synthetic image, loads them back into a state, and
 * reads pixels out of BMP bytes. PutUnits runs one Cursor through a bank: PutTable lays down a
 * block and returns its address, which is then written to a fixed place in that bank. FillBanks
 * cuts the finished image into RomBanks, and LoadUnits runs the loaders over them, so the image
 * has to be complete by then.
 */
#include "TestImageUnits.h"

#include <stdexcept>

#include "core/MemoryFile.h"
#include "model/AppState.h"
#include "rom/Persons.h"
#include "rom/Robots.h"
#include "rom/Weapons.h"

namespace zarq::test {
namespace {

// Writes tables one after another from a start address, like the packer.
class Cursor {
 public:
  Cursor(TestImage& image, int bank, int start) : image_(image), bank_(bank), at_(start) {}
  int At() const { return at_; }
  int Put(const ByteSet& bytes) {
    const int start = at_;
    image_.Put(bank_, at_, bytes);
    at_ += static_cast<int>(bytes.size());
    return start;
  }
  // A pointer table (zero slot first) with its records right behind it;
  // an empty record gets a 0 pointer. Gives the table's address.
  int PutTable(const std::vector<ByteSet>& records, bool closingZeroWord = false) {
    // The table is reserved as zero words first, so the records land behind it and their pointers
    // are filled in afterwards. Two records at 0x9000 take three words: the first record stands at
    // 0x9006 and its pointer at 0x9002. A closing word would push that record to 0x9008.
    const int table = at_;
    const int words = static_cast<int>(records.size()) + 1 + (closingZeroWord ? 1 : 0);
    Put(ByteSet(2 * words, 0));
    for (std::size_t i = 0; i < records.size(); ++i) {
      if (records[i].empty()) continue;
      image_.PutWord(bank_, table + 2 * static_cast<int>(i + 1), Put(records[i]));
    }
    return table;
  }

 private:
  TestImage& image_;
  int bank_;
  int at_;
};

template <typename T, typename F>
std::vector<ByteSet> Column(const std::vector<T>& items, F field) {
  std::vector<ByteSet> out;
  for (const T& item : items) out.push_back(field(item));
  return out;
}

// The game's battle-music routine with its two table addresses.
ByteSet MusicRoutine(int enemyTable, int ownTable) {
  auto lo = [](int a) { return static_cast<std::uint8_t>(a & 0xFF); };
  auto hi = [](int a) { return static_cast<std::uint8_t>(a >> 8); };
  // The addresses stand low byte first at offsets 6 and 16, which is 0x86B2 and 0x86BC once
  // PutUnits has written the routine at 0x86AC. A byte added in front would move both.
  ByteSet r = {0xA6, 0xE6, 0xBC, 0x37, 0x75, 0xB9, lo(enemyTable), hi(enemyTable), 0xD0, 0x0C,
               0xA6, 0xE5, 0xBC, 0x37, 0x75, 0xB9, lo(ownTable),   hi(ownTable),   0xD0, 0x02,
               0xA9, 0x85, 0x85, 0x4C, 0xA9, 0x01, 0x4C,           0xEA,           0xC0};
  r.resize(38, 0x00);
  return r;
}

}  // namespace

ByteSet TestPerson::PersonAttributes(std::uint8_t spirit, std::uint8_t growth, ByteSet spiritSet, std::uint8_t mobility,
                                     std::uint8_t speed, std::uint8_t strength, std::uint8_t defence, std::uint8_t hp) {
  // Reserved first: GCC 12 warns falsely (-Warray-bounds) when a braced vector grows.
  ByteSet entry;
  entry.reserve(spiritSet.size() + 8);
  entry.push_back(spirit);
  entry.push_back(growth);
  entry.insert(entry.end(), spiritSet.begin(), spiritSet.end());
  // The flag byte. It lands at index 5 only when spiritSet has three bytes, and the loop below
  // relies on that index.
  entry.push_back(0);
  const std::uint8_t bonuses[] = {mobility, speed, strength, defence, hp};
  for (int i = 0; i < 5; ++i) {
    if (bonuses[i] == 0) continue;
    // Mobility takes bit 0x80, speed 0x40, and so on down to hp with 0x08. Speed 2 and hp 5 make
    // the flag 0x48, followed by the bytes 2 and 5.
    entry[5] |= static_cast<std::uint8_t>(0x80 >> i);
    entry.push_back(bonuses[i]);
  }
  return entry;
}

ByteSet TestPerson::DialogueList(const ByteSet& references, const ByteSet& firstAttack, const ByteSet& canCounter,
                                 const ByteSet& secondAttack) {
  if (references.size() != 16) throw std::invalid_argument("DialogueList: 16 reference bytes");
  ByteSet list = references;
  // An empty run still gets its FF, so the shortest list is 19 bytes.
  for (const ByteSet* run : {&firstAttack, &canCounter, &secondAttack}) {
    list.insert(list.end(), run->begin(), run->end());
    list.push_back(0xFF);
  }
  return list;
}

void PutUnits(TestImage& image, const TestUnits& u) {
  // Bank 2: attribute, portrait and picture tables, then the weapon pairs.
  Cursor b2(image, 2, u.bank2Start);
  // The order of these calls decides only where the blocks fall, since the address of every table
  // goes into its own header word.
  image.PutWord(2, 0x8002, b2.PutTable(Column(u.persons, [](const TestPerson& p) { return p.attributes; })));
  image.PutWord(2, 0x8004, b2.PutTable(Column(u.persons, [](const TestPerson& p) { return p.portrait; })));
  image.PutWord(2, 0x8006, b2.PutTable(Column(u.robots, [](const TestRobot& r) { return r.attributes; })));
  image.PutWord(2, 0x8008, b2.PutTable(Column(u.weapons, [](const TestWeapon& w) { return w.attributes; }), true));
  image.PutWord(2, 0x800C, b2.PutTable(Column(u.robots, [](const TestRobot& r) { return r.picture; })));
  // The leading pair stands for number 0, so robot n has its weapons at offset 2 * n.
  ByteSet pairs = {0, 0};
  for (const TestRobot& r : u.robots) pairs.insert(pairs.end(), {r.weapon1, r.weapon2});
  image.PutWord(2, 0x82A1, b2.Put(pairs));

  // Bank 3: names, battle dialogue and battle music.
  Cursor b3(image, 3, u.bank3Start);
  image.PutWord(3, 0x8004, b3.PutTable(Column(u.persons, [](const TestPerson& p) { return p.name; })));
  image.PutWord(3, 0x8006, b3.PutTable(Column(u.persons, [](const TestPerson& p) { return p.battleName; })));
  image.PutWord(3, 0x8008, b3.PutTable(Column(u.robots, [](const TestRobot& r) { return r.name; })));
  image.PutWord(3, 0x800A, b3.PutTable(Column(u.weapons, [](const TestWeapon& w) { return w.name; })));
  image.PutWord(3, 0x894E, b3.PutTable(Column(u.persons, [](const TestPerson& p) { return p.dialogue; })));
  if (u.music == MusicForm::Routine) {
    ByteSet enemy(256, 0), own(256, 0);
    // Both tables are indexed by person number, so byte 0 stays 0 and persons after the 255th get
    // no entry.
    for (std::size_t i = 0; i < u.persons.size() && i + 1 < 256; ++i) {
      enemy[i + 1] = u.persons[i].enemyMusic;
      own[i + 1] = u.persons[i].ownMusic;
    }
    // The declarators are evaluated left to right, so the own table stands 256 bytes after the
    // enemy one.
    const int e = b3.Put(enemy), o = b3.Put(own);
    image.Put(3, 0x86AC, MusicRoutine(e, o));
  } else {
    // This form writes musicPairs alone and leaves out the persons' music bytes. Its address word
    // is at 0x86B1, one byte before the routine's first operand.
    image.PutWord(3, 0x86B1, b3.Put(u.musicPairs));
  }

  // Bank 4 or 12: puzzle codes.
  const auto puzzles = Column(u.robots, [](const TestRobot& r) { return r.puzzleCode; });
  if (u.puzzleCodesInBank12) {
    // FFFF fills the word that holds the table address in the other form.
    image.Put(4, 0x8006, {0xFF, 0xFF});
    Cursor b12(image, 12, u.bank12Start);
    image.PutWord(12, 0x8012, b12.PutTable(puzzles));
  } else {
    Cursor b4(image, 4, u.bank4Start);
    image.PutWord(4, 0x8006, b4.PutTable(puzzles));
  }

  // Bank 5: fragment codes and the transformation dialogue.
  Cursor b5(image, 5, u.bank5Start);
  image.PutWord(5, 0x8002, b5.PutTable(Column(u.robots, [](const TestRobot& r) { return r.fragmentCode; })));
  ByteSet records;
  for (const ByteSet& r : u.transformRecords) records.insert(records.end(), r.begin(), r.end());
  records.insert(records.end(), 5, 0xFF);
  image.PutWord(5, 0x897C, b5.Put(records));
}

void FillBanks(AppState& state, const TestImage& image) {
  const ByteSet& bytes = image.Bytes();
  state.RomBanks = Array1<RomBank>(15);
  // A bank covers 0x8000 to 0xBFFF, hence 0x4000 bytes, and the array counts from 1 like the bank
  // numbers.
  for (int k = 1; k <= 15; ++k) {
    const auto from = bytes.begin() + static_cast<long>(TestImage::FileOffset(k, 0x8000));
    state.RomBanks[k] = RomBank(ByteSet(from, from + 0x4000));
  }
  MemoryFile file(bytes);
  state.TileStore.Load(file);
}

std::unique_ptr<AppState> LoadUnits(const TestImage& image) {
  auto state = InitGlobals();
  FillBanks(*state, image);
  LoadWeapons(*state);
  LoadPersons(*state);
  LoadRobots(*state);
  return state;
}

namespace {

std::uint32_t Le(const ByteSet& b, std::size_t at, int n) {
  std::uint32_t v = 0;
  // Starts at the highest byte, so the bytes 36 00 00 00 give 0x36, or 54.
  for (int i = n - 1; i >= 0; --i) v = (v << 8) | b.at(at + i);
  return v;
}

}  // namespace

int BmpWidth(const ByteSet& bmp) { return static_cast<int>(Le(bmp, 18, 4)); }
int BmpHeight(const ByteSet& bmp) { return static_cast<int>(Le(bmp, 22, 4)); }

int BmpPixel(const ByteSet& bmp, int x, int y) {
  if (bmp.size() < 54 || bmp[0] != 'B' || bmp[1] != 'M' || Le(bmp, 28, 2) != 24)
    throw std::invalid_argument("BmpPixel: not a 24-bit BMP");
  const int width = BmpWidth(bmp), height = static_cast<std::int32_t>(Le(bmp, 22, 4));
  const int rows = height < 0 ? -height : height;
  // Rows are padded to a multiple of four bytes: a width of 5 needs 15 and occupies 16.
  const std::size_t row = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
  const int line = height < 0 ? y : rows - 1 - y;
  const std::size_t at = Le(bmp, 10, 4) + row * line + 3 * static_cast<std::size_t>(x);
  // The file holds blue, green, red: the bytes 10 20 30 give 0x102030, with red lowest.
  return bmp.at(at + 2) | (bmp.at(at + 1) << 8) | (bmp.at(at) << 16);
}

}  // namespace zarq::test
