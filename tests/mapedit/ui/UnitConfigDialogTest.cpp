/*
 * Exercises the dialog that adds a unit to a stage, changes one, or moves it to another side. Open
 * puts the selection and the cell into the state and then builds the dialog. An empty selection
 * means a new unit on that cell. Otherwise it holds the type (0 enemy, 1 own, 2 NPC) and the
 * entry's number, counted from 1. The tests work the combos and buttons by their object names and
 * read the result from stage.Units.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>

#include "ScriptedPlatform.h"
#include "TestStageState.h"
#include "mapedit/ui/UnitConfigDialog.h"

using namespace zarq;

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

struct UnitConfigDialogTest : ::testing::Test {
  test::ScriptedScope s;
  std::unique_ptr<AppState> state = test::MakeStageState();
  // Refers into the state and is initialised from it, so it has to be declared after it.
  StageRecord& stage = state->Stages[1];
  std::unique_ptr<UnitConfigDialog> dialog;

  void Open(ByteSet selection, ByteSet cell) {
    // Selection and cell must be in the state before the dialog is built, since the constructor
    // receives nothing but the state and the stage.
    state->MapUnitSelection = std::move(selection);
    state->MapUnitCell = std::move(cell);
    dialog = std::make_unique<UnitConfigDialog>(*state, stage);
    dialog->show();
  }
  QComboBox* Combo(const char* name) { return dialog->findChild<QComboBox*>(U(name)); }
  QGroupBox* Group(const char* name) { return dialog->findChild<QGroupBox*>(U(name)); }
  void Click(const char* name) { dialog->findChild<QPushButton*>(U(name))->click(); }
  // The order is type, person, robot, level, action and member number. A combo without a selection
  // appears as -1.
  std::vector<int> Selections() {
    std::vector<int> out;
    for (const char* name : {"组合框_类型", "组合框_机师", "组合框_机体", "组合框_等级", "组合框_行动", "组合框_编号"})
      out.push_back(Combo(name)->currentIndex());
    return out;
  }
};

}  // namespace

TEST_F(UnitConfigDialogTest, ControlsAndFills) {
  Open({}, {5, 7});
  EXPECT_EQ(dialog->windowTitle(), U("配置设置"));
  EXPECT_EQ(dialog->objectName(), U("配置设置"));
  EXPECT_EQ(dialog->size(), QSize(341, 335));
  EXPECT_EQ(Group("分组框1")->title(), U("选择类型"));
  EXPECT_EQ(Group("分组框2")->title(), U("配置信息"));
  EXPECT_EQ(Group("分组框3")->title(), U("我方队员编号"));
  EXPECT_EQ(Combo("组合框_类型")->count(), 3);
  EXPECT_EQ(Combo("组合框_类型")->itemText(2), U("NPC配置"));
  EXPECT_EQ(Combo("组合框_机师")->count(), 5);
  EXPECT_EQ(Combo("组合框_机师")->itemText(0), U("001：人物1"));
  EXPECT_EQ(Combo("组合框_机体")->itemText(4), U("005：机体5"));
  EXPECT_EQ(Combo("组合框_等级")->count(), 50);
  EXPECT_EQ(Combo("组合框_等级")->itemText(9), U("等级：10"));
  ASSERT_EQ(Combo("组合框_编号")->count(), 16);
  EXPECT_EQ(Combo("组合框_编号")->itemText(0), U("编号1：[001]人物1  [002]机体2"));
  // Member numbers are written in hex and start at 1: item 9 is number 10, shown as A, and item 15
  // is number 16, shown as 10.
  EXPECT_TRUE(Combo("组合框_编号")->itemText(9).startsWith(U("编号A")));
  EXPECT_TRUE(Combo("组合框_编号")->itemText(15).startsWith(U("编号10")));
  EXPECT_EQ(dialog->findChild<QPushButton*>(U("按钮_确定"))->text(), U("确定"));
  EXPECT_EQ(dialog->findChild<QPushButton*>(U("按钮_取消"))->text(), U("取消"));
}

TEST_F(UnitConfigDialogTest, TheTypeSwitchesGroupsAndActionNames) {
  Open({}, {5, 7});
  EXPECT_EQ(Selections(), (std::vector<int>{0, 0, 0, 0, 0, 0}));
  // The cases run 1, 2, 0 because the dialog starts at type 0. Each step is then a real change, as
  // a combo sends no signal when its index stays the same.
  struct Case {
    int type;
    bool info, member;
    const char* firstAction;
  } cases[] = {
      {1, false, true, "000：我方行动1"}, {2, true, false, "000：我方行动1"}, {0, true, false, "000：敌方行动1"}};
  for (const Case& c : cases) {
    // Moves the action off 0 first, so that the reset to 0 after the list is refilled can be seen.
    Combo("组合框_行动")->setCurrentIndex(7);
    Combo("组合框_类型")->setCurrentIndex(c.type);
    EXPECT_EQ(Group("分组框2")->isEnabled(), c.info) << c.type;
    EXPECT_EQ(Group("分组框3")->isEnabled(), c.member) << c.type;
    EXPECT_EQ(Combo("组合框_机师")->isEnabled(), c.info) << c.type;
    ASSERT_EQ(Combo("组合框_行动")->count(), 256);
    EXPECT_EQ(Combo("组合框_行动")->itemText(0), U(c.firstAction));
    EXPECT_EQ(Combo("组合框_行动")->currentIndex(), 0);
  }
}

TEST_F(UnitConfigDialogTest, OkAddsFromTheDefaults) {
  Open({}, {5, 7});
  Click("按钮_确定");
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  // Person and robot are stored as index plus one, level and action as the index itself. All
  // combos at 0 therefore give 1, 1, 0, 0 behind the cell.
  EXPECT_EQ(stage.Units.Enemy, (Array1<UnitConfig>{{5, 7, 1, 1, 0, 0}}));

  Open({}, {6, 8});
  Combo("组合框_类型")->setCurrentIndex(1);
  Combo("组合框_编号")->setCurrentIndex(10);
  Click("按钮_确定");
  // An own unit stores the index of the member number, here 10, followed by the action.
  EXPECT_EQ(stage.Units.Own, (Array1<UnitConfig>{{6, 8, 10, 0}}));
  EXPECT_TRUE(s.ui.messages.empty());
}

TEST_F(UnitConfigDialogTest, AFullSideKeepsTheDialogOpen) {
  // Eighteen enemies fill that side, so one more must be refused. The two NPCs leave room for the
  // second try.
  test::FillUnits(stage.Units.Enemy, 18, 6);
  test::FillUnits(stage.Units.Npc, 2, 6);
  Open({}, {1, 1});
  Click("按钮_确定");
  ASSERT_EQ(s.ui.messages.size(), 1u);
  EXPECT_EQ(s.ui.messages[0].text, "已达到敌方配置上限，不能再添加敌方配置！");
  EXPECT_EQ(s.ui.messages[0].title, "提示");
  EXPECT_TRUE(dialog->isVisible());
  // The refused entry was not stored.
  EXPECT_EQ(stage.Units.Enemy.size(), 18);
  // The user picks another type and tries again.
  Combo("组合框_类型")->setCurrentIndex(2);
  Click("按钮_确定");
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(stage.Units.Npc.size(), 3);
  EXPECT_EQ(s.ui.messages.size(), 1u);
}

TEST_F(UnitConfigDialogTest, ChangingPreselectsAndReplaces) {
  stage.Units.Enemy = {{1, 1, 2, 3, 4, 5}, {2, 2, 3, 4, 5, 6}};
  stage.Units.Own = {{0, 0, 9, 0}};
  Open({0, 2}, {2, 2});
  // The second enemy is {2, 2, 3, 4, 5, 6}. Person 3 and robot 4 select items 2 and 3, while level
  // 5 and action 6 select the items of the same index.
  EXPECT_EQ(Selections(), (std::vector<int>{0, 2, 3, 5, 6, 0}));
  Combo("组合框_等级")->setCurrentIndex(20);
  Click("按钮_确定");
  EXPECT_EQ(stage.Units.Enemy[2], (UnitConfig{2, 2, 3, 4, 20, 6}));
  EXPECT_EQ(stage.Units.Enemy.size(), 2);

  // The first own unit: its third byte, 9, preselects the member number, and the combos for
  // person, robot and level stay at 0.
  Open({1, 1}, {0, 0});
  EXPECT_EQ(Selections(), (std::vector<int>{1, 0, 0, 0, 0, 9}));
  EXPECT_FALSE(Group("分组框2")->isEnabled());
}

TEST_F(UnitConfigDialogTest, StoredBytesWithoutItemsSurviveAChange) {
  stage.Units.Enemy = {{3, 3, 0, 9, 77, 1}};
  Open({0, 1}, {3, 3});
  // Person 0 would be item -1, robot 9 is past the five robots, and level 77 is past the fifty
  // levels. These combos stay empty, and only action 1 finds its item.
  EXPECT_EQ(Selections(), (std::vector<int>{0, -1, -1, -1, 1, 0}));
  Click("按钮_确定");
  // An empty combo means "keep the stored byte". Writing its index instead would damage the entry
  // on a plain OK.
  EXPECT_EQ(stage.Units.Enemy[1], (UnitConfig{3, 3, 0, 9, 77, 1}));
}

TEST_F(UnitConfigDialogTest, ATypeChangeMovesTheEntry) {
  stage.Units.Npc = {{4, 4, 2, 2, 1, 3}};
  Open({2, 1}, {4, 4});
  Combo("组合框_类型")->setCurrentIndex(0);
  // Has to follow the type change, which refills the actions and sets the combo back to 0.
  Combo("组合框_行动")->setCurrentIndex(8);
  Click("按钮_确定");
  EXPECT_TRUE(stage.Units.Npc.empty());
  // The entry leaves the NPC list and joins the enemies with its cell, person, robot and level.
  // Only the action is new.
  EXPECT_EQ(stage.Units.Enemy, (Array1<UnitConfig>{{4, 4, 2, 2, 1, 8}}));
}

TEST_F(UnitConfigDialogTest, CancelChangesNothing) {
  stage.Units.Enemy = {{1, 1, 2, 3, 4, 5}};
  // A copy of the units, not a reference, so it keeps the old values for the comparison.
  const StageUnits before = stage.Units;
  Open({0, 1}, {1, 1});
  // Leaves an edit pending, so that Cancel has something to throw away.
  Combo("组合框_机师")->setCurrentIndex(4);
  Click("按钮_取消");
  EXPECT_EQ(dialog->result(), QDialog::Rejected);
  EXPECT_EQ(stage.Units, before);
}
