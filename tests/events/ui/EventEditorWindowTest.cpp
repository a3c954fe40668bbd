// 事件编辑: opening, the lists it shows, 事件菜单 and the edits of its pages.
#include <QApplication>

#include "EventEditorTestFixture.h"
#include "events/EventEditing.h"

using namespace zarq;
using test::EventEditorFixture;
using test::U;

namespace {

// clang-format off
constexpr const char* kRowLists[] = {"列表框_界面事件", "列表框_回合事件", "列表框_即时事件", "列表框_我方行动事件",
                                     "列表框_敌方行动事件", "列表框_劝降事件", "列表框_地图事件"};
// clang-format on

}  // namespace

// Opening

TEST_F(EventEditorFixture, OpensOnTheFirstEntryOfEveryList) {
  // A second state from the same builder. The window never touches it, so the comparisons at the
  // end show what opening did to the fixture's own state.
  const auto before = test::EditorState();
  Open();
  EXPECT_EQ(editor->windowTitle(), U("事件编辑"));
  auto* pages = Find<QTabWidget>("高级选择夹1");
  ASSERT_EQ(pages->count(), 6);
  const char* captions[] = {"关卡", "我方行动", "敌方行动", "劝降", "地图事件", "剧情对话"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(pages->tabText(i), U(captions[i]));
  EXPECT_EQ(pages->currentIndex(), 0);

  // The lists always carry 500 rows, numbered 000 to 499, however few lines are stored; the rows
  // behind the stored lines read 空事件.
  for (const char* name : kRowLists) {
    EXPECT_EQ(List(name)->count(), 500) << name;
    EXPECT_EQ(List(name)->currentRow(), 0) << name;
  }
  EXPECT_EQ(Row("列表框_界面事件", 0), U("000：判断：人物1 在队伍中？"));
  // The stored line is 57 03 00. Its target is a row number with the low byte first, so 03 00
  // reads as row 003.
  EXPECT_EQ(Row("列表框_界面事件", 1), U("001：是：转：003"));
  EXPECT_EQ(Row("列表框_界面事件", 3), U("003：空事件"));
  EXPECT_EQ(Row("列表框_界面事件", 499), U("499：空事件"));
  EXPECT_EQ(Row("列表框_回合事件", 0), U("000：判断：第2回合？"));
  EXPECT_EQ(Row("列表框_即时事件", 0), U("000：地图炮攻击？"));
  EXPECT_EQ(Row("列表框_我方行动事件", 0), U("000：执行攻击和行动"));
  EXPECT_EQ(Row("列表框_敌方行动事件", 1), U("001：执行攻击和行动"));
  EXPECT_EQ(Row("列表框_劝降事件", 0), U("000：关闭窗口"));
  // Checks the prefix alone, since the tool's name that follows comes from elsewhere in the state.
  EXPECT_TRUE(Row("列表框_地图事件", 0).startsWith(U("000：获得工具：")));

  ASSERT_EQ(List("列表框_关卡")->count(), 3);
  EXPECT_EQ(Row("列表框_关卡", 2), U("003：关卡3"));
  ASSERT_EQ(Combo("组合框_劝降关卡")->count(), 3);
  EXPECT_EQ(Combo("组合框_劝降关卡")->itemText(1), U("002：关卡2"));
  EXPECT_EQ(Edit("编辑框_关卡标题")->text(), U("关卡1"));
  // Stored texts break lines with CR LF; the box holds a bare LF.
  EXPECT_EQ(Box("编辑框_胜利文字")->toPlainText(), U("胜利\n第二行"));

  ASSERT_EQ(List("列表框_我方行动")->count(), 2);
  EXPECT_EQ(Row("列表框_我方行动", 1), U("002：我方行动2"));
  EXPECT_EQ(Edit("编辑框_我方行动名")->text(), U("我方行动1"));
  ASSERT_EQ(List("列表框_敌方行动")->count(), 1);
  EXPECT_EQ(Edit("编辑框_敌方行动名")->text(), U("敌方行动1"));
  ASSERT_EQ(List("列表框_地图事件选择")->count(), 10);
  EXPECT_EQ(Row("列表框_地图事件选择", 9), U("010：地图事件10"));
  EXPECT_EQ(Edit("编辑框_地图事件名")->text(), U("地图事件1"));

  ASSERT_EQ(List("列表框_劝降选择")->count(), 2);
  // In a persuasion record the stage counts from 0 and persons count from 1. Record {0, 1, 2} is
  // therefore stage 1, person 1 and person 2.
  EXPECT_EQ(Row("列表框_劝降选择", 0), U("001：第1关人物1劝降人物2"));
  // Record {2, 3, 0x1B} names person 27, but the state has five persons. Without a name to show,
  // the label falls back to the byte in hex.
  EXPECT_EQ(Row("列表框_劝降选择", 1), U("002：第3关人物3劝降1B"));
  ASSERT_EQ(Combo("组合框_劝降我方")->count(), 5);
  EXPECT_EQ(Combo("组合框_被劝降敌方")->itemText(4), U("005：人物5"));
  // The stage combo's index equals the stage byte, while a person's index is the number less one:
  // person 1 sits at index 0 and person 2 at index 1.
  EXPECT_EQ(Combo("组合框_劝降关卡")->currentIndex(), 0);
  EXPECT_EQ(Combo("组合框_劝降我方")->currentIndex(), 0);
  EXPECT_EQ(Combo("组合框_被劝降敌方")->currentIndex(), 1);
  for (const char* list :
       {"列表框_关卡", "列表框_我方行动", "列表框_敌方行动", "列表框_劝降选择", "列表框_地图事件选择"})
    EXPECT_EQ(List(list)->currentRow(), 0) << list;

  QComboBox* segments = Combo("组合框_剧情");
  // The captions run from 02 to 0B over seven rows, so a caption is not an index: row 0, captioned
  // 02, shows StoryDialogues[1].
  ASSERT_EQ(segments->count(), 7);
  EXPECT_EQ(segments->itemText(0), U("02"));
  EXPECT_EQ(segments->itemText(6), U("0B"));
  EXPECT_EQ(segments->currentIndex(), 0);
  ASSERT_EQ(List("列表框_剧情")->count(), 2);
  // Text rows count from 000 while the stored texts count from 1, so row 001 is the segment's
  // second text.
  EXPECT_EQ(Row("列表框_剧情", 1), U("001：乙"));
  EXPECT_EQ(List("列表框_剧情")->currentRow(), 0);
  EXPECT_EQ(Box("编辑框_剧情")->toPlainText(), U("甲"));
  EXPECT_TRUE(Find<QLabel>("标签1")->text().contains(U("“_”=空格        “\\”=换行        “@”=头像不换")));

  EXPECT_FALSE(Item("粘贴")->isEnabled());
  EXPECT_FALSE(Item("粘贴全部")->isEnabled());
  QStringList items;
  // Separators become "-", so one string pins the items, their order and their grouping.
  for (QAction* a : EventMenu()->actions()) items << (a->isSeparator() ? U("-") : a->text());
  EXPECT_EQ(items.join(U(" ")), U("插入(接上) 插入(接下) - 编辑 - 剪切 复制 复制全部 粘贴 粘贴全部 - 删除 清空"));

  // Opening changes nothing and backs up everything it could change.
  EXPECT_EQ(state->EventScripts, before->EventScripts);
  EXPECT_EQ(state->StageTitles, before->StageTitles);
  EXPECT_EQ(state->VictoryTexts, before->VictoryTexts);
  EXPECT_EQ(state->OwnActionNames, before->OwnActionNames);
  EXPECT_EQ(state->MapEventNames, before->MapEventNames);
  EXPECT_EQ(state->DialogueStore, before->DialogueStore);
  // The backups are compared with the untouched state, so a backup taken after some change by the
  // window would fail here.
  EXPECT_EQ(state->EventScriptsBackup, before->EventScripts);
  EXPECT_EQ(state->StagesEventBackup, before->Stages);
  EXPECT_EQ(state->DialogueEventBackup, before->DialogueStore);
  EXPECT_EQ(state->StageTitlesBackup, before->StageTitles);
  EXPECT_EQ(state->EnemyActionNamesBackup, before->EnemyActionNames);
}

TEST_F(EventEditorFixture, ChoosingAnotherEntryShowsItsListFromRowZero) {
  Open();
  // Both lists leave row 0 first; otherwise the check for row 0 below would pass without any
  // reset.
  List("列表框_界面事件")->setCurrentRow(7);
  List("列表框_回合事件")->setCurrentRow(9);
  List("列表框_关卡")->setCurrentRow(1);
  EXPECT_EQ(Edit("编辑框_关卡标题")->text(), U("关卡2"));
  EXPECT_EQ(Box("编辑框_胜利文字")->toPlainText(), QString());
  EXPECT_EQ(Row("列表框_界面事件", 0), U("000：向最近的敌人移动"));
  EXPECT_EQ(Row("列表框_界面事件", 1), U("001：事件结束"));
  // Stage 2 has no turn events. Choosing a stage must refill all three stage lists, including
  // those that end up empty.
  EXPECT_EQ(Row("列表框_回合事件", 0), U("000：空事件"));
  for (const char* list : {"列表框_界面事件", "列表框_回合事件", "列表框_即时事件"})
    EXPECT_EQ(List(list)->currentRow(), 0);

  List("列表框_我方行动事件")->setCurrentRow(4);
  List("列表框_我方行动")->setCurrentRow(1);
  EXPECT_EQ(Edit("编辑框_我方行动名")->text(), U("我方行动2"));
  EXPECT_EQ(Row("列表框_我方行动事件", 0), U("000：执行待机"));
  EXPECT_EQ(Row("列表框_我方行动事件", 1), U("001：空事件"));
  EXPECT_EQ(List("列表框_我方行动事件")->currentRow(), 0);

  List("列表框_劝降选择")->setCurrentRow(1);
  EXPECT_EQ(Row("列表框_劝降事件", 0), U("000：离开战场"));
  // Record {2, 3, 0x1B}: stage byte 2 is index 2, and person 3 is index 2 as well.
  EXPECT_EQ(Combo("组合框_劝降关卡")->currentIndex(), 2);
  EXPECT_EQ(Combo("组合框_劝降我方")->currentIndex(), 2);
  // Person 27 of five: no row.
  EXPECT_EQ(Combo("组合框_被劝降敌方")->currentIndex(), -1);

  List("列表框_地图事件选择")->setCurrentRow(3);
  EXPECT_EQ(Edit("编辑框_地图事件名")->text(), U("地图事件4"));
  EXPECT_EQ(Row("列表框_地图事件", 0), U("000：空事件"));
  // None of this is an edit.
  EXPECT_EQ(state->EventScripts, test::EditorState()->EventScripts);
  EXPECT_EQ(state->StageTitles, test::EditorState()->StageTitles);
}

TEST_F(EventEditorFixture, AShorterListAfterALongerOneShowsEmptyRowsBehindItsLines) {
  // Stage 1 gets 30 lines, rows 0 to 29, while stage 2 keeps its two. After the switch, rows 2 to
  // 29 would still show old text if the refill wrote just the new list's lines.
  state->EventScripts.InterfaceEvents[1] = EventLines(30, ByteSet{0x62});
  // The same for own actions, with 40 lines against one, so here row 1 is the first that must be
  // emptied.
  state->EventScripts.OwnActionEvents[1] = EventLines(40, ByteSet{0x62});
  Open();
  const QString long29 = Row("列表框_界面事件", 29);
  EXPECT_EQ(long29, U("029：执行攻击和行动"));
  EXPECT_EQ(Row("列表框_界面事件", 30), U("030：空事件"));
  EXPECT_EQ(Row("列表框_我方行动事件", 39), U("039：执行攻击和行动"));
  EXPECT_EQ(Row("列表框_我方行动事件", 40), U("040：空事件"));

  List("列表框_关卡")->setCurrentRow(1);
  EXPECT_EQ(Row("列表框_界面事件", 1), U("001：事件结束"));
  // Builds the text of an empty row with its number padded to three digits: empty(2) gives
  // 002：空事件.
  const auto empty = [](int r) { return U("%1：空事件").arg(r, 3, 10, QLatin1Char('0')); };
  // The rows at the edges: 2 is the first behind the new lines, 29 the last of the old ones, 30
  // was empty before, and 499 is the last of the list.
  for (int r : {2, 29, 30, 499}) EXPECT_EQ(Row("列表框_界面事件", r), empty(r)) << r;
  List("列表框_我方行动")->setCurrentRow(1);
  for (int r : {1, 39, 40, 499}) EXPECT_EQ(Row("列表框_我方行动事件", r), empty(r)) << r;
  EXPECT_EQ(List("列表框_我方行动事件")->count(), 500);

  // And back: the longer lists' lines again.
  List("列表框_关卡")->setCurrentRow(0);
  EXPECT_EQ(Row("列表框_界面事件", 29), long29);
  List("列表框_我方行动")->setCurrentRow(0);
  EXPECT_EQ(Row("列表框_我方行动事件", 39), U("039：执行攻击和行动"));
  EXPECT_EQ(Row("列表框_我方行动事件", 40), U("040：空事件"));
}

// 事件菜单

TEST_F(EventEditorFixture, RightClickSelectsTheRowSetsTheCategoryAndEnablesEditForLongerCommands) {
  struct Case {
    const char* list;
    int row;
    // Categories count from 1 in the order of kRowLists, and EventScripts.Category() takes the
    // same numbers for the three stage lists.
    int category;
    // True when the line has bytes behind its command byte. 57 03 00 has two to edit; DF alone and
    // an empty line have none.
    bool edit;
  };
  Open();
  // The menu opens where the platform layer says the cursor is, not where the simulated click
  // lands, so each case expects the same spot.
  s.ui.cursor = {300, 200};
  for (const Case& c : {Case{"列表框_界面事件", 1, 1, true},       // 57 03 00
                        Case{"列表框_界面事件", 2, 1, false},      // DF
                        Case{"列表框_界面事件", 3, 1, false},      // empty
                        Case{"列表框_回合事件", 0, 2, true},       // 00 02
                        Case{"列表框_即时事件", 0, 3, false},      // 1D
                        Case{"列表框_我方行动事件", 1, 4, false},  // DF
                        Case{"列表框_敌方行动事件", 0, 5, false},  // 14
                        Case{"列表框_劝降事件", 0, 6, false},      // 45
                        Case{"列表框_地图事件", 0, 7, true}}) {    // 4F 02
    SCOPED_TRACE(std::string(c.list) + " " + std::to_string(c.row));
    RightClick(c.list, c.row);
    EXPECT_EQ(List(c.list)->currentRow(), c.row);
    EXPECT_EQ(state->EventCategory, c.category);
    EXPECT_EQ(Item("编辑")->isEnabled(), c.edit);
    EXPECT_TRUE(EventMenu()->isVisible());
    EXPECT_EQ(EventMenu()->pos(), QPoint(300, 200));
    // Hidden again so that the next case's isVisible() proves a new popup and not this one left
    // open.
    EventMenu()->hide();
  }
}

TEST_F(EventEditorFixture, DeleteAndClearActOnTheClickedCategoryAndEntry) {
  Open();
  // Entry 2 is chosen so that a deletion acting on the first entry, whatever is selected, would
  // show up in PersuasionEvents[1].
  List("列表框_劝降选择")->setCurrentRow(1);
  Choose("列表框_劝降事件", 0, "删除");
  // A list that loses its only line becomes EmptyEventLines(), the value an added stage starts
  // with too.
  EXPECT_EQ(state->EventScripts.PersuasionEvents[2], EmptyEventLines());
  EXPECT_EQ(state->EventScripts.PersuasionEvents[1], test::List({{0x45}}));
  EXPECT_EQ(state->EventScripts.InterfaceEvents, test::EditorState()->EventScripts.InterfaceEvents);
  EXPECT_EQ(Row("列表框_劝降事件", 0), U("000：空事件"));

  List("列表框_界面事件")->setCurrentRow(0);
  // The three lines stand in rows 0 to 2, so the jump's target 3 is the empty row right behind
  // them. That row number must follow the deletion as well.
  Choose("列表框_界面事件", 0, "删除");
  // The jump to row 3 now aims at row 2, where the line it reached moved.
  EXPECT_EQ(state->EventScripts.InterfaceEvents[1], test::List({{0x57, 2, 0}, {0xDF}}));
  EXPECT_EQ(Row("列表框_界面事件", 0), U("000：是：转：002"));
  EXPECT_EQ(List("列表框_界面事件")->currentRow(), 0);

  // 清空 works on the whole list: clicked on empty row 5, it still leaves the single line DF in row
  // 0, and the selection stays on row 5.
  Choose("列表框_回合事件", 5, "清空");
  EXPECT_EQ(state->EventScripts.TurnEvents[1], test::List({{0xDF}}));
  EXPECT_EQ(Row("列表框_回合事件", 0), U("000：事件结束"));
  EXPECT_EQ(List("列表框_回合事件")->currentRow(), 5);
  // The turn list and this one belong to the same stage, so just the clicked category tells them
  // apart.
  EXPECT_EQ(state->EventScripts.InterfaceEvents[1], test::List({{0x57, 2, 0}, {0xDF}}));
}

TEST_F(EventEditorFixture, CopyAndPasteOneLineOrTheWholeList) {
  Open();
  Choose("列表框_界面事件", 1, "复制");
  // The two paste items exclude each other: whichever kind of copy came last decides which one is
  // enabled.
  EXPECT_TRUE(Item("粘贴")->isEnabled());
  EXPECT_FALSE(Item("粘贴全部")->isEnabled());
  Choose("列表框_界面事件", 5, "粘贴");
  // The list had three lines, so pasting into row 5 fills rows 3 and 4 with empty lines. The
  // pasted jump keeps its target 3; a paste does not adjust targets.
  EventLines expected = test::List({{0x03, 1}, {0x57, 3, 0}, {0xDF}, {}, {}, {0x57, 3, 0}});
  EXPECT_EQ(state->EventScripts.InterfaceEvents[1], expected);
  EXPECT_EQ(Row("列表框_界面事件", 5), U("005：是：转：003"));
  // Into another category, as copied.
  Choose("列表框_地图事件", 2, "粘贴");
  // Row 2 of a one-line list: row 1 is filled with an empty line, and the jump still says 3
  // although it now refers to rows of another list.
  EXPECT_EQ(state->EventScripts.MapEventScripts[1], test::List({{0x4F, 2}, {}, {0x57, 3, 0}}));

  Choose("列表框_我方行动事件", 0, "复制全部");
  EXPECT_FALSE(Item("粘贴")->isEnabled());
  EXPECT_TRUE(Item("粘贴全部")->isEnabled());
  // The source is cleared after copying, so the paste below can succeed only from the buffer and
  // not by reading the source list again.
  Choose("列表框_我方行动事件", 0, "清空");
  List("列表框_我方行动")->setCurrentRow(1);
  // The clicked row does not matter to 粘贴全部, which replaces the whole list from row 0; row 3
  // merely stays selected.
  Choose("列表框_我方行动事件", 3, "粘贴全部");
  EXPECT_EQ(state->EventScripts.OwnActionEvents[2], test::List({{0x62}, {0xDF}}));
  EXPECT_EQ(Row("列表框_我方行动事件", 0), U("000：执行攻击和行动"));
  EXPECT_EQ(List("列表框_我方行动事件")->currentRow(), 3);
  List("列表框_我方行动")->setCurrentRow(0);
  // A paste does not use up the buffer, so the same copy goes into a second entry.
  Choose("列表框_我方行动事件", 0, "粘贴全部");
  EXPECT_EQ(state->EventScripts.OwnActionEvents[1], test::List({{0x62}, {0xDF}}));
}

TEST_F(EventEditorFixture, CutTakesTheLineOutAndOffersItForPasting) {
  Open();
  // Puts another list into the buffer and enables 粘贴全部, so that the cut has something to replace
  // and to turn off.
  Choose("列表框_敌方行动事件", 1, "复制全部");
  Choose("列表框_界面事件", 0, "剪切");
  EXPECT_EQ(state->EventClipboard, (ByteSet{0x03, 1}));
  // A cut also copies the whole list as it stood before the line was taken out: three lines, with
  // the jump still at 3.
  EXPECT_EQ(state->EventCopyBuffer, test::List({{0x03, 1}, {0x57, 3, 0}, {0xDF}}));
  EXPECT_EQ(state->EventScripts.InterfaceEvents[1], test::List({{0x57, 2, 0}, {0xDF}}));
  EXPECT_TRUE(Item("粘贴")->isEnabled());
  // The whole-list buffer is filled, but the last action was a cut of one line, so just the single
  // paste is offered.
  EXPECT_FALSE(Item("粘贴全部")->isEnabled());
  Choose("列表框_界面事件", 2, "粘贴");
  EXPECT_EQ(state->EventScripts.InterfaceEvents[1], test::List({{0x57, 2, 0}, {0xDF}, {0x03, 1}}));
}

TEST_F(EventEditorFixture, InsertAndReplaceActOnTheMenusSpot) {
  Open();
  // The right click fixes the spot that the editing calls work on, and the spot outlives the menu
  // being hidden.
  RightClick("列表框_界面事件", 1);
  EventMenu()->hide();
  state->EventInsertMode = kInsertAbove;
  // A spot's entry counts from 1 and its row from 0, so row 1 is the second line of stage 1's
  // list.
  EXPECT_EQ(editor->CurrentSpot().entry, 1);
  EXPECT_EQ(editor->CurrentSpot().row, 1);
  ASSERT_TRUE(editor->InsertEventCommand({0x45}));
  // The new line takes row 1 and pushes the rest down, so the jump's target moves with it from 3
  // to 4.
  EXPECT_EQ(state->EventScripts.InterfaceEvents[1], test::List({{0x03, 1}, {0x45}, {0x57, 4, 0}, {0xDF}}));
  EXPECT_EQ(Row("列表框_界面事件", 1), U("001：关闭窗口"));
  EXPECT_EQ(Row("列表框_界面事件", 2), U("002：是：转：004"));
  EXPECT_EQ(List("列表框_界面事件")->currentRow(), 1);

  RightClick("列表框_界面事件", 4);
  EventMenu()->hide();
  // The four lines fill rows 0 to 3 and the click was on empty row 4. Inserting below it puts the
  // line into row 4 itself, not row 5, and the jump to 4 stays as it is.
  state->EventInsertMode = kInsertBelow;
  ASSERT_TRUE(editor->InsertEventCommand({0x14}));
  EXPECT_EQ(state->EventScripts.InterfaceEvents[1], test::List({{0x03, 1}, {0x45}, {0x57, 4, 0}, {0xDF}, {0x14}}));

  // No right click comes between, so the replacement hits row 4, where the insertion has just put
  // 14.
  ASSERT_TRUE(editor->ReplaceEventLine({0x5C, 30}));
  EXPECT_EQ(Row("列表框_界面事件", 4), U("004：等待：30帧"));
  ASSERT_NE(editor->CurrentLine(), nullptr);
  EXPECT_EQ(*editor->CurrentLine(), (ByteSet{0x5C, 30}));
  EXPECT_TRUE(s.ui.messages.empty());
}

TEST_F(EventEditorFixture, AFullListRefusesAnInsertionWithAMessage) {
  // 500 lines take up rows 0 to 499, so there is no room to push a line down.
  state->EventScripts.EnemyActionEvents[1] = EventLines(500, ByteSet{0x14});
  Open();
  RightClick("列表框_敌方行动事件", 10);
  EventMenu()->hide();
  EXPECT_FALSE(editor->InsertEventCommand({0x62}));
  ASSERT_EQ(s.ui.messages.size(), 1u);
  EXPECT_EQ(s.ui.messages[0].icon, platform::Icon::Warning);
  // The message names the last row number, 499, rather than the count of 500.
  EXPECT_NE(s.ui.messages[0].text.find("499"), std::string::npos);
  // The refused line must not push the last one out: the list stays equal to the one set up above.
  EXPECT_EQ(state->EventScripts.EnemyActionEvents[1], EventLines(500, ByteSet{0x14}));
}

TEST_F(EventEditorFixture, WithoutAnEntryTheListsShowEmptyRowsAndNoMenu) {
  // Emptied before Open(), since the window fills its lists from the state while opening.
  state->EventScripts.OwnActionEvents = {};
  state->EventScripts.PersuasionEvents = {};
  state->EventScripts.PersuasionRecords = {};
  state->EventScripts.MapEventScripts = {};
  state->DialogueStore.StoryDialogues[1] = {};
  Open();
  EXPECT_EQ(List("列表框_我方行动")->count(), 0);
  EXPECT_EQ(Row("列表框_我方行动事件", 0), U("000：空事件"));
  EXPECT_EQ(Edit("编辑框_我方行动名")->text(), QString());
  EXPECT_EQ(List("列表框_劝降选择")->count(), 0);
  EXPECT_EQ(Combo("组合框_劝降我方")->currentIndex(), -1);
  EXPECT_EQ(List("列表框_剧情")->count(), 0);
  EXPECT_EQ(Box("编辑框_剧情")->toPlainText(), QString());
  // RightClick() and not Choose(), which requires the menu to appear. The list still has 500 rows
  // to click, but no entry stands behind them.
  RightClick("列表框_我方行动事件", 0);
  EXPECT_FALSE(EventMenu()->isVisible());
  // Typing where nothing is selected stores nothing.
  Edit("编辑框_我方行动名")->setText(U("新"));
  Combo("组合框_劝降我方")->setCurrentIndex(2);
  // Entering the story page reloads its texts, so the page is turned before the box is filled.
  Find<QTabWidget>("高级选择夹1")->setCurrentIndex(EventEditorWindow::kStoryPage);
  Box("编辑框_剧情")->setPlainText(U("新"));
  // The name table keeps its entries even when there are no actions, so a write to entry 1 by
  // mistake would be seen here.
  EXPECT_EQ(state->OwnActionNames[1], test::NumberedName("我方行动", 1));
  EXPECT_TRUE(state->EventScripts.PersuasionRecords.empty());
  EXPECT_TRUE(state->DialogueStore.StoryDialogues[1].empty());

  // The first added own action can be chosen and edited.
  Click("按钮4");
  ASSERT_EQ(List("列表框_我方行动")->count(), 1);
  List("列表框_我方行动")->setCurrentRow(0);
  Choose("列表框_我方行动事件", 0, "清空");
  EXPECT_EQ(state->EventScripts.OwnActionEvents[1], test::List({{0xDF}}));
}

// Names, texts and persuasion records

TEST_F(EventEditorFixture, NameEditsGoIntoTheirTablesAndRows) {
  Open();
  Edit("编辑框_关卡标题")->setText(U("新标题"));
  EXPECT_EQ(state->StageTitles[1], Gbk("新标题"));
  EXPECT_EQ(Row("列表框_关卡", 0), U("001：新标题"));
  EXPECT_EQ(Combo("组合框_劝降关卡")->itemText(0), U("001：关卡1"));  // until the next opening

  Box("编辑框_胜利文字")->setPlainText(U("一\n二"));
  // The box's LF is stored as CR LF, the reverse of what showing the text does.
  EXPECT_EQ(state->VictoryTexts[1], Gbk("一\r\n二"));

  List("列表框_我方行动")->setCurrentRow(1);
  Edit("编辑框_我方行动名")->setText(U("突击"));
  EXPECT_EQ(state->OwnActionNames[2], Gbk("突击"));
  EXPECT_EQ(Row("列表框_我方行动", 1), U("002：突击"));
  // The enemy list still stands on its first row from opening, so the edit belongs to entry 1.
  Edit("编辑框_敌方行动名")->setText(U("守备"));
  EXPECT_EQ(state->EnemyActionNames[1], Gbk("守备"));
  EXPECT_EQ(Row("列表框_敌方行动", 0), U("001：守备"));
  List("列表框_地图事件选择")->setCurrentRow(9);
  Edit("编辑框_地图事件名")->setText(U("宝箱"));
  EXPECT_EQ(state->MapEventNames[10], Gbk("宝箱"));
  EXPECT_EQ(Row("列表框_地图事件选择", 9), U("010：宝箱"));

  // A character without a GBK code is not stored.
  Edit("编辑框_地图事件名")->setText(U("宝箱😀"));
  EXPECT_EQ(state->MapEventNames[10], Gbk("宝箱"));
}

TEST_F(EventEditorFixture, ShowingATextNeverRewritesIt) {
  // These three values would not survive being decoded for a control and encoded again. Filling a
  // control also signals a change, so a refill taken for typing would damage them.
  state->StageTitles[2] = "\xFF\xFF";  // no GBK text
  state->VictoryTexts[2] = "a\nb\r";   // breaks the box would write as CR LF
  state->OwnActionNames[2] = "\x81";   // a lone lead byte
  Open();
  List("列表框_关卡")->setCurrentRow(1);
  List("列表框_我方行动")->setCurrentRow(1);
  // Going back covers the other direction too: leaving an entry must not store what its boxes
  // showed.
  List("列表框_关卡")->setCurrentRow(0);
  EXPECT_EQ(state->StageTitles[2], "\xFF\xFF");
  EXPECT_EQ(state->VictoryTexts[2], "a\nb\r");
  EXPECT_EQ(state->OwnActionNames[2], "\x81");
}

TEST_F(EventEditorFixture, PersuasionCombosWriteTheRecordAndItsLabel) {
  Open();
  Combo("组合框_劝降关卡")->setCurrentIndex(2);
  // Index 2 goes into the stage byte unchanged and the two persons stay: {0, 1, 2} becomes {2, 1,
  // 2}, which the label counts as stage 3.
  EXPECT_EQ(state->EventScripts.PersuasionRecords[1], (ByteSet{2, 1, 2}));
  EXPECT_EQ(Row("列表框_劝降选择", 0), U("001：第3关人物1劝降人物2"));
  Combo("组合框_被劝降敌方")->setCurrentIndex(4);
  EXPECT_EQ(state->EventScripts.PersuasionRecords[1], (ByteSet{2, 1, 5}));
  EXPECT_EQ(Row("列表框_劝降选择", 0), U("001：第3关人物1劝降人物5"));

  // Entry 2 names person 27, who has no row: that byte is kept.
  List("列表框_劝降选择")->setCurrentRow(1);
  // Just the byte of the combo that changed is written. The other person combo stands at index -1,
  // and rebuilding the record from all three would turn 0x1B into 0.
  Combo("组合框_劝降我方")->setCurrentIndex(0);
  EXPECT_EQ(state->EventScripts.PersuasionRecords[2], (ByteSet{2, 1, 0x1B}));
  EXPECT_EQ(Row("列表框_劝降选择", 1), U("002：第3关人物1劝降1B"));
}

// Story texts

TEST_F(EventEditorFixture, TypingAStoryTextStoresItAtOnce) {
  Open();
  Find<QTabWidget>("高级选择夹1")->setCurrentIndex(EventEditorWindow::kStoryPage);
  Box("编辑框_剧情")->setPlainText(U("丁\\\n戊"));
  // Both indexes count from 1: the first segment's first text. The backslash typed before the
  // break is stored too.
  EXPECT_EQ(state->DialogueStore.StoryDialogues[1][1], Gbk("丁\\\r\n戊"));
  // One row a text: the break shows as its marker alone.
  EXPECT_EQ(Row("列表框_剧情", 0), U("000：丁\\戊"));

  List("列表框_剧情")->setCurrentRow(1);
  EXPECT_EQ(Box("编辑框_剧情")->toPlainText(), U("乙"));
  // Refilling the box for another text must not carry the one just typed into it.
  EXPECT_EQ(state->DialogueStore.StoryDialogues[1][2], Gbk("乙"));

  Combo("组合框_剧情")->setCurrentIndex(1);
  ASSERT_EQ(List("列表框_剧情")->count(), 1);
  EXPECT_EQ(Row("列表框_剧情", 0), U("000：丙"));
  EXPECT_EQ(Box("编辑框_剧情")->toPlainText(), U("丙"));

  // Adds an empty text to the shown segment. Its row stays blank, without even a number, and the
  // selection does not move.
  Click("按钮6");
  ASSERT_EQ(List("列表框_剧情")->count(), 2);
  EXPECT_EQ(Row("列表框_剧情", 1), QString());
  EXPECT_EQ(List("列表框_剧情")->currentRow(), 0);
  EXPECT_EQ(state->DialogueStore.StoryDialogues[2], (Array1<GbkText>{Gbk("丙"), ""}));
  List("列表框_剧情")->setCurrentRow(1);
  EXPECT_EQ(Box("编辑框_剧情")->toPlainText(), QString());
  Box("编辑框_剧情")->setPlainText(U("己"));
  // The row gets its number with the first text stored in it.
  EXPECT_EQ(Row("列表框_剧情", 1), U("001：己"));
  EXPECT_EQ(state->DialogueStore.StoryDialogues[2][2], Gbk("己"));
}

TEST_F(EventEditorFixture, AStoryTextThatBreaksItsLinesTakesOneRowAndKeepsItsBytes) {
  const GbkText stored = Gbk("【001甲：\\\r\n乙】\r\n");
  state->DialogueStore.StoryDialogues[1][2] = stored;
  Open();
  Find<QTabWidget>("高级选择夹1")->setCurrentIndex(EventEditorWindow::kStoryPage);
  // The CR LF is dropped from the row and the backslash stays. The final break has no backslash
  // before it and leaves no trace in the row.
  EXPECT_EQ(Row("列表框_剧情", 1), U("001：【001甲：\\乙】"));
  List("列表框_剧情")->setCurrentRow(1);
  EXPECT_EQ(Box("编辑框_剧情")->toPlainText(), U("【001甲：\\\n乙】\n"));
  EXPECT_EQ(state->DialogueStore.StoryDialogues[1][2], stored);
}

TEST_F(EventEditorFixture, EnteringTheStoryPageShowsTheCurrentDialogue) {
  Open();
  // Off row 0 on purpose: the reload below has to put the selection back to the first text.
  List("列表框_剧情")->setCurrentRow(1);
  // As the parameter dialog may change it while the window is open.
  state->DialogueStore.StoryDialogues[1][2] = Gbk("庚");
  Find<QTabWidget>("高级选择夹1")->setCurrentIndex(EventEditorWindow::kStoryPage);
  EXPECT_EQ(Row("列表框_剧情", 1), U("001：庚"));
  EXPECT_EQ(List("列表框_剧情")->currentRow(), 0);
  EXPECT_EQ(Box("编辑框_剧情")->toPlainText(), U("甲"));
}

TEST_F(EventEditorFixture, AStorySegmentHoldsAt255Texts) {
  // One short of the limit: the first click makes 255 and the second changes nothing.
  state->DialogueStore.StoryDialogues[1] = Array1<GbkText>(254);
  Open();
  Click("按钮6");
  Click("按钮6");
  EXPECT_EQ(List("列表框_剧情")->count(), 255);
  EXPECT_EQ(state->DialogueStore.StoryDialogues[1].size(), 255);
}

// Additions

TEST_F(EventEditorFixture, AddedStagesAndActionsGetNumberedRowsWithoutNames) {
  state->StageTitles[4] = Gbk("关卡4");  // the name list's, shown once chosen
  Open();
  Click("按钮3");
  ASSERT_EQ(state->Stages.size(), 4);
  // An added row shows its number alone, even though the title table already holds a name for
  // stage 4.
  EXPECT_EQ(Row("列表框_关卡", 3), U("004："));
  EXPECT_EQ(Combo("组合框_劝降关卡")->itemText(3), U("004："));
  EXPECT_EQ(List("列表框_关卡")->currentRow(), 0);
  // A new stage needs an entry in each stage category, or choosing it would find no list; the
  // third category stands for them here.
  EXPECT_EQ(state->EventScripts.ImmediateEvents.size(), 4);
  List("列表框_关卡")->setCurrentRow(3);
  EXPECT_EQ(Row("列表框_界面事件", 0), U("000：空事件"));
  EXPECT_EQ(Edit("编辑框_关卡标题")->text(), U("关卡4"));

  Click("按钮4");
  EXPECT_EQ(Row("列表框_我方行动", 2), U("003："));
  EXPECT_EQ(state->EventScripts.OwnActionEvents.size(), 3);
  Click("按钮5");
  EXPECT_EQ(Row("列表框_敌方行动", 1), U("002："));
  EXPECT_EQ(state->EventScripts.EnemyActionEvents.size(), 2);
}

TEST_F(EventEditorFixture, AdditionsStopAt32StagesAnd255Actions) {
  while (state->Stages.size() < 31) {
    state->Stages.append(state->Stages[1]);
    // Each copied stage gets an empty list in categories 1 to 3, keeping the lists in step with
    // the stages as the window's own addition does.
    for (int c = 1; c <= 3; ++c) state->EventScripts.Category(c).append(EmptyEventLines());
  }
  state->EventScripts.EnemyActionEvents = Array1<EventLines>(254, EmptyEventLines());
  Open();
  // From 31 stages the first click reaches 32 and the second adds nothing. The enemy actions below
  // go from 254 to 255 in the same way.
  Click("按钮3");
  Click("按钮3");
  EXPECT_EQ(List("列表框_关卡")->count(), 32);
  EXPECT_EQ(state->Stages.size(), 32);
  Click("按钮5");
  Click("按钮5");
  EXPECT_EQ(List("列表框_敌方行动")->count(), 255);
  EXPECT_EQ(state->EventScripts.EnemyActionEvents.size(), 255);
}

// 取消, other closing and opening again

TEST_F(EventEditorFixture, CancelPutsBackEverythingTheWindowChanged) {
  const auto before = test::EditorState();
  Open();
  Click("按钮3");
  Click("按钮4");
  Choose("列表框_界面事件", 0, "清空");
  // Copies after the clearing, so the clipboard receives the DF that 清空 left in row 0; the last
  // check expects that byte.
  Choose("列表框_界面事件", 0, "复制");
  Edit("编辑框_关卡标题")->setText(U("改"));
  Box("编辑框_胜利文字")->setPlainText(U("改"));
  Edit("编辑框_我方行动名")->setText(U("改"));
  Edit("编辑框_敌方行动名")->setText(U("改"));
  Edit("编辑框_地图事件名")->setText(U("改"));
  Combo("组合框_劝降关卡")->setCurrentIndex(1);
  Find<QTabWidget>("高级选择夹1")->setCurrentIndex(EventEditorWindow::kStoryPage);
  Box("编辑框_剧情")->setPlainText(U("改"));
  state->Stages[1].Title.Code = {1, 2, 3};  // as 标题拼图 would

  Click("按钮2");
  EXPECT_EQ(editor->result(), QDialog::Rejected);
  EXPECT_FALSE(editor->isVisible());
  EXPECT_EQ(state->EventScripts, before->EventScripts);
  EXPECT_EQ(state->Stages, before->Stages);
  EXPECT_EQ(state->DialogueStore, before->DialogueStore);
  EXPECT_EQ(state->VictoryTexts, before->VictoryTexts);
  EXPECT_EQ(state->StageTitles, before->StageTitles);
  EXPECT_EQ(state->OwnActionNames, before->OwnActionNames);
  EXPECT_EQ(state->EnemyActionNames, before->EnemyActionNames);
  EXPECT_EQ(state->MapEventNames, before->MapEventNames);
  // The copy buffers are not tables of the window.
  EXPECT_EQ(state->EventClipboard, ByteSet{0xDF});
}

// The close box is 取消: the tables go back to how the window found them, an
// added stage included, and the next opening backs up that state.
TEST_F(EventEditorFixture, ClosedByItsBoxTheEditsAreCancelled) {
  // A copy of the whole state, banks included, because the banks are compared after closing as
  // well.
  const auto before = std::make_unique<AppState>(*state);
  Open();
  Choose("列表框_界面事件", 0, "复制");
  Choose("列表框_回合事件", 0, "清空");
  Click("按钮3");  // 添加关卡
  Edit("编辑框_关卡标题")->setText(U("新关"));
  // Shows that the edits did reach the state, so the equal tables after closing are the work of
  // closing.
  ASSERT_EQ(state->Stages.size(), before->Stages.size() + 1);
  editor->close();
  EXPECT_FALSE(editor->isVisible());
  EXPECT_EQ(editor->result(), QDialog::Rejected);
  EXPECT_EQ(state->EventScripts, before->EventScripts);
  EXPECT_EQ(state->Stages, before->Stages);
  EXPECT_EQ(state->StageTitles, before->StageTitles);
  // Packing into the banks belongs to 按钮1; closing by the box leaves them alone.
  EXPECT_EQ(state->RomBanks, before->RomBanks);
  // The copy buffers are not tables of the window.
  EXPECT_EQ(state->EventClipboard, (ByteSet{0x03, 1}));

  // Makes a second window over the same state. What the first one left behind is what this one
  // shows and backs up.
  Open();
  EXPECT_EQ(state->EventScriptsBackup, before->EventScripts);
  EXPECT_EQ(List("列表框_关卡")->count(), before->Stages.size());
  // Both paste items start disabled, though the buffers kept their copy.
  EXPECT_FALSE(Item("粘贴")->isEnabled());
  EXPECT_FALSE(Item("粘贴全部")->isEnabled());
  Click("按钮2");
}

// Esc throws nothing away, wherever the focus is: the window stays with every
// edit, and the box it was pressed in still takes typing.
TEST_F(EventEditorFixture, EscKeepsTheWindowAndEveryEdit) {
  Open();
  // A widget reports hasFocus() only in the active window, so the window is activated and waited
  // for before any focus check.
  QApplication::setActiveWindow(editor.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(editor.get()));
  Choose("列表框_回合事件", 0, "清空");
  Click("按钮3");  // 添加关卡
  // Taken after the edits: the comparisons below must find the edited state, not the one at
  // opening.
  const AppState edited = *state;
  for (const char* name : {"列表框_关卡", "编辑框_关卡标题", "编辑框_胜利文字"}) {
    Find(name)->setFocus();
    ASSERT_TRUE(Find(name)->hasFocus()) << name;
    QTest::keyClick(Find(name), Qt::Key_Escape);
    EXPECT_TRUE(editor->isVisible()) << name;
  }
  EXPECT_EQ(state->EventScripts, edited.EventScripts);
  EXPECT_EQ(state->Stages, edited.Stages);

  QPlainTextEdit* story = Box("编辑框_剧情");
  // The box lies on another page, and a hidden widget cannot take the focus. Turning the page also
  // reloads the text, so this comes before typing.
  Reveal(story);
  story->setFocus();
  // With everything selected, D replaces the stored text. Esc between the two keys must neither
  // undo the d nor take the focus away, or the box would not read "de".
  story->selectAll();
  QTest::keyClick(story, Qt::Key_D);
  QTest::keyClick(story, Qt::Key_Escape);
  QTest::keyClick(story, Qt::Key_E);
  EXPECT_TRUE(editor->isVisible());
  EXPECT_EQ(story->toPlainText(), U("de"));
  EXPECT_EQ(state->DialogueStore.StoryDialogues[1][1], "de");
  EXPECT_EQ(state->Stages, edited.Stages);
  Click("按钮2");
}

TEST_F(EventEditorFixture, OkPacksTheScriptsIntoTheBanksAndCloses) {
  state->RomBanks = Array1<RomBank>(15);
  // The word behind which bank 3 keeps its victory pointers, so that every bank fits.
  state->RomBanks[3].SetWord(0x8016, 0xB200);
  Open();
  // Takes the DF out of row 2, which moves the jump's target from 3 to 2, the row right behind the
  // two lines that remain.
  Choose("列表框_界面事件", 2, "删除");
  Click("按钮1");
  EXPECT_EQ(editor->result(), QDialog::Accepted);
  EXPECT_FALSE(editor->isVisible());
  // The word at 0x802E of bank 13 points to category 1's table of list addresses.
  EXPECT_EQ(state->RomBanks[13].Word(0x802E), 0x93A5);
  // Category 1's first list, with the DF gone, right behind its table of three words.
  EXPECT_EQ(state->RomBanks[13].Word(0x93A5), 0x93AB);
  // In the bank a jump holds an address instead of a row. Row 2 lies behind the 2 bytes of 03 01
  // and the 3 of the jump: 0x93AB + 5 = 0x93B0, written low byte first as B0 93.
  EXPECT_EQ(state->RomBanks[13].Read(0x93AB, 5), (ByteSet{0x03, 0x01, 0x57, 0xB0, 0x93}));
  // The conversion happens in the bank alone; the state's own list keeps row numbers.
  EXPECT_EQ(state->EventScripts.InterfaceEvents[1], test::List({{0x03, 1}, {0x57, 2, 0}}));
}
