/*
 * Turns a sample spec into a complete image, opens it through the loader, and rebuilds an image
 * from the loaded state's banks, so a test can pack and load again. MakeRecordImage layers the
 * spec's parts onto a stage image in a fixed order, because later writers replace words that
 * earlier ones set. WriteRecordConfig supplies the folder that OpenRecordImage hands to LoadRom.
 */
#include "TestImageRecords.h"

#include <stdexcept>

#include "TestImageDialogue.h"
#include "TestImageStages.h"
#include "model/AppState.h"
#include "rom/LoadRom.h"

namespace zarq::test {
namespace {

ByteSet Cat(std::initializer_list<ByteSet> parts) {
  ByteSet out;
  for (const ByteSet& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// Letters A-Z are the one-byte codes 80-99.
ByteSet Letters(const char* text) {
  ByteSet out;
  // The offset from 'A' is not range-checked, so the text may hold capitals only; "CD" gives 82
  // 83.
  for (const char* c = text; *c; ++c) out.push_back(static_cast<std::uint8_t>(0x80 + (*c - 'A')));
  return out;
}

ByteSet Name(std::initializer_list<ByteSet> parts) { return Cat({Cat(parts), {0xFF}}); }

// Eight two-byte pairs: seed 0x10 gives 10 00, 11 01, up to 17 07. The seeds used below lie 0x10
// apart, so separately built lists never share a pair.
ByteSet References(std::uint8_t seed) {
  ByteSet refs;
  for (int i = 0; i < 8; ++i)
    refs.insert(refs.end(), {static_cast<std::uint8_t>(seed + i), static_cast<std::uint8_t>(i)});
  return refs;
}

}  // namespace

RecordImageSpec RecordImageSpec::Sample() {
  RecordImageSpec spec;
  const ByteSet jia = Code(0xC900), yi = Code(0xC901), ding = Code(0xCA10);
  TestUnits& u = spec.units;
  u.bank2Start = kRecordTablesBank2;

  const ByteSet allBonuses = TestPerson::PersonAttributes(40, 3, {0x80, 0x01, 0x22}, 1, 2, 3, 4, 5);
  ByteSet hpOnly = TestPerson::PersonAttributes(20, 1, {0, 0, 1}, 0, 0, 0, 0, 9);
  // ORed in after the builder has run, so whatever it set in byte 5 stays.
  hpOnly[5] |= 0x05;  // flag bits the editor does not use
  const ByteSet dialogue = TestPerson::DialogueList(References(0x10), {1, 2, 3, 4}, {}, {5, 6, 7, 8, 9, 10, 11, 12});

  auto person = [](ByteSet attributes, ByteSet name, ByteSet battleName, ByteSet portrait, ByteSet dialogue,
                   std::uint8_t enemyMusic, std::uint8_t ownMusic) {
    return TestPerson{attributes, name, battleName, portrait, dialogue, enemyMusic, ownMusic};
  };
  u.persons = {
      // The battle name is the name.
      person(allBonuses, Name({Letters("AB"), jia}), Name({Letters("AB"), jia}), {0x16, 0x27, 0x30, 4, 6, 0xC0, 0x80},
             dialogue, 0x90, 0x91),
      person(hpOnly, Name({Letters("CD")}), Name({Letters("C")}), {1, 2, 3, 8, 10, 0xD0, 0x90},
             TestPerson::DialogueList(References(0x20)), 0x92, 0),
      // The name of person 1 again, as name and battle name.
      person(TestPerson::PersonAttributes(7), Name({Letters("AB"), jia}), Name({Letters("AB"), jia}),
             {5, 5, 5, 12, 14, 0xC4, 0x88}, TestPerson::DialogueList(References(0x30), {}, {9, 9, 9, 9}), 0, 0x93),
      // Person 1's attributes and dialogue limits with another portrait.
      person(allBonuses, Name({yi, ding}), Name({Letters("E"), yi}), {9, 9, 9, 16, 18, 0xE0, 0xA0}, dialogue, 0x94,
             0x95),
      // A battle name equal to person 2's battle name.
      person(TestPerson::PersonAttributes(1, 1, {1, 1, 1}, 0, 6), Name({Letters("FG")}), Name({Letters("C")}),
             {0x0F, 0x10, 0x20, 20, 22, 0xC8, 0x84}, TestPerson::DialogueList(References(0x40)), 0, 0),
      person(TestPerson::PersonAttributes(2, 2, {2, 2, 2}, 0, 0, 7, 0, 0), Name({Letters("HI"), ding}),
             Name({Letters("HIJ")}), {0x01, 0x11, 0x21, 24, 26, 0xCC, 0x8C}, TestPerson::DialogueList(References(0x50)),
             0x96, 0x97),
  };

  u.weapons = {
      {{0x00, 70, 1, 2, 3, 4}, Name({Letters("SWORD")})},
      {{0x14, 80, 0, 10, 20, 30}, Name({Letters("BEAM"), jia})},
      {{0x3F, 90, 5, 6, 7, 8}, Name({Letters("GUN")})},  // a skill code the list does not name
      {{0xE0, 60, 0, 0, 0, 0}, Name({Letters("BEAM"), jia})},
  };

  auto robot = [](std::uint8_t head, std::uint8_t byte11, std::uint8_t seed) {
    ByteSet a(16);
    a[0] = head;
    for (int i = 1; i < 16; ++i) a[i] = static_cast<std::uint8_t>(seed + i);
    // Must follow the loop, which would leave seed + 11 here: robot(0x2A, 0x77, 0x20) holds 2A,
    // 21, 22 and so on, with 77 in place of 2B.
    a[11] = byte11;
    return a;
  };
  // The first bytes of the picture lists have 0, 1, 2 and 3 in their top two bits; the first two
  // lists are nine bytes long, the others ten. Robots 1 and 4 share a name but no other record.
  u.robots = {
      {robot(0x05, 0, 0x10), 1, 2, Name({Letters("ZETA")}), {0x00, 1, 2, 3, 4, 5, 6, 0x10, 0x20}},
      {robot(0x2A, 0x77, 0x20), 3, 0, Name({Letters("NU"), yi}), {0x40, 7, 8, 9, 10, 11, 12, 0x11, 0x21}},
      {robot(0x41, 0, 0x30), 0, 4, Name({Letters("MK")}), {0xA5, 1, 1, 1, 2, 2, 2, 0x12, 0x22, 0x32}},
      {robot(0x3E, 0x01, 0x40), 2, 2, Name({Letters("ZETA")}), {0xC0, 3, 3, 3, 4, 4, 4, 0x13, 0x23, 0x33}},
  };

  TableImage& t = spec.tables = TableImage::Sample(spec.stages);
  // Replaces the names TableImage::Sample made, which run through 24 different C9 codes, with
  // names using only jia and yi.
  for (int k = 0; k < 24; ++k) t.ItemNames[k] = Cat({{static_cast<std::uint8_t>(0x80 + k)}, k % 3 == 0 ? jia : yi});
  return spec;
}

// The stage tables go first: PutTables also writes word $969A of bank 5, and its price table is
// the one that has to stand.
TestImage MakeRecordImage(const RecordImageSpec& spec) {
  TestImage image = MakeStageImage(spec.stages);
  PutUnits(image, spec.units);
  PutTables(image, spec.tables);
  // Move the victory pointers where no rebuilt area reaches them.
  const int table = image.At(3, 0x8016) | (image.At(3, 0x8017) << 8);
  // The 32 pointers lie 32 bytes behind the address in $8016. They are absolute, so copying these
  // 64 bytes is enough and the texts stay where they are.
  ByteSet slots;
  for (int a = table + 32; a < table + 96; ++a) slots.push_back(image.At(3, a));
  image.Put(3, kVictoryStageTable + 32, slots);
  image.PutWord(3, 0x8016, kVictoryStageTable);
  SampleFont().ApplyTo(image);
  return image;
}

std::string WriteRecordConfig(const std::filesystem::path& parent) {
  const std::filesystem::path dir = parent / std::filesystem::u8path("默认配置文件");
  WriteTestConfig(dir);
  // Has to come second: WriteTestConfig creates the folder and writes a FontMap.ini of its own,
  // which this one replaces.
  SampleFont().WriteFontMap(dir);
  const std::u8string text = dir.u8string();
  return std::string(text.begin(), text.end());
}

std::unique_ptr<AppState> OpenRecordImage(const TestImage& image, const std::string& config) {
  auto state = InitGlobals();
  const LoadRomResult result = LoadRom(*state, image.Bytes(), config);
  if (!result.ok) throw std::runtime_error("image refused: " + result.message);
  return state;
}

// Starts from the whole opened file, so bank 0 and the graphics behind bank 15 stay as they were
// read; only the fifteen $4000-byte banks are overlaid.
TestImage ImageOfBanks(const AppState& state) {
  TestImage image;
  image.Bytes() = state.RomFile.Bytes();
  for (int k = 1; k <= 15; ++k) image.Put(k, 0x8000, state.RomBanks[k].Data());
  return image;
}

}  // namespace zarq::test
