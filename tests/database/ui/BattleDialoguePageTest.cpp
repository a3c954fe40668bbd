// The person page's battle-dialogue buttons, the child windows they open, and
// page 战斗对话.
#include <QPlainTextEdit>

#include "DatabaseWindowFixture.h"
#include "database/BattleDialogueChoice.h"

using namespace zarq;
using namespace zarq::test;

namespace {

QStringList Rows(QListWidget* list) {
  QStringList out;
  for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
  return out;
}

QStringList Items(QComboBox* combo) {
  QStringList out;
  for (int i = 0; i < combo->count(); ++i) out << combo->itemText(i);
  return out;
}

// Block 00 of the image: AB, C and DE, F; block 07: G, H and I.
struct BattleDialoguePage : DatabaseFixture {
  // The slots are written before Open(), because opening fills the pages from the tables. The last
  // two bytes of FirstAttack name block and entry: 02 reads block 00, and entry 01 there holds C
  // and DE. CannotCounter 07 01 leads in the same way to H and I.
  BattleDialoguePage() {
    PersonDialogue& d = state->Persons[2].Dialogue;
    d.FirstAttack = {0x00, 0xFF, 0x02, 0x01};  // block byte 02 reads block 00
    d.CannotCounter = {0x07, 0x01};
    d.TransformDialogue.clear();
    Open();
  }
  QPlainTextEdit* Text() { return Find<QPlainTextEdit>("编辑框_战斗对话内容"); }
  QString Caption(const char* button) { return Find<QPushButton>(button)->text(); }
  // setCurrentIndex() does not emit activated(), which Qt keeps for choices made by the user, so
  // the helper emits it by hand. That also covers an index that is already current, such as 添加
  // when it is the sole item and setCurrentIndex(0) changes nothing.
  void ChooseTransform(int index) {
    Combo("组合框_变形对话")->setCurrentIndex(index);
    emit Combo("组合框_变形对话")->activated(index);
  }
};

}  // namespace

TEST_F(BattleDialoguePage, ButtonsShowAVariantOfTheirEntry) {
  // List rows count from 0 and the tables from 1, so row 1 shows Persons[2], the person set up in
  // the constructor.
  SelectRow("列表框_人物选择", 1);
  // The caption is one variant of the entry, and which one is left open, so either text passes.
  // The streamed caption shows what turned up on a failure.
  EXPECT_TRUE((QStringList{"C", "DE"}).contains(Caption("按钮_一次攻击"))) << Caption("按钮_一次攻击").toStdString();
  EXPECT_TRUE((QStringList{"H", "I"}).contains(Caption("按钮_无力反击"))) << Caption("按钮_无力反击").toStdString();
  // Entry F7 of the other slots is beyond the block.
  EXPECT_EQ(Caption("按钮_被击落"), QString());
}

TEST_F(BattleDialoguePage, AddingATransformationRecordAndClearingThem) {
  SelectRow("列表框_人物选择", 1);
  EXPECT_EQ(Items(Combo("组合框_变形对话")), QStringList{U("添加")});
  EXPECT_EQ(Caption("按钮_变形对话2"), U("无"));
  Click("按钮_变形对话2");
  // ASSERT rather than EXPECT, since the next two lines read messages[0].
  ASSERT_EQ(s.ui.messages.size(), 1u);
  EXPECT_EQ(s.ui.messages[0].text, "没有任何变形对话！");
  EXPECT_EQ(s.ui.messages[0].title, "提示");

  // With no record yet, index 0 is 添加, and choosing it appends the four bytes 02 00 FF 00: the
  // leading 02, first robot 00, last robot FF and entry 00. The caption then is G, the one variant
  // of entry 0 in block 07.
  ChooseTransform(0);
  EXPECT_EQ(state->Persons[2].Dialogue.TransformDialogue, (ByteSet{0x02, 0x00, 0xFF, 0x00}));
  EXPECT_EQ(Items(Combo("组合框_变形对话")), (QStringList{U("变形对话1"), U("添加")}));
  EXPECT_EQ(Combo("组合框_变形对话")->currentIndex(), 0);
  EXPECT_EQ(Caption("按钮_变形对话2"), U("G"));
  // 添加 has moved to index 1 behind the first record, so this choice appends again: two records of
  // four bytes make 8.
  ChooseTransform(1);
  EXPECT_EQ(state->Persons[2].Dialogue.TransformDialogue.size(), 8u);
  EXPECT_EQ(Items(Combo("组合框_变形对话")), (QStringList{U("变形对话1"), U("变形对话2"), U("添加")}));

  // This button drops all records at once, which brings back the lone 添加 item and the 无 caption.
  Click("按钮18");
  EXPECT_TRUE(state->Persons[2].Dialogue.TransformDialogue.empty());
  EXPECT_EQ(Items(Combo("组合框_变形对话")), QStringList{U("添加")});
  EXPECT_EQ(Caption("按钮_变形对话2"), U("无"));
}

TEST_F(BattleDialoguePage, EachButtonOpensItsWindowAndThePageIsShownAgain) {
  struct Case {
    const char* button;
    std::uint8_t kind;
    const char* window;
  };
  // The kind number stored by the click decides which window opens: 0 and 2 lead to the attack
  // window, 3 and 10 to the defence window.
  for (const Case& c : {Case{"按钮_一次攻击", 0, "攻击对话"}, Case{"按钮_可以反击", 2, "攻击对话"},
                        Case{"按钮_无力反击", 3, "防御对话"}, Case{"按钮_被击落", 10, "防御对话"}}) {
    SelectRow("列表框_人物选择", 1);
    Type("编辑框_人物名称", U("旧名"));
    // A name typed behind the page's back shows again once the window closes.
    state->Persons[2].Name = Gbk("改名");
    // Must be armed before the click, which returns once the modal window has closed.
    WhenModal([](QDialog* dialog) { Press(dialog, "按钮2"); });
    Click(c.button);
    EXPECT_EQ(modalName, U(c.window)) << c.button;
    EXPECT_EQ(state->BattleDialogueKind, c.kind) << c.button;
    EXPECT_EQ(Edit("编辑框_人物名称")->text(), U("改名")) << c.button;
  }
}

TEST_F(BattleDialoguePage, TheTransformButtonEditsTheChosenRecord) {
  SelectRow("列表框_人物选择", 1);
  ChooseTransform(0);
  ChooseTransform(1);
  // A plain index change without activated() selects the second record and adds none; 添加 is at
  // index 2 by now.
  Combo("组合框_变形对话")->setCurrentIndex(1);
  WhenModal([](QDialog* dialog) {
    In<QComboBox>(dialog, "组合框jt1")->setCurrentIndex(10);
    In<QComboBox>(dialog, "组合框jt2")->setCurrentIndex(20);
    In<QComboBox>(dialog, "组合框dh2f")->setCurrentIndex(1);
    Press(dialog, "按钮1");
  });
  Click("按钮_变形对话2");
  EXPECT_EQ(modalName, U("防御对话"));
  EXPECT_EQ(state->BattleDialogueKind, kTransformDialogueKind);
  // The second record, bytes 4 to 7, takes the robots 10 and 20 and entry 1, while the first keeps
  // its bytes. Entry 1 of block 07 is H and I, hence the two captions allowed below.
  EXPECT_EQ(state->Persons[2].Dialogue.TransformDialogue, (ByteSet{2, 0, 0xFF, 0, 2, 10, 20, 1}));
  EXPECT_EQ(Combo("组合框_变形对话")->currentIndex(), 1);
  EXPECT_TRUE((QStringList{"H", "I"}).contains(Caption("按钮_变形对话2")));
}

TEST_F(BattleDialoguePage, TheIconButtonOpensTheIconWindowForTheRobot) {
  SelectRow("列表框_机体选择", 2);
  // The name is changed in the table alone, so the edit box can show it at the end only if closing
  // the icon window fills the robot page again.
  state->Robots[3].Name = Gbk("改名");
  WhenModal([](QDialog* dialog) { Press(dialog, "按钮8"); });
  Click("按钮12");
  EXPECT_EQ(modalName, U("机体图标设置"));
  EXPECT_EQ(Edit("编辑框_机体名称")->text(), U("改名"));
}

TEST_F(BattleDialoguePage, ThePageListsEntriesAndVariantsOfTheChosenBlock) {
  ShowPage(DatabaseWindow::kBattleDialoguePage);
  EXPECT_EQ(Items(Combo("组合框_战斗对话")), (QStringList{"00", "01", "04", "05", "07"}));
  // In a stored entry each variant ends with "++", so C++DE++ holds the two variants C and DE that
  // the second list shows separately.
  EXPECT_EQ(Rows(List("列表框_战斗对话")), (QStringList{U("000：AB++"), U("001：C++DE++"), U("002：F++")}));
  EXPECT_EQ(Rows(List("列表框_指针对话")), QStringList{U("000：AB")});
  EXPECT_EQ(Text()->toPlainText(), "AB");
  SelectRow("列表框_战斗对话", 1);
  EXPECT_EQ(Rows(List("列表框_指针对话")), (QStringList{U("000：C"), U("001：DE")}));
  SelectRow("列表框_指针对话", 1);
  EXPECT_EQ(Text()->toPlainText(), "DE");
  // Index 4 is block 07. Changing the block starts over at its first entry and first variant, so
  // the text is G although row 1 was selected before.
  Choose("组合框_战斗对话", 4);
  EXPECT_EQ(Rows(List("列表框_战斗对话")), (QStringList{U("000：G++"), U("001：H++I++")}));
  EXPECT_EQ(Text()->toPlainText(), "G");
}

TEST_F(BattleDialoguePage, EditingAVariantRebuildsItsEntry) {
  const DialogueSet before = state->DialogueStore;
  ShowPage(DatabaseWindow::kBattleDialoguePage);
  SelectRow("列表框_战斗对话", 1);
  SelectRow("列表框_指针对话", 0);
  // Looking at the variants stores nothing.
  EXPECT_EQ(state->DialogueStore, before);
  Text()->setPlainText("");
  // Both indexes count from 1: [1] is block 00 and [2] its entry 001. The emptied variant keeps
  // its "++", so DE stays the second variant instead of moving up.
  EXPECT_EQ(state->DialogueStore.BattleDialogues[1][2], "++DE++");
  EXPECT_EQ(List("列表框_指针对话")->item(0)->text(), U("000："));
  Text()->setPlainText("XY");
  EXPECT_EQ(state->DialogueStore.BattleDialogues[1][2], "XY++DE++");
  EXPECT_EQ(List("列表框_战斗对话")->item(1)->text(), U("001：XY++DE++"));
  EXPECT_EQ(List("列表框_指针对话")->item(0)->text(), U("000：XY"));
  // The other entries are as they were.
  EXPECT_EQ(state->DialogueStore.BattleDialogues[1][1], before.BattleDialogues[1][1]);
  // The fifth block is 07, the last one in the combo.
  EXPECT_EQ(state->DialogueStore.BattleDialogues[5], before.BattleDialogues[5]);
}

TEST_F(BattleDialoguePage, PastingAPersonShowsItsDialogue) {
  SelectRow("列表框_人物选择", 1);
  Item("复制人物")->trigger();
  SelectRow("列表框_人物选择", 4);
  // Person 5 starts with an empty caption, so the text after pasting can come only from the copied
  // dialogue, and it shows without selecting the row again.
  EXPECT_EQ(Caption("按钮_一次攻击"), QString());
  Item("粘贴人物")->trigger();
  EXPECT_TRUE((QStringList{"C", "DE"}).contains(Caption("按钮_一次攻击")));
}
