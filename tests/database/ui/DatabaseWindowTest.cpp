// The 数据库 shell: creation, opening with its backups and fills, 确定 and 取消.
#include <QApplication>
#include <QCloseEvent>

#include "DatabaseWindowFixture.h"
#include "TestStageState.h"
#include "core/HexText.h"
#include "rom/NameLists.h"
#include "rom/ShopDialogue.h"

using namespace zarq;
using namespace zarq::test;

namespace {

using DatabaseWindowTest = DatabaseFixture;

QStringList Texts(QComboBox* combo) {
  QStringList out;
  for (int i = 0; i < combo->count(); ++i) out << combo->itemText(i);
  return out;
}

QStringList Texts(QListWidget* list) {
  QStringList out;
  for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
  return out;
}

}  // namespace

TEST_F(DatabaseWindowTest, IsCreatedHiddenWithItsPagesButtonsAndBankCombos) {
  // The fixture has built the window but not called Open(), so everything checked here comes from
  // creation alone.
  EXPECT_FALSE(db->isVisible());
  EXPECT_EQ(db->objectName(), U("数据库"));
  EXPECT_EQ(db->windowTitle(), U("数据库"));
  EXPECT_EQ(db->size(), QSize(1054, 697));
  auto* tab = Find<QTabWidget>("高级选择夹1");
  QStringList pages;
  for (int i = 0; i < tab->count(); ++i) pages << tab->tabText(i);
  EXPECT_EQ(pages,
            (QStringList{U("机体修改"), U("人物修改"), U("武器修改"), U("战斗对话"), U("其他修改1"), U("其他修改2")}));
  struct Button {
    const char* name;
    const char* caption;
  };
  for (const Button& b :
       {Button{"按钮17", "查找下一个"}, Button{"按钮13", "查找上一个"}, Button{"按钮7", "确定"},
        Button{"按钮8", "取消"}, Button{"按钮1", "添加"}, Button{"按钮5", "添加"}, Button{"按钮9", "添加"}})
    EXPECT_EQ(Find<QPushButton>(b.name)->text(), U(b.caption)) << b.name;
  for (const char* group :
       {"分组框1",  "分组框2",  "分组框3",  "分组框4",  "分组框5",  "分组框6",  "分组框7",  "分组框8",
        "分组框9",  "分组框10", "分组框11", "分组框12", "分组框13", "分组框14", "分组框15", "分组框16",
        "分组框17", "分组框18", "分组框19", "分组框20", "分组框21", "分组框22", "分组框23", "分组框24"})
    EXPECT_NE(db->findChild<QWidget*>(U(group)), nullptr) << group;

  // The bank combos are filled at creation, before any image is loaded.
  for (const char* name : {"组合框_图片地址1", "组合框_图片地址2", "组合框_碎片地址"}) {
    QComboBox* combo = Combo(name);
    ASSERT_EQ(combo->count(), 256) << name;
    // The address grows by 0x400 per bank from 0x40010: bank 3 gives 0x40010 + 0xC00 = 0x40C10,
    // and bank 255 gives 0x40010 + 0x3FC00 = 0x7FC10.
    EXPECT_EQ(combo->itemText(0), U("[00]000：40010"));
    EXPECT_EQ(combo->itemText(3), U("[03]003：40C10"));
    EXPECT_EQ(combo->itemText(255), U("[FF]255：7FC10"));
    // The item data counts from 1, unlike the index and the number in the text, so index 3 carries
    // 4.
    EXPECT_EQ(combo->itemData(3).toInt(), 4);
  }
  for (const char* name : {"组合框_头像背面图库", "组合框_头像正面图库"}) {
    ASSERT_EQ(Combo(name)->count(), 256) << name;
    EXPECT_EQ(Combo(name)->itemText(0), U("图库000"));
    EXPECT_EQ(Combo(name)->itemText(255), U("图库255"));
  }
}

TEST_F(DatabaseWindowTest, OpeningShowsTheWindowDisablesTheMainWindowAndShowsTheFirstRecords) {
  Open();
  EXPECT_TRUE(db->isVisible());
  // The main window is disabled while 数据库 is open; 确定, 取消 and the close box each have to enable it
  // again.
  EXPECT_FALSE(mainWindow.isEnabled());
  EXPECT_EQ(List("列表框_机体选择")->currentRow(), 0);
  EXPECT_EQ(List("列表框_人物选择")->currentRow(), 0);
  EXPECT_EQ(List("列表框_武器选择")->currentRow(), 0);
  EXPECT_EQ(Edit("编辑框_机体名称")->text(), U("机体1"));
  EXPECT_EQ(Edit("编辑框_人物名称")->text(), U("人物1"));
  EXPECT_EQ(Edit("编辑框_武器名称")->text(), U("武器1"));
  EXPECT_TRUE(s.ui.messages.empty());
}

TEST_F(DatabaseWindowTest, OpeningFillsEveryListFromTheTables) {
  // Spirit k takes its name from SystemTexts[k + 16], so index 18 is spirit 2, the one expected as
  // 无 below. It is emptied before Open(), which fills the list.
  state->SystemTexts[18] = "";  // an empty spirit name shows as 无
  Open();
  EXPECT_EQ(List("列表框_机体选择")->count(), state->Robots.size());
  // Row 9 is record 10, numbered in the text first in hex (0A) and then in decimal (010).
  EXPECT_EQ(Row("列表框_机体选择", 9), U("[0A]010：机体10"));
  EXPECT_EQ(Row("列表框_人物选择", 2), U("[03]003：人物3"));
  // The fill's rename of the shown person gives its clerk entry the short form.
  QStringList clerks = Texts(List("列表框_人物选择"));
  clerks[0] = U("001：人物1");
  EXPECT_EQ(Texts(Combo("组合框_店员")), clerks);
  const QStringList weapons = Texts(List("列表框_武器选择"));
  EXPECT_EQ(weapons.size(), state->Weapons.size());
  // 没有武器 takes index 0, so the combo index equals the weapon number, with 0 for none.
  for (const char* name : {"组合框_武器选择1", "组合框_武器选择2"})
    EXPECT_EQ(Texts(Combo(name)), QStringList{U("没有武器")} + weapons) << name;

  for (const char* name : {"组合框_我方战斗音乐", "组合框_敌方战斗音乐"}) {
    QComboBox* music = Combo(name);
    // The default item plus one for each code from 0x80 to 0xFF: 1 + 128 = 129.
    ASSERT_EQ(music->count(), 129) << name;
    EXPECT_EQ(music->itemText(0), U("默认音乐"));
    EXPECT_EQ(music->itemData(0).toInt(), 0);
    for (int code : {0x80, 0x94, 0xC0, 0xFF}) {
      // Codes start at index 1, behind the default item: 0x80 - 0x7F = 1, 0x94 - 0x7F = 21 and
      // 0xFF - 0x7F = 128.
      EXPECT_EQ(music->itemData(code - 0x7F).toInt(), code);
      EXPECT_EQ(music->itemText(code - 0x7F), Q(*MusicNameForCode(state->MusicNames, code)));
    }
  }

  QListWidget* spirits = List("选择列表框_精神列表");
  ASSERT_EQ(spirits->count(), 24);
  EXPECT_EQ(spirits->currentRow(), 0);
  for (int k = 1; k <= 24; ++k) {
    const QString want = k == 2 ? U("无") : Q(state->SystemTexts[k + 16]);
    EXPECT_EQ(spirits->item(k - 1)->text(), want) << k;
    EXPECT_TRUE(spirits->item(k - 1)->flags() & Qt::ItemIsUserCheckable);
  }

  QStringList growth, range;
  // These items are numbered from 00 in two decimal digits, although the records behind them count
  // from 1.
  for (int i = 0; i < state->Growth.size(); ++i) growth << QString("%1").arg(i, 2, 10, QChar('0'));
  for (int i = 0; i < state->RangeCorrection.size(); ++i) range << QString("%1").arg(i, 2, 10, QChar('0'));
  EXPECT_EQ(Texts(Combo("组合框_成长")), growth);
  EXPECT_EQ(Texts(Combo("组合框_地形")), range);
  EXPECT_EQ(Combo("组合框_成长")->currentIndex(), 0);
  EXPECT_EQ(Combo("组合框_地形")->currentIndex(), 0);

  auto* items = Find<QTreeWidget>("超级列表框_道具");
  ASSERT_EQ(items->topLevelItemCount(), 24);
  EXPECT_EQ(items->currentItem(), items->topLevelItem(0));
  const ItemRecord& item5 = state->Items[5];
  EXPECT_EQ(items->topLevelItem(4)->text(0), U("05：") + Q(item5.Name));
  // The table holds a tenth of the price shown.
  EXPECT_EQ(items->topLevelItem(4)->text(1), QString::number(item5.Price * 10));
  EXPECT_TRUE(items->topLevelItem(23)->text(0).startsWith(U("24：")));
  for (int k = 1; k <= 4; ++k) {
    QComboBox* combo = Combo(("组合框_道具" + std::to_string(k)).c_str());
    // 无 and the 24 items. With 无 at index 0, index 5 is item 5, which the tree holds in its row 4.
    ASSERT_EQ(combo->count(), 25);
    EXPECT_EQ(combo->itemText(0), U("无"));
    EXPECT_EQ(combo->itemText(5), items->topLevelItem(4)->text(0));
  }

  const Array1<GbkText>& system = state->DialogueStore.SystemDialogues;
  // An empty table would leave item(0) below without a row to read.
  ASSERT_GT(system.size(), 0);
  QListWidget* dialogues = List("列表框_系统对话");
  ASSERT_EQ(dialogues->count(), system.size());
  EXPECT_EQ(dialogues->currentRow(), 0);
  EXPECT_TRUE(dialogues->item(0)->text().startsWith(U("[00]000：")));
  EXPECT_EQ(Texts(Combo("组合框_系统对话")), Texts(dialogues));
}

TEST_F(DatabaseWindowTest, OpeningTakesTheBackupsAndRebuildsTheGrowthTexts) {
  // A wrong text of the wrong count, so the checks at the end pass only if opening builds the
  // texts anew from Growth.
  state->GrowthTexts = Array1<GbkText>{"stale"};
  const AppState before = *state;
  Open();
  // Taken before the pages are filled (which draw the shown person's portrait).
  EXPECT_EQ(state->RobotsBackup, before.Robots);
  EXPECT_EQ(state->PersonsBackup, before.Persons);
  EXPECT_EQ(state->WeaponsBackup, before.Weapons);
  EXPECT_EQ(state->TileStoreBackup, before.TileStore);
  EXPECT_EQ(state->StagesBackup, before.Stages);
  EXPECT_EQ(state->ShopItemsBackup, before.ShopItems);
  // Compared with the store as it is now, not with `before`, because opening decodes the dialogues
  // again and the backup has to match that result.
  EXPECT_EQ(state->DatabaseDialogueBackup, state->DialogueStore);
  ASSERT_EQ(state->GrowthTexts.size(), state->Growth.size());
  for (int i = 1; i <= state->Growth.size(); ++i)
    EXPECT_EQ(state->GrowthTexts[i], BytesToHexTextFast(state->Growth[i]));
}

TEST_F(DatabaseWindowTest, ReopeningShowsTheRecordsSelectedBefore) {
  Open();
  SelectRow("列表框_机体选择", 4);
  SelectRow("列表框_人物选择", 2);
  SelectRow("列表框_武器选择", 6);
  Choose("组合框_地形", 3);
  Click("按钮8");
  // Robots[5] is row 4. It is renamed while the window is closed, so the new name can show only if
  // reopening reads the table again.
  state->Robots[5].Name = Gbk("改名");
  Open();
  EXPECT_EQ(List("列表框_机体选择")->currentRow(), 4);
  EXPECT_EQ(List("列表框_人物选择")->currentRow(), 2);
  EXPECT_EQ(List("列表框_武器选择")->currentRow(), 6);
  // The page is filled from the table again, and other selections start over.
  EXPECT_EQ(Edit("编辑框_机体名称")->text(), U("改名"));
  EXPECT_EQ(Row("列表框_机体选择", 4), U("[05]005：改名"));
  EXPECT_EQ(Edit("编辑框_人物名称")->text(), U("人物3"));
  EXPECT_EQ(Edit("编辑框_武器名称")->text(), U("武器7"));
  EXPECT_EQ(Combo("组合框_地形")->currentIndex(), 0);
}

TEST_F(DatabaseWindowTest, ASelectionTheNextImageLacksFallsBackToTheFirstRecord) {
  Open();
  SelectRow("列表框_机体选择", 11);
  Click("按钮7");
  // Row 11 was robot 12. With five robots left the remembered row no longer exists, and the
  // selection has to go to row 0 rather than stay empty.
  state->Robots.resize(5);
  Open();
  EXPECT_EQ(List("列表框_机体选择")->count(), 5);
  EXPECT_EQ(List("列表框_机体选择")->currentRow(), 0);
  EXPECT_EQ(Edit("编辑框_机体名称")->text(), U("机体1"));
}

TEST_F(DatabaseWindowTest, CancelPutsTheTablesBackAndReturnsToTheMainWindow) {
  const AppState before = *state;
  Open();
  SelectRow("列表框_机体选择", 2);
  Type("编辑框_机体名称", U("新名"));
  Type("编辑框_机体速度", "77");
  SelectRow("列表框_人物选择", 1);
  Type("编辑框_精神值", "9");
  // No weapon or range row was chosen in this test, so the next two edits go to the first records
  // that opening selected.
  Type("编辑框_武器命中", "1");
  Type("编辑框_距离命中", "3");
  // Adds a robot, so that 取消 has to undo a change of the table's length as well as changed fields.
  Click("按钮1");
  state->TileStore.WriteTiles(ByteSet(16, 0xAB), 0, 9);
  // Makes sure the edits did reach the table; if they had not, the comparisons after 取消 would pass
  // without anything being put back.
  ASSERT_NE(state->Robots, before.Robots);

  Click("按钮8");
  EXPECT_FALSE(db->isVisible());
  EXPECT_TRUE(mainWindow.isEnabled());
  EXPECT_EQ(state->Robots, before.Robots);
  EXPECT_EQ(state->Persons, before.Persons);
  EXPECT_EQ(state->Weapons, before.Weapons);
  EXPECT_EQ(state->RangeCorrection, before.RangeCorrection);
  EXPECT_EQ(state->TileStore, before.TileStore);
  // 取消 packs nothing, so the banks are as they were before opening.
  EXPECT_EQ(state->RomBanks, before.RomBanks);
  EXPECT_TRUE(s.ui.messages.empty());

  // The next opening lists the old name and no added robot.
  Open();
  EXPECT_EQ(Row("列表框_机体选择", 2), U("[03]003：机体3"));
  EXPECT_EQ(List("列表框_机体选择")->count(), before.Robots.size());
}

TEST_F(DatabaseWindowTest, OkPacksTheTablesAndReturnsToTheMainWindow) {
  Open();
  // Copied after opening, so it holds what the window's own fill left behind and differs from the
  // state by later changes alone.
  const AppState before = *state;
  // 确定 turns the hex texts back into bytes, two digits each: "0F1A" becomes 0F 1A. This is the
  // reverse of what opening does with Growth.
  state->GrowthTexts[1] = "0F1A";
  Click("按钮7");
  EXPECT_FALSE(db->isVisible());
  EXPECT_TRUE(mainWindow.isEnabled());
  EXPECT_TRUE(s.ui.messages.empty());
  EXPECT_EQ(state->Growth[1], (ByteSet{0x0F, 0x1A}));
  EXPECT_EQ(state->Robots, before.Robots);  // the edits stay; the backups are not put back
}

TEST_F(DatabaseWindowTest, OkBringsAPastedRobotPictureIntoTheBanks) {
  const TestImage image = MakeDatabaseImage();
  Open();
  SelectRow("列表框_机体选择", 2);
  Item("复制机体")->trigger();
  SelectRow("列表框_机体选择", 8);
  Item("粘贴机体")->trigger();
  Click("按钮7");
  // The check reads a state loaded again from the banks, not the tables in memory, so it covers
  // packing as well as pasting.
  const auto reopened = Reload(image, *state);
  EXPECT_EQ(reopened->Robots[9].PuzzleCode, reopened->Robots[3].PuzzleCode);
  EXPECT_EQ(reopened->Robots[9].PuzzleCode, StandardPuzzleGrid(3));
  // If both standard grids were equal, the two checks above would hold even without a paste.
  EXPECT_NE(StandardPuzzleGrid(9), StandardPuzzleGrid(3));
}

TEST_F(DatabaseWindowTest, OkBringsThePagesEditsIntoTheBanks) {
  const TestImage image = MakeDatabaseImage();
  Open();
  SelectRow("列表框_机体选择", 3);
  Type("编辑框_机体速度", "200");
  // Index 5 is weapon 5, since index 0 means no weapon.
  Choose("组合框_武器选择2", 5);
  SelectRow("列表框_人物选择", 2);
  Type("编辑框_精神值", "88");
  // Item 4 is the fifth spirit. The flags run from the top bit down, so it is 0x80 >> 4 = 0x08 in
  // the first byte, as checked below.
  List("选择列表框_精神列表")->item(4)->setCheckState(Qt::Checked);
  SelectRow("列表框_武器选择", 1);
  Type("编辑框_武器命中", "61");
  Choose("组合框_地形", 2);
  // The selected tree row decides which value the edit box changes, so it must be set before
  // typing. Combo index 2 is record 3, while tree row 6 is byte 6 of it, hence
  // RangeCorrection[3][6] at the end.
  Find<QTreeWidget>("超级列表框_地形")->setCurrentItem(Find<QTreeWidget>("超级列表框_地形")->topLevelItem(6));
  Type("编辑框_距离命中", "42");
  const ByteSet spirits = state->Persons[3].Stats.SpiritSet;
  EXPECT_EQ(spirits[0] & 0x08, 0x08);
  Click("按钮7");
  EXPECT_TRUE(s.ui.messages.empty());
  const auto reopened = Reload(image, *state);
  EXPECT_EQ(reopened->Robots[4].Stats.Speed, 200);
  EXPECT_EQ(reopened->Robots[4].Weapons.Weapon2, 5);
  EXPECT_EQ(reopened->Persons[3].Stats.Spirit, 88);
  EXPECT_EQ(reopened->Persons[3].Stats.SpiritSet, spirits);
  EXPECT_EQ(reopened->Weapons[2].Stats.Hit, 61);
  EXPECT_EQ(reopened->RangeCorrection[3][6], 42);
}

TEST_F(DatabaseWindowTest, DialogueEditsOutliveCancelUntilTheNextOpening) {
  Open();
  const GbkText decoded = state->DialogueStore.SystemDialogues[1];
  // Dialogue texts are not among the tables 取消 puts back. The edit is dropped later, when the next
  // opening decodes the texts again.
  state->DialogueStore.SystemDialogues[1] = Gbk("改过");
  Click("按钮8");
  EXPECT_EQ(state->DialogueStore.SystemDialogues[1], Gbk("改过"));
  Open();
  EXPECT_EQ(state->DialogueStore.SystemDialogues[1], decoded);
  // The row text is built with the number 0 for record 1, matching the [00]000 the list starts
  // with.
  EXPECT_EQ(List("列表框_系统对话")->item(0)->text(), Q(SystemDialogueRowText(0, decoded)));
}

TEST_F(DatabaseWindowTest, TheCloseBoxActsAsCancel) {
  Open();
  const Array1<RobotRecord> robots = state->Robots;
  Type("编辑框_机体名称", U("关掉"));
  // A QCloseEvent starts out accepted, so isAccepted() turning false shows that the window refused
  // Qt's own closing. It is hidden by the 取消 path instead, which also restores the robots.
  QCloseEvent close;
  QApplication::sendEvent(db.get(), &close);
  EXPECT_FALSE(close.isAccepted());
  EXPECT_FALSE(db->isVisible());
  EXPECT_TRUE(mainWindow.isEnabled());
  EXPECT_EQ(state->Robots, robots);
  // The window stays, ready to be opened again.
  Open();
  EXPECT_TRUE(db->isVisible());
}

TEST_F(DatabaseWindowTest, AnImageWithoutRecordsOpensWithEmptyPages) {
  // Cleared before Open(), so the backups are taken from empty tables too and 取消 puts back empty
  // ones.
  state->Robots.clear();
  state->Persons.clear();
  state->Weapons.clear();
  Open();
  EXPECT_EQ(List("列表框_机体选择")->count(), 0);
  EXPECT_EQ(List("列表框_机体选择")->currentRow(), -1);
  // With row -1 there is no record to write to, so the typing, the search and the copy below must
  // leave the tables alone.
  Type("编辑框_机体名称", "x");
  Type("编辑框_精神值", "1");
  Type("编辑框_武器射程", "1");
  Click("按钮17");
  Item("复制机体")->trigger();
  // The search may stay silent or report that nothing matches. back() is read only when there is a
  // message, thanks to the order of the two tests.
  EXPECT_TRUE(s.ui.messages.empty() || s.ui.messages.back().text == "无匹配数据");
  Click("按钮8");
  EXPECT_TRUE(state->Robots.empty());
}
