/*
 * Drives the window that picks the stage and the icon number of a robot, and checks what it draws
 * and what it writes back. The fixture builds a small state with known tiles, icon banks and stage
 * titles, and each test opens the window on one robot of it. Widgets are found by object name,
 * changed as a user would change them, and 确定 or 取消 then ends the dialog. Robot records are
 * compared before and after, since the window may change the shared state on 确定 alone. The last
 * test goes through the opener function, which blocks until the dialog closes.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "ScriptedPlatform.h"
#include "TestStageState.h"
#include "core/NesColours.h"
#include "core/ui/ObjectCanvas.h"
#include "core/ui/WidgetPolicy.h"
#include "database/ui/RobotIconWindow.h"

using namespace zarq;

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

struct RobotIconWindowTest : ::testing::Test {
  test::ScriptedScope s;
  std::unique_ptr<AppState> state = test::MakeStageState(3, 2, 4);
  // Members are destroyed in reverse order, so the window goes before the state it was built on
  // and before the scripted platform.
  std::unique_ptr<RobotIconWindow> window;

  RobotIconWindowTest() {
    // Every tile of every block differs: its bytes come from block and tile.
    ByteSet file(TileBank::kFileOffset + 256 * TileBank::kBankSize, 0);
    for (std::size_t i = TileBank::kFileOffset; i < file.size(); ++i)
      file[i] = static_cast<std::uint8_t>((i - TileBank::kFileOffset) * 37 / 16 + (i >> 10) * 11);
    MemoryFile graphics(file);
    state->TileStore.Load(graphics);
    for (int st = 1; st <= 3; ++st) {
      // One bank for each of the three rows. Stage 2 gets 22, 32 and 42 hex, the numbers
      // ExpectIcons works out again as 0x10 + 0x10 * c + stage.
      state->Stages[st].Icons.IconBanks = {static_cast<std::uint8_t>(0x20 + st), static_cast<std::uint8_t>(0x30 + st),
                                           static_cast<std::uint8_t>(0x40 + st)};
      state->StageTitles[st] = test::NumberedName("关卡", st);
    }
    state->Robots[3].IconStage = 2;
    // Icon bytes count in fours: 0x14 is 20, and 20 / 4 = 5 is the zero-based item, shown as
    // 图标：06.
    state->Robots[3].Stats.Icon = 0x14;
  }

  void Open(int robot, int kind) {
    window = std::make_unique<RobotIconWindow>(*state, robot, kind);
    // show() returns at once, unlike exec(), so a test can go on to work the widgets and read
    // result() afterwards.
    window->show();
  }
  QComboBox* Combo(const char* name) { return window->findChild<QComboBox*>(U(name)); }
  ObjectCanvas* Row(int c) { return window->findChild<ObjectCanvas*>(U("动画框") + QString::number(c)); }
  void Click(const char* name) { window->findChild<QPushButton*>(U(name))->click(); }

  QImage Expected(int bank, int tile, const char* c1, const char* c2, const char* c3) {
    return PixmapFromPicture(
               state->TileStore.RenderBlock(bank, tile, 2, NesColourToRgb(c1), NesColourToRgb(c2), NesColourToRgb(c3)))
        .toImage();
  }
  // Each row holds 16 icons of 32 x 32, 32 pixels apart, from its own block.
  void ExpectIcons(int stage, const char* c1, const char* c2, const char* c3) {
    for (int c = 1; c <= 3; ++c) {
      const std::vector<CanvasObject> icons = Row(c)->Objects();
      // A failed ASSERT here leaves this helper but not the calling test; it keeps the loop below
      // from indexing past the icons.
      ASSERT_EQ(icons.size(), 16u) << c;
      for (int j = 0; j < 16; ++j) {
        EXPECT_EQ(icons[static_cast<std::size_t>(j)].position, QPoint(32 * j, 0));
        EXPECT_EQ(icons[static_cast<std::size_t>(j)].picture.size(), QSize(32, 32));
        // Names number the icons through all three rows: row 2 starts at 16 * 1 + 0 + 1 = 17 and
        // row 3 ends at 48.
        EXPECT_EQ(icons[static_cast<std::size_t>(j)].name.toInt(), 16 * (c - 1) + j + 1);
        EXPECT_EQ(icons[static_cast<std::size_t>(j)].picture.toImage(),
                  Expected(0x10 + 0x10 * c + stage, 4 * j, c1, c2, c3))
            << "row " << c << " icon " << j;
      }
    }
  }
};

TEST_F(RobotIconWindowTest, OpensOnTheRobotsStageAndIcon) {
  Open(3, 0);
  EXPECT_EQ(window->objectName(), U("机体图标设置"));
  EXPECT_EQ(window->windowTitle(), U("机体图标设置"));
  EXPECT_EQ(window->findChild<QGroupBox*>(U("分组框1"))->title(), U("图标选择"));
  EXPECT_EQ(window->findChild<QLabel*>(U("标签1"))->text(), U("机体出现关卡："));
  EXPECT_EQ(window->findChild<QLabel*>(U("标签2"))->text(), U("图标编号："));
  EXPECT_EQ(window->findChild<QPushButton*>(U("按钮7"))->text(), U("确定"));
  EXPECT_EQ(window->findChild<QPushButton*>(U("按钮8"))->text(), U("取消"));
  EXPECT_EQ(window->findChild<QLabel*>(U("标签_图标01"))->text(), U("01"));
  EXPECT_EQ(window->findChild<QLabel*>(U("标签_图标17"))->text(), U("17"));
  EXPECT_EQ(window->findChild<QLabel*>(U("标签_图标48"))->text(), U("48"));
  for (int c = 1; c <= 3; ++c) EXPECT_EQ(Row(c)->size(), QSize(512, 32));

  ASSERT_EQ(Combo("组合框_机体关卡")->count(), 3);
  EXPECT_EQ(Combo("组合框_机体关卡")->itemText(0), U("001：关卡1"));
  EXPECT_EQ(Combo("组合框_机体关卡")->itemText(2), U("003：关卡3"));
  EXPECT_EQ(Combo("组合框_机体关卡")->currentIndex(), 1);
  ASSERT_EQ(Combo("组合框_图标编号")->count(), 48);
  EXPECT_EQ(Combo("组合框_图标编号")->itemText(0), U("图标：01"));
  EXPECT_EQ(Combo("组合框_图标编号")->itemText(47), U("图标：48"));
  EXPECT_EQ(Combo("组合框_图标编号")->currentText(), U("图标：06"));
  ExpectIcons(2, "30", "21", "02");
}

// Kinds 1 and 3 take the enemy colours, kinds 0 and 2 the own ones. The stage is the same
// throughout, so the kind alone makes the difference.
TEST_F(RobotIconWindowTest, EnemiesPreviewInTheEnemyColours) {
  Open(3, 3);
  ExpectIcons(2, "37", "27", "16");
  Open(3, 1);
  ExpectIcons(2, "37", "27", "16");
  Open(3, 2);
  ExpectIcons(2, "30", "21", "02");
}

TEST_F(RobotIconWindowTest, ChangingTheStageRedrawsEveryRow) {
  Open(3, 0);
  Combo("组合框_机体关卡")->setCurrentIndex(2);
  ExpectIcons(3, "30", "21", "02");
  // The icon number changes no picture.
  const QImage first = Row(1)->Objects()[0].picture.toImage();
  Combo("组合框_图标编号")->setCurrentIndex(30);
  EXPECT_EQ(Row(1)->Objects()[0].picture.toImage(), first);
  EXPECT_EQ(Row(1)->Objects().size(), 16u);
}

TEST_F(RobotIconWindowTest, OkStoresStageAndIcon) {
  Open(3, 0);
  Combo("组合框_机体关卡")->setCurrentIndex(0);
  Combo("组合框_图标编号")->setCurrentIndex(47);
  // Nothing is stored before 确定.
  EXPECT_EQ(state->Robots[3].IconStage, 2);
  EXPECT_EQ(state->Robots[3].Stats.Icon, 0x14);
  Click("按钮7");
  EXPECT_EQ(window->result(), QDialog::Accepted);
  EXPECT_EQ(state->Robots[3].IconStage, 1);
  // Item 47 is stored as 47 * 4 = 188, which is BC hex; stage item 0 is stored as stage 1.
  EXPECT_EQ(state->Robots[3].Stats.Icon, 0xBC);
}

TEST_F(RobotIconWindowTest, OkWithoutChangesRewritesTheSameBytes) {
  // The whole array is copied, so a change to another robot would show as well. Stage 2 goes
  // through item 1 and icon 14 hex through item 5, and both must come back as they were.
  const Array1<RobotRecord> before = state->Robots;
  Open(3, 0);
  Click("按钮7");
  EXPECT_EQ(state->Robots, before);
}

TEST_F(RobotIconWindowTest, CancelStoresNothing) {
  const Array1<RobotRecord> before = state->Robots;
  Open(3, 0);
  Combo("组合框_机体关卡")->setCurrentIndex(0);
  Combo("组合框_图标编号")->setCurrentIndex(3);
  Click("按钮8");
  EXPECT_EQ(window->result(), QDialog::Rejected);
  EXPECT_EQ(state->Robots, before);
}

// A stage beyond the stages or an icon byte of C0 or more selects nothing and
// is kept; the preview stays empty without a stage.
TEST_F(RobotIconWindowTest, BytesWithoutAnItemAreKept) {
  state->Robots[1].IconStage = 9;
  // C8 hex is 200, and 200 / 4 = 50 lies past the last item, 47. Both combos then stand at -1, and
  // storing from that index would turn the stage into 0 and the icon into FC hex.
  state->Robots[1].Stats.Icon = 0xC8;
  Open(1, 0);
  EXPECT_EQ(Combo("组合框_机体关卡")->currentIndex(), -1);
  EXPECT_EQ(Combo("组合框_图标编号")->currentIndex(), -1);
  for (int c = 1; c <= 3; ++c) EXPECT_TRUE(Row(c)->Objects().empty());
  Click("按钮7");
  EXPECT_EQ(state->Robots[1].IconStage, 9);
  EXPECT_EQ(state->Robots[1].Stats.Icon, 0xC8);
}

TEST_F(RobotIconWindowTest, OpenerRunsTheWindowModally) {
  bool seen = false;
  // Queued before the opener is called, because that call does not return while the dialog is
  // open; the timer fires inside the dialog's own event loop and clicks 确定 there.
  QTimer::singleShot(0, [&seen] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    seen = dialog->objectName() == U("机体图标设置");
    dialog->findChild<QComboBox*>(U("组合框_图标编号"))->setCurrentIndex(1);
    dialog->findChild<QPushButton*>(U("按钮7"))->click();
  });
  EXPECT_TRUE(OpenRobotIconWindow(*state, 3, 0, nullptr));
  EXPECT_TRUE(seen);
  EXPECT_EQ(state->Robots[3].Stats.Icon, 0x04);
  // No click is queued for robots 5 and 0, so false has to come back without a modal window
  // waiting for input.
  EXPECT_FALSE(OpenRobotIconWindow(*state, 5, 0, nullptr));
  EXPECT_FALSE(OpenRobotIconWindow(*state, 0, 0, nullptr));
}

}  // namespace
