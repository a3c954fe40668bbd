/*
 * Checks how unit entries of a stage are added, changed, moved between sides, copied, cut, pasted
 * and deleted. The operations take their target from AppState: MapUnitSelection holds a side and
 * an index counted from 1, or is empty for no entry, and MapUnitCell holds the clicked cell. Tests
 * therefore call Click first, run the operation, then compare the lists, the selection, the
 * clipboard and the messages the scripted UI recorded. A dialog's result is a UnitConfigChoice of
 * combo item indexes, which ApplyUnitConfiguration turns into stored bytes.
 */
#include <gtest/gtest.h>

#include "ScriptedPlatform.h"
#include "TestStageState.h"
#include "core/GbkCodec.h"
#include "mapedit/UnitConfigs.h"

using namespace zarq;

namespace {

struct UnitConfigs : ::testing::Test {
  test::ScriptedScope s;
  std::unique_ptr<AppState> state = test::MakeStageState();
  // Refers into state, so it must be declared after it; edits made through stage are also seen by
  // functions that get *state.
  StageRecord& stage = state->Stages[1];

  // The first selection byte is the side, 0 enemy, 1 own and 2 NPC, and the second the entry: {0,
  // 2} is the second enemy.
  void Click(ByteSet selection, ByteSet cell) {
    state->MapUnitSelection = std::move(selection);
    state->MapUnitCell = std::move(cell);
  }
  // Expects exactly one recorded message, so a test that provokes a second one must clear
  // s.ui.messages in between. The ASSERT leaves only this helper, and the calling test goes on.
  void ExpectOneMessage(const char* text) {
    ASSERT_EQ(s.ui.messages.size(), 1u);
    EXPECT_EQ(s.ui.messages[0].text, text);
    EXPECT_EQ(s.ui.messages[0].title, "提示");
    EXPECT_EQ(s.ui.messages[0].buttons, platform::Buttons::Ok);
    EXPECT_EQ(s.ui.messages[0].icon, platform::Icon::None);
  }
};

}  // namespace

TEST_F(UnitConfigs, NewConfigurationFromTheDefaultsHasTheSideLayout) {
  // Enemy and NPC entries have six bytes: two for the cell, then pilot, robot, level and action.
  // Own entries have four: the cell, the member and a 0. The member pointer names the list that
  // must receive the entry.
  struct Case {
    int side;
    UnitConfig expected;
    Array1<UnitConfig> StageUnits::*list;
  } cases[] = {
      {kEnemySide, {5, 7, 0x01, 0x01, 0x00, 0x00}, &StageUnits::Enemy},
      {kNpcSide, {5, 7, 0x01, 0x01, 0x00, 0x00}, &StageUnits::Npc},
      {kOwnSide, {5, 7, 0x00, 0x00}, &StageUnits::Own},
  };
  for (const Case& c : cases) {
    stage.Units = {};
    Click({}, {5, 7});
    UnitConfigChoice choice = PresetUnitConfigChoice(*state, stage);
    choice.side = c.side;
    ASSERT_TRUE(ApplyUnitConfiguration(*state, stage, choice));
    ASSERT_EQ((stage.Units.*c.list).size(), 1) << c.side;
    EXPECT_EQ((stage.Units.*c.list)[1], c.expected) << c.side;
    EXPECT_EQ(UnitConfigCount(stage.Units), 1);
  }
  EXPECT_TRUE(s.ui.messages.empty());
}

TEST_F(UnitConfigs, ChoicesAreStoredAsTheirBytes) {
  Click({}, {3, 4});
  // Pilot and robot are stored one above their item index, level and action as they are: items 2,
  // 4, 9, 200 become bytes 3, 5, 9, 200. For the own side only the last field, the member, is
  // used.
  ASSERT_TRUE(ApplyUnitConfiguration(*state, stage, {kEnemySide, 2, 4, 9, 200, 0}));
  ASSERT_TRUE(ApplyUnitConfiguration(*state, stage, {kOwnSide, 0, 0, 0, 0, 15}));
  EXPECT_EQ(stage.Units.Enemy[1], (UnitConfig{3, 4, 3, 5, 9, 200}));
  EXPECT_EQ(stage.Units.Own[1], (UnitConfig{3, 4, 15, 0}));
}

TEST_F(UnitConfigs, AddingStopsAtTheTotalOfThirtyTwo) {
  // 18 + 3 + 11 = 32, so here each side's own limit is reached together with the total.
  test::FillUnits(stage.Units.Enemy, 18, 6);
  test::FillUnits(stage.Units.Npc, 3, 6);
  test::FillUnits(stage.Units.Own, 11, 4);
  const StageUnits before = stage.Units;
  Click({0, 2}, {1, 1});
  EXPECT_FALSE(BeginAddUnitConfiguration(*state, stage));
  ExpectOneMessage("已达到配置上限，不能再添加配置！");
  // The refused start must leave the selection alone, because the change below relies on it to
  // find its entry.
  EXPECT_EQ(state->MapUnitSelection, (ByteSet{0, 2}));

  // A change is not an addition: it still replaces the entry.
  s.ui.messages.clear();
  UnitConfigChoice change = PresetUnitConfigChoice(*state, stage);
  change.level = 30;
  ASSERT_TRUE(ApplyUnitConfiguration(*state, stage, change));
  EXPECT_TRUE(s.ui.messages.empty());
  EXPECT_EQ(stage.Units.Enemy[2][4], 30);
  EXPECT_EQ(UnitConfigCount(stage.Units), 32);

  // 确定 of a new configuration checks the total again.
  stage.Units = before;
  // An empty selection makes ApplyUnitConfiguration add an entry instead of replacing one. The own
  // list is full as well, yet the message is the one for the total, so the total is checked first.
  state->MapUnitSelection.clear();
  EXPECT_FALSE(ApplyUnitConfiguration(*state, stage, {kOwnSide, 0, 0, 0, 0, 0}));
  ExpectOneMessage("已达到配置上限，不能再添加配置！");
  EXPECT_EQ(stage.Units, before);
}

TEST_F(UnitConfigs, EachSideStopsAtItsOwnLimit) {
  struct Case {
    int side, enemy, npc, own;
    const char* message;
  } cases[] = {
      {kEnemySide, 18, 2, 0, "已达到敌方配置上限，不能再添加敌方配置！"},
      {kNpcSide, 0, 3, 0, "已达到NPC配置上限，不能再添加NPC配置！"},
      {kOwnSide, 0, 0, 11, "已达到我方配置上限，不能再添加我方配置！"},
  };
  for (const Case& c : cases) {
    stage.Units = {};
    test::FillUnits(stage.Units.Enemy, c.enemy, 6);
    test::FillUnits(stage.Units.Npc, c.npc, 6);
    test::FillUnits(stage.Units.Own, c.own, 4);
    const StageUnits before = stage.Units;
    s.ui.messages.clear();
    Click({}, {9, 9});
    // The side is not chosen yet at this point, so a full side does not stop the start; the totals
    // of 20, 3 and 11 are below 32. The side's limit is checked on applying.
    ASSERT_TRUE(BeginAddUnitConfiguration(*state, stage));
    EXPECT_FALSE(ApplyUnitConfiguration(*state, stage, {c.side, 0, 0, 0, 0, 0}));
    ExpectOneMessage(c.message);
    EXPECT_EQ(stage.Units, before);
  }
  // With 18 enemies and 2 NPCs an NPC still fits.
  stage.Units = {};
  test::FillUnits(stage.Units.Enemy, 18, 6);
  test::FillUnits(stage.Units.Npc, 2, 6);
  EXPECT_TRUE(ApplyUnitConfiguration(*state, stage, {kNpcSide, 0, 0, 0, 0, 0}));
  EXPECT_EQ(stage.Units.Npc.size(), 3);
}

TEST_F(UnitConfigs, ChangingReplacesTheSelectedEntryInPlace) {
  stage.Units.Enemy = {{1, 1, 2, 3, 4, 5}, {2, 2, 3, 4, 5, 6}, {3, 3, 4, 5, 6, 7}};
  stage.Units.Own = {{0, 0, 7, 0}};
  Click({0, 2}, {2, 2});
  // The preset turns bytes back into item indexes: pilot byte 3 gives item 2 and robot byte 4
  // gives item 3. Fields the entry's layout lacks, such as an enemy's member, are 0.
  const UnitConfigChoice preset = PresetUnitConfigChoice(*state, stage);
  EXPECT_EQ(preset.side, kEnemySide);
  EXPECT_EQ(preset.pilot, 2);
  EXPECT_EQ(preset.robot, 3);
  EXPECT_EQ(preset.level, 5);
  EXPECT_EQ(preset.action, 6);
  EXPECT_EQ(preset.member, 0);
  UnitConfigChoice choice = preset;
  choice.pilot = 0;
  choice.action = 9;
  ASSERT_TRUE(ApplyUnitConfiguration(*state, stage, choice));
  // Only the pilot, item 0 stored as 1, and the action differ; the cell and the place in the list
  // stay.
  EXPECT_EQ(stage.Units.Enemy[2], (UnitConfig{2, 2, 1, 4, 5, 9}));
  EXPECT_EQ(stage.Units.Enemy.size(), 3);

  Click({1, 1}, {0, 0});
  const UnitConfigChoice own = PresetUnitConfigChoice(*state, stage);
  EXPECT_EQ(own.side, kOwnSide);
  EXPECT_EQ(own.member, 7);
  EXPECT_EQ(own.pilot, 0);
}

TEST_F(UnitConfigs, UnselectedCombosKeepTheStoredBytes) {
  // A pilot 0 or a level beyond the level list has no item to show.
  stage.Units.Enemy = {{4, 4, 0, 9, 99, 3}};
  // Member 0x20 is past the 16 member items, so its combo shows nothing either.
  stage.Units.Own = {{1, 1, 0x20, 0}};
  Click({0, 1}, {4, 4});
  // An index of -1 means no item is chosen and keeps the stored byte. Only robot item 1 is written
  // here, as 2.
  ASSERT_TRUE(ApplyUnitConfiguration(*state, stage, {kEnemySide, -1, 1, -1, -1, 0}));
  EXPECT_EQ(stage.Units.Enemy[1], (UnitConfig{4, 4, 0, 2, 99, 3}));
  Click({1, 1}, {1, 1});
  ASSERT_TRUE(ApplyUnitConfiguration(*state, stage, {kOwnSide, 0, 0, 0, 0, -1}));
  EXPECT_EQ(stage.Units.Own[1], (UnitConfig{1, 1, 0x20, 0}));
}

TEST_F(UnitConfigs, ChangingTheTypeMovesTheEntryToTheOtherList) {
  stage.Units.Enemy = {{1, 1, 2, 3, 4, 5}, {2, 2, 3, 4, 5, 6}};
  stage.Units.Npc = {{8, 8, 1, 1, 0, 0}};
  Click({0, 1}, {1, 1});
  UnitConfigChoice choice = PresetUnitConfigChoice(*state, stage);
  choice.side = kNpcSide;
  choice.action = 7;
  ASSERT_TRUE(ApplyUnitConfiguration(*state, stage, choice));
  EXPECT_EQ(stage.Units.Enemy, (Array1<UnitConfig>{{2, 2, 3, 4, 5, 6}}));
  EXPECT_EQ(stage.Units.Npc, (Array1<UnitConfig>{{8, 8, 1, 1, 0, 0}, {1, 1, 2, 3, 4, 7}}));
  // The entry went to the end of the NPC list and the selection follows it. The old {0, 1} would
  // now name the enemy that moved up into its place.
  EXPECT_EQ(state->MapUnitSelection, (ByteSet{2, 2}));

  // An enemy becoming an own unit takes the own layout of 4 bytes.
  Click({0, 1}, {2, 2});
  ASSERT_TRUE(ApplyUnitConfiguration(*state, stage, {kOwnSide, 0, 0, 0, 0, 3}));
  EXPECT_TRUE(stage.Units.Enemy.empty());
  EXPECT_EQ(stage.Units.Own, (Array1<UnitConfig>{{2, 2, 3, 0}}));

  // An own unit becoming an enemy gets the defaults for what it lacked.
  Click({1, 1}, {2, 2});
  // An own entry has no pilot, robot or level byte to keep, so -1 falls back to the first item:
  // bytes 1, 1 and 0.
  ASSERT_TRUE(ApplyUnitConfiguration(*state, stage, {kEnemySide, -1, -1, -1, 0, 0}));
  EXPECT_TRUE(stage.Units.Own.empty());
  EXPECT_EQ(stage.Units.Enemy, (Array1<UnitConfig>{{2, 2, 1, 1, 0, 0}}));
  EXPECT_TRUE(s.ui.messages.empty());
}

TEST_F(UnitConfigs, AMoveIntoAFullListIsRefused) {
  stage.Units.Enemy = {{1, 1, 2, 3, 4, 5}};
  test::FillUnits(stage.Units.Npc, 3, 6);
  const StageUnits before = stage.Units;
  Click({0, 1}, {1, 1});
  UnitConfigChoice choice = PresetUnitConfigChoice(*state, stage);
  choice.side = kNpcSide;
  // The total is only 4, so it is the NPC limit of 3 that refuses. The limit has to be checked
  // before the entry leaves its old list, or a refusal would lose it.
  EXPECT_FALSE(ApplyUnitConfiguration(*state, stage, choice));
  ExpectOneMessage("已达到NPC配置上限，不能再添加NPC配置！");
  EXPECT_EQ(stage.Units, before);
  EXPECT_EQ(state->MapUnitSelection, (ByteSet{0, 1}));
}

TEST_F(UnitConfigs, PasteCopiesToTheClickedCellAcrossStages) {
  stage.Units.Enemy = {{1, 2, 3, 4, 5, 6}};
  Click({0, 1}, {1, 2});
  ASSERT_TRUE(CopyUnitConfiguration(*state, stage));
  EXPECT_EQ(state->MapUnitClipboard, (ByteSet{1, 2, 3, 4, 5, 6}));
  // Enemy and NPC entries have the same length, so the bytes alone cannot tell the side and it is
  // kept separately.
  EXPECT_EQ(state->MapUnitClipboardKind, kEnemySide);

  StageRecord& other = state->Stages[2];
  Click({}, {9, 10});
  ASSERT_TRUE(PasteUnitConfiguration(*state, other));
  // Pasting replaces the first two bytes with the clicked cell and keeps the rest.
  EXPECT_EQ(other.Units.Enemy, (Array1<UnitConfig>{{9, 10, 3, 4, 5, 6}}));
  EXPECT_EQ(stage.Units.Enemy.size(), 1);

  // The clipboard stays for further pastes.
  Click({}, {0, 0});
  ASSERT_TRUE(PasteUnitConfiguration(*state, stage));
  EXPECT_EQ(stage.Units.Enemy[2], (UnitConfig{0, 0, 3, 4, 5, 6}));
}

TEST_F(UnitConfigs, CutAndPasteMovesTheEntryToTheEndOfItsList) {
  stage.Units.Own = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}};
  Click({1, 1}, {0, 0});
  ASSERT_TRUE(CutUnitConfiguration(*state, stage));
  EXPECT_EQ(stage.Units.Own, (Array1<UnitConfig>{{1, 0, 2, 0}, {2, 0, 3, 0}}));
  EXPECT_EQ(state->MapUnitClipboardKind, kOwnSide);
  Click({}, {6, 3});
  ASSERT_TRUE(PasteUnitConfiguration(*state, stage));
  EXPECT_EQ(stage.Units.Own, (Array1<UnitConfig>{{1, 0, 2, 0}, {2, 0, 3, 0}, {6, 3, 1, 0}}));
}

TEST_F(UnitConfigs, PasteIntoAFullSideIsRefusedButKeepsTheNewCell) {
  state->MapUnitClipboard = {1, 1, 2, 2, 0, 0};
  state->MapUnitClipboardKind = kNpcSide;
  test::FillUnits(stage.Units.Npc, 3, 6);
  Click({}, {7, 8});
  EXPECT_FALSE(PasteUnitConfiguration(*state, stage));
  ExpectOneMessage("已达到NPC配置上限，不能再添加NPC配置！");
  EXPECT_EQ(stage.Units.Npc.size(), 3);
  // The clicked cell is written into the clipboard before the limit is checked, so it stays there
  // even after a refusal.
  EXPECT_EQ(state->MapUnitClipboard, (ByteSet{7, 8, 2, 2, 0, 0}));
}

TEST_F(UnitConfigs, NothingHappensWithoutAClipboardOrAValidSelection) {
  stage.Units.Enemy = {{1, 1, 1, 1, 0, 0}};
  const StageUnits before = stage.Units;
  Click({}, {3, 3});
  EXPECT_FALSE(PasteUnitConfiguration(*state, stage));
  // In turn: no selection, a side that does not exist, an index past the only enemy, index 0
  // although entries count from 1, and the empty NPC list.
  for (ByteSet selection : {ByteSet{}, ByteSet{5, 1}, ByteSet{0, 2}, ByteSet{0, 0}, ByteSet{2, 1}}) {
    Click(selection, {3, 3});
    EXPECT_FALSE(CopyUnitConfiguration(*state, stage));
    EXPECT_FALSE(CutUnitConfiguration(*state, stage));
    EXPECT_FALSE(DeleteUnitConfiguration(*state, stage));
  }
  EXPECT_EQ(stage.Units, before);
  EXPECT_TRUE(state->MapUnitClipboard.empty());
  EXPECT_TRUE(s.ui.messages.empty());
}

TEST_F(UnitConfigs, DeletingMovesTheLaterEntriesUp) {
  stage.Units.Enemy = {{1, 1, 1, 1, 0, 0}, {2, 2, 1, 1, 0, 0}, {3, 3, 1, 1, 0, 0}};
  Click({0, 2}, {2, 2});
  ASSERT_TRUE(DeleteUnitConfiguration(*state, stage));
  EXPECT_EQ(stage.Units.Enemy, (Array1<UnitConfig>{{1, 1, 1, 1, 0, 0}, {3, 3, 1, 1, 0, 0}}));
}

TEST_F(UnitConfigs, ComboItemsNumberTheirEntries) {
  const std::vector<GbkText> pilots = UnitPilotItems(*state);
  ASSERT_EQ(pilots.size(), 5u);
  // Pilots and robots are numbered from 001, which matches their stored bytes: item 0 is stored as
  // 1.
  EXPECT_EQ(pilots[0], Gbk("001：人物1"));
  EXPECT_EQ(UnitRobotItems(*state)[4], Gbk("005：机体5"));
  const std::vector<GbkText> levels = UnitLevelItems(*state);
  ASSERT_EQ(levels.size(), 50u);
  EXPECT_EQ(levels[0], Gbk("等级：01"));
  EXPECT_EQ(levels[8], Gbk("等级：09"));
  EXPECT_EQ(levels[9], Gbk("等级：10"));
  const std::vector<GbkText> actions = UnitActionItems(UnitActionNames(*state, kEnemySide));
  ASSERT_EQ(actions.size(), 256u);
  // Actions are numbered by their byte, from 000, while the names count from 1.
  EXPECT_EQ(actions[0], Gbk("000：敌方行动1"));
  EXPECT_EQ(actions[255], Gbk("255：敌方行动256"));
  EXPECT_EQ(UnitActionItems(UnitActionNames(*state, kNpcSide))[0], Gbk("000：我方行动1"));
  EXPECT_EQ(UnitActionItems(UnitActionNames(*state, kOwnSide))[0], Gbk("000：我方行动1"));
}

TEST_F(UnitConfigs, MemberItemsAlwaysListSixteenSlots) {
  std::vector<GbkText> members = UnitMemberItems(stage);
  ASSERT_EQ(members.size(), 16u);
  // Slot numbers are hexadecimal: the tenth slot is A and the sixteenth is 10.
  EXPECT_EQ(members[0], Gbk("编号1：[001]人物1  [002]机体2"));
  EXPECT_EQ(members[9].substr(0, Gbk("编号A：").size()), Gbk("编号A："));
  EXPECT_EQ(members[15], Gbk("编号10：[016]人物16  [017]机体17"));
  // A roster that lost its slots still gives 16 items.
  stage.StartSlots.clear();
  members = UnitMemberItems(stage);
  ASSERT_EQ(members.size(), 16u);
  // A missing slot shows number 000 and an empty name for both person and robot.
  EXPECT_EQ(members[2], Gbk("编号3：[000]  [000]"));
}
