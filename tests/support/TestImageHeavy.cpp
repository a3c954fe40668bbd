#include "TestImageHeavy.h"

#include <stdexcept>

#include "TestImagePacking.h"
#include "TestImageStages.h"
#include "TestImageTables.h"
#include "TestImageUnits.h"
#include "model/AppState.h"
#include "packing/AttributeTablePacker.h"
#include "rom/LoadRom.h"

namespace zarq::test {
namespace {

constexpr int kFontCharacters = 320;
// Bank 3's name area as the packer writes it; the music routine and the
// dialogue table's operand lie in front of it.
constexpr int kBank3Units = 0x8D4A;
// The growth, experience and range rows behind the unit tables of bank 2, and
// the item, system and victory texts behind those of bank 3.
constexpr int kBank2Tables = 0xBB00;
constexpr int kBank3Tables = 0xB400;
constexpr int kDialogueLists = 64;  // distinct battle dialogue lists, as persons share them

std::uint8_t Lo(int v) { return static_cast<std::uint8_t>(v & 0xFF); }

// Character k of the font: GBK B0A1 on, on the codes C900 on, 14 to a row of 16.
GbkText FontCharacter(int k) { return {static_cast<char>(0xB0 + k / 94), static_cast<char>(0xA1 + k % 94)}; }
std::uint16_t FontCode(int k) {
  return static_cast<std::uint16_t>((0xC9 + k / 224) << 8 | ((k % 224) / 14) << 4 | k % 14);
}

void AppendCharacter(ByteSet& text, int k) {
  const std::uint16_t code = FontCode(k % kFontCharacters);
  text.push_back(Lo(code >> 8));
  text.push_back(Lo(code));
}

// The decimal digits of n, codes 30-39.
void AppendNumber(ByteSet& text, int n) {
  for (const char d : std::to_string(n)) text.push_back(static_cast<std::uint8_t>(0x30 + (d - '0')));
}

ByteSet Name(int first, int second) {
  ByteSet name;
  AppendCharacter(name, first);
  AppendCharacter(name, second);
  name.push_back(0xFF);
  return name;
}

// Story text k of block `block`: lines of up to ten characters, a portrait
// mark with its closing mark on every third text, a pause on every fourth,
// and k's digits, so that no two texts of a block are equal.
ByteSet StoryText(int block, int k) {
  const int characters = 10 + (k * 7 + block * 3) % 24;
  const bool portrait = k % 3 == 0;
  ByteSet text;
  if (portrait) text = {0xF9, Lo(1 + k % 150)};
  for (int i = 0; i < characters; ++i) {
    if (i > 0 && i % 10 == 0) text.push_back(0xF2);
    if (i == 5 && k % 4 == 1) text.insert(text.end(), {0xF5, 0x14});
    AppendCharacter(text, block * 53 + k * 31 + i * 7);
  }
  AppendNumber(text, k);
  if (portrait) text.push_back(0xF6);
  return text;
}

ByteSet BattleVariant(int block, int k, int variant) {
  ByteSet text;
  for (int i = 0; i < 6 + (k * 5 + variant) % 10; ++i) AppendCharacter(text, block * 41 + k * 17 + variant * 5 + i * 3);
  AppendNumber(text, k);
  return text;
}

// The system dialogue with its raw escapes: a window code, a position and letters.
ByteSet SystemText(int k) {
  ByteSet text = {0xF0, Lo(k)};
  for (int i = 0; i < 4 + k % 8; ++i) AppendCharacter(text, k * 11 + i);
  text.insert(text.end(), {0xFC, Lo(1 + k % 20), Lo(k)});
  for (int i = 0; i < 3; ++i) text.push_back(Lo(0x80 + (k + i) % 26));
  return text;
}

int StoryBytes(const ByteSet& text) { return 2 + static_cast<int>(text.size()) + 1; }

// Texts of story block `block` until they take `room` bytes with their slots.
std::vector<ByteSet> StoryTexts(int block, int room, ByteSet (*make)(int, int)) {
  std::vector<ByteSet> texts;
  for (int used = 0;;) {
    ByteSet text = make(block, static_cast<int>(texts.size()));
    used += StoryBytes(text);
    if (used > room) return texts;
    texts.push_back(std::move(text));
  }
}

// Battle entries in all three forms: mostly plain, every fifth behind an F7
// record, every third an F8 record of two or three variants.
std::vector<BattleEntrySpec> BattleEntries(int block, int room) {
  std::vector<BattleEntrySpec> entries;
  for (int used = 0;;) {
    const int k = static_cast<int>(entries.size());
    BattleEntrySpec entry;
    entry.form = k % 3 == 2 ? BattleForm::F8 : k % 5 == 4 ? BattleForm::F7 : BattleForm::Plain;
    const int variants = entry.form == BattleForm::F8 ? 2 + k % 2 : 1;
    int bytes = 2 + (entry.form == BattleForm::F8 ? 2 + 2 * variants : entry.form == BattleForm::F7 ? 3 : 0);
    for (int v = 0; v < variants; ++v) {
      entry.variants.push_back(BattleVariant(block, k, v));
      bytes += static_cast<int>(entry.variants.back().size()) + 1;
    }
    used += bytes;
    if (used > room) return entries;
    entries.push_back(std::move(entry));
  }
}

// Every block from $8010 of its bank, one behind the other in the order the
// reader needs (a battle block ends where the next block's table begins);
// each bank's room shared out evenly among its blocks.
DialogueImageSpec HeavyDialogues(int percent) {
  const auto share = [&](int end, int blocks) { return (end - 0x8010) * percent / 100 / blocks; };
  DialogueImageSpec d;
  const int bank6 = share(0xC000, 4), bank7 = share(0xC000, 4), bank11 = share(0x8F00, 2);
  for (int b : {0, 1}) d.battle[b].entries = BattleEntries(b, bank6);
  for (int s : {0, 1}) d.story[s].texts = StoryTexts(s, bank6, StoryText);
  for (int b : {2, 3, 4}) d.battle[b].entries = BattleEntries(b, bank7);
  d.story[2].texts = StoryTexts(2, bank7, StoryText);
  d.story[3].texts = StoryTexts(3, share(0xC000, 1), StoryText);
  d.story[4].texts = StoryTexts(4, share(0xB100, 1), StoryText);
  d.story[5].texts = StoryTexts(5, share(0x8F00, 1), StoryText);
  d.story[6].texts = StoryTexts(6, bank11, StoryText);
  d.system.texts = StoryTexts(7, bank11, [](int, int k) { return SystemText(k); });
  return d;
}

void PutHeavyDialogues(TestImage& image, const DialogueImageSpec& d) {
  int bank6 = 0x8010, bank7 = 0x8010;
  bank6 = PutBattleBlock(image, kBattlePlaces[0], bank6, d.battle[0].entries);
  bank6 = PutBattleBlock(image, kBattlePlaces[1], bank6, d.battle[1].entries);
  bank6 = PutStoryBlock(image, kStoryPlaces[0], bank6, d.story[0].texts);
  PutStoryBlock(image, kStoryPlaces[1], bank6, d.story[1].texts);
  bank7 = PutBattleBlock(image, kBattlePlaces[2], bank7, d.battle[2].entries);
  bank7 = PutBattleBlock(image, kBattlePlaces[3], bank7, d.battle[3].entries);
  bank7 = PutStoryBlock(image, kStoryPlaces[2], bank7, d.story[2].texts);
  PutBattleBlock(image, kBattlePlaces[4], bank7, d.battle[4].entries);
  for (int s : {3, 4, 5}) PutStoryBlock(image, kStoryPlaces[s], 0x8010, d.story[s].texts);
  const int bank11 = PutStoryBlock(image, kStoryPlaces[6], 0x8010, d.story[6].texts);
  PutStoryBlock(image, kSystemPlace, bank11, d.system.texts);
}

std::uint8_t Person(int n, const HeavyImageSpec& spec) { return Lo(1 + n % spec.persons); }
std::uint8_t Robot(int n, const HeavyImageSpec& spec) { return Lo(1 + n % spec.robots); }

// A stage's interface list talks, checks the roster and changes robots; its
// turn list brings reinforcements; its immediate list reacts to positions.
// Branches skip forward inside their list. Text numbers are those of story
// blocks 02 and 06.
std::array<EventScript, 3> StageEvents(int stage, const HeavyImageSpec& spec, int texts02, int texts06) {
  const auto b = [](int v) { return Lo(v); };
  std::array<EventScript, 3> lists;
  const int sizes[3] = {spec.stageEventLines * 6 / 10, spec.stageEventLines * 3 / 10, 0};
  EventScript& talk = lists[0];
  for (int k = 0; static_cast<int>(talk.size()) + 6 < sizes[0]; ++k) {
    const int n = stage * 13 + k;
    const int row = static_cast<int>(talk.size());
    talk.push_back({0x41, Person(n, spec), 0x02, b(n % texts02)});
    talk.push_back({0x45});
    talk.push_back({0x03, Person(n + 1, spec)});
    talk.push_back({0x57, b(row + 5), 0});
    talk.push_back({0x4E, Person(n + 1, spec), Robot(n, spec)});
    talk.push_back({0x5C, b(10 + k % 50)});
  }
  EventScript& turns = lists[1];
  for (int k = 0; static_cast<int>(turns.size()) + 5 < sizes[1]; ++k) {
    const int n = stage * 7 + k;
    const int row = static_cast<int>(turns.size());
    turns.push_back({0x00, b(1 + k)});
    turns.push_back({0x57, b(row + 5), 0});
    turns.push_back({0x4B, b(k % 20), b(stage % 16), Person(n, spec), Robot(n, spec), b(5 + k % 30), b(k % 4)});
    turns.push_back({0x40, Person(n, spec), 0x06, b(n % texts06)});
    turns.push_back({0x45});
  }
  EventScript& near = lists[2];
  while (static_cast<int>(talk.size() + turns.size() + near.size()) + 3 < spec.stageEventLines) {
    const int k = static_cast<int>(near.size());
    near.push_back({0x0C, b(k % 20), b(stage % 16), 0xFD});
    near.push_back({0x51, b(k)});
    near.push_back({0x14});
  }
  for (EventScript& list : lists) list.push_back({0xDF});
  return lists;
}

// Lists of categories 4-7: own and enemy actions, persuasion talks, map events.
std::array<EventScript, 4> EntryEvents(int k, const HeavyImageSpec& spec, int texts06) {
  return {EventScript{{0x1A, Lo(k % 3)}, {0x57, 3, 0}, {0x62}, {0x63}, {0xDF}},
          EventScript{{0x14}, {0x1B, Person(k, spec)}, {0x62}, {0xDF}},
          EventScript{{0x41, Person(k, spec), 0x06, Lo(k % texts06)}, {0x45}, {0x69, Lo(k)}, {0xDF}},
          EventScript{{0x4F, Lo(1 + k % 24)}, {0x50, Lo(k), 0x01}, {0xDF}}};
}

TableImage HeavyTables(const HeavyImageSpec& spec, const DialogueImageSpec& d) {
  TableImage t = TableImage::Sample(spec.stages, spec.actionLists);
  t.bank2Start = kBank2Tables;
  t.bank3Start = kBank3Tables;
  const int texts02 = static_cast<int>(d.story[0].texts.size()), texts06 = static_cast<int>(d.story[2].texts.size());
  for (auto& lists : t.Events) lists.clear();
  for (int s = 1; s <= spec.stages; ++s) {
    std::array<EventScript, 3> lists = StageEvents(s, spec, texts02, texts06);
    for (int c = 0; c < 3; ++c) t.Events[c].push_back(std::move(lists[c]));
  }
  for (int k = 1; k <= spec.actionLists; ++k) {
    std::array<EventScript, 4> lists = EntryEvents(k, spec, texts06);
    for (int c = 0; c < 4; ++c) t.Events[3 + c].push_back(std::move(lists[c]));
  }
  return t;
}

// Persons with portraits, names, battle names (most the name itself) and
// battle dialogue lists; robots and weapons named and armed.
void HeavyUnits(TestUnits& units, const HeavyImageSpec& spec) {
  for (int i = 0; i < spec.persons; ++i) {
    TestPerson& person = units.persons[static_cast<std::size_t>(i)];
    const int p = i + 1;
    person.attributes = TestPerson::PersonAttributes(Lo(p), Lo(p % 8), {Lo(p), Lo(p * 3), Lo(p * 5)}, Lo(p % 4),
                                                     Lo(p % 3), Lo(p % 5), Lo(p % 6), Lo(p % 7));
    person.portrait = {Lo(p % 0x3D),           Lo((p * 3) % 0x3D),      Lo((p * 7) % 0x3D),     Lo(0x90 + 2 * (p % 8)),
                       Lo(0xA0 + 2 * (p % 8)), Lo(0xC0 + 16 * (p % 4)), Lo(0x80 + 16 * (p % 8))};
    person.name = Name(p, p / 7 + 100);
    person.battleName = p % 5 == 0 ? Name(p, p / 7 + 200) : person.name;
    const int q = p % kDialogueLists;
    ByteSet refs;
    for (int k = 0; k < 8; ++k) refs.insert(refs.end(), {Lo(k % 2), Lo(q + k)});
    person.dialogue = TestPerson::DialogueList(refs, {1, 2, 0x00, Lo(q)}, {Lo(q % 5), 4, 0x01, Lo(q / 2)});
    person.enemyMusic = Lo(0x80 + p % 40);
    person.ownMusic = Lo(p % 3 == 0 ? 0 : 0xC0 + p % 20);
  }
  for (int i = 0; i < spec.robots; ++i) {
    TestRobot& robot = units.robots[static_cast<std::size_t>(i)];
    const int r = i + 1;
    robot.name = Name(r + 40, r / 5 + 160);
    robot.weapon1 = Lo(1 + r % spec.weapons);
    robot.weapon2 = Lo(r % 3 == 0 ? 0 : 1 + (r * 7) % spec.weapons);
  }
  for (int w = 1; w <= spec.weapons; ++w) {
    TestWeapon weapon;
    weapon.attributes = {Lo(w % 16), Lo(50 + w % 100), Lo(w), Lo(1 + w % 4), Lo(2 + w % 3), 3};
    weapon.name = Name(w + 80, w / 3 + 240);
    units.weapons.push_back(weapon);
  }
}

// Bigger maps and rosters than the standard stages: a different map on each,
// in runs of one to three equal cells, eight enemies, two NPCs and six own units.
void HeavyStages(StageImageSpec& stages, const HeavyImageSpec& spec) {
  for (std::size_t i = 0; i < stages.stages.size(); ++i) {
    StageSpec& st = stages.stages[i];
    const int c = static_cast<int>(i) + 1;
    st.width = 24;
    st.height = Lo(spec.mapCells / 24);
    st.cells.clear();
    for (int run = 0, tile = 0; static_cast<int>(st.cells.size()) < st.width * st.height; ++run) {
      const int next = (run * 5 + run * run * c / 7) % 16;
      tile = next == tile ? (next + 1) % 16 : next;
      st.cells.insert(st.cells.end(), static_cast<std::size_t>(1 + run % 3), Lo(tile));
    }
    st.cells.resize(static_cast<std::size_t>(st.width * st.height));
    st.enemy.clear();
    st.npc.clear();
    st.own.clear();
    for (int k = 0; k < 8; ++k)
      st.enemy.push_back({Lo(k + 2), Lo(c % 10), Person(c + k, spec), Robot(c * 3 + k, spec), Lo(5 + k), Lo(k % 4)});
    for (int k = 0; k < 2; ++k)
      st.npc.push_back({Lo(k + 10), Lo(c % 8), Person(c + 50 + k, spec), Robot(c + 60 + k, spec), Lo(3), 0});
    for (int k = 0; k < 6; ++k) st.own.push_back({Lo(k), Lo(1 + k % 3), Lo(k), 0});
  }
}

// Throws when a builder wrote into the room another one is given.
void ExpectFree(const TestImage& image, int bank, int from, int to) {
  for (int a = from; a < to; ++a)
    if (image.At(bank, a) != 0) throw std::length_error("heavy image: bank " + std::to_string(bank) + " overfull");
}

ByteSet PortraitTile(int block, int tile) {
  ByteSet t(16);
  for (int i = 0; i < 16; ++i) t[static_cast<std::size_t>(i)] = Lo(block * 5 + tile * 11 + i * 37);
  return t;
}

}  // namespace

HeavyImageSpec HeavyImageSpec::Typical() {
  HeavyImageSpec spec;
  spec.persons = spec.robots = spec.weapons = 40;
  spec.actionLists = 24;
  spec.stageEventLines = 30;
  spec.dialoguePercent = 33;
  spec.mapCells = 240;
  return spec;
}

TestFont HeavyImageFont() {
  TestFont font;
  for (int k = 0; k < kFontCharacters; ++k) font.Bind(FontCharacter(k), FontCode(k));
  return font;
}

void WriteHeavyImageConfig(const std::filesystem::path& dir) {
  WriteTestConfig(dir);
  HeavyImageFont().WriteFontMap(dir);
}

std::unique_ptr<AppState> LoadHeavyImageState(const TestImage& image) {
  const TempDir folder;
  const std::filesystem::path config = folder / "默认配置文件";
  WriteHeavyImageConfig(config);
  auto state = InitGlobals();
  const std::u8string path = config.u8string();
  const LoadRomResult result = LoadRom(*state, image.Bytes(), std::string(path.begin(), path.end()));
  if (!result.ok) throw std::runtime_error("the heavy image was refused: " + result.message);
  return state;
}

TestImage MakeHeavyImage(const HeavyImageSpec& spec) {
  if (spec.persons > 160 || spec.robots > 160 || spec.weapons > 160)
    throw std::invalid_argument("heavy image: at most 160 records of a kind");
  FullImageSpec full = FullImageSpec::Standard(spec.stages, spec.robots, spec.persons);
  full.units.bank2Start = kAttributeTablesLowest;
  full.units.bank3Start = kBank3Units;
  HeavyUnits(full.units, spec);
  HeavyStages(full.stages, spec);
  const DialogueImageSpec dialogues = HeavyDialogues(spec.dialoguePercent);
  full.tables = HeavyTables(spec, dialogues);

  // MakeFullImage, with the unit tables first so that the table rows behind
  // them are checked to find their room free.
  TestImage image;
  PutUnits(image, full.units);
  ExpectFree(image, 2, kBank2Tables, 0xC000);
  ExpectFree(image, 3, kBank3Tables, 0xC000);
  PutTables(image, full.tables);
  PutStageTables(image, full.stages);
  ByteSet prices;
  for (const int p : full.tables.ItemPrices) prices.insert(prices.end(), {Lo(p), Lo(p >> 8)});
  image.Put(5, 0x9713, prices);
  image.PutWord(5, 0x969A, 0x9713);

  PutHeavyDialogues(image, dialogues);
  HeavyImageFont().ApplyTo(image);
  for (int block = 0x90; block < 0xB0; ++block)
    for (int tile = 0; tile < 64; ++tile) image.PutTile(block, tile, PortraitTile(block, tile));
  return image;
}

}  // namespace zarq::test
