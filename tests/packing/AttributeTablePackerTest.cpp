/*
 * Checks how persons, robots, weapons, growth, range and experience rows are packed into ROM bank
 * 2 and the spirit costs into bank 14. The first tests look at the entry functions, which turn one
 * record into its bytes. The packer tests fill the banks with a pattern, call SaveAttributeTables
 * and find the tables again through the header words and code operands it patched. Each table
 * starts where the one before it ends, so a change of one size moves the rest. A refused save must
 * leave the banks as they were. The last tests pack a whole image and load it again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "ScriptedPlatform.h"
#include "TestImageRecords.h"
#include "model/AppState.h"
#include "packing/AttributeTablePacker.h"

using namespace zarq;

namespace {

// The lowest address at which the tables may start. The operands that the packer patches lie below
// it, so a header word under this value is refused.
constexpr int kLowest = kAttributeTablesLowest;

// Every byte distinct from its neighbours, so a byte that was not to be
// touched is seen to keep its value.
RomBank PatternBank(int seed) {
  RomBank bank;
  // The | 1 makes every byte odd and so never zero, which lets the zeros written behind the last
  // table stand out from untouched bytes.
  for (int a = RomBank::kBase; a < RomBank::kEnd; ++a) bank.Set(a, static_cast<std::uint8_t>((a * 7 + seed) | 1));
  return bank;
}

ByteSet Series(int count, int first) {
  ByteSet out;
  for (int i = 0; i < count; ++i) out.push_back(static_cast<std::uint8_t>(first + i));
  return out;
}

// The hp argument also decides the length of the entry: 0 gives 6 bytes, any other value adds a
// bonus byte and gives 7.
PersonRecord Person(std::uint8_t spirit, std::uint8_t hp, std::uint8_t colour) {
  PersonRecord p;
  p.Stats.Spirit = spirit;
  p.Stats.HpBonus = hp;
  p.Portrait.Colour1 = colour;
  return p;
}

// The icon serves as the first picture colour too, so robots with different icons have different
// pictures and share no copy. Kind 2 gives a picture entry of ten bytes, kinds 0 and 1 one of
// nine.
RobotRecord Robot(std::uint8_t icon, std::uint8_t kind, std::uint8_t weapon) {
  RobotRecord r;
  r.Stats.Icon = icon;
  r.Picture.Kind = kind;
  r.Picture.Colour1 = icon;
  r.Weapons = {weapon, static_cast<std::uint8_t>(weapon + 1)};
  return r;
}

WeaponRecord Weapon(std::uint8_t range, std::uint8_t hit) {
  WeaponRecord w;
  w.Stats.Range = range;
  w.Stats.Hit = hit;
  return w;
}

// The addresses the packer gave each table, read back from its header words
// and code operands.
struct Layout {
  // `end` is the address just behind the last experience row. Unlike the others it is worked out
  // and not read from the bank.
  int persons, portraits, robots, weapons, growth, pictures, weaponSets, range, experience, end;
};

Layout LayoutOf(const RomBank& b, int experienceRows) {
  // The experience table has a head of four pointers, 8 bytes, and then two bytes per row. With 4
  // rows it ends at experience + 8 + 8. The caller must pass the number of rows that was packed,
  // or `end` is wrong.
  const int experience = b.Word(0x83DD);
  return {b.Word(0x8002), b.Word(0x8004), b.Word(0x8006), b.Word(0x8008), b.Word(0x800A),
          b.Word(0x800C), b.Word(0x82A1), b.Word(0x8A76), experience,     experience + 8 + 2 * experienceRows};
}

// `record` is the number of the entry that the message blames, counted from 1.
std::string Why(const std::string& block, int record, const std::string& unit) {
  return "保存" + block + ":空间不足!\r\n错误原因:当前剩余空间不足以保存第" + std::to_string(record) + unit;
}

class AttributePackerTest : public ::testing::Test {
 protected:
  test::ScriptedScope ui;
  std::unique_ptr<AppState> s = InitGlobals();

  AttributePackerTest() {
    s->RomBanks = Array1<RomBank>(15);
    for (int k = 1; k <= 15; ++k) s->RomBanks[k] = PatternBank(k);
    // This header word is input as well as output: the packer reads from it where the persons go
    // and lays out everything else behind them. It has to be valid before each save, while the
    // other header words may hold the pattern.
    s->RomBanks[2].SetWord(0x8002, kLowest);
    // Three persons, three robots, two weapons, three growth rows, four
    // experience rows; every entry differs from the others of its table.
    s->Persons = {Person(10, 0, 1), Person(11, 5, 2), Person(12, 0, 3)};
    s->Robots = {Robot(1, 0, 1), Robot(2, 2, 3), Robot(3, 1, 5)};
    s->Weapons = {Weapon(1, 50), Weapon(3, 60)};
    s->Growth = {Series(4, 0x10), Series(5, 0x20), Series(3, 0x30)};
    for (int r = 0; r < 5; ++r) s->RangeCorrection.append(Series(16, 0x40 + 16 * r));
    // The values cover one byte, two bytes and more than two bytes; 70000 does not fit in a row
    // and is expected cut to 16 bits.
    s->Experience = {100, 0x1234, 70000, 5};
    s->SpiritCosts = Series(19, 0x50);
  }

  const RomBank& Bank2() const { return s->RomBanks[2]; }

  // `before` must be copied after the test's own changes and before the save. The comparison
  // covers all banks, so a save that fails at a late table must not have written the earlier ones.
  // Exactly one message is expected, which means the caller has to clear older ones.
  void ExpectRefused(int result, const std::string& message, const AppState& before) {
    EXPECT_EQ(result, 0);
    EXPECT_EQ(s->RomBanks, before.RomBanks);
    ASSERT_EQ(ui.ui.messages.size(), 1u);
    EXPECT_EQ(ui.ui.messages[0].text, message);
    EXPECT_EQ(ui.ui.messages[0].title, "错误");
    EXPECT_EQ(ui.ui.messages[0].icon, platform::Icon::Warning);
  }
};

}  // namespace

TEST(BinaryTextToNumber, WeighsEachDigitByThePlacesBehindIt) {
  struct Case {
    const char* text;
    int value;
  };
  // Digits are not limited to 0 and 1: "21" is 2 * 2 + 1 = 5. A character that is no digit counts
  // as zero but keeps its place, so "1x1" is 4 + 0 + 1 = 5.
  for (const Case c : {Case{"10100000", 0xA0}, Case{"", 0}, Case{"1", 1}, Case{"00001000", 0x08},
                       Case{"11111111", 0xFF}, Case{"21", 5}, Case{"1x1", 5}, Case{"0002", 2}}) {
    EXPECT_EQ(BinaryTextToNumber(c.text), c.value) << c.text;
  }
}

TEST(AttributeEntries, PersonBonusesFollowTheirFlags) {
  PersonStats s;
  s.Spirit = 9;
  s.SpiritGrowth = 2;
  s.SpiritSet = {0xA1, 0xB2, 0xC3};
  EXPECT_EQ(PersonAttributeEntry(s), (ByteSet{9, 2, 0xA1, 0xB2, 0xC3, 0x00}));
  s.HpBonus = 7;
  // The sixth byte tells which bonuses follow. Hp is flag 0x08, and a bonus of zero has neither a
  // flag nor a byte.
  EXPECT_EQ(PersonAttributeEntry(s), (ByteSet{9, 2, 0xA1, 0xB2, 0xC3, 0x08, 7}));
  s.HpBonus = 0;
  s.MobilityBonus = 1;
  s.StrengthBonus = 3;
  // Mobility is 0x80 and strength 0x20, together 0xA0. The two bytes follow in flag order with no
  // gap for the speed bonus between them.
  EXPECT_EQ(PersonAttributeEntry(s), (ByteSet{9, 2, 0xA1, 0xB2, 0xC3, 0xA0, 1, 3}));
  // All five, in flag order (mobility, speed, strength, defence, hp); the
  // flag bits 2-0 that were read come back.
  s = {};
  s.MobilityBonus = 1, s.SpeedBonus = 2, s.StrengthBonus = 3, s.DefenceBonus = 4, s.HpBonus = 5;
  s.BonusFlags = 0xFD;
  // The five flags make 0xF8, and the low bits of the 0xFD that was read add 0x05, which gives
  // 0xFD again.
  EXPECT_EQ(PersonAttributeEntry(s), (ByteSet{0, 0, 0, 0, 0, 0xFD, 1, 2, 3, 4, 5}));
}

TEST(AttributeEntries, PortraitPutsTheBanksBeforeTheAddresses) {
  PersonPortrait p;
  p.Colour1 = 1, p.Colour2 = 2, p.Colour3 = 3, p.BackBank = 4, p.BackAddress = 0xC5, p.FrontBank = 6,
  p.FrontAddress = 0x87;
  // The record pairs each bank with its address; the entry has back bank, front bank, back
  // address, front address.
  EXPECT_EQ(PortraitEntry(p), (ByteSet{1, 2, 3, 4, 6, 0xC5, 0x87}));
}

TEST(AttributeEntries, RobotAttributes) {
  RobotStats s;
  s.Terrain = 2;
  s.Skill = 3, s.Icon = 0x45, s.Mobility = 6;
  s.Speed = 0x1FF, s.Strength = 0x120, s.Defence = 77;
  s.Money = 1234;
  s.Hp = 0x1234;
  s.Experience = 9;
  s.SpeedGrowth = 1, s.StrengthGrowth = 2, s.DefenceGrowth = 3, s.HpGrowth = 4;
  // Speed and strength keep their low byte, so 0x1FF becomes 0xFF and 0x120 becomes 0x20. Money is
  // stored in tens, 1234 as 123, which loses the last digit. Hp takes two bytes, low byte first.
  EXPECT_EQ(RobotAttributeEntry(s), (ByteSet{0x02, 3, 0x45, 6, 0xFF, 0x20, 77, 123, 0x34, 0x12, 9, 0, 1, 2, 3, 4}));

  // Indexed by the transform kind. Kinds 11 and 12 have no code of their own and give 0x00. The
  // terrain value 2 shares the byte, hence the | 0x02 below: kind 6 gives 0x38 | 0x02 = 0x3A.
  const std::uint8_t codes[] = {0x00, 0x04, 0x14, 0x08, 0x18, 0x28, 0x38, 0x0C, 0x1C, 0x2C, 0x3C, 0x00, 0x00};
  for (int kind = 0; kind <= 12; ++kind) {
    s.Transform = static_cast<std::uint8_t>(kind);
    EXPECT_EQ(RobotAttributeEntry(s)[0], codes[kind] | 0x02) << kind;
  }
  // A code the list does not name, and byte 12, come back while the kind is unchanged.
  s.Transform = 0;
  s.TransformCode = 0x40;
  s.Byte11 = 0x5A;
  EXPECT_EQ(RobotAttributeEntry(s)[0], 0x42);
  EXPECT_EQ(RobotAttributeEntry(s)[11], 0x5A);
  // Picking a kind discards the code that was read: 0x08 | 0x02 = 0x0A, with nothing left of 0x40.
  s.Transform = 3;
  EXPECT_EQ(RobotAttributeEntry(s)[0], 0x0A);
}

TEST(AttributeEntries, WeaponRangeAndSkillShareTheFirstByte) {
  struct Case {
    int range, skill;
    std::uint8_t first;
  };
  // The low half holds range - 1 and the high half the skill: range 5 with skill 1 is 0x04 | 0x10
  // = 0x14. Range 16 just fits as 0x0F. A skill the list does not know, such as 9, leaves the high
  // half zero.
  for (const Case c :
       {Case{1, 3, 0xE0}, Case{5, 1, 0x14}, Case{16, 4, 0xFF}, Case{2, 2, 0x21}, Case{3, 9, 0x02}, Case{1, 0, 0x00}}) {
    WeaponStats s;
    s.Range = static_cast<std::uint8_t>(c.range);
    s.Skill = static_cast<std::uint8_t>(c.skill);
    s.Hit = 70, s.TerrainEffect = 1, s.Air = 2, s.Land = 3, s.Sea = 4;
    EXPECT_EQ(WeaponAttributeEntry(s), (ByteSet{c.first, 70, 1, 2, 3, 4})) << c.range << " " << c.skill;
  }
  WeaponStats kept;
  kept.Range = 4;
  kept.SkillCode = 0x30;  // read from the image; means skill 0
  // Range 4 gives 0x03, and as the skill is still 0 the high half that was read stays: 0x30 | 0x03
  // = 0x33. Setting a skill then replaces it with that skill's own code.
  EXPECT_EQ(WeaponAttributeEntry(kept)[0], 0x33);
  kept.Skill = 2;
  EXPECT_EQ(WeaponAttributeEntry(kept)[0], 0x23);
}

TEST(AttributeEntries, BigRobotPicturesHaveATenthByte) {
  struct Case {
    int kind;
    std::uint8_t kindCode;  // as read
    ByteSet head;
    std::size_t size;
  };
  // The kind as read, 0xA5, is kept whole while the kind is still 2, but gives way to 0x40 when
  // the kind is 1. An unknown kind such as 7 is written as 0x00 with nine bytes.
  for (const Case& c : {Case{0, 0, {0x00}, 9}, Case{1, 0, {0x40}, 9}, Case{2, 0, {0xA0}, 10}, Case{3, 0, {0xC0}, 10},
                        Case{7, 0, {0x00}, 9}, Case{2, 0xA5, {0xA5}, 10}, Case{1, 0xA5, {0x40}, 9}}) {
    RobotPicture p;
    p.Kind = static_cast<std::uint8_t>(c.kind);
    p.KindCode = c.kindCode;
    p.Colour1 = 1, p.Colour2 = 2, p.Colour3 = 3, p.Colour4 = 4, p.Colour5 = 5, p.Colour6 = 6;
    p.FragmentAddress = 0x70, p.PictureAddress1 = 0x80, p.PictureAddress2 = 0x90;
    ByteSet want = {c.head[0], 1, 2, 3, 4, 5, 6, 0x70, 0x80, 0x90};
    // Cuts the tenth byte, PictureAddress2, for the kinds whose entry has only nine.
    want.resize(c.size);
    EXPECT_EQ(RobotPictureEntry(p), want) << c.kind << " " << int(c.kindCode);
  }
}

TEST_F(AttributePackerTest, LaysTheTablesOutOneBehindTheOther) {
  // Copied before the save, because the checks further down compare single bytes and whole banks
  // with their old contents.
  const AppState before = *s;
  ASSERT_EQ(SaveAttributeTables(*s), 1);
  EXPECT_TRUE(ui.ui.messages.empty());
  const RomBank& b = Bank2();
  const Layout l = LayoutOf(b, 4);

  // Persons at the address read from $8002: zero slot, three slots, entries.
  EXPECT_EQ(l.persons, kLowest);
  EXPECT_EQ(b.Word(kLowest), 0);
  // Slot 0 and three persons take 8 bytes of pointers, so the first entry starts at kLowest + 8.
  EXPECT_EQ(b.Word(kLowest + 2), kLowest + 8);
  EXPECT_EQ(b.Read(kLowest + 8, 6), (ByteSet{10, 0, 0, 0, 0, 0}));
  EXPECT_EQ(b.Read(b.Word(kLowest + 4), 7), (ByteSet{11, 0, 0, 0, 0, 0x08, 5}));
  // The three entries have 6, 7 and 6 bytes, since only person 2 has a bonus.
  EXPECT_EQ(l.portraits, kLowest + 8 + 6 + 7 + 6);
  // Portraits, robots, weapons and pictures have their zero slot; growth has none.
  for (const int table : {l.portraits, l.robots, l.weapons, l.pictures}) EXPECT_EQ(b.Word(table), 0) << table;
  EXPECT_EQ(l.robots, l.portraits + 8 + 3 * 7);
  EXPECT_EQ(l.weapons, l.robots + 8 + 3 * 16);
  // Two weapons need three slots, 6 bytes, and two entries of 6 bytes.
  EXPECT_EQ(l.growth, l.weapons + 6 + 2 * 6);
  // Without a zero slot, the first growth pointer already belongs to row 1. Three pointers take 6
  // bytes, and the rows may differ in length: 4, 5 and 3 bytes here.
  EXPECT_EQ(b.Word(l.growth), l.growth + 6);
  EXPECT_EQ(b.Read(l.growth + 6, 12),
            (ByteSet{0x10, 0x11, 0x12, 0x13, 0x20, 0x21, 0x22, 0x23, 0x24, 0x30, 0x31, 0x32}));
  EXPECT_EQ(l.pictures, l.growth + 6 + 12);
  EXPECT_EQ(b.Read(b.Word(l.pictures + 4), 10), (ByteSet{0xA0, 2, 0, 0, 0, 0, 0, 0, 0, 0}));

  // Weapon sets: a zero record, then two bytes per robot; four operands.
  const int w = l.weaponSets;
  // The picture entries have 9, 10 and 9 bytes, because robot 2 is of kind 2.
  EXPECT_EQ(w, l.pictures + 8 + 9 + 10 + 9);
  EXPECT_EQ(b.Read(w, 8), (ByteSet{0, 0, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(b.Word(0x82A7), w + 1);
  // Two bytes per robot put robot 128 at offset 256, so this operand and the next one address the
  // pairs from that robot on, first and second weapon.
  EXPECT_EQ(b.Word(0x82B2), w + 256);
  EXPECT_EQ(b.Word(0x82B8), w + 257);

  // Range correction right behind, through two operands.
  EXPECT_EQ(l.range, w + 2 * 3 + 2);
  EXPECT_EQ(b.Word(0x8C3D), l.range);
  // The five rows of 16 bytes are written one after another with no pointers in front, so the
  // block is always 80 bytes long.
  EXPECT_EQ(b.Read(l.range, 80), [] {
    ByteSet rows;
    for (int r = 0; r < 5; ++r) {
      const ByteSet row = Series(16, 0x40 + 16 * r);
      rows.insert(rows.end(), row.begin(), row.end());
    }
    return rows;
  }());

  // Experience: a head of four pointers to the rows, eight operands, the row count.
  const int e = l.experience;
  EXPECT_EQ(e, l.range + 80);
  // All four head words point at the same rows, directly behind the head.
  for (int k = 0; k < 4; ++k) EXPECT_EQ(b.Word(e + 2 * k), e + 8);
  for (const int operand : {0x83DD, 0x8CEF, 0x92F6, 0x9648}) EXPECT_EQ(b.Word(operand), e) << operand;
  for (const int operand : {0x83E2, 0x8CF4, 0x92FB, 0x964D}) EXPECT_EQ(b.Word(operand), e + 1) << operand;
  // Each row is a word with its low byte first. 70000 is 0x11170, of which 0x1170 remains.
  EXPECT_EQ(b.Read(e + 8, 8), (ByteSet{100, 0, 0x34, 0x12, 0x70, 0x11, 5, 0}));  // 70000 keeps its low 16 bits
  // The row count is stored as rows - 1, here 4 - 1 = 3. It is a single byte, and the check after
  // this one makes sure that its neighbour is not overwritten.
  EXPECT_EQ(b.Get(0x8CFC), 3);
  EXPECT_EQ(b.Get(0x8CFD), before.RomBanks[2].Get(0x8CFD));

  // Zeros from the end of the rows through $BFFE; $BFFF and the code below the tables keep their bytes.
  EXPECT_EQ(l.end, e + 16);
  // The length 0xBFFF - l.end makes the last byte read $BFFE, which leaves $BFFF for the check
  // below.
  EXPECT_EQ(b.Read(l.end, 0xBFFF - l.end), ByteSet(static_cast<std::size_t>(0xBFFF - l.end), 0));
  EXPECT_EQ(b.Get(0xBFFF), before.RomBanks[2].Get(0xBFFF));
  // The bytes below the tables that a save may change: the six header words, both bytes of every
  // patched operand, and the one byte at 0x8CFC. Another patched operand has to be added here.
  const std::set<int> written = {0x8002, 0x8003, 0x8004, 0x8005, 0x8006, 0x8007, 0x8008, 0x8009, 0x800A, 0x800B, 0x800C,
                                 0x800D, 0x82A1, 0x82A2, 0x82A7, 0x82A8, 0x82B2, 0x82B3, 0x82B8, 0x82B9, 0x83DD, 0x83DE,
                                 0x83E2, 0x83E3, 0x8A76, 0x8A77, 0x8C3D, 0x8C3E, 0x8CEF, 0x8CF0, 0x8CF4, 0x8CF5, 0x8CFC,
                                 0x92F6, 0x92F7, 0x92FB, 0x92FC, 0x9648, 0x9649, 0x964D, 0x964E};
  for (int a = RomBank::kBase; a < kLowest; ++a)
    if (!written.count(a)) {
      ASSERT_EQ(b.Get(a), before.RomBanks[2].Get(a)) << std::hex << a;
    }

  // Bank 14: the 19 costs and nothing around them.
  RomBank bank14 = before.RomBanks[14];
  // The expected bank is built from the old one, so the comparison also covers the bytes before
  // and after the costs.
  bank14.Write(0x9C34, Series(19, 0x50));
  EXPECT_EQ(s->RomBanks[14], bank14);
  // No other bank changes.
  for (const int k : {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15}) EXPECT_EQ(s->RomBanks[k], before.RomBanks[k]) << k;
}

TEST_F(AttributePackerTest, EqualEntriesShareOneCopyPerTable) {
  // Persons 1 and 3 have equal attributes but different portraits; robots 1
  // and 3 equal pictures; growth rows 1 and 3 equal.
  s->Persons[3].Stats = s->Persons[1].Stats;
  // Only the pictures are made equal. The attributes and weapons of the two robots still differ,
  // so sharing in one table must not affect the others.
  s->Robots[3].Picture = s->Robots[1].Picture;
  s->Growth[3] = s->Growth[1];
  ASSERT_EQ(SaveAttributeTables(*s), 1);
  const RomBank& b = Bank2();
  const Layout l = LayoutOf(b, 4);
  EXPECT_EQ(b.Word(l.persons + 6), b.Word(l.persons + 2));
  // The pointers still take 8 bytes. Person 3 brings no entry of its own, so 6 + 7 bytes follow
  // and the portraits move down by 6.
  EXPECT_EQ(l.portraits, l.persons + 8 + 6 + 7);  // one copy fewer
  EXPECT_NE(b.Word(l.portraits + 6), b.Word(l.portraits + 2));
  EXPECT_EQ(b.Word(l.pictures + 6), b.Word(l.pictures + 2));
  EXPECT_EQ(b.Word(l.growth + 4), b.Word(l.growth));
  // The weapon sets are no pointer table: every robot has its own pair.
  EXPECT_EQ(l.weaponSets, l.pictures + 8 + 9 + 10);
  EXPECT_EQ(b.Read(l.weaponSets + 6, 2), (ByteSet{5, 6}));
}

TEST_F(AttributePackerTest, EveryBlockOverflowsWithItsOwnMessage) {
  // A first save that fits gives the end of each table. These addresses must be read before the
  // loop puts fresh patterns into the banks.
  ASSERT_EQ(SaveAttributeTables(*s), 1);
  const Layout l = LayoutOf(Bank2(), 4);
  struct Case {
    int end;  // where the table's data ended
    std::string message;
  };
  const Case cases[] = {
      {l.portraits, Why("人物属性", 3, "个人物后面的属性数据")},
      {l.robots, Why("人物头像", 3, "个人物后面的头像数据")},
      {l.weapons, Why("机体属性", 3, "个机体后面的属性数据")},
      {l.growth, Why("武器属性", 2, "个武器后面的属性数据")},
      {l.pictures, Why("成长属性", 3, "个成长后面的数据")},
      {l.weaponSets, Why("机体图片属性", 3, "个机体后面的图片属性数据")},
      {l.range, Why("机体武器配置", 3, "个机体后面的武器配置数据")},
      {l.experience, Why("武器距离补正", 5, "个后面的补正数据")},
      {l.end, Why("经验数据", 4, "个后面的经验数据")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // Moved up so that the table's last byte falls on $BFFF: the cursor
    // reaches the limit, which already fails.
    for (int k = 1; k <= 15; ++k) s->RomBanks[k] = PatternBank(k);
    // Shifts all tables by the distance from the chosen end to the bank's end. The tables in front
    // of it still fit, so the chosen one is the first to fail, and it fails at its last entry,
    // which is the number in the message.
    s->RomBanks[2].SetWord(0x8002, kLowest + (RomBank::kEnd - c.end));
    const AppState before = *s;
    ui.ui.messages.clear();
    ExpectRefused(SaveAttributeTables(*s), c.message, before);
  }
}

TEST_F(AttributePackerTest, TheLastRowMayEndOnBFFE) {
  ASSERT_EQ(SaveAttributeTables(*s), 1);
  const Layout l = LayoutOf(Bank2(), 4);
  for (int k = 1; k <= 15; ++k) s->RomBanks[k] = PatternBank(k);
  // One byte less than the shift that fails for the last table in the test above, so the end
  // address becomes $BFFF.
  s->RomBanks[2].SetWord(0x8002, kLowest + (RomBank::kEnd - l.end) - 1);
  const RomBank bfff = s->RomBanks[2];
  ASSERT_EQ(SaveAttributeTables(*s), 1);
  EXPECT_TRUE(ui.ui.messages.empty());
  EXPECT_EQ(LayoutOf(Bank2(), 4).end, 0xBFFF);
  // The last row, value 5, takes $BFFD and $BFFE. No room is left for zeros, and $BFFF still has
  // its old byte.
  EXPECT_EQ(Bank2().Read(0xBFFD, 2), (ByteSet{5, 0}));
  EXPECT_EQ(Bank2().Get(0xBFFF), bfff.Get(0xBFFF));
  EXPECT_EQ(s->RomBanks[14].Read(0x9C34, 19), Series(19, 0x50));
}

TEST_F(AttributePackerTest, RefusesWhatWouldWriteOutsideItsTables) {
  struct Case {
    const char* what;
    std::function<void(AppState&)> change;
    std::string message;
  };
  // An unusable header word is reported as if the first person had not fitted.
  const std::string persons1 = Why("人物属性", 1, "个人物后面的属性数据");
  // The counts stand just past what is accepted: 255 persons, robots or growth rows and 256
  // experience rows. The number in those messages is the first one too many, and for an empty
  // experience table it is 1.
  const Case cases[] = {
      {"header word 0", [](AppState& a) { a.RomBanks[2].SetWord(0x8002, 0); }, persons1},
      {"header word beyond the bank", [](AppState& a) { a.RomBanks[2].SetWord(0x8002, 0xC010); }, persons1},
      // Tables there would overwrite the code whose operands get patched.
      {"header word inside the patched code", [](AppState& a) { a.RomBanks[2].SetWord(0x8002, 0x9000); }, persons1},
      {"header word on the last operand", [](AppState& a) { a.RomBanks[2].SetWord(0x8002, kLowest - 1); }, persons1},
      {"256 persons", [](AppState& a) { a.Persons.resize(256); }, Why("人物属性", 256, "个人物后面的属性数据")},
      {"256 robots", [](AppState& a) { a.Robots.resize(256); }, Why("机体属性", 256, "个机体后面的属性数据")},
      {"256 growth rows", [](AppState& a) { a.Growth.resize(256); }, Why("成长属性", 256, "个成长后面的数据")},
      // The row count is one byte holding rows - 1.
      {"257 experience rows", [](AppState& a) { a.Experience.resize(257); }, Why("经验数据", 257, "个后面的经验数据")},
      {"no experience rows", [](AppState& a) { a.Experience.clear(); }, Why("经验数据", 1, "个后面的经验数据")},
  };
  // Each case changes one thing in a fresh copy of this state, so no case sees the change made by
  // an earlier one.
  const AppState base = *s;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    *s = base;
    c.change(*s);
    const AppState before = *s;
    ui.ui.messages.clear();
    ExpectRefused(SaveAttributeTables(*s), c.message, before);
  }
}

TEST_F(AttributePackerTest, ExactlyTheLoadedNumberOfRowsIsAccepted) {
  // 256 rows are the most the count byte can express, as 256 - 1 = 0xFF. The growth table is at
  // its largest size in the same save.
  s->Experience.resize(256);
  s->Growth.resize(255);
  ASSERT_EQ(SaveAttributeTables(*s), 1);
  EXPECT_EQ(Bank2().Get(0x8CFC), 0xFF);
}

TEST_F(AttributePackerTest, SpiritCostsNeverReachPastTheirNineteenBytes) {
  const RomBank loaded = s->RomBanks[14];
  s->SpiritCosts = {1, 2, 3};
  // Three costs write three bytes, and the other sixteen places keep what the bank held.
  ASSERT_EQ(SaveAttributeTables(*s), 1);
  RomBank want = loaded;
  want.Write(0x9C34, {1, 2, 3});
  EXPECT_EQ(s->RomBanks[14], want);

  s->SpiritCosts = Series(25, 0x60);
  ASSERT_EQ(SaveAttributeTables(*s), 1);
  // Starting from the loaded bank is right even after the first save, since the 19 bytes written
  // now cover the 3 from before. The last 6 of the 25 costs are dropped.
  want = loaded;
  want.Write(0x9C34, Series(19, 0x60));
  EXPECT_EQ(s->RomBanks[14], want);
}

TEST_F(AttributePackerTest, MissingRangeRowsAreZeros) {
  // A row of 3 bytes is filled up to 16, one of 20 is cut to 16, and rows 3 to 5 do not exist.
  s->RangeCorrection = {ByteSet{1, 2, 3}, Series(20, 0x80)};
  ASSERT_EQ(SaveAttributeTables(*s), 1);
  const int r = LayoutOf(Bank2(), 4).range;
  ByteSet want = {1, 2, 3};
  want.resize(16);
  const ByteSet second = Series(16, 0x80);
  want.insert(want.end(), second.begin(), second.end());
  // Adds the 48 zeros of the three missing rows. The block keeps its 80 bytes, so the experience
  // table stays directly behind it.
  want.resize(80);
  EXPECT_EQ(Bank2().Read(r, 80), want);
  EXPECT_EQ(LayoutOf(Bank2(), 4).experience, r + 80);
}

// ---- on a whole image ----

class AttributeRoundTrip : public ::testing::Test {
 protected:
  test::ScriptedScope ui;
  // The members are initialised in this order, and each needs the ones above it: the config is
  // written into dir, the image is made from spec, and loaded is opened from both. dir also has to
  // stay until the tests have opened their second image.
  test::TempDir dir;
  std::string config = test::WriteRecordConfig(dir.Path());
  test::RecordImageSpec spec = test::RecordImageSpec::Sample();
  test::TestImage image = test::MakeRecordImage(spec);
  std::unique_ptr<AppState> loaded = test::OpenRecordImage(image, config);
};

TEST_F(AttributeRoundTrip, ATableReloadsAsItWasPacked) {
  auto s = InitGlobals();
  *s = *loaded;
  // The save works on a copy, so `loaded` remains the untouched state to compare with.
  ASSERT_EQ(SaveAttributeTables(*s), 1);
  // Builds an image from the packed banks and reads it back, so the addresses the packer wrote are
  // followed by the loader.
  const auto reloaded = test::OpenRecordImage(test::ImageOfBanks(*s), config);
  EXPECT_EQ(reloaded->Persons, loaded->Persons);
  EXPECT_EQ(reloaded->Robots, loaded->Robots);
  EXPECT_EQ(reloaded->Weapons, loaded->Weapons);
  EXPECT_EQ(reloaded->Growth, loaded->Growth);
  EXPECT_EQ(reloaded->RangeCorrection, loaded->RangeCorrection);
  EXPECT_EQ(reloaded->Experience, loaded->Experience);
  EXPECT_EQ(reloaded->SpiritCosts, loaded->SpiritCosts);
  // Fixed sizes make sure that the comparisons above were not passed by empty tables.
  ASSERT_EQ(loaded->Persons.size(), 6);
  ASSERT_EQ(loaded->Robots.size(), 4);
  ASSERT_EQ(loaded->Weapons.size(), 4);
  ASSERT_EQ(loaded->Growth.size(), 8);
  ASSERT_EQ(loaded->Experience.size(), 50);

  // Packing what was reloaded gives the same banks again.
  ASSERT_EQ(SaveAttributeTables(*reloaded), 1);
  EXPECT_EQ(reloaded->RomBanks, s->RomBanks);
  EXPECT_TRUE(ui.ui.messages.empty());
}

TEST_F(AttributeRoundTrip, EveryEntryKeepsItsBytes) {
  auto s = InitGlobals();
  *s = *loaded;
  ASSERT_EQ(SaveAttributeTables(*s), 1);
  const RomBank& b = s->RomBanks[2];
  const test::TestUnits& u = spec.units;
  // Follows two words: the one at tableWord gives the table's address, and the slot there gives
  // the address of the entry. Slot 0 is the zero slot, so records are passed with their number
  // from 1.
  auto entry = [&](int tableWord, int slot, std::size_t size) {
    return b.Read(b.Word(b.Word(tableWord) + 2 * slot), static_cast<int>(size));
  };
  for (std::size_t i = 0; i < u.persons.size(); ++i) {
    const int p = static_cast<int>(i + 1);
    EXPECT_EQ(entry(0x8002, p, u.persons[i].attributes.size()), u.persons[i].attributes) << p;
    EXPECT_EQ(entry(0x8004, p, 7), u.persons[i].portrait) << p;
  }
  for (std::size_t i = 0; i < u.robots.size(); ++i) {
    const int r = static_cast<int>(i + 1);
    EXPECT_EQ(entry(0x8006, r, 16), u.robots[i].attributes) << r;
    EXPECT_EQ(entry(0x800C, r, u.robots[i].picture.size()), u.robots[i].picture) << r;
    // The weapon sets are reached directly from the operand, with no pointers between. Offset 2 *
    // r skips the zero record.
    EXPECT_EQ(b.Read(b.Word(0x82A1) + 2 * r, 2), (ByteSet{u.robots[i].weapon1, u.robots[i].weapon2})) << r;
  }
  for (std::size_t i = 0; i < u.weapons.size(); ++i)
    EXPECT_EQ(entry(0x8008, static_cast<int>(i + 1), 6), u.weapons[i].attributes) << i + 1;
  // Growth has no zero slot, so row i of the list is found in slot i, counted from 0.
  for (std::size_t i = 0; i < spec.tables.GrowthRows.size(); ++i)
    EXPECT_EQ(b.Read(b.Word(b.Word(0x800A) + 2 * static_cast<int>(i)), 25), spec.tables.GrowthRows[i]);
  // The persons with the same attributes share one copy.
  EXPECT_EQ(b.Word(b.Word(0x8002) + 8), b.Word(b.Word(0x8002) + 2));
}

TEST_F(AttributeRoundTrip, EditsReachTheImage) {
  auto s = InitGlobals();
  *s = *loaded;
  // A new bonus makes this entry longer and shifts what lies behind it. The hp bonus of the same
  // person is checked below to show that it has not moved into the wrong field.
  s->Persons[2].Stats.DefenceBonus = 44;
  s->Persons[5].Portrait.FrontBank = 30;
  // 2550 is the largest amount the one byte of tens can hold, 255, and has no last digit to lose.
  s->Robots[3].Stats.Money = 2550;
  s->Robots[3].Stats.Transform = 6;
  // Kind 3 uses the entry of ten bytes, the only sort that has room for PictureAddress2.
  s->Robots[1].Picture.Kind = 3;
  s->Robots[1].Picture.PictureAddress2 = 0x55;
  s->Robots[4].Weapons.Weapon2 = 9;
  s->Weapons[2].Stats.Range = 9;
  s->Growth[4][3] = 0xEE;
  // The last byte of the last row, and so the last of the 80 bytes in the block.
  s->RangeCorrection[5][15] = 0x99;
  // The highest value that a two-byte row can hold, in the last of the 50 rows.
  s->Experience[50] = 65535;
  // Index 18, counted from 0, is the last of the 19 costs.
  s->SpiritCosts[18] = 0x42;
  ASSERT_EQ(SaveAttributeTables(*s), 1);
  const auto reloaded = test::OpenRecordImage(test::ImageOfBanks(*s), config);
  EXPECT_EQ(reloaded->Persons[2].Stats.DefenceBonus, 44);
  EXPECT_EQ(reloaded->Persons[2].Stats.HpBonus, 9);
  EXPECT_EQ(reloaded->Persons[5].Portrait.FrontBank, 30);
  EXPECT_EQ(reloaded->Robots[3].Stats.Money, 2550);
  EXPECT_EQ(reloaded->Robots[3].Stats.Transform, 6);
  EXPECT_EQ(reloaded->Robots[1].Picture.Kind, 3);
  EXPECT_EQ(reloaded->Robots[1].Picture.PictureAddress2, 0x55);
  EXPECT_EQ(reloaded->Robots[4].Weapons.Weapon2, 9);
  EXPECT_EQ(reloaded->Weapons[2].Stats.Range, 9);
  // The whole tables are compared here, so a change that reached a wrong row or byte would show as
  // well.
  EXPECT_EQ(reloaded->Growth, s->Growth);
  EXPECT_EQ(reloaded->RangeCorrection, s->RangeCorrection);
  EXPECT_EQ(reloaded->Experience, s->Experience);
  EXPECT_EQ(reloaded->SpiritCosts, s->SpiritCosts);
}
