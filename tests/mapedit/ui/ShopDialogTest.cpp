/*
 * Drives the shop dialog through its own controls and checks the records it leaves in a stage's
 * map event list. Open stores a cell in the shared state and builds a new dialog on that state and
 * stage; a test then sets combo rows, clicks a button by object name and reads the result and the
 * list. The stage lives as long as the test, so records from several Open calls add up.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

#include "ScriptedPlatform.h"
#include "TestStageState.h"
#include "mapedit/ui/ShopDialog.h"

using namespace zarq;

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

struct ShopDialogTest : ::testing::Test {
  test::ScriptedScope s;
  std::unique_ptr<AppState> state = test::MakeStageState();
  StageRecord& stage = state->Stages[1];
  // Declared last and so destroyed first, while the state and stage it was built on still exist.
  std::unique_ptr<ShopDialog> dialog;

  void Open(ByteSet cell) {
    // The cell is set before the dialog is built. show() does not block, so the test goes on
    // working the controls directly.
    state->MapUnitCell = std::move(cell);
    dialog = std::make_unique<ShopDialog>(*state, stage);
    dialog->show();
  }
  QComboBox* Combo(const char* name) { return dialog->findChild<QComboBox*>(U(name)); }
  QRadioButton* Radio(const char* name) { return dialog->findChild<QRadioButton*>(U(name)); }
  void Click(const char* name) { dialog->findChild<QPushButton*>(U(name))->click(); }
};

}  // namespace

TEST_F(ShopDialogTest, OpensOnTheShopChoiceWithItsItems) {
  Open({5, 7});
  EXPECT_EQ(dialog->windowTitle(), U("商店设置"));
  EXPECT_EQ(dialog->size(), QSize(276, 216));
  EXPECT_TRUE(Radio("单选框1")->isChecked());
  EXPECT_EQ(Radio("单选框1")->text(), U("商店"));
  EXPECT_EQ(Radio("单选框2")->text(), U("事件"));
  EXPECT_TRUE(Combo("组合框1")->isEnabled());
  EXPECT_TRUE(Combo("组合框2")->isEnabled());
  EXPECT_FALSE(Combo("组合框3")->isEnabled());
  ASSERT_EQ(Combo("组合框1")->count(), 6);
  EXPECT_EQ(Combo("组合框1")->itemText(0), U("无限定人物"));
  EXPECT_EQ(Combo("组合框1")->itemText(3), U("003：人物3"));
  ASSERT_EQ(Combo("组合框2")->count(), 15);
  EXPECT_EQ(Combo("组合框2")->itemText(0), U("01：商店F0"));
  EXPECT_EQ(Combo("组合框2")->itemText(14), U("15：商店FE"));
  ASSERT_EQ(Combo("组合框3")->count(), 10);
  EXPECT_EQ(Combo("组合框3")->itemText(0), U("000：地图事件1"));
  for (const char* name : {"组合框1", "组合框2", "组合框3"}) EXPECT_EQ(Combo(name)->currentIndex(), 0) << name;

  Radio("单选框2")->click();
  EXPECT_FALSE(Combo("组合框1")->isEnabled());
  EXPECT_FALSE(Combo("组合框2")->isEnabled());
  EXPECT_TRUE(Combo("组合框3")->isEnabled());
}

TEST_F(ShopDialogTest, AShopReplacesTheMarker) {
  Open({5, 7});
  Combo("组合框1")->setCurrentIndex(3);
  Click("按钮1");
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  // Cell 5,7, person row 3 and shop row 0, stored as F0. The first real record takes the place of
  // the all-FF marker.
  EXPECT_EQ(stage.MapEvents, (Array1<MapEvent>{{0x05, 0x07, 0x03, 0xF0}}));

  Open({1, 2});
  Combo("组合框2")->setCurrentIndex(14);
  Click("按钮1");
  // Shop row 14 gives F0 + 14 = FE, and person row 0, no restriction, is stored as FF.
  EXPECT_EQ(stage.MapEvents, (Array1<MapEvent>{{0x05, 0x07, 0x03, 0xF0}, {0x01, 0x02, 0xFF, 0xFE}}));
}

TEST_F(ShopDialogTest, AMapEventIsForAnyone) {
  Open({0, 0});
  Radio("单选框2")->click();
  Click("按钮1");
  Open({3, 4});
  Radio("单选框2")->click();
  Combo("组合框3")->setCurrentIndex(9);
  Click("按钮1");
  // The last byte is the plain event row, 0 to 9, below the shop codes that start at F0.
  EXPECT_EQ(stage.MapEvents, (Array1<MapEvent>{{0, 0, 0xFF, 0x00}, {3, 4, 0xFF, 0x09}}));
}

TEST_F(ShopDialogTest, CancelAddsNothing) {
  Open({5, 7});
  Combo("组合框1")->setCurrentIndex(2);
  Click("按钮2");
  EXPECT_EQ(dialog->result(), QDialog::Rejected);
  EXPECT_EQ(stage.MapEvents, (Array1<MapEvent>{{0xFF, 0xFF, 0xFF, 0xFF}}));
}
