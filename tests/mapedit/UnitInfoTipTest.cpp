/*
 * Checks the text shown for a unit on the map, from the pilot's and robot's base values to the
 * final values, weapon power and action. The fixture sets one person, one robot, one weapon and
 * three growth rows to known numbers, and unit entries refer to them by number. UnitInfoText
 * builds the text for one entry, and UnitTipFor picks the side from the name of the entered
 * object.
 */
#include <gtest/gtest.h>

#include "TestStageState.h"
#include "core/GbkCodec.h"
#include "mapedit/UnitConfigs.h"
#include "mapedit/UnitInfoTip.h"

using namespace zarq;

namespace {

struct UnitInfoTip : ::testing::Test {
  std::unique_ptr<AppState> state = test::MakeStageState();
  StageRecord& stage = state->Stages[1];

  UnitInfoTip() {
    PersonStats& p = state->Persons[2].Stats;
    p.HpBonus = 10;
    p.StrengthBonus = 2;
    p.DefenceBonus = 3;
    p.SpeedBonus = 4;
    p.MobilityBonus = 1;
    RobotRecord& r = state->Robots[3];
    r.Stats.Hp = 40000;
    r.Stats.Strength = 50;
    r.Stats.Defence = 60;
    r.Stats.Speed = 70;
    r.Stats.Mobility = 5;
    r.Stats.HpGrowth = 1;
    r.Stats.StrengthGrowth = 2;
    r.Stats.DefenceGrowth = 0;
    r.Stats.SpeedGrowth = 3;
    r.Weapons.Weapon1 = 5;
    // Weapon number 0 means that the slot holds no weapon.
    r.Weapons.Weapon2 = 0;
    WeaponStats& w = state->Weapons[5].Stats;
    w.Range = 3;
    w.Hit = 80;
    w.SkillText = Gbk("必杀");
    w.Air = 20;
    w.Land = 30;
    w.Sea = 0;
    // Growth number n is row n + 1. Each byte holds two level steps, high digit first, so this row
    // adds 1, 2, 3, 0, 15 and 15.
    state->Growth[2] = {0x12, 0x30, 0xFF};  // growth number 1
    state->Growth[3] = {0x11, 0x11};        // growth number 2
    state->Growth[4] = {0x21};              // growth number 3: ends after two steps
    stage.Units.Enemy = {{1, 1, 2, 3, 0, 0}, {2, 2, 2, 3, 3, 4}};
    stage.Units.Npc = {{3, 3, 2, 3, 0, 1}};
  }
};

}  // namespace

TEST_F(UnitInfoTip, LevelOneShowsBaseValuesAndTheExactLayout) {
  // Final values are robot plus person: 40000 + 10 = 40010 HP and 50 + 2 = 52 strength. Weapon
  // power adds the final strength, so air is 20 + 52 = 72 and sea, with 0 of its own, is 52. An
  // empty slot shows 0 and not the strength.
  const GbkText expected =
      Gbk("机师：人物2\r\nHP:10  强度:2  防御:3  速度:4  机动:1"
          "\r\n\r\n机体：机体3\r\nHP:40000  强度:50  防御:60  速度:70  机动:5"
          "\r\n\r\n等级：1最终属性：HP:40010  强度:52  防御:63  速度:74  机动:6"
          "\r\n\r\n武器1：武器5（射程:3 命中:80 技能:必杀)\r\n火力： 空:72 陆:82 海:52"
          "\r\n\r\n武器2：没有武器（射程:0 命中:0 技能:)\r\n火力： 空:0 陆:0 海:0"
          "\r\n\r\n行动：敌方行动1");
  EXPECT_EQ(UnitInfoText(*state, stage, kEnemySide, 1), expected);
}

TEST_F(UnitInfoTip, GrowthAddsTheHexDigitsOfTheFirstLevelSteps) {
  EXPECT_EQ(GrowthGain(*state, 1, 0), 0);
  EXPECT_EQ(GrowthGain(*state, 1, 3), 1 + 2 + 3);
  EXPECT_EQ(GrowthGain(*state, 1, 6), 1 + 2 + 3 + 0 + 15 + 15);
  EXPECT_EQ(GrowthGain(*state, 3, 9), 2 + 1);  // digits past the table count 0
  EXPECT_EQ(GrowthGain(*state, 9, 5), 0);      // no such growth row
  EXPECT_EQ(GrowthGain(*state, -1, 5), 0);

  // Level byte 3: HP + 6, strength + 3, speed + 3 (growth 3 has two digits), defence + 0.
  const GbkText text = UnitInfoText(*state, stage, kEnemySide, 2);
  EXPECT_NE(text.find(Gbk("等级：4最终属性：HP:40016  强度:55  防御:63  速度:77  机动:6")), GbkText::npos);
  // The grown strength of 55 counts for the weapon too: 20 + 55 = 75 in the air.
  EXPECT_NE(text.find(Gbk("火力： 空:75 陆:85 海:55")), GbkText::npos);
  EXPECT_NE(text.find(Gbk("\r\n\r\n行动：敌方行动5")), GbkText::npos);
}

TEST_F(UnitInfoTip, NpcActionsComeFromTheOwnActionNames) {
  const GbkText text = UnitInfoText(*state, stage, kNpcSide, 1);
  const GbkText tail = Gbk("\r\n\r\n行动：我方行动2");
  ASSERT_GE(text.size(), tail.size());
  EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

TEST_F(UnitInfoTip, RecordsTheTablesLackShowPlaceholders) {
  // The first entry has person 0 with a valid robot; the second has a person and a robot past
  // their tables.
  stage.Units.Enemy = {{0, 0, 0, 3, 0, 0}, {0, 0, 9, 99, 0, 0}};
  state->Robots[3].Weapons.Weapon2 = 40;
  state->Robots[3].Stats.HpGrowth = 200;
  GbkText text = UnitInfoText(*state, stage, kEnemySide, 1);
  EXPECT_EQ(text.substr(0, Gbk("机师：（人物000不存在）\r\nHP:0  强度:0").size()),
            Gbk("机师：（人物000不存在）\r\nHP:0  强度:0"));
  EXPECT_NE(text.find(Gbk("武器2：（武器040不存在）（射程:0 命中:0 技能:)\r\n火力： 空:0 陆:0 海:0")), GbkText::npos);
  // The missing person adds 0 and growth number 200 has no row, so the robot's 40000 stays.
  EXPECT_NE(text.find(Gbk("最终属性：HP:40000")), GbkText::npos);

  text = UnitInfoText(*state, stage, kEnemySide, 2);
  EXPECT_NE(text.find(Gbk("机师：（人物009不存在）")), GbkText::npos);
  EXPECT_NE(text.find(Gbk("机体：（机体099不存在）\r\nHP:0  强度:0  防御:0  速度:0  机动:0")), GbkText::npos);
  EXPECT_NE(text.find(Gbk("武器1：没有武器")), GbkText::npos);
}

TEST_F(UnitInfoTip, TheEnteredObjectDecidesWhatIsShown) {
  EXPECT_EQ(UnitTipFor(*state, stage, "敌方", 1), UnitInfoText(*state, stage, kEnemySide, 1));
  EXPECT_EQ(UnitTipFor(*state, stage, "NPC", 1), UnitInfoText(*state, stage, kNpcSide, 1));
  // The own side gets a fixed text in place of an entry's values.
  EXPECT_EQ(UnitTipFor(*state, stage, "我方", 1),
            Gbk("机师：不明（可右键更改配置查看）\r\n\r\n机体：不明（可右键更改配置查看）"));
  for (const char* cell : {"0,0", "12,3", ""}) EXPECT_FALSE(UnitTipFor(*state, stage, cell, 1)) << cell;
  // Entries count from 1 and there are two enemies, so 3 and, below, 0 give no tip.
  EXPECT_FALSE(UnitTipFor(*state, stage, "敌方", 3));  // the entry is gone
  EXPECT_FALSE(UnitTipFor(*state, stage, "NPC", 0));
}
