#include <gtest/gtest.h>

#include <functional>

#include "ScriptedPlatform.h"
#include "TestImageDialogue.h"
#include "TestImageRecords.h"
#include "core/GbkCodec.h"
#include "model/AppState.h"
#include "packing/AttributeTablePacker.h"
#include "packing/NameTextPacker.h"
#include "text/GameText.h"

using namespace zarq;

namespace {

constexpr int kSlots = test::kVictoryStageTable + 32;  // the victory pointers
const ByteSet kPrefix = {0xFC, 0x20, 0x0F, 0xFD, 0x40};

RomBank PatternBank(int seed) {
  RomBank bank;
  for (int a = RomBank::kBase; a < RomBank::kEnd; ++a) bank.Set(a, static_cast<std::uint8_t>((a * 7 + seed) | 1));
  return bank;
}

std::string Why(const std::string& block, int record, const std::string& unit) {
  return "保存" + block + ":空间不足!\r\n错误原因:当前剩余空间不足以保存第" + std::to_string(record) + unit;
}

ByteSet Cat(std::initializer_list<ByteSet> parts) {
  ByteSet out;
  for (const ByteSet& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

PersonRecord Person(const char* name, const char* battleName, std::uint8_t enemy, std::uint8_t own) {
  PersonRecord p;
  p.Name = name;
  p.BattleName = battleName;
  p.Music = {enemy, own};
  return p;
}

template <typename R>
R Named(const char* name) {
  R r;
  r.Name = name;
  return r;
}

// The victory text of `stage` as the fixture gives it: "V" and two letters.
GbkText VictoryText(int stage) {
  return GbkText("V") + static_cast<char>('A' + stage % 26) + static_cast<char>('A' + stage / 26);
}

// A text of `count` characters, distinct for each `key` below 100.
GbkText LongText(int count, int key) {
  GbkText text(static_cast<std::size_t>(count - 2), 'A');
  text += static_cast<char>('0' + key / 10 % 10);
  text += static_cast<char>('0' + key % 10);
  return text;
}

class NamePackerTest : public ::testing::Test {
 protected:
  test::ScriptedScope ui;
  test::TempDir dir;
  std::unique_ptr<AppState> s = InitGlobals();

  NamePackerTest() {
    test::TestImage font;
    test::SampleFont().ApplyTo(font);
    MemoryFile file;
    file.Open(font.Bytes());
    s->FontTable.Load(test::WriteRecordConfig(dir.Path()), file);

    s->RomBanks = Array1<RomBank>(15);
    for (int k = 1; k <= 15; ++k) s->RomBanks[k] = PatternBank(k);
    s->RomBanks[3].SetWord(0x8016, test::kVictoryStageTable);
    s->Items = {Named<ItemRecord>("A"), Named<ItemRecord>("B"), Named<ItemRecord>("A")};
    // Person 1's battle name is its name; person 3's is that same text again.
    s->Persons = {Person("AB", "AB", 1, 2), Person("CD", "C", 3, 4), Person("EF", "AB", 5, 6)};
    s->Persons[1].Dialogue.DefenceSuccess = {0x10, 0x01};
    s->Persons[1].Dialogue.FirstAttack = {1, 2, 3, 4};
    s->Persons[2].Dialogue = s->Persons[1].Dialogue;
    s->Robots = {Named<RobotRecord>("R"), Named<RobotRecord>("S")};
    // "_" encodes to AF FF like weapon 0's text, and gets its own copy.
    s->Weapons = {Named<WeaponRecord>("W"), Named<WeaponRecord>("_")};
    s->SystemTexts = {"X", "Y"};
    s->VictoryTexts = Array1<GbkText>(32);
    for (int k = 1; k <= 32; ++k) s->VictoryTexts[k] = VictoryText(k);
  }

  const RomBank& Bank3() const { return s->RomBanks[3]; }
  ByteSet Encoded(const char* text) const { return EncodeGameText(s->FontTable, Gbk(text)); }
  // Where the victory texts may go after the music arrays.
  int Area2() const { return Bank3().Word(0x86B2) + 2 * s->Persons.size() + 1; }

  void ExpectRefused(int result, const std::string& message, const RomBank& before) {
    EXPECT_EQ(result, 0);
    EXPECT_EQ(Bank3(), before);
    ASSERT_EQ(ui.ui.messages.size(), 1u);
    EXPECT_EQ(ui.ui.messages[0].text, message);
    EXPECT_EQ(ui.ui.messages[0].title, "错误");
    EXPECT_EQ(ui.ui.messages[0].icon, platform::Icon::Warning);
  }
};

}  // namespace

TEST(NameTextEntries, BattleMusicRoutine) {
  const ByteSet routine = BattleMusicRoutine(0x9A40, 0x9B40);
  ASSERT_EQ(routine.size(), 38u);
  EXPECT_EQ(routine, (ByteSet{0xA6, 0xE6, 0xBC, 0x37, 0x75, 0xB9, 0x40, 0x9A, 0xD0, 0x0C, 0xA6, 0xE5, 0xBC,
                              0x37, 0x75, 0xB9, 0x40, 0x9B, 0xD0, 0x02, 0xA9, 0x85, 0x85, 0x4C, 0xA9, 0x01,
                              0x4C, 0xEA, 0xC0, 0,    0,    0,    0,    0,    0,    0,    0,    0}));
}

TEST(NameTextEntries, LimitListsCloseOnlyTheLastThreeFields) {
  PersonDialogue d;
  EXPECT_EQ(BattleDialogueLimitEntry(d), (ByteSet{0xFF, 0xFF, 0xFF}));
  ByteSet* refs[] = {&d.DefenceSuccess, &d.Undamaged, &d.LightDamage,   &d.ModerateDamage,
                     &d.HeavyDamage,    &d.ShotDown,  &d.AttackBlocked, &d.CannotCounter};
  ByteSet want;
  for (int i = 0; i < 8; ++i) {
    *refs[i] = {static_cast<std::uint8_t>(0x20 + i), static_cast<std::uint8_t>(i)};
    want.insert(want.end(), refs[i]->begin(), refs[i]->end());
  }
  d.FirstAttack = {1, 2, 3, 4, 5, 6, 7, 8};
  d.SecondAttack = {9, 10, 11, 12};
  d.TransformDialogue = {1, 2, 3, 4};  // not part of the entry
  want = Cat({want, {1, 2, 3, 4, 5, 6, 7, 8, 0xFF, 0xFF, 9, 10, 11, 12, 0xFF}});
  EXPECT_EQ(BattleDialogueLimitEntry(d), want);
}

TEST_F(NamePackerTest, LaysTheMainAreaOutWithoutGaps) {
  const RomBank before = Bank3();
  ASSERT_EQ(SaveNameAndTextTables(*s), 1);
  EXPECT_TRUE(ui.ui.messages.empty());
  const RomBank& b = Bank3();
  const int items = 0x8D4A, names = b.Word(0x8004), battle = b.Word(0x8006), robots = b.Word(0x8008),
            weapons = b.Word(0x800A), texts = b.Word(0x800C), limits = b.Word(0x894E);

  // Items: no zero slot; item 3 shares item 1's name.
  EXPECT_EQ(b.Word(0x8002), items);
  EXPECT_EQ(b.Word(items), items + 6);
  EXPECT_EQ(b.Word(items + 4), items + 6);
  EXPECT_EQ(b.Read(items + 6, 4), (ByteSet{0x80, 0xFF, 0x81, 0xFF}));
  EXPECT_EQ(names, items + 10);

  // Names with their zero slot.
  EXPECT_EQ(b.Word(names), 0);
  EXPECT_EQ(b.Read(b.Word(names + 2), 3), Encoded("AB"));
  EXPECT_EQ(b.Read(b.Word(names + 6), 3), Encoded("EF"));
  EXPECT_EQ(battle, names + 8 + 9);
  // Battle names: the same text as the name points into the name table, and
  // so does a later battle name equal to it; only "C" is written.
  EXPECT_EQ(b.Word(battle), 0);
  EXPECT_EQ(b.Word(battle + 2), b.Word(names + 2));
  EXPECT_EQ(b.Word(battle + 4), battle + 8);
  EXPECT_EQ(b.Read(battle + 8, 2), Encoded("C"));
  EXPECT_EQ(b.Word(battle + 6), b.Word(names + 2));
  EXPECT_EQ(robots, battle + 8 + 2);
  EXPECT_EQ(b.Word(robots), 0);
  EXPECT_EQ(weapons, robots + 6 + 4);

  // Weapons: slot 0 points at AF FF right behind the slots; weapon 2's AF FF is a copy of its own.
  EXPECT_EQ(b.Word(weapons), weapons + 6);
  EXPECT_EQ(b.Read(weapons + 6, 2), (ByteSet{0xAF, 0xFF}));
  EXPECT_EQ(b.Word(weapons + 2), weapons + 8);
  EXPECT_EQ(b.Word(weapons + 4), weapons + 10);
  EXPECT_EQ(b.Read(weapons + 10, 2), (ByteSet{0xAF, 0xFF}));
  EXPECT_EQ(texts, weapons + 12);

  // System texts: no slot for 0.
  EXPECT_EQ(b.Word(texts), texts + 4);
  EXPECT_EQ(b.Read(texts + 4, 4), Cat({Encoded("X"), Encoded("Y")}));
  EXPECT_EQ(limits, texts + 8);

  // Limit lists through two operands; person 2 shares person 1's.
  EXPECT_EQ(b.Word(0x8953), limits + 1);
  EXPECT_EQ(b.Word(limits), 0);
  EXPECT_EQ(b.Word(limits + 2), limits + 8);
  EXPECT_EQ(b.Word(limits + 4), limits + 8);
  EXPECT_EQ(b.Read(limits + 8, 9), (ByteSet{0x10, 0x01, 1, 2, 3, 4, 0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(b.Word(limits + 6), limits + 8 + 9);
  EXPECT_EQ(b.Read(limits + 17, 3), (ByteSet{0xFF, 0xFF, 0xFF}));

  // The music arrays overlap by one byte: 00 e1 e2 e3 o1 o2 o3.
  const int music = limits + 20;
  EXPECT_EQ(b.Read(0x86AC, 38), BattleMusicRoutine(music, music + 3));
  EXPECT_EQ(b.Word(0x86BC) - b.Word(0x86B2), 3);
  EXPECT_EQ(b.Read(music, 7), (ByteSet{0, 1, 3, 5, 2, 4, 6}));

  // Every victory text fits area 1; stages 1-32 in order behind $AE24.
  for (int k = 1; k <= 32; ++k) {
    const int at = 0xAE24 + 9 * (k - 1);
    EXPECT_EQ(b.Word(kSlots + 2 * (k - 1)), at) << k;
    EXPECT_EQ(b.Read(at, 9), Cat({kPrefix, Encoded(VictoryText(k).c_str())})) << k;
  }
  // Zeros from behind the music arrays up to $A91A; the game's bytes around stay.
  const int area2 = music + 7;
  EXPECT_EQ(b.Read(area2, 0xA91B - area2), ByteSet(static_cast<std::size_t>(0xA91B - area2), 0));
  auto kept = [&](int from, int to) {
    for (int a = from; a < to; ++a) ASSERT_EQ(b.Get(a), before.Get(a)) << std::hex << a;
  };
  kept(0x8000, 0x8002);
  kept(0x800E, 0x86AC);
  kept(0x86D2, 0x894E);
  kept(0x8950, 0x8953);
  kept(0x8955, 0x8D4A);
  kept(0xA91B, 0xAE24);
  kept(0xAE24 + 9 * 32, kSlots);
  kept(kSlots + 64, 0xC000);
  for (const int k : {1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}) EXPECT_EQ(s->RomBanks[k], PatternBank(k)) << k;
}

TEST_F(NamePackerTest, EqualVictoryTextsShareOneCopy) {
  s->VictoryTexts[5] = s->VictoryTexts[2];
  s->VictoryTexts.resize(7);  // the missing ones are empty texts
  ASSERT_EQ(SaveNameAndTextTables(*s), 1);
  const RomBank& b = Bank3();
  EXPECT_EQ(b.Word(kSlots + 8), b.Word(kSlots + 2));
  const int empty = 0xAE24 + 9 * 6;
  EXPECT_EQ(b.Read(empty, 6), Cat({kPrefix, {0xFF}}));
  for (int k = 8; k <= 32; ++k) EXPECT_EQ(b.Word(kSlots + 2 * (k - 1)), empty) << k;
}

TEST_F(NamePackerTest, ABattleNameEqualOnlyInBytesGetsItsOwnCopy) {
  // A line break changes the text, not the bytes.
  s->Persons[2].Name = "CD";
  s->Persons[2].BattleName = "C\r\nD";
  ASSERT_EQ(SaveNameAndTextTables(*s), 1);
  const RomBank& b = Bank3();
  const int names = b.Word(0x8004), battle = b.Word(0x8006);
  EXPECT_NE(b.Word(battle + 4), b.Word(names + 4));
  EXPECT_EQ(b.Read(b.Word(battle + 4), 3), Encoded("CD"));
}

TEST_F(NamePackerTest, EveryBlockOverflowsWithItsOwnMessage) {
  const GbkText tooLong(8000, 'A');
  struct Case {
    std::function<void(AppState&)> change;
    std::string message;
  };
  const Case cases[] = {
      {[&](AppState& a) { a.Items[2].Name = tooLong; }, Why("道具名称", 2, "个道具后面数据")},
      {[&](AppState& a) { a.Persons[3].Name = tooLong; }, Why("人物名称", 3, "个人物后面的数据")},
      {[&](AppState& a) { a.Persons[2].BattleName = tooLong; }, Why("人物战斗名称", 2, "个人物后面的数据")},
      {[&](AppState& a) { a.Robots[2].Name = tooLong; }, Why("机体名称", 2, "个机体后面的数据")},
      {[&](AppState& a) { a.Weapons[1].Name = tooLong; }, Why("武器名称", 1, "个武器后面的数据")},
      {[&](AppState& a) { a.SystemTexts[2] = tooLong; }, Why("系统文字", 2, "个后面的数据")},
      {[&](AppState& a) { a.Persons[3].Dialogue.SecondAttack = ByteSet(8000, 1); },
       Why("战斗对话限制", 3, "个人物后面的数据")},
      {[&](AppState& a) { a.Items.resize(256); }, Why("道具名称", 256, "个道具后面数据")},
      {[&](AppState& a) { a.Persons.resize(256); }, Why("人物名称", 256, "个人物后面的数据")},
      {[&](AppState& a) { a.Weapons.resize(256); }, Why("武器名称", 256, "个武器后面的数据")},
      {[&](AppState& a) { a.SystemTexts.resize(256); }, Why("系统文字", 256, "个后面的数据")},
  };
  const AppState base = *s;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    *s = base;
    c.change(*s);
    const RomBank before = Bank3();
    ui.ui.messages.clear();
    ExpectRefused(SaveNameAndTextTables(*s), c.message, before);
  }
}

TEST_F(NamePackerTest, EachPersonsMusicIsCheckedBeforeItsBytes) {
  ASSERT_EQ(SaveNameAndTextTables(*s), 1);
  const int music = Bank3().Word(0x86B2);
  // Lengthening system text 1 moves the arrays by as many bytes. Person i's
  // own byte lands at music + 3 + i.
  struct Case {
    int ownOfPerson3;  // where person 3's own byte would land
    int result;
    std::string message;
  };
  for (const Case& c : {Case{0xA91A, 1, ""}, Case{0xA91B, 0, Why("战斗音乐", 3, "个人物后面的战斗音乐")},
                        Case{0xA91C, 0, Why("战斗音乐", 2, "个人物后面的战斗音乐")}}) {
    SCOPED_TRACE(c.ownOfPerson3);
    for (int k = 1; k <= 15; ++k) s->RomBanks[k] = PatternBank(k);
    s->RomBanks[3].SetWord(0x8016, test::kVictoryStageTable);
    s->SystemTexts[1] = GbkText(static_cast<std::size_t>(1 + c.ownOfPerson3 - (music + 6)), 'X');
    const RomBank before = Bank3();
    ui.ui.messages.clear();
    const int result = SaveNameAndTextTables(*s);
    if (c.result == 1) {
      EXPECT_EQ(result, 1);
      EXPECT_TRUE(ui.ui.messages.empty());
      EXPECT_EQ(Bank3().Get(0xA91A), 6);
      EXPECT_EQ(Bank3().Get(0xA91B), before.Get(0xA91B));
    } else {
      ExpectRefused(result, c.message, before);
    }
  }
}

TEST_F(NamePackerTest, VictoryTextsMoveBehindTheMusicWhenAreaOneIsFull) {
  for (int k = 1; k <= 32; ++k) s->VictoryTexts[k] = LongText(100, k);  // 106-byte entries
  const RomBank before = Bank3();
  ASSERT_EQ(SaveNameAndTextTables(*s), 1);
  const RomBank& b = Bank3();
  // Eight fit $AE24-$B186; the ninth and later go to area 2.
  for (int k = 1; k <= 8; ++k) EXPECT_EQ(b.Word(kSlots + 2 * (k - 1)), 0xAE24 + 106 * (k - 1)) << k;
  const int area2 = Area2();
  for (int k = 9; k <= 32; ++k) EXPECT_EQ(b.Word(kSlots + 2 * (k - 1)), area2 + 106 * (k - 9)) << k;
  const int end = area2 + 106 * 24;
  EXPECT_EQ(b.Read(end, 0xA91B - end), ByteSet(static_cast<std::size_t>(0xA91B - end), 0));
  // Area 1 behind its last entry keeps its bytes.
  EXPECT_EQ(b.Read(0xAE24 + 8 * 106, 0xB187 - (0xAE24 + 8 * 106)),
            before.Read(0xAE24 + 8 * 106, 0xB187 - (0xAE24 + 8 * 106)));
}

TEST_F(NamePackerTest, AVictoryTextNeverRunsPastAreaOne) {
  // 867 bytes end exactly on $B186; one more would reach the game's $B187.
  for (const int size : {867, 868}) {
    SCOPED_TRACE(size);
    for (int k = 1; k <= 15; ++k) s->RomBanks[k] = PatternBank(k);
    s->RomBanks[3].SetWord(0x8016, test::kVictoryStageTable);
    s->VictoryTexts[1] = GbkText(static_cast<std::size_t>(size - 6), 'Q');
    s->VictoryTexts[3] = s->VictoryTexts[1];
    const RomBank before = Bank3();
    ASSERT_EQ(SaveNameAndTextTables(*s), 1);
    const RomBank& b = Bank3();
    const int first = size == 867 ? 0xAE24 : Area2();
    EXPECT_EQ(b.Word(kSlots), first);
    EXPECT_EQ(b.Read(first + size - 1, 1), ByteSet{0xFF});
    // Stage 2 is the first in area 2 either way, or behind stage 1 there;
    // stage 3 shares stage 1's copy wherever it lies.
    EXPECT_EQ(b.Word(kSlots + 2), size == 867 ? Area2() : Area2() + size);
    EXPECT_EQ(b.Word(kSlots + 4), first);
    EXPECT_EQ(b.Read(0xB187, kSlots - 0xB187), before.Read(0xB187, kSlots - 0xB187));
  }
}

TEST_F(NamePackerTest, AVictoryTextBeyondTheMainAreaOverflows) {
  ASSERT_EQ(SaveNameAndTextTables(*s), 1);
  const int area2 = Area2();
  for (int k = 1; k <= 32; ++k) s->VictoryTexts[k] = LongText(400, k);  // 406-byte entries
  // Two in area 1; then area-2 entry j passes while area2 + 406 j stays below $A91B.
  const int failing = (0xA91B - area2 - 1) / 406 + 1 + 2;
  ASSERT_LE(failing, 32);
  const RomBank before = Bank3();
  ExpectRefused(SaveNameAndTextTables(*s), Why("胜利文字", failing, "关后面的胜利文字"), before);
}

TEST_F(NamePackerTest, RefusesVictoryPointersInsideTheRebuiltAreas) {
  const std::string stage1 = Why("胜利文字", 1, "关后面的胜利文字");
  // The word at $8016, whose address + 32 is where the pointers start.
  for (const int word : {0x0000, 0x7FF0, 0x9000, 0xA8E0, 0xADE0, 0xB150, 0xBFD0}) {
    SCOPED_TRACE(word);
    s->RomBanks[3].SetWord(0x8016, word);
    const RomBank before = Bank3();
    ui.ui.messages.clear();
    ExpectRefused(SaveNameAndTextTables(*s), stage1, before);
  }
  // Right behind area 1 and at the very end of the bank they are fine.
  for (const int word : {0xB167, 0xBFA0}) {
    s->RomBanks[3].SetWord(0x8016, word);
    ui.ui.messages.clear();
    EXPECT_EQ(SaveNameAndTextTables(*s), 1) << word;
    EXPECT_EQ(Bank3().Word(word + 32), 0xAE24);
  }
}

TEST_F(NamePackerTest, AnEmptySystemTextListPointsAtTheNextTable) {
  s->SystemTexts.clear();
  ASSERT_EQ(SaveNameAndTextTables(*s), 1);
  EXPECT_EQ(Bank3().Word(0x800C), Bank3().Word(0x894E));
}

// ---- on a whole image ----

class NameRoundTrip : public ::testing::Test {
 protected:
  test::ScriptedScope ui;
  test::TempDir dir;
  std::string config = test::WriteRecordConfig(dir.Path());
  test::RecordImageSpec spec = test::RecordImageSpec::Sample();

  std::unique_ptr<AppState> Open(const test::TestImage& image) { return test::OpenRecordImage(image, config); }
};

TEST_F(NameRoundTrip, ATableReloadsAsItWasPacked) {
  const auto loaded = Open(test::MakeRecordImage(spec));
  auto s = InitGlobals();
  *s = *loaded;
  ASSERT_EQ(SaveNameAndTextTables(*s), 1);
  const auto reloaded = Open(test::ImageOfBanks(*s));
  EXPECT_EQ(reloaded->Items, loaded->Items);
  EXPECT_EQ(reloaded->Persons, loaded->Persons);
  EXPECT_EQ(reloaded->Robots, loaded->Robots);
  EXPECT_EQ(reloaded->Weapons, loaded->Weapons);
  EXPECT_EQ(reloaded->SystemTexts, loaded->SystemTexts);
  EXPECT_EQ(reloaded->VictoryTexts, loaded->VictoryTexts);
  ASSERT_EQ(loaded->SystemTexts.size(), 40);
  EXPECT_EQ(loaded->Persons[1].Name, Gbk("AB甲"));

  // Packing what was reloaded gives the same bank again.
  ASSERT_EQ(SaveNameAndTextTables(*reloaded), 1);
  EXPECT_EQ(reloaded->RomBanks, s->RomBanks);
  EXPECT_TRUE(ui.ui.messages.empty());
}

TEST_F(NameRoundTrip, EveryEntryKeepsItsBytes) {
  const auto loaded = Open(test::MakeRecordImage(spec));
  auto s = InitGlobals();
  *s = *loaded;
  ASSERT_EQ(SaveNameAndTextTables(*s), 1);
  const RomBank& b = s->RomBanks[3];
  auto at = [&](int table, int slot, std::size_t size) {
    return b.Read(b.Word(table + 2 * slot), static_cast<int>(size));
  };
  const test::TestUnits& u = spec.units;
  for (std::size_t i = 0; i < u.persons.size(); ++i) {
    const int p = static_cast<int>(i + 1);
    EXPECT_EQ(at(b.Word(0x8004), p, u.persons[i].name.size()), u.persons[i].name) << p;
    EXPECT_EQ(at(b.Word(0x8006), p, u.persons[i].battleName.size()), u.persons[i].battleName) << p;
    EXPECT_EQ(at(b.Word(0x894E), p, u.persons[i].dialogue.size()), u.persons[i].dialogue) << p;
    EXPECT_EQ(b.Get(b.Word(0x86B2) + p), u.persons[i].enemyMusic) << p;
    EXPECT_EQ(b.Get(b.Word(0x86BC) + p), u.persons[i].ownMusic) << p;
  }
  for (std::size_t i = 0; i < u.robots.size(); ++i)
    EXPECT_EQ(at(b.Word(0x8008), static_cast<int>(i + 1), u.robots[i].name.size()), u.robots[i].name);
  for (std::size_t i = 0; i < u.weapons.size(); ++i)
    EXPECT_EQ(at(b.Word(0x800A), static_cast<int>(i + 1), u.weapons[i].name.size()), u.weapons[i].name);
  const test::TableImage& t = spec.tables;
  for (std::size_t k = 0; k < t.ItemNames.size(); ++k)
    EXPECT_EQ(at(0x8D4A, static_cast<int>(k), t.ItemNames[k].size() + 1), Cat({t.ItemNames[k], {0xFF}}));
  for (std::size_t k = 0; k < t.SystemTexts.size(); ++k)
    EXPECT_EQ(at(b.Word(0x800C), static_cast<int>(k), 3), Cat({t.SystemTexts[k], {0xFF}}));
  for (std::size_t k = 0; k < 32; ++k)
    EXPECT_EQ(at(kSlots, static_cast<int>(k), 9), Cat({kPrefix, t.VictoryTexts[k], {0xFF}}));

  // Shared: person 1's battle name is its name, person 3's name is person 1's,
  // person 5's battle name is person 2's, weapons 2 and 4 have one name, and
  // persons 1 and 4 one limit list.
  const int names = b.Word(0x8004), battle = b.Word(0x8006), limits = b.Word(0x894E);
  EXPECT_EQ(b.Word(battle + 2), b.Word(names + 2));
  EXPECT_EQ(b.Word(names + 6), b.Word(names + 2));
  EXPECT_EQ(b.Word(battle + 6), b.Word(names + 2));
  EXPECT_EQ(b.Word(battle + 10), b.Word(battle + 4));
  EXPECT_EQ(b.Word(b.Word(0x800A) + 8), b.Word(b.Word(0x800A) + 4));
  EXPECT_EQ(b.Word(limits + 8), b.Word(limits + 2));
}

TEST_F(NameRoundTrip, AnImageWithTheOlderMusicBlockGetsTheRoutine) {
  spec.units.music = test::MusicForm::PairBlock;
  spec.units.musicPairs = ByteSet(54, 0);
  // First pair: enemy music; later pairs: own music.
  const ByteSet pairs = {2, 0x90, 1, 0x91, 4, 0x92, 6, 0x93};
  std::copy(pairs.begin(), pairs.end(), spec.units.musicPairs.begin());
  const auto loaded = Open(test::MakeRecordImage(spec));
  ASSERT_EQ(loaded->Persons[2].Music.EnemyMusic, 0x90);
  ASSERT_EQ(loaded->Persons[6].Music.OwnMusic, 0x93);
  auto s = InitGlobals();
  *s = *loaded;
  ASSERT_EQ(SaveNameAndTextTables(*s), 1);
  EXPECT_EQ(s->RomBanks[3].Read(0x86AC, 2), (ByteSet{0xA6, 0xE6}));
  const auto reloaded = Open(test::ImageOfBanks(*s));
  EXPECT_EQ(reloaded->Persons, loaded->Persons);
}

TEST_F(NameRoundTrip, EditsOfBothPackersReachTheImage) {
  const auto loaded = Open(test::MakeRecordImage(spec));
  auto s = InitGlobals();
  *s = *loaded;
  s->Items[24].Name = Gbk("丁A");
  s->Persons[2].Name = Gbk("新");  // a character the font does not hold: AF
  s->Persons[4].BattleName = s->Persons[4].Name;
  s->Persons[6].Music.OwnMusic = 0xA0;
  s->Persons[3].Dialogue.CanCounter = {7, 7, 7, 7};
  s->Persons[3].Stats.SpeedBonus = 3;
  s->Robots[2].Name = "ROBOT";
  s->Weapons[4].Name = "LASER";
  s->SystemTexts[40] = "Z9";
  s->VictoryTexts[32] = Gbk("【005胜\\\r\nOK");
  ASSERT_EQ(SaveAttributeTables(*s), 1);
  ASSERT_EQ(SaveNameAndTextTables(*s), 1);
  const auto reloaded = Open(test::ImageOfBanks(*s));
  EXPECT_EQ(reloaded->Items[24].Name, Gbk("丁A"));
  EXPECT_EQ(reloaded->Persons[2].Name, "_");
  EXPECT_EQ(reloaded->Persons[4].BattleName, reloaded->Persons[4].Name);
  EXPECT_EQ(reloaded->Persons[6].Music.OwnMusic, 0xA0);
  EXPECT_EQ(reloaded->Persons[3].Dialogue, s->Persons[3].Dialogue);
  EXPECT_EQ(reloaded->Persons[3].Stats.SpeedBonus, 3);
  EXPECT_EQ(reloaded->Robots[2].Name, "ROBOT");
  EXPECT_EQ(reloaded->Weapons[4].Name, "LASER");
  EXPECT_EQ(reloaded->SystemTexts, s->SystemTexts);
  // "胜" has no code: it reads back as "_".
  EXPECT_EQ(reloaded->VictoryTexts[32], Gbk("\r\n【005_\\\r\nOK"));
}
