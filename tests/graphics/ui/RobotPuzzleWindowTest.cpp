/*
 * Opens the robot puzzle window on a prepared AppState and works it through its widgets, found by
 * object name. The window edits the grid in state->PuzzleRobot, a working copy, while tile edits
 * go straight into TileStore, with PuzzleTileStoreBackup holding the tiles as they were on
 * opening. OK copies the grid, the kind and the bank numbers into the robot record; the other ways
 * out restore the tiles. A grid has 400 bytes, 20 to a row, of which 16 x 16 cells are shown. Cell
 * (column, row) is at column + 20 * row, and FF means empty.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "ScriptedPlatform.h"
#include "TestGraphicsState.h"
#include "WindowTestHelpers.h"
#include "core/NesColours.h"
#include "core/ui/WidgetPolicy.h"
#include "graphics/PuzzleAssembly.h"
#include "graphics/ui/AssemblyControls.h"
#include "graphics/ui/RobotPuzzleWindow.h"

using namespace zarq;
using test::Child;
using test::Named;
using test::OfLayer;
using test::Press;
using test::StoredTile;
using test::TilePattern;

namespace {

struct PuzzleWindowTest : ::testing::Test {
  test::ScriptedScope s;
  std::unique_ptr<AppState> state = test::MakeGraphicsState();
  // Holds a reference to the state, so it is declared after it and destroyed before it.
  std::unique_ptr<RobotPuzzleWindow> window;

  // Robot 3 is a large own robot (kind 2), robot 1 a small own one.
  void Open(int robot = 3) {
    // The new window is built before the assignment destroys the one from an earlier Open.
    window = std::make_unique<RobotPuzzleWindow>(*state, robot);
    window->show();
  }
  QComboBox* Combo(const char* name) { return Child<QComboBox>(window.get(), name); }
  ObjectCanvas* Banks() { return Child<ObjectCanvas>(window.get(), "动画框_图库图片1"); }
  ObjectCanvas* Picture() { return Child<ObjectCanvas>(window.get(), "动画框_效果图片"); }
  QString Code() { return Child<QPlainTextEdit>(window.get(), "编辑框1")->toPlainText(); }
  QString Slot() { return Child<QLabel>(window.get(), "透明标签_编号")->text(); }
  void Click(const char* button) { Child<QPushButton>(window.get(), button)->click(); }
  void Menu(const char* item) { test::MenuAction(window.get(), "机体图块菜单", item)->trigger(); }
  // Slots are 24 pixels wide, eight to a row. Slot 0x4B = 75 is column 3, row 9, pressed at (77,
  // 221), a few pixels inside the tile.
  void PickSlot(int slot) { Press(Banks(), Qt::LeftButton, {24 * (slot % 8) + 5, 24 * (slot / 8) + 5}); }
  void PressCell(int column, int row, Qt::MouseButton button = Qt::LeftButton) {
    Press(Picture(), button, {24 * column + 12, 24 * row + 12});
  }
};

}  // namespace

TEST_F(PuzzleWindowTest, OpensOnTheRobotsPictureAndBanks) {
  // Column 3 of the bottom row. It is set before Open because the window takes its copy of the
  // grid when it opens.
  state->Robots[3].PuzzleCode[3 + 20 * 15] = 0x44;
  Open();
  EXPECT_EQ(window->windowTitle(), U("机体拼图"));
  EXPECT_EQ(window->size(), QSize(692, 704));
  EXPECT_TRUE(window->isModal());
  EXPECT_EQ(Combo("组合框_机体类型")->currentIndex(), 2);
  EXPECT_EQ(Combo("组合框_机体类型")->itemText(3), U("敌方大型机"));
  for (const char* name : {"组合框_图库地址1", "组合框_图库地址2"}) {
    ASSERT_EQ(Combo(name)->count(), 256);
    // The address is hexadecimal, 40010 + 400 * bank: bank 10 gives 44010, bank FF gives 7FC10.
    EXPECT_EQ(Combo(name)->itemText(16), U("[10]016：44010"));
    EXPECT_EQ(Combo(name)->itemText(255), U("[FF]255：7FC10"));
  }
  EXPECT_EQ(Combo("组合框_图库地址1")->currentIndex(), 10);
  EXPECT_EQ(Combo("组合框_图库地址2")->currentIndex(), 11);
  EXPECT_TRUE(Combo("组合框_图库地址2")->isEnabled());
  EXPECT_EQ(state->PuzzleTileStoreBackup, state->TileStore);
  // The grid being edited starts as a copy of the record's.
  EXPECT_EQ(state->PuzzleRobot, state->Robots[3].PuzzleCode);
  EXPECT_EQ(Code().toStdString(), PuzzleCodeText(state->PuzzleRobot, 2));
  EXPECT_EQ(Slot(), "00");

  // 128 bankSlots eight to a row, then the grid and the marker outside it.
  const auto bankSlots = OfLayer(Banks(), kTileLayer);
  ASSERT_EQ(bankSlots.size(), 128u);
  EXPECT_EQ(bankSlots[9].position, QPoint(24, 24));
  EXPECT_EQ(bankSlots[9].name, "9");
  // The rendered pictures count from 1, the slots from 0, so slot 0x44 shows picture 0x45.
  EXPECT_EQ(bankSlots[0x44].picture.toImage(), PixmapFromPicture(state->PuzzleTilePictures[0x45]).toImage());
  // The marker is drawn one pixel up and left of its tile, so (-1, -1) means slot 0.
  EXPECT_EQ(Named(Banks(), "选择图块")->position, QPoint(-1, -1));
  EXPECT_EQ(OfLayer(Banks(), kNumberLayer).size(), 0u);

  // 16 x 16 cells; an empty one shows slot 0.
  const auto cells = OfLayer(Picture(), kTileLayer);
  ASSERT_EQ(cells.size(), 256u);
  // The canvas holds 16 objects per row but the grid has 20 bytes per row. The cell at canvas
  // index 243 is therefore named 303, its index in the grid.
  EXPECT_EQ(cells[16 * 15 + 3].name, QString::number(3 + 20 * 15));
  EXPECT_EQ(cells[16 * 15 + 3].picture.toImage(), bankSlots[0x44].picture.toImage());
  EXPECT_EQ(cells[0].picture.toImage(), bankSlots[0].picture.toImage());
  const auto guides = OfLayer(Picture(), kGuideLayer);
  ASSERT_EQ(guides.size(), 1u);
  EXPECT_EQ(guides[0].position, QPoint(0, 72));
}

TEST_F(PuzzleWindowTest, ASmallRobotHasOneBank) {
  Open(1);
  EXPECT_FALSE(Combo("组合框_图库地址2")->isEnabled());
  EXPECT_EQ(OfLayer(Banks(), kTileLayer).size(), 64u);
  Press(Banks(), Qt::LeftButton, {5, 24 * 9 + 5});  // below the 64 bankSlots
  // Row 9 would be slot 72. A press outside the slots leaves the label and the marker alone.
  EXPECT_EQ(Slot(), "00");
  EXPECT_EQ(Named(Banks(), "选择图块")->position, QPoint(-1, -1));
  const auto guides = OfLayer(Picture(), kGuideLayer);
  ASSERT_EQ(guides.size(), 2u);
  // The guide stands before column 13, as 13 * 24 = 312; kind 1 below moves it to column 3, at 72.
  EXPECT_EQ(guides[1].position, QPoint(312, 0));

  // Changing the kind redraws at once but keeps the grid.
  state->PuzzleRobot[20 * 15] = 1;
  Combo("组合框_机体类型")->setCurrentIndex(1);
  EXPECT_EQ(OfLayer(Picture(), kGuideLayer)[1].position, QPoint(72, 0));
  // This value was written to the working grid only. It would be lost if the change of kind read
  // the record again.
  EXPECT_EQ(state->PuzzleRobot[20 * 15], 1);
  EXPECT_EQ(Code().toStdString(), PuzzleCodeText(state->PuzzleRobot, 1));
}

// A small robot's grid can hold numbers of the second bank (after a kind
// change); such cells show that bank's tiles, not bank 0.
TEST_F(PuzzleWindowTest, ASmallRobotsCellsBeyondItsBankShowTheSecondBank) {
  state->Robots[1].PuzzleCode[20 * 15] = 0x44;
  Open(1);
  Array1<ByteSet> expected;
  // Renders 8 x 16 tiles from tile 0 on, the first 64 from bank 10 and the rest from bank 11.
  state->TileStore.RenderTiles3x(8, 16, 0, expected, kImportColours[1], kImportColours[2], kImportColours[3], 10, 11);
  // Both banks are rendered even for a small robot, although its bank grid offers just 64 slots.
  ASSERT_EQ(state->PuzzleTilePictures.size(), 128);
  EXPECT_EQ(state->PuzzleTilePictures[0x45], expected[0x45]);
  // 0x44 is 68, so tile 68 - 64 = 4 of the second bank.
  EXPECT_EQ(OfLayer(Picture(), kTileLayer)[16 * 15].picture.toImage(), PixmapFromPicture(expected[0x45]).toImage());
}

TEST_F(PuzzleWindowTest, TheChosenSlotGoesIntoTheCellsAndTheRightButtonEmptiesThem) {
  Open();
  PickSlot(0x4B);
  EXPECT_EQ(Slot(), "4B");
  // Slot 0x4B is column 3, row 9, again less one pixel each way.
  EXPECT_EQ(Named(Banks(), "选择图块")->position, QPoint(24 * 3 - 1, 24 * 9 - 1));
  PressCell(2, 14);
  PressCell(3, 14);
  EXPECT_EQ(state->PuzzleRobot[2 + 20 * 14], 0x4B);
  EXPECT_EQ(state->PuzzleRobot[3 + 20 * 14], 0x4B);
  // The marker on the picture follows the last cell pressed, column 3 of row 14.
  EXPECT_EQ(Named(Picture(), "选择图块1")->position, QPoint(24 * 3 - 1, 24 * 14 - 1));
  EXPECT_EQ(Code().toStdString(), PuzzleCodeText(state->PuzzleRobot, 2));
  EXPECT_EQ(Slot(), "4B");  // a click on the picture keeps the choice
  PressCell(2, 14, Qt::RightButton);
  // The right button writes the empty code FF and not the chosen slot.
  EXPECT_EQ(state->PuzzleRobot[2 + 20 * 14], 0xFF);
  EXPECT_EQ(state->Robots[3].PuzzleCode, ByteSet(400, 0xFF));  // until 确定
}

TEST_F(PuzzleWindowTest, NumbersShowOnSlotsAndOnFilledCells) {
  state->Robots[3].PuzzleCode[5] = 0x7E;
  Open();
  Child<QCheckBox>(window.get(), "选择框1")->click();
  EXPECT_EQ(OfLayer(Banks(), kNumberLayer).size(), 128u);
  const auto numbers = OfLayer(Picture(), kNumberLayer);
  // Of the 256 cells one is filled, and the empty ones get no number although they show the tile
  // of slot 0.
  ASSERT_EQ(numbers.size(), 1u);
  // Index 5 is column 5 of row 0, so x is 5 * 24 = 120.
  EXPECT_EQ(numbers[0].position, QPoint(120, 0));
}

TEST_F(PuzzleWindowTest, TheCodeBoxIsReadOnRequest) {
  Open();
  Child<QPlainTextEdit>(window.get(), "编辑框1")->clear();
  Click("按钮6");
  // Reading an empty box gives an empty grid, and the box is rewritten with the code of that grid,
  // a lone end mark.
  EXPECT_EQ(Code(), "FF ");
  EXPECT_EQ(state->PuzzleRobot, ByteSet(400, 0xFF));

  Click("按钮2");  // 8 x 8
  EXPECT_EQ(state->PuzzleRobot, GridFromCodeText(PuzzlePresetCode(0, 2), 2));
  // The preset fills columns 0 to 7 of rows 8 to 15 with slots 0 to 63, so the last one is at
  // column 7, row 15.
  EXPECT_EQ(state->PuzzleRobot[7 + 20 * 15], 63);
  Click("按钮1");
  EXPECT_EQ(Code(), "FF ");
  EXPECT_EQ(state->PuzzleRobot, ByteSet(400, 0xFF));

  // Line breaks in a typed code are blanks.
  Child<QPlainTextEdit>(window.get(), "编辑框1")->setPlainText("F3 00 01\n05\r\n06 FF");
  Click("按钮6");
  // 05 and 06 land side by side in the bottom row, so neither kind of line break joined two
  // numbers or swallowed one.
  EXPECT_EQ(state->PuzzleRobot[1 + 20 * 15], 5);
  EXPECT_EQ(state->PuzzleRobot[2 + 20 * 15], 6);
}

TEST_F(PuzzleWindowTest, MovesShiftThePictureUntilItMeetsTheEdge) {
  Open();
  Click("按钮2");  // 8 x 8 against column 0 and row 15
  const ByteSet start = state->PuzzleRobot;
  Click("按钮10");  // left: column 0 is full
  Click("按钮11");  // down: row 15 is full
  // A move that would push a filled cell over the edge is refused as a whole; nothing is cut off.
  EXPECT_EQ(state->PuzzleRobot, start);
  Click("按钮12");
  // Slot 0 was at column 0, row 8. The move right puts it in column 1 and leaves FF behind.
  EXPECT_EQ(state->PuzzleRobot[1 + 20 * 8], 0);
  EXPECT_EQ(state->PuzzleRobot[0 + 20 * 8], 0xFF);
  Click("按钮9");
  EXPECT_EQ(state->PuzzleRobot[1 + 20 * 7], 0);
  // Slot 63 went from column 7, row 15 to column 8, row 14 by one move right and one up.
  EXPECT_EQ(state->PuzzleRobot[8 + 20 * 14], 63);
  EXPECT_EQ(Code().toStdString(), PuzzleCodeText(state->PuzzleRobot, 2));
}

TEST_F(PuzzleWindowTest, TheTileMenuEditsTheBanksAndRedrawsThem) {
  Open();
  QAction* paste = test::MenuAction(window.get(), "机体图块菜单", "粘贴图块");
  // Nothing has been copied yet, so there is nothing to paste.
  EXPECT_FALSE(paste->isEnabled());
  PickSlot(0x45);
  Menu("复制图块");
  EXPECT_TRUE(paste->isEnabled());
  PickSlot(2);
  Menu("粘贴图块");
  // Slot 0x45 = 69 is tile 5 of bank 11; slot 2 is tile 2 of bank 10. The paste crosses from one
  // bank to the other.
  EXPECT_EQ(StoredTile(state->TileStore, 10, 2), TilePattern(11, 5));
  EXPECT_EQ(Slot(), "00");  // the bank grid was drawn anew
  EXPECT_EQ(OfLayer(Banks(), kTileLayer)[2].picture.toImage(), OfLayer(Banks(), kTileLayer)[0x45].picture.toImage());

  PickSlot(0x46);
  Menu("删除图块");
  EXPECT_EQ(StoredTile(state->TileStore, 11, 6), ByteSet(16, 0));
  // Clearing works on the bank of the chosen slot, and 0x40 is the first slot of the second bank.
  PickSlot(0x40);
  Menu("清空图库");
  EXPECT_EQ(state->TileStore.Bank(11), ByteSet(1024, 0));
  EXPECT_EQ(StoredTile(state->TileStore, 10, 63), TilePattern(10, 63));
  // Redrawing the bank grid reset the choice to slot 0, so the same item now clears bank 10.
  Menu("清空图库");  // slot 0 now
  EXPECT_EQ(state->TileStore.Bank(10), ByteSet(1024, 0));
}

TEST_F(PuzzleWindowTest, TheRightButtonOnTheBanksOpensTheTileMenu) {
  Open();
  Press(Banks(), Qt::RightButton, {24 * 2 + 3, 3});
  EXPECT_EQ(Slot(), "02");
  QMenu* menu = Child<QMenu>(window.get(), "机体图块菜单");
  // The press picks the slot and then shows the menu without blocking, otherwise Press would not
  // have returned.
  EXPECT_TRUE(menu->isVisible());
  // An open popup keeps grabbing the input, so it is closed before the window goes away.
  menu->close();
}

TEST_F(PuzzleWindowTest, OkStoresTheGridTheKindAndTheBanks) {
  Open();
  Click("按钮2");
  PickSlot(3);
  Menu("删除图块");
  Combo("组合框_机体类型")->setCurrentIndex(3);
  Combo("组合框_图库地址1")->setCurrentIndex(50);
  const ByteSet grid = state->PuzzleRobot;
  // Taken after the deletion, so the last check shows that OK keeps the edited tiles.
  const TileBank edited = state->TileStore;
  Click("按钮7");
  EXPECT_EQ(window->result(), QDialog::Accepted);
  const RobotRecord& robot = state->Robots[3];
  EXPECT_EQ(robot.PuzzleCode, grid);
  EXPECT_EQ(robot.Picture.Kind, 3);
  EXPECT_EQ(robot.Picture.PictureAddress1, 50);
  // The second bank was not touched and keeps its number.
  EXPECT_EQ(robot.Picture.PictureAddress2, 11);
  EXPECT_EQ(state->TileStore, edited);
}

TEST_F(PuzzleWindowTest, CancelTheCloseBoxAndEscPutTheTilesBack) {
  const auto before = test::MakeGraphicsState();
  const std::function<void()> leaves[] = {
      [this] { Click("按钮8"); },
      [this] { window->close(); },
      [this] { QTest::keyClick(window.get(), Qt::Key_Escape); },
  };
  // The rounds share one state, so each also starts from what the round before it restored.
  for (const auto& leave : leaves) {
    Open();
    Click("按钮2");
    PressCell(4, 8);
    Menu("清空图库");
    // Makes sure there is a change to undo; otherwise the comparison below would pass without
    // proving anything.
    ASSERT_EQ(state->TileStore.Bank(10), ByteSet(1024, 0));
    leave();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->result(), QDialog::Rejected);
    EXPECT_EQ(state->TileStore, before->TileStore);
    EXPECT_EQ(state->Robots, before->Robots);
  }
}

TEST_F(PuzzleWindowTest, TheOpenerTellsWhetherOkStoredThePicture) {
  // There is no robot 9, so the call returns at once and no window has to be closed.
  EXPECT_FALSE(OpenRobotPuzzleWindow(*state, 9, nullptr));
  // The opener blocks in the dialog's own event loop. The clicks are queued first and run once
  // that loop is going.
  QTimer::singleShot(0, [] {
    auto* w = qobject_cast<RobotPuzzleWindow*>(QApplication::activeModalWidget());
    ASSERT_NE(w, nullptr);
    w->findChild<QPushButton*>(U("按钮2"))->click();
    w->findChild<QPushButton*>(U("按钮7"))->click();
  });
  EXPECT_TRUE(OpenRobotPuzzleWindow(*state, 2, nullptr));
  EXPECT_EQ(state->Robots[2].PuzzleCode, GridFromCodeText(PuzzlePresetCode(0, 1), 1));
  QTimer::singleShot(0, [] { QApplication::activeModalWidget()->findChild<QPushButton*>(U("按钮8"))->click(); });
  EXPECT_FALSE(OpenRobotPuzzleWindow(*state, 2, nullptr));
}
