// The robot, person and weapon lists: right-click menus, copy and paste,
// the search buttons and 添加.
#include <QTest>

#include "DatabaseWindowFixture.h"
#include "TestStageState.h"
#include "core/ui/ObjectCanvas.h"
#include "database/RecordLists.h"

using namespace zarq;
using namespace zarq::test;

namespace {

struct RecordListMenus : DatabaseFixture {
  RecordListMenus() { Open(); }

  void RightClick(const char* list, int row) {
    QListWidget* l = List(list);
    // An item view takes mouse events on its viewport, and visualItemRect gives viewport
    // coordinates, so the events go there and not to the list itself.
    const QPoint at = l->visualItemRect(l->item(row)).center();
    QTest::mousePress(l->viewport(), Qt::RightButton, {}, at);
    QTest::mouseRelease(l->viewport(), Qt::RightButton, {}, at);
  }
  QMenu* Menu(const char* name) { return Find<QMenu>(name); }
  void Search(const char* text, bool forward) {
    // Replaces the text, then presses 按钮17 to search down the list or 按钮13 to search up, starting
    // from the selected row.
    Edit("编辑框1")->setText(U(text));
    Click(forward ? "按钮17" : "按钮13");
  }
  std::vector<std::string> Messages() {
    // Copies the texts, so that a test can check wording, order and count in one comparison.
    std::vector<std::string> out;
    for (const RecordedMessage& m : s.ui.messages) out.push_back(m.text);
    return out;
  }
};

QStringList Layout(QMenu* menu) {
  QStringList out;
  // Names are kept in menu order, so a moved item fails the comparison, and so does an added
  // separator, which would give an empty name.
  for (QAction* a : menu->actions()) out << a->objectName();
  return out;
}

}  // namespace

TEST_F(RecordListMenus, EachListHasItsMenuWithPasteDisabledUntilACopy) {
  EXPECT_EQ(Layout(Menu("机体菜单")), (QStringList{U("复制机体"), U("粘贴机体"), U("导出机体")}));
  EXPECT_EQ(Layout(Menu("人物菜单")), (QStringList{U("复制人物"), U("粘贴人物"), U("导出人物")}));
  EXPECT_EQ(Layout(Menu("武器菜单")), (QStringList{U("复制武器"), U("粘贴武器")}));
  for (const char* paste : {"粘贴机体", "粘贴人物", "粘贴武器"}) EXPECT_FALSE(Item(paste)->isEnabled()) << paste;
  // Each kind has its own clipboard: copying a robot must leave the person paste disabled.
  Item("复制机体")->trigger();
  EXPECT_TRUE(Item("粘贴机体")->isEnabled());
  EXPECT_FALSE(Item("粘贴人物")->isEnabled());
  // It stays enabled across 取消 and reopening.
  Click("按钮8");
  Open();
  EXPECT_TRUE(Item("粘贴机体")->isEnabled());
}

TEST_F(RecordListMenus, ARightClickSelectsTheEntryShowsItsPageAndOpensTheMenu) {
  RightClick("列表框_机体选择", 6);
  EXPECT_EQ(List("列表框_机体选择")->currentRow(), 6);
  EXPECT_EQ(Edit("编辑框_机体名称")->text(), U("机体7"));
  EXPECT_TRUE(Menu("机体菜单")->isVisible());
  // An open popup menu takes the mouse input, so it is hidden before the next click.
  Menu("机体菜单")->hide();

  ShowPage(DatabaseWindow::kPersonPage);
  RightClick("列表框_人物选择", 3);
  EXPECT_EQ(Edit("编辑框_人物名称")->text(), U("人物4"));
  EXPECT_TRUE(Menu("人物菜单")->isVisible());
  Menu("人物菜单")->hide();

  ShowPage(DatabaseWindow::kWeaponPage);
  RightClick("列表框_武器选择", 2);
  EXPECT_EQ(Edit("编辑框_武器名称")->text(), U("武器3"));
  EXPECT_TRUE(Menu("武器菜单")->isVisible());
  Menu("武器菜单")->hide();
}

TEST_F(RecordListMenus, PastingARobotMakesItAnExactCopyAndRenamesItsEntry) {
  RightClick("列表框_机体选择", 2);
  Menu("机体菜单")->hide();
  Item("复制机体")->trigger();
  // Taken before the speed is edited below, so it holds what the clipboard should still hold.
  const RobotRecord copied = state->Robots[3];
  // The clipboard is a copy: later edits of robot 3 do not reach it.
  Type("编辑框_机体速度", "99");
  RightClick("列表框_机体选择", 8);
  Menu("机体菜单")->hide();
  Item("粘贴机体")->trigger();
  EXPECT_EQ(state->Robots[9], copied);
  // The entry keeps the number of the row pasted into and takes the name of the copied robot.
  EXPECT_EQ(Row("列表框_机体选择", 8), U("[09]009：机体3"));
  EXPECT_EQ(Edit("编辑框_机体名称")->text(), U("机体3"));
  EXPECT_EQ(Combo("组合框_机体图片类型")->currentIndex(), copied.Picture.Kind);
  const std::vector<CanvasObject> objects = Find<ObjectCanvas>("动画框_效果图片")->Objects();
  EXPECT_EQ(objects.size(), 256 + copied.FragmentCode.size() / 4);
  // The clipboard outlives 取消 and the next opening.
  Click("按钮8");
  Open();
  SelectRow("列表框_机体选择", 0);
  Item("粘贴机体")->trigger();
  EXPECT_EQ(state->Robots[1], copied);
}

TEST_F(RecordListMenus, PastingAPersonOrAWeaponReplacesTheWholeRecord) {
  SelectRow("列表框_人物选择", 1);
  Item("复制人物")->trigger();
  PersonRecord copied = state->Persons[2];
  SelectRow("列表框_人物选择", 5);
  Item("粘贴人物")->trigger();
  EXPECT_EQ(state->Persons[6].Name, copied.Name);
  EXPECT_EQ(state->Persons[6].Stats, copied.Stats);
  EXPECT_EQ(state->Persons[6].Dialogue, copied.Dialogue);
  EXPECT_EQ(state->Persons[6].Music, copied.Music);
  EXPECT_EQ(state->Persons[6].Portrait.EffectPicture, state->Persons[2].Portrait.EffectPicture);
  EXPECT_EQ(Row("列表框_人物选择", 5), U("[06]006：人物2"));
  // Person n is at index n - 1 of the clerk combo, here 6 at index 5.
  EXPECT_EQ(Combo("组合框_店员")->itemText(5), U("006：人物2"));

  SelectRow("列表框_武器选择", 3);
  Item("复制武器")->trigger();
  SelectRow("列表框_武器选择", 0);
  Item("粘贴武器")->trigger();
  EXPECT_EQ(state->Weapons[1], state->Weapons[4]);
  EXPECT_EQ(Row("列表框_武器选择", 0), U("[01]001：武器4"));
  // Weapon n is at index n of the weapon combos, unlike its list, where weapon 1 is row 0.
  EXPECT_EQ(Combo("组合框_武器选择1")->itemText(1), U("[01]001：武器4"));
  EXPECT_EQ(Edit("编辑框_武器命中")->text(), QString::number(state->Weapons[4].Stats.Hit));
}

TEST_F(RecordListMenus, SearchingStopsAtTheEndsOfTheList) {
  // Robot 3 is below the selected row 0, so a search upwards finds nothing, which shows that it
  // does not wrap round. The forward search from the last row checks the other end.
  Search("机体3", false);
  EXPECT_EQ(Messages(), std::vector<std::string>{"无匹配数据"});
  EXPECT_EQ(s.ui.messages[0].title, "信息：");
  EXPECT_EQ(s.ui.messages[0].icon, platform::Icon::Information);
  SelectRow("列表框_机体选择", List("列表框_机体选择")->count() - 1);
  Search("机体3", true);
  EXPECT_EQ(Messages().size(), 2u);
  EXPECT_EQ(List("列表框_机体选择")->currentRow(), List("列表框_机体选择")->count() - 1);
}

TEST_F(RecordListMenus, SearchingSelectsTheMatchAndShowsItsPage) {
  // Written straight into the records, so the list shows the new names only after the window is
  // accepted and opened again. Robot 6 is row 5 and robot 9 is row 8.
  state->Robots[6].Name = Gbk("甲型");
  state->Robots[9].Name = Gbk("甲乙");
  Click("按钮7");
  s.ui.messages.clear();  // 确定 warned that the test font cannot write these names
  Open();
  SelectRow("列表框_机体选择", 0);
  Search("甲乙", true);
  EXPECT_EQ(List("列表框_机体选择")->currentRow(), 8);
  EXPECT_EQ(Edit("编辑框_机体名称")->text(), U("甲乙"));
  // No full name: the nearest name with the same first character.
  Search("甲丙", false);
  EXPECT_EQ(List("列表框_机体选择")->currentRow(), 5);
  // Row 5 itself shares the first character, so a message here shows that the search starts beyond
  // the selected row. It is also the one message of the three searches.
  Search("甲丙", false);
  EXPECT_EQ(Messages(), std::vector<std::string>{"无匹配数据"});
  EXPECT_EQ(List("列表框_机体选择")->currentRow(), 5);

  ShowPage(DatabaseWindow::kPersonPage);
  Search("人物7", true);
  EXPECT_EQ(List("列表框_人物选择")->currentRow(), 6);
  EXPECT_EQ(Edit("编辑框_人物名称")->text(), U("人物7"));
  ShowPage(DatabaseWindow::kWeaponPage);
  // Starts below the match, as the search goes up from row 5 to row 1.
  SelectRow("列表框_武器选择", 5);
  Search("武器2", false);
  EXPECT_EQ(Edit("编辑框_武器名称")->text(), U("武器2"));
}

TEST_F(RecordListMenus, SpacesOnlyOrAnotherPageSearchNothing) {
  // Two ASCII spaces and one full-width space: both kinds count as blank, and a blank search gives
  // no message.
  Search("  　", true);
  Search("  　", false);
  // These pages have no record list to search, so the robot list keeps its row even though the
  // text matches an entry.
  for (int page : {DatabaseWindow::kBattleDialoguePage, DatabaseWindow::kOtherPage1, DatabaseWindow::kOtherPage2}) {
    ShowPage(page);
    Search("机体3", true);
    Search("机体3", false);
  }
  EXPECT_TRUE(s.ui.messages.empty());
  EXPECT_EQ(List("列表框_机体选择")->currentRow(), 0);
}

TEST_F(RecordListMenus, AddAppendsAnEmptyRecordWithoutChangingTheSelection) {
  // Records count from 1, so with n records the new one is Robots[n + 1] and its list row is n.
  const int robots = state->Robots.size();
  Click("按钮1");
  ASSERT_EQ(state->Robots.size(), robots + 1);
  EXPECT_EQ(state->Robots[robots + 1], NewRobotRecord());
  EXPECT_EQ(Row("列表框_机体选择", robots), Q(RecordListEntryText(robots + 1, {})));
  EXPECT_EQ(List("列表框_机体选择")->currentRow(), 0);

  const int persons = state->Persons.size();
  Click("按钮5");
  EXPECT_EQ(state->Persons[persons + 1], NewPersonRecord());
  EXPECT_EQ(Row("列表框_人物选择", persons), Q(RecordListEntryText(persons + 1, {})));
  // An added person enters the clerk combo with the same text as the list, hex number included.
  EXPECT_EQ(Combo("组合框_店员")->itemText(persons), Q(RecordListEntryText(persons + 1, {})));

  const int weapons = state->Weapons.size();
  Click("按钮9");
  EXPECT_EQ(state->Weapons[weapons + 1], NewWeaponRecord());
  // Index 0 of the weapon combos is not a weapon, so the new one is at weapons + 1, one more than
  // its list row.
  for (const char* combo : {"组合框_武器选择1", "组合框_武器选择2"})
    EXPECT_EQ(Combo(combo)->itemText(weapons + 1), Q(RecordListEntryText(weapons + 1, {}))) << combo;
}

TEST_F(RecordListMenus, AddStopsAt255Records) {
  while (state->Robots.size() < 254) state->Robots.append(NewRobotRecord());
  while (state->Persons.size() < 39) state->Persons.append(NewPersonRecord());
  while (state->Weapons.size() < 99) state->Weapons.append(NewWeaponRecord());
  // The records were appended directly to the state, so the lists have to be filled again before
  // 添加 can continue from them.
  db->FillDatabaseWindow();
  Click("按钮1");
  EXPECT_EQ(Row("列表框_机体选择", 254), U("[FF]255："));
  // Number 255, 0xFF, is the last that fits two hex digits. The second press adds neither a record
  // nor a row, and gives no message.
  Click("按钮1");
  EXPECT_EQ(List("列表框_机体选择")->count(), 255);
  EXPECT_EQ(state->Robots.size(), 255);

  Click("按钮5");
  // The bracketed number is hex and the other decimal: 40 is 0x28, and weapon 100 below is 0x64.
  EXPECT_EQ(Row("列表框_人物选择", 39), U("[28]040："));
  EXPECT_EQ(Combo("组合框_店员")->itemText(39), U("[28]040："));
  Click("按钮9");
  EXPECT_EQ(Row("列表框_武器选择", 99), U("[64]100："));
  EXPECT_EQ(Combo("组合框_武器选择1")->itemText(100), U("[64]100："));
  EXPECT_EQ(Combo("组合框_武器选择2")->itemText(100), U("[64]100："));
  EXPECT_TRUE(s.ui.messages.empty());
}
