// Pages 其他修改1 and 其他修改2: system texts, spirit commands, items, shops,
// growth and experience; and their way through 确定 into the image.
#include <QPlainTextEdit>
#include <QTest>

#include "DatabaseWindowFixture.h"
#include "MainWindowDatabase.h"
#include "rom/ShopDialogue.h"
#include "text/DialogueReader.h"

using namespace zarq;
using namespace zarq::test;

namespace {

// The window opens in the constructor, so each test starts with it on screen over these three
// totals. A test that changes the state behind the window calls Open() again, or selects another
// row and comes back, to see the change.
struct OtherPages : DatabaseFixture {
  OtherPages() {
    // Element k is the experience total at the end of level k. Table row k - 1 shows the total
    // before the level and the difference, so 10, 30, 60 read as 0/10, 10/20 and 30/30.
    state->Experience[1] = 10;
    state->Experience[2] = 30;
    state->Experience[3] = 60;
    Open();
  }
  QPlainTextEdit* Box(const char* name) { return Find<QPlainTextEdit>(name); }
  QTreeWidget* Table(const char* name) { return Find<QTreeWidget>(name); }
  void SelectTableRow(const char* name, int row) { Table(name)->setCurrentItem(Table(name)->topLevelItem(row)); }
  // Reads what the table displays, not the state, so a comparison with it also fails when an edit
  // was stored but its row was not refreshed. The row must exist: topLevelItem gives null for one
  // beyond the end.
  QStringList TableRow(const char* name, int row) {
    QStringList out;
    const QTreeWidgetItem* item = Table(name)->topLevelItem(row);
    for (int c = 0; c < item->columnCount(); ++c) out << item->text(c);
    return out;
  }
  // Emits the signal directly, so no mouse position is needed. The row is made current first, as a
  // real double click would do. A modal dialog runs inside the emit, so WhenModal has to be set up
  // before this call.
  void DoubleClickSpirit(int row) {
    QListWidget* list = List("选择列表框_精神列表");
    list->setCurrentRow(row);
    emit list->itemDoubleClicked(list->item(row));
  }
  // Opens and closes the list before the index changes, the way a choice by mouse goes.
  // ARefusedStartShowsTheShopsOwnAgain sets the index without this to cover the other way in.
  void ChooseDialogueStart(int index) {
    QComboBox* combo = Combo("组合框_系统对话");
    combo->showPopup();
    combo->hidePopup();
    combo->setCurrentIndex(index);
  }
};

}  // namespace

// List and combo rows count from 0 while SystemDialogues counts from 1, so row 5 is element 6. The
// label carries the row number in hex and in decimal, followed by the text.
TEST_F(OtherPages, ASystemTextEditReachesBothLists) {
  const DialogueSet before = state->DialogueStore;
  SelectRow("列表框_系统对话", 5);
  EXPECT_EQ(Box("编辑框_系统对话内容")->toPlainText(), Q(before.SystemDialogues[6]));
  EXPECT_EQ(state->DialogueStore, before);  // showing is no edit
  Box("编辑框_系统对话内容")->setPlainText("X");
  EXPECT_EQ(state->DialogueStore.SystemDialogues[6], "X");
  EXPECT_EQ(Row("列表框_系统对话", 5), U("[05]005：X"));
  EXPECT_EQ(Combo("组合框_系统对话")->itemText(5), U("[05]005：X"));
}

// The image starts with 20 texts, so the first click makes element 21 at row 20, labelled 14 in
// hex. The list and the combo have to grow together, as both index the same texts.
TEST_F(OtherPages, AddingSystemTextsStopsAt255) {
  Click("按钮16");
  EXPECT_EQ(state->DialogueStore.SystemDialogues.size(), 21);
  EXPECT_EQ(Row("列表框_系统对话", 20), U("[14]020："));
  EXPECT_EQ(Combo("组合框_系统对话")->itemText(20), U("[14]020："));
  while (List("列表框_系统对话")->count() < 254) Click("按钮16");
  // The loop stops at 254 texts, so this click adds the last one allowed, row 254 or FE. The click
  // after it must leave the list, the store and the combo at 255.
  Click("按钮16");
  EXPECT_EQ(Row("列表框_系统对话", 254), U("[FE]254："));
  Click("按钮16");
  EXPECT_EQ(List("列表框_系统对话")->count(), 255);
  EXPECT_EQ(state->DialogueStore.SystemDialogues.size(), 255);
  EXPECT_EQ(Combo("组合框_系统对话")->count(), 255);
}

// Command c has its name in SystemTexts[17 + c] and its cost in SpiritCosts[c]: row 18 goes to
// text 35, row 0 to text 17. The three parts are an accepted edit, a cancelled one and a command
// that opens no dialog.
TEST_F(OtherPages, TheSpiritDialogEditsNameAndCost) {
  state->SpiritCosts[18] = 7;
  WhenModal([](QDialog* dialog) {
    EXPECT_EQ(In<QLineEdit>(dialog, "编辑框2")->text(), "7");
    In<QLineEdit>(dialog, "编辑框1")->setText(U("必中"));
    In<QLineEdit>(dialog, "编辑框2")->setText("300");
    Press(dialog, "按钮1");
  });
  DoubleClickSpirit(18);
  EXPECT_EQ(modalName, U("精神修改"));
  EXPECT_EQ(state->SystemTexts[35], Gbk("必中"));
  // The cost is one byte, so 300 is stored as 300 - 256 = 44.
  EXPECT_EQ(state->SpiritCosts[18], 44);
  EXPECT_EQ(List("选择列表框_精神列表")->item(18)->text(), U("必中"));

  const GbkText name = state->SystemTexts[17];
  WhenModal([](QDialog* dialog) {
    In<QLineEdit>(dialog, "编辑框1")->setText(U("不要"));
    Press(dialog, "按钮2");
  });
  DoubleClickSpirit(0);
  EXPECT_EQ(state->SystemTexts[17], name);
  EXPECT_EQ(List("选择列表框_精神列表")->item(0)->text(), Q(name));

  const ByteSet costs = state->SpiritCosts;
  // The name is still set from the dialogs above. Without clearing it the check below could not
  // tell that this double click opened none.
  modalName.clear();
  DoubleClickSpirit(19);
  EXPECT_TRUE(modalName.isEmpty());
  ASSERT_EQ(s.ui.messages.size(), 1u);
  EXPECT_EQ(s.ui.messages[0].text, "不支持此项修改！");
  EXPECT_EQ(state->SpiritCosts, costs);
}

// Prices are stored in tens and shown times ten. Typing 1234 stores 123, and the row then shows
// 1230 while the box keeps what was typed.
TEST_F(OtherPages, ItemFieldsAndTheirRow) {
  SelectTableRow("超级列表框_道具", 4);
  const ItemRecord before = state->Items[5];
  EXPECT_EQ(Edit("编辑框_道具名称")->text(), Q(before.Name));
  EXPECT_EQ(Edit("编辑框_道具价格")->text(), QString::number(before.Price * 10));
  // Selecting a row fills the boxes, which raises their change signals. Those must not write back,
  // or a lossy display would alter the record.
  EXPECT_EQ(state->Items[5], before);
  Type("编辑框_道具价格", "1234");
  EXPECT_EQ(state->Items[5].Price, 123);
  EXPECT_EQ(TableRow("超级列表框_道具", 4)[1], "1230");
  EXPECT_EQ(Edit("编辑框_道具价格")->text(), "1234");
  Type("编辑框_道具价格", "5");
  // Division drops the remainder, so anything below 10 is stored as 0.
  EXPECT_EQ(state->Items[5].Price, 0);
  Type("编辑框_道具价格", "");
  // An emptied price box counts as 0 and is refilled with it.
  EXPECT_EQ(Edit("编辑框_道具价格")->text(), "0");
  Type("编辑框_道具名称", U("新药"));
  EXPECT_EQ(state->Items[5].Name, Gbk("新药"));
  EXPECT_EQ(TableRow("超级列表框_道具", 4)[0], U("05：新药"));
  // Entry 0 of an item combo is 无, so item 5 sits at index 5 here although its table row is 4. The
  // first and last combo stand for the four that share the item names.
  for (const char* combo : {"组合框_道具1", "组合框_道具4"}) EXPECT_EQ(Combo(combo)->itemText(5), U("05：新药"));
  Box("编辑框_道具说明")->setPlainText(U("一行\\\n两行"));
  // The box separates lines with \n alone, while the stored text has \r\n. The edit has to put the
  // \r back for the text to keep the form the image uses.
  EXPECT_EQ(state->Items[5].Description, Gbk("一行\\\r\n两行"));
  EXPECT_EQ(TableRow("超级列表框_道具", 4)[2], U("一行\\两行"));  // one row, the break as its marker
}

TEST_F(OtherPages, TextsThatBreakTheirLinesTakeOneRowAndKeepTheirBytes) {
  // Copied before anything is shown, so the last check can tell whether displaying or editing
  // other texts touched an item.
  const Array1<ItemRecord> items = state->Items;
  // The image's descriptions break after "\\" and around the markup.
  ASSERT_NE(items[1].Description.find("\\\r\n"), std::string::npos);
  // Column 2 is the description with its \r\n pairs removed. The backslash stays, so the reader
  // still sees where the break was.
  for (int r = 0; r < Table("超级列表框_道具")->topLevelItemCount(); ++r)
    EXPECT_EQ(TableRow("超级列表框_道具", r)[2], Q(items[r + 1].Description).remove("\r\n")) << r;
  EXPECT_TRUE(TableRow("超级列表框_道具", 0)[2].contains('\\'));

  // The same rule for system texts: the store gets the \r\n, while the list row and the combo
  // entry show 甲\乙 on one line.
  SelectRow("列表框_系统对话", 5);
  Box("编辑框_系统对话内容")->setPlainText(U("甲\\\n乙"));
  EXPECT_EQ(state->DialogueStore.SystemDialogues[6], Gbk("甲\\\r\n乙"));
  EXPECT_EQ(Row("列表框_系统对话", 5), U("[05]005：甲\\乙"));
  EXPECT_EQ(Combo("组合框_系统对话")->itemText(5), U("[05]005：甲\\乙"));
  EXPECT_EQ(state->Items, items);  // showing them stored nothing
}

// 0xFF starts no GBK character: such a text shows as an empty box, and
// showing it must not store the empty text in its place.
TEST_F(OtherPages, TextsTheBoxesCannotShowAreKept) {
  // Put into the state behind the window, so the boxes first meet the byte when the row is
  // selected. Filling them with an empty text is a change signal that must not be taken for an
  // edit.
  const GbkText odd = "\xFF";
  state->Items[5].Name = odd;
  state->Items[5].Description = odd;
  SelectTableRow("超级列表框_道具", 4);
  EXPECT_EQ(state->Items[5].Name, odd);
  EXPECT_EQ(state->Items[5].Description, odd);

  Array1<GbkText>& system = state->DialogueStore.SystemDialogues;
  system[3] = odd;
  SelectRow("列表框_系统对话", 2);
  EXPECT_EQ(system[3], odd);

  SelectRow("列表框_商店", 0);
  // Byte 2 of a shop record is its first dialogue, counted from 0. Box k shows SystemDialogues[d +
  // k], so d + 2 is the text in 编辑框_sd2.
  const int d = state->ShopItems[1][2];
  system[d + 2] = odd;
  // The text was changed while shop row 0 was already shown. Going to another row and back makes
  // the boxes fill from the store again.
  SelectRow("列表框_商店", 1);
  SelectRow("列表框_商店", 0);
  EXPECT_EQ(system[d + 2], odd);

  Array1<GbkText>& block = state->DialogueStore.BattleDialogues[1];
  ASSERT_GE(block.size(), 2);
  // Battle texts are stored with a closing ++ that the user does not type: AB from the box becomes
  // AB++ in the store. The odd text carries it too, so only the byte FF is out of the ordinary.
  block[2] = odd + "++";
  SelectRow("列表框_战斗对话", 1);
  EXPECT_EQ(block[2], odd + "++");
}

// A record is clerk, 0F, first dialogue, item count and then the items. The clerk byte is the
// combo index plus 1, the dialogue byte equals its index, and an item byte is the index minus 1,
// since index 0 means no item. Here 02, 07 and the items 02 03 select indices 1, 7, 3 and 4.
TEST_F(OtherPages, ShopGoodsAreStoredInComboOrder) {
  SelectRow("列表框_商店", 1);  // 02 0F 07 02 02 03
  EXPECT_EQ(Combo("组合框_店员")->currentIndex(), 1);
  EXPECT_EQ(Combo("组合框_系统对话")->currentIndex(), 7);
  EXPECT_EQ(Combo("组合框_道具1")->currentIndex(), 3);
  EXPECT_EQ(Combo("组合框_道具2")->currentIndex(), 4);
  EXPECT_EQ(Combo("组合框_道具3")->currentIndex(), 0);
  // With a first dialogue of 7 the seven boxes show elements 8 to 14.
  EXPECT_EQ(Box("编辑框_sd1")->toPlainText(), Q(state->DialogueStore.SystemDialogues[8]));
  EXPECT_EQ(Box("编辑框_sd7")->toPlainText(), Q(state->DialogueStore.SystemDialogues[14]));

  Choose("组合框_道具1", 0);
  Choose("组合框_道具2", 5);
  // Combo 1 is empty and combo 2 holds item 5. The record has no place for a gap, so the count
  // falls to 1 and the single item byte is 5 - 1 = 4.
  EXPECT_EQ(state->ShopItems[2], (ByteSet{2, 0x0F, 7, 1, 4}));
  // Selecting the shop again reads the closed-up record, which moves item 5 from the second combo
  // to the first.
  SelectRow("列表框_商店", 0);
  SelectRow("列表框_商店", 1);
  EXPECT_EQ(Combo("组合框_道具1")->currentIndex(), 5);
  EXPECT_EQ(Combo("组合框_道具2")->currentIndex(), 0);
  Choose("组合框_道具1", 0);
  // With no item left in the combos the record keeps a count of 1 and item byte 0, which is item
  // 1. The count does not drop to 0.
  EXPECT_EQ(state->ShopItems[2], (ByteSet{2, 0x0F, 7, 1, 0}));
  Choose("组合框_店员", 4);
  EXPECT_EQ(state->ShopItems[2][0], 5);
}

TEST_F(OtherPages, ShopBytesNoComboShowsAreKept) {
  // Clerk 200 is beyond the persons and item byte 40 beyond the 24 items.
  state->ShopItems[2] = {200, 0x0F, 7, 2, 40, 3};
  // The record was replaced behind the window. Going through row 0 makes the selection of row 1 a
  // change, so the new bytes are read.
  SelectRow("列表框_商店", 0);
  SelectRow("列表框_商店", 1);
  EXPECT_EQ(Combo("组合框_店员")->currentIndex(), -1);
  EXPECT_EQ(Combo("组合框_道具1")->currentIndex(), -1);
  // Storing the goods rebuilds the item list from all the combos. One at -1 has to contribute the
  // byte it could not show, so 40 stays in front while index 6 is stored as 5. Taking -1 for 无
  // would drop that item.
  Choose("组合框_道具2", 6);
  EXPECT_EQ(state->ShopItems[2], (ByteSet{200, 0x0F, 7, 2, 40, 5}));
}

// The seven boxes need elements d + 1 to d + 7, and there are 20 texts. A start of 13 ends exactly
// at element 20; 14 would need element 21 and is refused.
TEST_F(OtherPages, TheFirstClerkDialogueLeavesSevenTexts) {
  SelectRow("列表框_商店", 0);
  ChooseDialogueStart(13);
  EXPECT_TRUE(s.ui.messages.empty());
  EXPECT_EQ(state->ShopItems[1][2], 13);
  EXPECT_EQ(Box("编辑框_sd7")->toPlainText(), Q(state->DialogueStore.SystemDialogues[20]));
  // Taken after the accepted choice, so the comparison shows that the refused one changed no byte
  // of the record.
  const ByteSet record = state->ShopItems[1];
  ChooseDialogueStart(14);
  ASSERT_EQ(s.ui.messages.size(), 1u);
  EXPECT_EQ(s.ui.messages[0].text, "对话段超出了范围之外");
  EXPECT_EQ(Combo("组合框_系统对话")->currentIndex(), 13);
  EXPECT_EQ(state->ShopItems[1], record);
}

// After a refusal the combo has to return to the start of the selected shop. The start chosen last
// was 13, but for the other shop; going back to that would show a wrong value here.
TEST_F(OtherPages, ARefusedStartShowsTheShopsOwnAgain) {
  SelectRow("列表框_商店", 0);
  ChooseDialogueStart(13);
  SelectRow("列表框_商店", 1);                    // start 7
  Combo("组合框_系统对话")->setCurrentIndex(19);  // by the keys, the list closed
  ASSERT_EQ(s.ui.messages.size(), 1u);
  EXPECT_EQ(Combo("组合框_系统对话")->currentIndex(), 7);
  // An edit of the goods after the refusal must still leave start 7 in the record, neither the
  // refused 19 nor the 13 of the other shop.
  Choose("组合框_道具3", 1);
  EXPECT_EQ(state->ShopItems[2][2], 7);
}

// Start 10 and box 3 give element 13, which is row 12 or 0C. An edit in a shop box must refresh
// the list and the combo as well, because they show the same text.
TEST_F(OtherPages, AClerkDialogueIsASystemText) {
  SelectRow("列表框_商店", 0);
  ChooseDialogueStart(10);
  Box("编辑框_sd3")->setPlainText("Z");
  EXPECT_EQ(state->DialogueStore.SystemDialogues[13], "Z");
  EXPECT_EQ(Row("列表框_系统对话", 12), U("[0C]012：Z"));
  EXPECT_EQ(Combo("组合框_系统对话")->itemText(12), U("[0C]012：Z"));
}

TEST_F(OtherPages, ExperienceRowsAndTheirEdit) {
  EXPECT_EQ(state->TableEditReady, 1);
  EXPECT_EQ(TableRow("超级列表框_经验", 0), (QStringList{"01", "0", "10"}));
  EXPECT_EQ(TableRow("超级列表框_经验", 1), (QStringList{"02", "10", "20"}));
  const Array1<int> before = state->Experience;
  SelectTableRow("超级列表框_经验", 1);
  EXPECT_EQ(Edit("编辑框_总经验")->text(), "10");
  EXPECT_EQ(Edit("编辑框_经验修改")->text(), "20");
  EXPECT_EQ(state->Experience, before);  // selecting is no edit
  // Level 2 goes from 20 to 25, so the totals from element 2 on rise by 5: 30 becomes 35 and 60
  // becomes 65. Element 1 lies before the edited level and stays.
  Type("编辑框_经验修改", "25");
  const int last = state->Experience.size();
  for (int k = 2; k < last; ++k) EXPECT_EQ(state->Experience[k], std::min(before[k] + 5, 65535)) << k;
  EXPECT_EQ(state->Experience[1], 10);
  // The last total is 65535 whatever the shift, which is why the loop above stops short of it.
  EXPECT_EQ(state->Experience[last], 65535);
  // Level 3 now starts at 35 but still needs 65 - 35 = 30: an edit moves the later levels without
  // changing what they need.
  EXPECT_EQ(TableRow("超级列表框_经验", 2), (QStringList{"03", "35", "30"}));
}

// A growth pattern is a text of hex digits, one per level, so row 1 is character 1. Combo index 2
// is pattern 3. Typing 20 is cut to 15, stored as F and shown in the table as decimal 15.
TEST_F(OtherPages, GrowthValuesAreKeptToOneDigit) {
  Choose("组合框_成长", 2);
  const GbkText before = state->GrowthTexts[3];
  SelectTableRow("超级列表框_成长", 1);
  EXPECT_EQ(state->GrowthTexts[3], before);
  Type("编辑框_成长数值", "20");
  EXPECT_EQ(Edit("编辑框_成长数值")->text(), "15");
  EXPECT_EQ(state->GrowthTexts[3][1], 'F');
  EXPECT_EQ(TableRow("超级列表框_成长", 1)[1], "15");
  // The digits after the edited level must come through unchanged, since the whole text is one
  // value.
  EXPECT_EQ(state->GrowthTexts[3].substr(2), before.substr(2));
  Type("编辑框_成长数值", "");
  EXPECT_EQ(Edit("编辑框_成长数值")->text(), "0");
  EXPECT_EQ(state->GrowthTexts[3][1], '0');
  // The table pads to two digits while the box shows a plain 0.
  EXPECT_EQ(TableRow("超级列表框_成长", 1)[1], "00");
}

// One dialog sets the number of levels for the experience and the growth tables, which have to
// stay equally long because both have a row per level.
TEST_F(OtherPages, TheLevelCountChangesBothTables) {
  const int levels = state->Experience.size();
  const std::size_t digits = state->GrowthTexts[1].size();
  WhenModal([levels](QDialog* dialog) {
    EXPECT_EQ(In<QLineEdit>(dialog, "编辑框1")->text(), QString::number(levels));
    In<QLineEdit>(dialog, "编辑框1")->setText(QString::number(levels + 3));
    Press(dialog, "按钮1");
  });
  Click("按钮15");
  EXPECT_EQ(modalName, U("最大值"));
  ASSERT_EQ(state->Experience.size(), levels + 3);
  // Starts at the old last level: its 65535 stays and the three levels after it get the same
  // total.
  for (int k = levels; k <= levels + 3; ++k) EXPECT_EQ(state->Experience[k], 65535);
  // Three more levels lengthen the pattern by four digits, since it is kept in whole bytes of two
  // digits.
  EXPECT_EQ(state->GrowthTexts[1].size(), digits + 4);
  EXPECT_EQ(Table("超级列表框_经验")->topLevelItemCount(), levels + 3);
  EXPECT_EQ(Table("超级列表框_成长")->topLevelItemCount(), levels + 3);

  // The second dialog is cancelled with 20 typed, so the count from the first one must stand.
  WhenModal([](QDialog* dialog) {
    In<QLineEdit>(dialog, "编辑框1")->setText("20");
    Press(dialog, "按钮2");
  });
  Click("按钮15");
  EXPECT_EQ(state->Experience.size(), levels + 3);
}

// Every page's edit goes through 确定 into the banks; opening the saved
// image shows it and everything else as it was.
TEST_F(OtherPages, OkPacksEveryPageAndCancelRestores) {
  const TestImage image = MakeDatabaseImage();
  // The baseline is taken before any edit and by the same reload as the result, so a difference
  // between the two can only come from the edits below.
  const auto original = Reload(image, *state);
  LoadTexts16(*original);
  SelectRow("列表框_系统对话", 2);
  Box("编辑框_系统对话内容")->setPlainText("XY");
  ShowPage(DatabaseWindow::kBattleDialoguePage);
  SelectRow("列表框_战斗对话", 2);
  Find<QPlainTextEdit>("编辑框_战斗对话内容")->setPlainText("AB");
  WhenModal([](QDialog* dialog) {
    In<QLineEdit>(dialog, "编辑框2")->setText("9");
    Press(dialog, "按钮1");
  });
  DoubleClickSpirit(3);
  SelectTableRow("超级列表框_道具", 1);
  Type("编辑框_道具价格", "770");
  SelectRow("列表框_商店", 2);
  Choose("组合框_道具4", 9);
  Choose("组合框_成长", 1);
  SelectTableRow("超级列表框_成长", 2);
  Type("编辑框_成长数值", "12");
  SelectTableRow("超级列表框_经验", 1);
  Type("编辑框_经验修改", "21");
  // The state just before 确定. What the reopened image holds is compared with it where the edit
  // reaches further than one value, as with the experience totals.
  const AppState edited = *state;
  Click("按钮7");
  EXPECT_TRUE(s.ui.messages.empty());

  const auto reopened = Reload(image, *state);
  LoadTexts16(*reopened);
  EXPECT_EQ(reopened->DialogueStore.SystemDialogues[3], "XY");
  EXPECT_EQ(reopened->DialogueStore.BattleDialogues[1][3], "AB++");
  EXPECT_EQ(reopened->SpiritCosts[3], 9);
  EXPECT_EQ(reopened->Items[2].Price, 77);
  EXPECT_EQ(reopened->ShopItems[3], edited.ShopItems[3]);
  // Combo index 9 is item byte 8, and it comes last because the fourth combo is the last in order.
  EXPECT_EQ(reopened->ShopItems[3].back(), 8);
  // Row 2 is the third digit of the pattern, the high half of its second byte. 12 is C, so that
  // half reads C0; the low half belongs to the next level and is checked further down.
  EXPECT_EQ(reopened->Growth[2][1] & 0xF0, 0xC0);
  EXPECT_EQ(reopened->Experience, edited.Experience);
  // The total before level 2 is 10, and 21 were typed as needed: 10 + 21 = 31.
  EXPECT_EQ(reopened->Experience[2], 31);

  // The rest as it was.
  for (int m = 1; m <= original->DialogueStore.SystemDialogues.size(); ++m)
    if (m != 3) {
      EXPECT_EQ(reopened->DialogueStore.SystemDialogues[m], original->DialogueStore.SystemDialogues[m]) << m;
    }
  for (int b = 1; b <= 5; ++b)
    for (int e = 1; e <= original->DialogueStore.BattleDialogues[b].size(); ++e)
      if (b != 1 || e != 3) {
        EXPECT_EQ(reopened->DialogueStore.BattleDialogues[b][e], original->DialogueStore.BattleDialogues[b][e]);
      }
  for (int i = 1; i <= original->Items.size(); ++i)
    if (i != 2) {
      EXPECT_EQ(reopened->Items[i].Price, original->Items[i].Price) << i;
    }
  for (int i = 1; i <= original->ShopItems.size(); ++i)
    if (i != 3) {
      EXPECT_EQ(reopened->ShopItems[i], original->ShopItems[i]) << i;
    }
  for (int g = 1; g <= original->Growth.size(); ++g)
    if (g != 2) {
      EXPECT_EQ(reopened->Growth[g], original->Growth[g]) << g;
    }
  EXPECT_EQ(reopened->Growth[2][0], original->Growth[2][0]);
  EXPECT_EQ(reopened->Growth[2][1] & 0x0F, original->Growth[2][1] & 0x0F);
  ByteSet costs = original->SpiritCosts;
  costs[3] = 9;
  EXPECT_EQ(reopened->SpiritCosts, costs);
  // The spirit dialog was accepted with only its cost changed, so the name it wrote back must
  // equal the one it was opened with.
  EXPECT_EQ(reopened->SystemTexts, original->SystemTexts);
}

// The edits go into the state at once, so 按钮8 has to put the old tables back. The spirit dialog is
// itself accepted here: its 确定 is undone along with the rest.
TEST_F(OtherPages, CancelPutsTheTablesBack) {
  const AppState before = *state;
  SelectTableRow("超级列表框_道具", 1);
  Type("编辑框_道具价格", "770");
  SelectRow("列表框_商店", 2);
  Choose("组合框_道具4", 9);
  Type("编辑框_成长数值", "12");
  Type("编辑框_经验修改", "21");
  WhenModal([](QDialog* dialog) {
    In<QLineEdit>(dialog, "编辑框1")->setText("X");
    In<QLineEdit>(dialog, "编辑框2")->setText("9");
    Press(dialog, "按钮1");
  });
  DoubleClickSpirit(3);
  Click("按钮8");
  EXPECT_EQ(state->Items, before.Items);
  EXPECT_EQ(state->ShopItems, before.ShopItems);
  EXPECT_EQ(state->Experience, before.Experience);
  EXPECT_EQ(state->Growth, before.Growth);
  EXPECT_EQ(state->SystemTexts, before.SystemTexts);
  EXPECT_EQ(state->SpiritCosts, before.SpiritCosts);
  // The next opening shows the growth tables from Growth again.
  Open();
  for (int g = 1; g <= state->Growth.size(); ++g) EXPECT_EQ(state->GrowthTexts[g], before.GrowthTexts[g]);
}

// Only a spirit command whose name SystemTexts holds is edited.
TEST_F(OtherPages, ASpiritNameBeyondTheSystemTextsIsRefused) {
  // Command c uses text 17 + c, so with 20 texts command 3 is the last with a name, and 4 would
  // need text 21.
  state->SystemTexts.resize(20);  // names of commands 0-3 only
  Open();
  const Array1<GbkText> texts = state->SystemTexts;
  const ByteSet costs = state->SpiritCosts;
  for (int command : {4, 5, 18}) {
    s.ui.messages.clear();
    // No dialog is expected. Should one open, this closes it so that the test fails on the checks
    // below and does not wait for input.
    WhenModal([](QDialog* dialog) { Press(dialog, "按钮1"); });
    DoubleClickSpirit(command);
    EXPECT_TRUE(modalName.isEmpty()) << command;
    ASSERT_EQ(s.ui.messages.size(), 1u) << command;
    EXPECT_EQ(s.ui.messages[0].text, "不支持此项修改！");
    EXPECT_EQ(state->SystemTexts, texts) << command;
    EXPECT_EQ(state->SpiritCosts, costs) << command;
    QApplication::processEvents();  // the timer that found no dialog
  }
  s.ui.messages.clear();
  WhenModal([](QDialog* dialog) {
    In<QLineEdit>(dialog, "编辑框1")->setText(U("友情"));
    In<QLineEdit>(dialog, "编辑框2")->setText("12");
    Press(dialog, "按钮1");
  });
  DoubleClickSpirit(3);  // text 20, the last there is
  EXPECT_EQ(modalName, U("精神修改"));
  EXPECT_TRUE(s.ui.messages.empty());
  // The accepted edit replaces text 20 in place and must not lengthen the list.
  EXPECT_EQ(state->SystemTexts.size(), 20);
  EXPECT_EQ(state->SystemTexts[20], Gbk("友情"));
  EXPECT_EQ(state->SpiritCosts[3], 12);
}

// A distance-hit byte above the box's 100 shows as 100 and stays stored as
// it is until the box is edited.
TEST_F(OtherPages, AHitCorrectionAbove100IsKeptUntilEdited) {
  state->RangeCorrection[1][0] = 150;
  state->RangeCorrection[1][1] = 101;
  Open();
  EXPECT_EQ(Edit("编辑框_距离命中")->text(), "100");
  // The table shows the stored byte itself, 150, while the box is limited to 100.
  EXPECT_EQ(Table("超级列表框_地形")->topLevelItem(0)->text(1), "150%");
  // Both bytes are above 100, so going to row 1 and back fills the box with 100 each time. A
  // handler that took the filling for an edit would turn 150 and 101 into 100.
  SelectTableRow("超级列表框_地形", 1);
  EXPECT_EQ(Edit("编辑框_距离命中")->text(), "100");
  SelectTableRow("超级列表框_地形", 0);
  EXPECT_EQ(state->RangeCorrection[1][0], 150);
  EXPECT_EQ(state->RangeCorrection[1][1], 101);
  Type("编辑框_距离命中", "99");
  EXPECT_EQ(state->RangeCorrection[1][0], 99);
  // Typed by the user, 150 is an edit: the box is cut to 100 and that is stored. The neighbouring
  // 101 has not been edited and stays.
  Type("编辑框_距离命中", "150");
  EXPECT_EQ(Edit("编辑框_距离命中")->text(), "100");
  EXPECT_EQ(state->RangeCorrection[1][0], 100);
  EXPECT_EQ(state->RangeCorrection[1][1], 101);
}

// 升级还需 takes 0-65535, and no total leaves that range, not even on a table
// whose totals fall from one level to the next.
TEST_F(OtherPages, ExperienceNeededStaysWithinSixteenBits) {
  // In the cases an edit of row r sets element r + 1 and moves the later totals by the same
  // difference, each limited to 0-65535. For row 0, typing 0 lowers 10 by 10, and 30 and 60 become
  // 20 and 50. Typing 65534 raises them by 65524, and both stop at 65535.
  const Array1<int> opened = state->Experience;
  const struct {
    int row;
    // 15 is below the 30 of element 2, which gives a table whose totals fall. Lowering level 2
    // from 20 to 5 then takes 15 from it and leaves exactly 0.
    int third;  // element 3 before the edit
    const char* typed;
    const char* shown;
    int first, second, thirdAfter;
  } cases[] = {
      {0, 60, "-1", "0", 0, 20, 50},
      {0, 60, "0", "0", 0, 20, 50},
      {0, 60, "1", "1", 1, 21, 51},
      {0, 60, "65534", "65534", 65534, 65535, 65535},
      {0, 60, "65535", "65535", 65535, 65535, 65535},
      {0, 60, "65536", "65535", 65535, 65535, 65535},
      {0, 60, "99999", "65535", 65535, 65535, 65535},
      {1, 60, "-100", "0", 10, 10, 40},
      {1, 15, "5", "5", 10, 15, 0},  // 15 - 15: at the bound
      {1, 15, "4", "4", 10, 14, 0},  // 15 - 16 would be -1
      {1, 15, "6", "6", 10, 16, 1},
  };
  for (const auto& c : cases) {
    const std::string at = std::to_string(c.row + 1) + ": " + c.typed;
    // Starts from the same totals each time; otherwise the shift of one case would carry over into
    // the next.
    state->Experience = opened;
    state->Experience[3] = c.third;
    Open();
    SelectTableRow("超级列表框_经验", c.row);
    Type("编辑框_经验修改", c.typed);
    EXPECT_EQ(Edit("编辑框_经验修改")->text(), c.shown) << at;
    EXPECT_EQ(state->Experience[1], c.first) << at;
    EXPECT_EQ(state->Experience[2], c.second) << at;
    EXPECT_EQ(state->Experience[3], c.thirdAfter) << at;
    for (int k = 4; k <= state->Experience.size(); ++k) {
      EXPECT_GE(state->Experience[k], 0) << at << " level " << k;
      EXPECT_LE(state->Experience[k], 65535) << at << " level " << k;
    }
    EXPECT_EQ(state->Experience[state->Experience.size()], 65535) << at;
    // Row 1 shows element 1 as its starting total, so an edit of row 0 must also refresh the row
    // below it.
    EXPECT_EQ(TableRow("超级列表框_经验", 1)[1], QString::number(c.first)) << at;
  }
}

// 最大值 takes 1-99 levels; any other count is refused and the dialog stays
// open with both tables as they were.
TEST_F(OtherPages, TheLevelCountTakesOneToNinetyNine) {
  const Array1<int> opened = state->Experience;
  const struct {
    const char* typed;
    int levels;  // 0: refused
  } cases[] = {{"-1", 0}, {"0", 0}, {"", 0}, {"1", 1}, {"2", 2}, {"98", 98}, {"99", 99}, {"100", 0}, {"255", 0}};
  for (const auto& c : cases) {
    state->Experience = opened;
    Open();
    s.ui.messages.clear();
    // Copied after Open(), which fills the pattern texts anew, so a refused count is compared with
    // what the window was showing.
    const Array1<GbkText> texts = state->GrowthTexts;
    // Set inside the dialog: still visible after 确定 means the count was refused. The dialog must
    // then be cancelled, or the click on 按钮15 would not return.
    bool stayedOpen = false;
    WhenModal([&](QDialog* dialog) {
      In<QLineEdit>(dialog, "编辑框1")->setText(c.typed);
      Press(dialog, "按钮1");
      stayedOpen = dialog->isVisible();
      if (stayedOpen) Press(dialog, "按钮2");
    });
    Click("按钮15");
    EXPECT_EQ(modalName, U("最大值")) << c.typed;
    if (c.levels == 0) {
      EXPECT_TRUE(stayedOpen) << c.typed;
      ASSERT_EQ(s.ui.messages.size(), 1u) << c.typed;
      EXPECT_EQ(s.ui.messages[0].text, "等级上限须在1至99之间，请改正后再确定。");
      EXPECT_EQ(state->Experience, opened) << c.typed;
      EXPECT_EQ(state->GrowthTexts, texts) << c.typed;
      EXPECT_EQ(Table("超级列表框_经验")->topLevelItemCount(), opened.size()) << c.typed;
    } else {
      EXPECT_FALSE(stayedOpen) << c.typed;
      EXPECT_TRUE(s.ui.messages.empty()) << c.typed;
      EXPECT_EQ(state->Experience.size(), c.levels) << c.typed;
      EXPECT_EQ(Table("超级列表框_经验")->topLevelItemCount(), c.levels) << c.typed;
      EXPECT_EQ(Table("超级列表框_成长")->topLevelItemCount(), c.levels) << c.typed;
    }
  }
}

// A growth pattern with fewer digits than levels shows the missing levels as
// 0 without storing them; an edit there lengthens the pattern by whole bytes.
TEST_F(OtherPages, AShortGrowthPatternReadsItsMissingLevelsAsZero) {
  state->Growth[1] = {0x1F};
  Open();
  // Row 4 is edited below and the last row is read as one beyond the pattern, so the table needs
  // more than five levels.
  ASSERT_GT(state->Experience.size(), 5);
  ASSERT_EQ(state->GrowthTexts[1], "1F");
  Choose("组合框_成长", 0);
  EXPECT_EQ(TableRow("超级列表框_成长", 0), (QStringList{"01", "01"}));
  EXPECT_EQ(TableRow("超级列表框_成长", 1), (QStringList{"02", "15"}));
  // The pattern covers rows 0 and 1 only. Selecting a row beyond it fills the box with 00, and
  // that must not lengthen the text.
  for (int row : {2, 3, state->Experience.size() - 1}) {
    EXPECT_EQ(TableRow("超级列表框_成长", row)[1], "00") << row;
    SelectTableRow("超级列表框_成长", row);
    EXPECT_EQ(Edit("编辑框_成长数值")->text(), "00") << row;
  }
  EXPECT_EQ(state->GrowthTexts[1], "1F");
  SelectTableRow("超级列表框_成长", 4);
  Type("编辑框_成长数值", "7");
  // Level 5 is the fifth digit. 1F is filled with zeros up to it, and the sixth digit completes
  // the byte: 1F 00 70.
  EXPECT_EQ(state->GrowthTexts[1], "1F0070");
  EXPECT_EQ(TableRow("超级列表框_成长", 4)[1], "07");
}

// Row n of 列表框_商店 edits the shop its label names: F0-FC, then FE.
TEST_F(OtherPages, EachShopRowEditsTheShopItsLabelNames) {
  ASSERT_EQ(List("列表框_商店")->count(), 14);
  EXPECT_EQ(Row("列表框_商店", 12), U("商店FC"));
  EXPECT_EQ(Row("列表框_商店", 13), U("商店FE"));
  const Array1<ByteSet> opened = state->ShopItems;
  // Rows 0 to 12 are shops 1 to 13, but row 13 is shop 15: shop 14 would be FD and has no row.
  // Taking row + 1 throughout would edit shop 14 on the last row.
  for (const auto& [row, shop] : {std::pair{0, 1}, std::pair{1, 2}, std::pair{12, 13}, std::pair{13, 15}}) {
    const auto d = static_cast<std::uint8_t>(shop);  // a first dialogue no other shop has
    state->ShopItems = opened;
    state->ShopItems[shop] = {3, 0x0F, d, 1, 2};
    Open();
    SelectRow("列表框_商店", row);
    EXPECT_EQ(Combo("组合框_店员")->currentIndex(), 2) << row;
    EXPECT_EQ(Combo("组合框_系统对话")->currentIndex(), shop) << row;
    EXPECT_EQ(Combo("组合框_道具1")->currentIndex(), 3) << row;
    Choose("组合框_道具2", 9);
    // Index 9 adds item byte 8 and raises the count from 1 to 2. Comparing all the shops also
    // shows an edit that landed in a neighbour.
    const ByteSet edited = {3, 0x0F, d, 2, 2, 8};
    for (int k = 1; k <= opened.size(); ++k)
      EXPECT_EQ(state->ShopItems[k], k == shop ? edited : opened[k]) << row << " shop " << k;
  }
}

// A shop record needs its clerk, 0F, first dialogue and count: a shorter one
// shows 无 in every item combo and none of the shop's controls stores.
TEST_F(OtherPages, AShopRecordWithoutItsFourBytesStoresNothing) {
  // Four bytes make a record whole, even with a count of 0 or with a count of 1 whose item byte is
  // absent. Both then take item 3 as count 1 and byte 2.
  const Array1<ByteSet> opened = state->ShopItems;
  const struct {
    ByteSet record;
    bool whole;
  } cases[] = {{{}, false}, {{2}, false}, {{2, 0x0F, 7}, false}, {{2, 0x0F, 7, 0}, true}, {{2, 0x0F, 7, 1}, true}};
  for (const auto& c : cases) {
    const std::string at = "length " + std::to_string(c.record.size());
    state->ShopItems = opened;
    state->ShopItems[3] = c.record;
    Open();
    const DialogueSet texts = state->DialogueStore;
    SelectRow("列表框_商店", 2);
    for (const char* combo : {"组合框_道具1", "组合框_道具2", "组合框_道具3", "组合框_道具4"})
      EXPECT_EQ(Combo(combo)->currentIndex(), 0) << at << " " << combo;
    EXPECT_EQ(Combo("组合框_店员")->currentIndex(), c.whole ? 1 : -1) << at;
    EXPECT_EQ(Combo("组合框_系统对话")->currentIndex(), c.whole ? 7 : -1) << at;
    EXPECT_EQ(Box("编辑框_sd1")->toPlainText().isEmpty(), !c.whole) << at;
    // Each kind of control gets an edit: goods, clerk and dialogue text. For a short record the
    // handlers have no byte to put them in, and the dialogue box belongs to no text.
    Choose("组合框_道具1", 3);
    Choose("组合框_店员", 4);
    Box("编辑框_sd1")->setPlainText("Z");
    if (c.whole) {
      EXPECT_EQ(state->ShopItems[3], (ByteSet{5, 0x0F, 7, 1, 2})) << at;
      EXPECT_EQ(state->DialogueStore.SystemDialogues[8], "Z") << at;
    } else {
      EXPECT_EQ(state->ShopItems[3], c.record) << at;
      EXPECT_EQ(state->DialogueStore, texts) << at;
    }
    for (int k = 1; k <= opened.size(); ++k) {
      if (k != 3) {
        EXPECT_EQ(state->ShopItems[k], opened[k]) << at << " shop " << k;
      }
    }
  }
}

namespace {

// The combos that depend on the selected shop, used both on the window alone and through the main
// window.
const char* const kShopCombos[] = {"组合框_店员",  "组合框_道具1", "组合框_道具2",
                                   "组合框_道具3", "组合框_道具4", "组合框_系统对话"};

// A click on a row of 列表框_商店; with Ctrl on the selected row it takes the
// selection away and the row stays current.
void ClickShopRow(QListWidget* shops, int row, Qt::KeyboardModifiers keys) {
  // The item's rectangle is in viewport coordinates, so the click goes to the viewport. The page
  // has to be shown first for the row to have its place.
  QTest::mouseClick(shops->viewport(), Qt::LeftButton, keys, shops->visualItemRect(shops->item(row)).center());
}

}  // namespace

// With no shop row selected the shop controls show nothing of any shop and
// take no input; what their handlers are given from code stores nothing.
TEST_F(OtherPages, WithoutASelectedShopTheShopControlsAreBlankAndDisabled) {
  ShowPage(DatabaseWindow::kOtherPage2);
  QListWidget* shops = List("列表框_商店");
  const Array1<ByteSet> opened = state->ShopItems;
  const DialogueSet texts = state->DialogueStore;
  // Ctrl+click toggles, so it clears the selection only if row 0 was selected before.
  ASSERT_TRUE(shops->item(0)->isSelected());
  ClickShopRow(shops, 0, Qt::ControlModifier);
  ASSERT_TRUE(shops->selectedItems().isEmpty());
  // The current row is still 0 although nothing is selected. A handler that asked for the current
  // row would therefore go on editing shop 1.
  ASSERT_EQ(shops->currentRow(), 0);

  for (const char* name : kShopCombos) {
    EXPECT_EQ(Combo(name)->currentIndex(), -1) << name;
    EXPECT_FALSE(Combo(name)->isEnabled()) << name;
    // An enabled combo would answer the key by moving from -1 to an entry.
    QTest::keyClick(Combo(name), Qt::Key_Down);
    EXPECT_EQ(Combo(name)->currentIndex(), -1) << name;
  }
  for (int k = 1; k <= kClerkDialogues; ++k) {
    const std::string name = "编辑框_sd" + std::to_string(k);
    QPlainTextEdit* box = Box(name.c_str());
    EXPECT_TRUE(box->toPlainText().isEmpty()) << name;
    EXPECT_FALSE(box->isEnabled()) << name;
    QTest::keyClicks(box, "Z");
    EXPECT_TRUE(box->toPlainText().isEmpty()) << name;
  }
  // Setting a value from code reaches the handlers even on a disabled control, so disabling alone
  // does not keep the data; the handlers must look at the selection too.
  Choose("组合框_道具1", 3);
  Choose("组合框_店员", 4);
  Box("编辑框_sd1")->setPlainText("Z");
  Choose("组合框_系统对话", 2);
  Box("编辑框_sd2")->setPlainText("Z");
  EXPECT_EQ(state->ShopItems, opened);
  EXPECT_TRUE(state->DialogueStore == texts);

  // Choosing a shop shows it and opens its controls again.
  ClickShopRow(shops, 2, Qt::NoModifier);
  // A reference to the live record. Its bytes turn into indices as for any shop: clerk - 1, the
  // dialogue as it is, item + 1.
  const ByteSet& shop = state->ShopItems[3];
  EXPECT_EQ(Combo("组合框_店员")->currentIndex(), shop[0] - 1);
  EXPECT_EQ(Combo("组合框_系统对话")->currentIndex(), shop[2]);
  EXPECT_EQ(Combo("组合框_道具1")->currentIndex(), shop[4] + 1);
  EXPECT_EQ(Box("编辑框_sd1")->toPlainText(), Q(state->DialogueStore.SystemDialogues[shop[2] + 1]));
  for (const char* name : kShopCombos) EXPECT_TRUE(Combo(name)->isEnabled()) << name;
  EXPECT_TRUE(Box("编辑框_sd7")->isEnabled());
  EXPECT_EQ(state->ShopItems, opened);
}

namespace {

// 打开, 数据库, a Ctrl+click that leaves no shop row selected, then `give`
// on the open window, 确定 and 保存: the saved file.
ByteSet SavedWithoutAShop(const std::function<void(DatabaseWindow&)>& give) {
  ScriptedScope s;
  MainWindowDatabase w(s.ui, MakeDatabaseImage());
  w.Item("数据库")->trigger();
  EXPECT_TRUE(w.database.isVisible());
  // The shop page has to be the current one before the click, so that the list row is where the
  // click goes.
  w.database.findChild<QTabWidget*>(U("高级选择夹1"))->setCurrentIndex(DatabaseWindow::kOtherPage2);
  QListWidget* shops = w.database.findChild<QListWidget*>(U("列表框_商店"));
  ClickShopRow(shops, 0, Qt::ControlModifier);
  EXPECT_TRUE(shops->selectedItems().isEmpty());
  give(w.database);
  w.database.findChild<QPushButton*>(U("按钮7"))->click();
  EXPECT_FALSE(w.database.isVisible());
  w.Item("保存")->trigger();
  // A message would mean that opening, 确定 or 保存 had objected, and the two files would then be
  // equal for the wrong reason.
  EXPECT_TRUE(s.ui.messages.empty());
  return ReadBytes(w.path);
}

}  // namespace

// Through the main window: what the shop controls are given with no shop row
// selected changes nothing of the file 确定 and 保存 write.
TEST(ShopControlsWithoutAShop, OkAndSaveWriteWhatTheyWriteWithoutTheEdits) {
  // Both runs start from a newly made image and take the same steps. Bytes that 确定 and 保存 rewrite
  // anyway are in both files, so a difference can only come from the given edits.
  const ByteSet untouched = SavedWithoutAShop([](DatabaseWindow&) {});
  const ByteSet given = SavedWithoutAShop([](DatabaseWindow& database) {
    for (const char* name : kShopCombos) database.findChild<QComboBox*>(U(name))->setCurrentIndex(3);
    database.findChild<QPlainTextEdit*>(U("编辑框_sd1"))->setPlainText(U("Z"));
  });
  EXPECT_TRUE(given == untouched);
}
