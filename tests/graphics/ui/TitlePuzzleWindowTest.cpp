/*
 * Works the stage title window through its widgets, found by object name, and checks what it reads
 * from a stage's title and what OK writes back. The window shows position and width, the puzzle
 * code as hexadecimal text, and three banks of 64 tiles. Codes 40 to FF run through these banks in
 * order. OK stores the fields in the stage and renders its bitmap anew; cancelling leaves the
 * title as it was.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "ScriptedPlatform.h"
#include "TestGraphicsState.h"
#include "WindowTestHelpers.h"
#include "core/NesColours.h"
#include "core/ui/WidgetPolicy.h"
#include "graphics/ui/AssemblyControls.h"
#include "graphics/ui/TitlePuzzleWindow.h"
#include "rom/Stages.h"

using namespace zarq;
using test::Child;
using test::OfLayer;

namespace {

struct TitleWindowTest : ::testing::Test {
  test::ScriptedScope s;
  std::unique_ptr<AppState> state = test::MakeGraphicsState();
  // Declared after the state it refers to, so it is destroyed first.
  std::unique_ptr<TitlePuzzleWindow> window;

  void Open(int stage = 2) {
    window = std::make_unique<TitlePuzzleWindow>(*state, stage);
    window->show();
  }
  template <typename W>
  W* Find(const char* name) {
    return Child<W>(window.get(), name);
  }
  void Click(const char* button) { Find<QPushButton>(button)->click(); }
};

}  // namespace

TEST_F(TitleWindowTest, OpensOnTheStagesTitle) {
  Open();
  EXPECT_EQ(window->windowTitle(), U("标题拼图"));
  EXPECT_EQ(window->size(), QSize(611, 514));
  EXPECT_EQ(Find<QLineEdit>("编辑框_标题x")->text(), "2");
  EXPECT_EQ(Find<QLineEdit>("编辑框_标题y")->text(), "3");
  EXPECT_EQ(Find<QLineEdit>("编辑框_标题宽")->text(), "4");
  // The code is shown as two hexadecimal digits and a blank per byte, including a blank after the
  // last.
  EXPECT_EQ(Find<QPlainTextEdit>("编辑框_拼图代码")->toPlainText(), "40 41 80 C0 01 ");
  EXPECT_EQ(Find<QComboBox>("组合框_地址1")->currentIndex(), 0x28);
  EXPECT_EQ(Find<QComboBox>("组合框_地址2")->currentIndex(), 0x29);
  EXPECT_EQ(Find<QComboBox>("组合框_地址3")->currentIndex(), 0x2A);
  EXPECT_EQ(Find<QComboBox>("组合框_地址3")->itemText(16), U("[10]016：44010"));
  EXPECT_TRUE(Find<QLabel>("透明标签5")->text().startsWith(U("提示：\nX坐标为游戏游戏屏幕的X坐标\n")));
  EXPECT_TRUE(Find<QLabel>("透明标签5")->text().endsWith(U("屏幕左上角为坐标0，0  \n每8像素+1")));

  // Each grid: the 64 tiles of its bank, eight to a row, in the editing colours.
  const auto second = OfLayer(Find<ObjectCanvas>("动画框_图库图片2"), kTileLayer);
  ASSERT_EQ(second.size(), 64u);
  EXPECT_EQ(second[9].position, QPoint(24, 24));
  Array1<ByteSet> expected;
  // Renders the single tile 9 of bank 0x29. The result counts from 1, so it is in expected[1].
  state->TileStore.RenderTiles3x(1, 1, 9, expected, kImportColours[1], kImportColours[2], kImportColours[3], 0x29);
  EXPECT_EQ(second[9].picture.toImage(), PixmapFromPicture(expected[1]).toImage());
  // Numbers are off until the box is ticked, while the grid lines are there from the start.
  EXPECT_EQ(OfLayer(Find<ObjectCanvas>("动画框_图库图片1"), kNumberLayer).size(), 0u);
  EXPECT_EQ(OfLayer(Find<ObjectCanvas>("动画框_图库图片3"), kGridLayer).size(), 1u);
}

TEST_F(TitleWindowTest, NumbersRunOnThroughTheThreeBanks) {
  Open();
  Find<QCheckBox>("选择框1")->click();
  for (const char* name : {"动画框_图库图片1", "动画框_图库图片2", "动画框_图库图片3"})
    EXPECT_EQ(OfLayer(Find<ObjectCanvas>(name), kNumberLayer).size(), 64u) << name;
  // The third grid's first label reads C0.
  EXPECT_EQ(OfLayer(Find<ObjectCanvas>("动画框_图库图片3"), kNumberLayer)[0].picture.toImage(),
            NumberLabel(0xC0).toImage());
  // The first bank starts at 0x40, so its last tile reads 0x40 + 63 = 0x7F. The second runs from
  // 80 to BF.
  EXPECT_EQ(OfLayer(Find<ObjectCanvas>("动画框_图库图片1"), kNumberLayer)[63].picture.toImage(),
            NumberLabel(0x7F).toImage());
}

TEST_F(TitleWindowTest, OkStoresTheFieldsAndRendersThePicture) {
  Open();
  // Larger than a byte on purpose: 300 - 256 leaves 44 in the stored position.
  Find<QLineEdit>("编辑框_标题x")->setText("300");
  Find<QLineEdit>("编辑框_标题宽")->setText("4");
  Find<QPlainTextEdit>("编辑框_拼图代码")->setPlainText("40 41 42\n43 44 45");
  Find<QComboBox>("组合框_地址2")->setCurrentIndex(0x50);
  Click("按钮1");
  EXPECT_EQ(window->result(), QDialog::Accepted);
  const StageTitlePicture& title = state->Stages[2].Title;
  // Position holds x, y and width; y keeps the 3 it was opened with.
  EXPECT_EQ(title.Position, (ByteSet{44, 3, 4}));
  // The line break in the text separates 42 from 43 just as a blank does.
  EXPECT_EQ(title.Code, (ByteSet{0x40, 0x41, 0x42, 0x43, 0x44, 0x45}));
  EXPECT_EQ(title.Banks, (ByteSet{0x28, 0x50, 0x2A}));
  // The bitmap must match a rendering with the new code and the new second bank, not the ones from
  // before.
  EXPECT_EQ(title.Bitmap.Bytes(), RenderTitlePicture(state->TileStore, 4, title.Code, title.Banks, 2));
  // The neighbouring stage is compared with a fresh state to show that only stage 2 was written.
  EXPECT_EQ(state->Stages[1].Title, test::MakeGraphicsState()->Stages[1].Title);
}

TEST_F(TitleWindowTest, OkWithoutChangesKeepsTheTitleAndCancelStoresNothing) {
  const StageTitlePicture before = state->Stages[2].Title;
  Open();
  Click("按钮1");
  // Text fields, code and bitmap all survive the trip through the window, as OK stores and renders
  // even when nothing was edited.
  EXPECT_EQ(state->Stages[2].Title, before);

  Open();
  // One bank and one text field are changed, so there is something for the cancel to discard.
  Find<QComboBox>("组合框_地址1")->setCurrentIndex(3);
  Find<QLineEdit>("编辑框_标题y")->setText("9");
  Click("按钮2");
  EXPECT_EQ(window->result(), QDialog::Rejected);
  EXPECT_EQ(state->Stages[2].Title, before);
}

TEST_F(TitleWindowTest, TheOpenerTellsWhetherOkStoredTheTitle) {
  // There is no stage 3 here, so the opener returns false without showing a window.
  EXPECT_FALSE(OpenTitlePuzzleWindow(*state, 3, nullptr));
  // Queued before the call, because the opener returns only after the window is closed; the click
  // runs in the dialog's event loop.
  QTimer::singleShot(0, [] { QApplication::activeModalWidget()->findChild<QPushButton*>(U("按钮1"))->click(); });
  EXPECT_TRUE(OpenTitlePuzzleWindow(*state, 1, nullptr));
  QTimer::singleShot(0, [] { QApplication::activeModalWidget()->findChild<QPushButton*>(U("按钮2"))->click(); });
  EXPECT_FALSE(OpenTitlePuzzleWindow(*state, 1, nullptr));
}
