/*
 * Writes described robots into a test image, loads it with LoadUnits and checks the resulting
 * robot records and the functions that turn a record back into its codes. The descriptions count
 * from 0 and the records from 1, so u.robots[i] is compared with state->Robots[i + 1]. Several
 * tests overwrite pointers after RobotsImage has placed the tables, because a patch made earlier
 * could be overwritten. A recurring rule is that a robot lacking one table entry still gets its
 * fields from the other tables.
 */
#include <gtest/gtest.h>

#include "TestImageUnits.h"
#include "core/GbkCodec.h"
#include "model/AppState.h"
#include "rom/Robots.h"

using namespace zarq;
using namespace zarq::test;

namespace {

TestImage RobotsImage(const TestUnits& units) {
  TestImage img;
  PutUnits(img, units);
  return img;
}

TestUnits Robots(int n) {
  TestUnits u;
  u.robots.resize(n);
  return u;
}

// An attribute entry is 16 bytes: the head and 15 more, zero by default. A caller passing its own
// rest must give 15 bytes to keep that length.
ByteSet Attributes(std::uint8_t head, ByteSet rest = ByteSet(15, 0)) {
  ByteSet e = {head};
  e.insert(e.end(), rest.begin(), rest.end());
  return e;
}

const ByteSet kMissingFragment = {0x00, 0x70, 0x00, 0x00};

}  // namespace

// The table starts at 0x9000 and its first entry at 0x9200, so there is room for 0x200 / 2 = 256
// words. Word 0 belongs to no robot, which leaves 255.
TEST(Robots, CountIsTheWordsBeforeTheFirstEntry) {
  TestImage img;
  img.PutWord(2, 0x8006, 0x9000);
  // Robot n has its pointer at 0x9000 + 2 * n, so the loop starts at robot 1 and points every
  // robot to the same entry.
  for (int w = 0x9002; w < 0x9200; w += 2) img.PutWord(2, w, 0x9200);
  img.PutWord(2, 0x9000 + 2 * 10, 0);  // an empty robot; the table goes on
  img.Put(2, 0x9200, Attributes(0x01));
  auto state = LoadUnits(img);
  ASSERT_EQ(state->Robots.size(), 255);
  EXPECT_EQ(state->Robots[9].Stats.Terrain, 1);
  EXPECT_EQ(state->Robots[10].Stats.Terrain, 0);
  EXPECT_EQ(state->Robots[10].Stats.TerrainText, Gbk("空"));
  EXPECT_EQ(state->Robots[10].Stats.TransformText, Gbk("无"));
  EXPECT_EQ(state->Robots[11].Stats.Terrain, 1);
  // The count comes from robot 1's pointer. With 0 there it no longer gives a table length, and
  // 257 records are made.
  img.PutWord(2, 0x9002, 0);
  EXPECT_EQ(LoadUnits(img)->Robots.size(), 257);
}

TEST(Robots, AttributeEntriesDecode) {
  struct Case {
    std::uint8_t head;
    int terrain;
    const char* terrainText;
    int transform;
    const char* transformText;
  };
  // The low two bits of the head are the terrain and the other six a transform code. 0x19 splits
  // into 1 and 0x18, which is kind 4; 0x3E into 2 and 0x3C, which is kind 10. The code 0x40 is not
  // listed and reads as kind 0.
  const Case cases[] = {
      {0x19, 1, "陆", 4, "三段变形1号机"}, {0x3E, 2, "海", 10, "四段变形4号机"}, {0x40, 0, "空", 0, "无"},
      {0x07, 3, "", 1, "二段变形1号机"},   {0x14, 0, "空", 2, "二段变形2号机"},  {0x08, 0, "空", 3, "三段变形总机"}};
  TestUnits u;
  for (const Case& c : cases) {
    TestRobot r;
    // The values differ from one another so that two swapped fields would show. The seventh byte
    // after the head, 0xFF, is money in tens and gives 2550; 05 01 behind it is the HP word 0x0105
    // = 261.
    r.attributes = Attributes(c.head, {9, 0x41, 5, 6, 7, 8, 0xFF, 0x05, 0x01, 77, 0xAB, 12, 13, 14, 15});
    u.robots.push_back(r);
  }
  const auto state = LoadUnits(RobotsImage(u));
  ASSERT_EQ(state->Robots.size(), 6);
  for (int i = 0; i < 6; ++i) {
    const RobotStats& s = state->Robots[i + 1].Stats;
    EXPECT_EQ(s.Terrain, cases[i].terrain) << i;
    EXPECT_EQ(s.TerrainText, Gbk(cases[i].terrainText)) << i;
    EXPECT_EQ(s.Transform, cases[i].transform) << i;
    EXPECT_EQ(s.TransformText, Gbk(cases[i].transformText)) << i;
  }
  const RobotStats& s = state->Robots[1].Stats;
  EXPECT_EQ((std::vector<int>{s.Skill, s.Icon, s.Mobility, s.Speed, s.Strength, s.Defence, s.Money, s.Hp, s.Experience,
                              s.Byte11, s.SpeedGrowth, s.StrengthGrowth, s.DefenceGrowth, s.HpGrowth}),
            (std::vector<int>{9, 0x41, 5, 6, 7, 8, 2550, 261, 77, 0xAB, 12, 13, 14, 15}));
}

TEST(Robots, HpIsALittleEndianWord) {
  TestUnits u;
  // The low byte comes first: 2C 01 is 0x012C = 300. FF FF shows that the full 16 bits are kept
  // and not read as a negative number.
  for (ByteSet hp : {ByteSet{0x05, 0x01}, ByteSet{0x2C, 0x01}, ByteSet{0xFF, 0xFF}}) {
    TestRobot r;
    r.attributes = ByteSet(16, 0);
    r.attributes[8] = hp[0];
    r.attributes[9] = hp[1];
    u.robots.push_back(r);
  }
  const auto state = LoadUnits(RobotsImage(u));
  EXPECT_EQ(state->Robots[1].Stats.Hp, 261);
  EXPECT_EQ(state->Robots[2].Stats.Hp, 300);
  EXPECT_EQ(state->Robots[3].Stats.Hp, 65535);
}

// All 256 values are tried because several codes share a kind. The kind alone could not restore
// them, so the record has to keep the code as read.
TEST(Robots, EveryHeadByteIsWrittenBackAsRead) {
  TestUnits u;
  for (int b = 0; b < 256; ++b) {
    TestRobot r;
    r.attributes = Attributes(static_cast<std::uint8_t>(b));
    r.picture = {static_cast<std::uint8_t>(b), 1, 2, 3, 4, 5, 6, 7, 8, 9};
    u.robots.push_back(r);
  }
  const auto state = LoadUnits(RobotsImage(u));
  ASSERT_EQ(state->Robots.size(), 256);
  for (int b = 0; b < 256; ++b) {
    const RobotRecord& r = state->Robots[b + 1];
    // Terrain supplies the low two bits and EntryTransformCode the rest. For 0x41 that is 1 |
    // 0x40, although the kind shown for 0x40 is 0.
    EXPECT_EQ(r.Stats.Terrain | EntryTransformCode(r.Stats), b);
    EXPECT_EQ(EntryKindCode(r.Picture), b);
  }
}

TEST(Robots, AChangedKindWritesItsListedCode) {
  RobotStats s;
  s.TransformCode = 0x40;  // unlisted, read as kind 0
  // Transform is still 0, which is what 0x40 reads as, so the kind counts as unchanged and the
  // stored code is returned.
  EXPECT_EQ(EntryTransformCode(s), 0x40);
  s.Transform = 6;
  EXPECT_EQ(EntryTransformCode(s), 0x38);
  // Kind 11 has no code of its own and gives 0x00, not the code stored earlier.
  s.Transform = 11;
  EXPECT_EQ(EntryTransformCode(s), 0x00);
  RobotPicture p;
  p.KindCode = 0x9F;
  p.Kind = 1;
  // 0x9F reads as kind 1, so it survives while Kind is 1. Setting kind 2 gives the listed code
  // 0xA0 instead.
  EXPECT_EQ(EntryKindCode(p), 0x9F);
  p.Kind = 2;
  EXPECT_EQ(EntryKindCode(p), 0xA0);
}

TEST(Robots, AnEmptyRobotKeepsItsOtherTables) {
  TestUnits u = Robots(3);
  u.robots[0].weapon1 = 5;
  u.robots[0].weapon2 = 6;
  u.robots[1].attributes = {};  // pointer 0: empty stats, everything else is still read
  u.robots[1].weapon1 = 7;
  u.robots[1].name = {0x84, 0xFF};
  u.robots[1].picture = {0xC1, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  u.robots[1].puzzleCode = {0xF3, 0x00, 0x00, 0x05, 0xFF};
  u.robots[1].fragmentCode = {0x00, 0x00, 0x10, 0x03, 0xFF};
  u.robots[2].weapon2 = 9;
  u.robots[2].attributes = Attributes(0x02);
  TestImage img = RobotsImage(u);
  auto state = LoadUnits(img);
  ASSERT_EQ(state->Robots.size(), 3);
  EXPECT_EQ(state->Robots[1].Weapons, (RobotWeapons{5, 6}));
  EXPECT_EQ(state->Robots[2].Weapons, (RobotWeapons{7, 0}));
  EXPECT_EQ(state->Robots[3].Weapons, (RobotWeapons{0, 9}));
  const RobotRecord& empty = state->Robots[2];
  // An empty record is not wholly blank: terrain 0 and transform 0 still carry their texts, so
  // these are set before the comparison.
  RobotStats none;
  none.TerrainText = Gbk("空");
  none.TransformText = Gbk("无");
  EXPECT_EQ(empty.Stats, none);
  EXPECT_EQ(empty.Name, state->FontTable.CodeToText({0x84}));
  EXPECT_EQ(empty.Picture.PictureAddress2, 9);
  // The head 0xC1 makes robot 2 an enemy, so its code starts at column 15 of row 15, which is cell
  // 315. The picture is thus needed before the puzzle code can be parsed.
  EXPECT_EQ(empty.PuzzleCode[315], 0x05);
  EXPECT_EQ(ReadFragmentCodeBytes(*state, 2).value()[3], 0x03);
  EXPECT_EQ(state->Robots[3].Stats.Terrain, 2);
  // Clears the pointer to the weapon table and loads again. Both weapons then become 0 for each
  // robot, even those that had values before.
  img.PutWord(2, 0x82A1, 0);
  state = LoadUnits(img);
  for (const RobotRecord& r : state->Robots) EXPECT_EQ(r.Weapons, (RobotWeapons{0, 0}));
}

TEST(Robots, PictureEntries) {
  TestUnits u = Robots(4);
  u.robots[0].picture = {0x80, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  u.robots[1].picture = {0xA0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  u.robots[2].picture = {0x9F, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  const auto state = LoadUnits(RobotsImage(u));
  const RobotPicture& a = state->Robots[1].Picture;
  EXPECT_EQ(a.Kind, 1);
  EXPECT_EQ(a.KindText, Gbk("敌方小型机"));
  // The entry ends in 9, but a small machine has no second picture address, so the record shows 0.
  // The large machine below keeps the 9.
  EXPECT_EQ((ByteSet{a.Colour1, a.Colour2, a.Colour3, a.Colour4, a.Colour5, a.Colour6, a.FragmentAddress,
                     a.PictureAddress1, a.PictureAddress2}),
            (ByteSet{1, 2, 3, 4, 5, 6, 7, 8, 0}));
  EXPECT_EQ(state->Robots[2].Picture.Kind, 2);
  EXPECT_EQ(state->Robots[2].Picture.KindText, Gbk("我方大型机"));
  EXPECT_EQ(state->Robots[2].Picture.PictureAddress2, 9);
  // 0x9F is the last code before 0xA0, where kind 2 starts.
  EXPECT_EQ(state->Robots[3].Picture.Kind, 1);
  EXPECT_EQ(state->Robots[3].Picture.PictureAddress2, 0);
  RobotPicture none;
  none.KindText = Gbk("我方小型机");
  EXPECT_EQ(state->Robots[4].Picture, none);
  EXPECT_EQ(RobotKindFromCode(0xC0), 3);
  EXPECT_EQ(RobotKindText(3), Gbk("敌方大型机"));
}

TEST(Robots, NamesAreReadForEachRobot) {
  TestUnits u = Robots(2);
  u.robots[0].name = {0xBA, 0x33, 0x90, 0xFF};
  u.robots[1].name = {};
  const auto state = LoadUnits(RobotsImage(u));
  const CharCodeMap& map = state->FontTable;
  // BA 33 is decoded as a pair and 90 by itself. The closing FF ends the name and is not part of
  // the text.
  EXPECT_EQ(state->Robots[1].Name, map.CodeToText({0xBA, 0x33}) + map.CodeToText({0x90}));
  EXPECT_EQ(state->Robots[2].Name, "");
}

TEST(Robots, PuzzleCodeTableIsInBank4OrBank12) {
  for (bool bank12 : {false, true}) {
    TestUnits u = Robots(2);
    u.robots[0].puzzleCode = {0xF3, 0x00, 0x00, 0x05, 0x06, 0xFF};
    u.puzzleCodesInBank12 = bank12;
    TestImage img = RobotsImage(u);
    const auto state = LoadUnits(img);
    const ByteSet bytes = ReadPuzzleCodeBytes(*state, 1).value();
    // The reader returns a window of 500 bytes that runs on past the FF, so the next line compares
    // just the six bytes of the code.
    ASSERT_EQ(bytes.size(), 500u);
    EXPECT_EQ(ByteSet(bytes.begin(), bytes.begin() + 6), u.robots[0].puzzleCode);
    // Robot 2 has no code. The raw reader reports that as no value, while its record gets a grid
    // full of 0xFF.
    EXPECT_FALSE(ReadPuzzleCodeBytes(*state, 2).has_value());
    ByteSet grid(400, 0xFF);
    grid[300] = 0x05;
    grid[301] = 0x06;
    EXPECT_EQ(state->Robots[1].PuzzleCode, grid);
    EXPECT_EQ(state->Robots[2].PuzzleCode, ByteSet(400, 0xFF));
  }
}

TEST(Robots, OnlyFFFFInBank4SelectsBank12) {
  TestUnits u = Robots(1);
  u.robots[0].puzzleCode = {0xF3, 0x01, 0x02, 0xFF};
  u.puzzleCodesInBank12 = true;
  TestImage img = RobotsImage(u);
  // Read as a little-endian word this is 0x00FF, not 0xFFFF, so bank 12 is not consulted although
  // its table has a code for robot 1.
  img.Put(4, 0x8006, {0xFF, 0x00});  // bank 4's table at $8006 again: here a 0 pointer
  const auto state = LoadUnits(img);
  EXPECT_FALSE(ReadPuzzleCodeBytes(*state, 1).has_value());
  EXPECT_EQ(state->Robots[1].PuzzleCode, ByteSet(400, 0xFF));
}

TEST(Robots, CodesStopAtTheBankEnd) {
  TestUnits u = Robots(2);
  TestImage img = RobotsImage(u);
  const int table = img.At(4, 0x8006) | (img.At(4, 0x8007) << 8);
  // Robot 1's pointer is moved to 0xBFFA, six bytes before the bank ends at 0xC000. The usual
  // 500-byte window must shrink to those six.
  img.PutWord(4, table + 2, 0xBFFA);
  img.Put(4, 0xBFFA, {0xF3, 0, 0, 1, 2, 3});
  img.PutWord(5, 0xA000, 0);
  // The fragment table is moved to 0xA000, so robot 2's pointer lies at 0xA004. It points to
  // 0xBFFE, where two bytes are left.
  img.PutWord(5, 0x8002, 0xA000);
  img.PutWord(5, 0xA004, 0xBFFE);
  img.Put(5, 0xBFFE, {0x00, 0x00});
  const auto state = LoadUnits(img);
  EXPECT_EQ(*ReadPuzzleCodeBytes(*state, 1), (ByteSet{0xF3, 0, 0, 1, 2, 3}));
  EXPECT_EQ(*ReadFragmentCodeBytes(*state, 2), (ByteSet{0, 0}));
  EXPECT_EQ(state->Robots[2].FragmentCode, ByteSet{});  // the header alone makes no entry
}

TEST(Robots, TheSideChoosesTheReadingMode) {
  const ByteSet code = {0xF3, 0x00, 0x00, 0x05, 0xFF};
  TestUnits u = Robots(4);
  // The four heads read as kinds 0 to 3. Even kinds are the own side with mode 1, odd kinds the
  // enemy with mode 0, whatever the size of the machine.
  const std::uint8_t kinds[] = {0x00, 0x40, 0xA0, 0xC0};
  for (int i = 0; i < 4; ++i) {
    u.robots[i].picture = {kinds[i], 0, 0, 0, 0, 0, 0, 0, 0, 0};
    u.robots[i].puzzleCode = code;
  }
  const auto state = LoadUnits(RobotsImage(u));
  for (int i = 0; i < 4; ++i) {
    const int start = i % 2 == 0 ? 300 : 315;  // own side at column 0, enemy side at column 15
    EXPECT_EQ(state->Robots[i + 1].PuzzleCode[start], 0x05) << i;
  }
  EXPECT_EQ(RobotSideMode(0), 1);
  EXPECT_EQ(RobotSideMode(1), 0);
  EXPECT_EQ(RobotSideMode(2), 1);
  EXPECT_EQ(RobotSideMode(3), 0);
}

TEST(Robots, FragmentCodes) {
  TestUnits u = Robots(3);
  u.robots[0].fragmentCode = {0x00, 0x00, 0x10, 0x02, 0x02, 0x12, 0xFF};
  u.robots[1].picture = {0x40, 0, 0, 0, 0, 0, 0, 0, 0};  // an enemy without a fragment
  const auto state = LoadUnits(RobotsImage(u));
  const std::optional<ByteSet> bytes = ReadFragmentCodeBytes(*state, 1);
  ASSERT_TRUE(bytes.has_value());
  // The bytes returned run on behind the closing FF, so the comparison is limited to the seven
  // that were written.
  EXPECT_EQ(ByteSet(bytes->begin(), bytes->begin() + 7), u.robots[0].fragmentCode);
  EXPECT_FALSE(ReadFragmentCodeBytes(*state, 2).has_value());
  // A missing fragment is the one-tile default, read as own side whatever the kind.
  EXPECT_EQ(state->Robots[2].FragmentCode, kMissingFragment);
  EXPECT_EQ(state->Robots[3].FragmentCode, kMissingFragment);
}

TEST(Robots, EmptyTablesStillGiveEveryRobotItsOtherFields) {
  TestUnits u = Robots(2);
  u.robots[1].name = {0x80, 0xFF};
  u.robots[1].weapon1 = 3;
  u.robots[1].picture = {0xC0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  TestImage img = RobotsImage(u);
  img.PutWord(2, 0x8006, 0);  // no attribute table: 257 empty robots
  const auto state = LoadUnits(img);
  ASSERT_EQ(state->Robots.size(), 257);
  // Robot 2 keeps its name, weapon and picture because those tables are found without the
  // attribute table. Robots up to 257 exist although two were described.
  EXPECT_EQ(state->Robots[2].Name, state->FontTable.CodeToText({0x80}));
  EXPECT_EQ(state->Robots[2].Weapons.Weapon1, 3);
  EXPECT_EQ(state->Robots[2].Picture.Kind, 3);
  EXPECT_EQ(state->Robots[2].Stats.Hp, 0);
  EXPECT_EQ(state->Robots[257].FragmentCode, kMissingFragment);
  EXPECT_EQ(state->Robots[257].IconStage, 0);
}
