/*
 * Drives the fragment window through its widgets and checks the shared AppState behind them.
 * Opening loads a robot's FragmentCode into FragmentData, and edits to the list, picture or code
 * box work on that data. OK copies it into the robot's record. Tile edits are different: they
 * change TileStore at once, so opening keeps a backup for leaving without OK. Many checks turn on
 * the four-byte entry of X, Y, tile and flip, and on the rule that zeros in the first three bytes
 * end the list.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "ScriptedPlatform.h"
#include "TestGraphicsState.h"
#include "WindowTestHelpers.h"
#include "core/GbkCodec.h"
#include "core/ui/WidgetPolicy.h"
#include "graphics/FragmentAssembly.h"
#include "graphics/ui/AssemblyControls.h"
#include "graphics/ui/FragmentWindow.h"

using namespace zarq;
using test::Child;
using test::Named;
using test::OfLayer;
using test::Press;
using test::StoredTile;
using test::TilePattern;

namespace {

struct FragmentWindowTest : ::testing::Test {
  test::ScriptedScope s;
  std::unique_ptr<AppState> state = test::MakeGraphicsState();
  // The window works on *state, so it is declared after it: members are destroyed in reverse
  // order, and the window must go first.
  std::unique_ptr<FragmentWindow> window;

  // Robot 1 is a small own robot, robot 4 a large enemy one.
  void Open(int robot = 1) {
    // A second call builds the new window before the old one is destroyed, since the assignment
    // comes after the construction. The window is shown without a modal loop, so the test goes on
    // at once.
    window = std::make_unique<FragmentWindow>(*state, robot);
    window->show();
  }
  QComboBox* Combo(const char* name) { return Child<QComboBox>(window.get(), name); }
  QListWidget* List() { return Child<QListWidget>(window.get(), "列表框1"); }
  ObjectCanvas* Banks() { return Child<ObjectCanvas>(window.get(), "动画框_图库图片1"); }
  ObjectCanvas* Picture() { return Child<ObjectCanvas>(window.get(), "动画框_效果图片"); }
  QPlainTextEdit* CodeBox() { return Child<QPlainTextEdit>(window.get(), "编辑框1"); }
  void Click(const char* button) { Child<QPushButton>(window.get(), button)->click(); }
  QAction* Item(const char* menu, const char* item) { return test::MenuAction(window.get(), menu, item); }
  // The banks are drawn 16 tiles to a row in cells of 24 pixels. Tile 70 is column 6 of row 4,
  // pressed at 149, 101.
  void PickTile(int tile) { Press(Banks(), Qt::LeftButton, {24 * (tile % 16) + 5, 24 * (tile / 16) + 5}); }
  // A press where entry X, Y would be placed.
  void PlaceAt(int x, int y, Qt::MouseButton button = Qt::LeftButton) {
    // One step of X or Y is three pixels on the picture, so X 40 is pressed at 15 + 120 = 135.
    Press(Picture(), button, {15 + 3 * x, 15 + 3 * y});
  }
  QStringList Rows() {
    QStringList rows;
    // The last row is the one for adding a tile, so the list is one row longer than the number of
    // entries.
    for (int i = 0; i < List()->count(); ++i) rows << List()->item(i)->text();
    return rows;
  }
};

}  // namespace

TEST_F(FragmentWindowTest, OpensOnTheRobotsFragmentOverItsPicture) {
  // PuzzleCode is indexed here as a grid 20 cells wide, while the drawn backdrop below has 16
  // columns: the same cell is 2 + 20 * 5 here and 2 + 16 * 5 there.
  state->Robots[4].PuzzleCode[2 + 20 * 5] = 0x41;
  state->Robots[4].FragmentCode = {0x11, 0x22, 0x05, 0x01, 0x30, 0x40, 0x7F, 0x00};
  Open(4);
  EXPECT_EQ(window->windowTitle(), U("碎片拼图"));
  EXPECT_EQ(window->size(), QSize(889, 697));
  EXPECT_EQ(Combo("组合框_机体类型")->currentIndex(), 3);
  EXPECT_EQ(Combo("组合框_碎片地址")->currentIndex(), 12);
  EXPECT_EQ(Combo("组合框_碎片地址")->itemText(12), U("[0C]012：43010"));
  EXPECT_EQ(Combo("组合框_图库地址1")->currentIndex(), 10);
  EXPECT_FALSE(Combo("组合框_图库地址1")->isEnabled());
  EXPECT_FALSE(Combo("组合框_图库地址2")->isEnabled());
  // Opening takes the backup that a later cancel restores, and sets the selection back to tile 0.
  EXPECT_EQ(state->FragmentTileStoreBackup, state->TileStore);
  EXPECT_EQ(state->FragmentSelection, 0);

  // The list shows Y one higher than it is stored: 22 hex is 34 and appears as 035. X is shown as
  // stored, and the tile in hex.
  EXPECT_EQ(Rows(), (QStringList{U("000：X:017  Y:035  图块:05  翻转标志:水平翻转"),
                                 U("001：X:048  Y:065  图块:7F  翻转标志:不翻转"), U("添加图块")}));
  EXPECT_EQ(List()->currentRow(), 0);
  EXPECT_EQ(CodeBox()->toPlainText().toStdString(), SpriteCodeText(state->FragmentData, 3));

  // 128 tiles of the fragment banks, 16 to a row.
  const auto tiles = OfLayer(Banks(), kTileLayer);
  ASSERT_EQ(tiles.size(), 128u);
  EXPECT_EQ(tiles[17].position, QPoint(24, 24));
  // The picture lists are offset by one: slot 70 uses picture 71, and below, tile 41 hex uses 42
  // and tile 5 uses 6.
  EXPECT_EQ(tiles[70].picture.toImage(), PixmapFromPicture(state->FragmentBankPictures2[71]).toImage());
  // The backdrop is the robot's picture; the fragment tiles lie over it, mirrored.
  const auto backdrop = OfLayer(Picture(), kTileLayer);
  ASSERT_EQ(backdrop.size(), 256u);
  EXPECT_EQ(backdrop[2 + 16 * 5].picture.toImage(), PixmapFromPicture(state->FragmentBankPictures[0x42]).toImage());
  const auto fragment = OfLayer(Picture(), kFragmentLayer);
  ASSERT_EQ(fragment.size(), 2u);
  // Entries are drawn at three times their coordinates, and one step lower because of the same
  // offset of Y.
  EXPECT_EQ(fragment[0].position, QPoint(3 * 0x11, 3 * 0x22 + 3));
  EXPECT_EQ(fragment[0].picture.toImage(),
            PixmapFromPicture(state->FragmentTilePictures[6]).toImage().mirrored(true, false));
  // Kind 3 has the horizontal guide line but no vertical one.
  EXPECT_EQ(OfLayer(Picture(), kGuideLayer).size(), 1u);
}

TEST_F(FragmentWindowTest, ANewRobotsCodeListsNoTileAndAClickAddsOne) {
  state->Robots[1].FragmentCode = {0x00, 0x00, 0x00, 0x00};
  Open();
  EXPECT_EQ(Rows(), QStringList{U("添加图块")});
  EXPECT_EQ(state->FragmentData, kEmptyFragment);
  // Tile 0 alone is what the image stores as no fragment.
  PlaceAt(40, 90);
  EXPECT_EQ(Rows(), QStringList{U("添加图块")});
  PickTile(0x23);
  EXPECT_EQ(state->FragmentSelection, 0x23);
  // Tile 23 hex is 35, or column 3 of row 2; the mark starts one pixel outside its cell.
  EXPECT_EQ(Named(Banks(), "选择图块")->position, QPoint(24 * 3 - 1, 24 * 2 - 1));
  PlaceAt(40, 90);
  EXPECT_EQ(state->FragmentData, (ByteSet{40, 90, 0x23, 0}));
  EXPECT_EQ(Rows().size(), 2);
  // The first row stays selected: the next click moves that entry.
  PlaceAt(41, 91);
  EXPECT_EQ(state->FragmentData, (ByteSet{41, 91, 0x23, 0}));
  // With the add row selected, a click appends an entry instead of moving one.
  List()->setCurrentRow(1);
  PlaceAt(8, 9);
  EXPECT_EQ(state->FragmentData, (ByteSet{41, 91, 0x23, 0, 8, 9, 0x23, 0}));
}

// The drawing drops what follows the end and keeps the end as 00 01 00 00,
// which the next drawing shows as an entry.
TEST_F(FragmentWindowTest, TheListEndsAtAnEntryOfZeros) {
  // The second entry is zeros, so the third, 33 44 06 01, is never listed and is dropped from
  // FragmentData.
  state->Robots[1].FragmentCode = {0x11, 0x22, 0x05, 0x00, 0x00, 0x00, 0x00, 0x00, 0x33, 0x44, 0x06, 0x01};
  Open();
  EXPECT_EQ(Rows(), (QStringList{U("000：X:017  Y:035  图块:05  翻转标志:不翻转"), U("添加图块")}));
  EXPECT_EQ(OfLayer(Picture(), kFragmentLayer).size(), 1u);
  const ByteSet ended = {0x11, 0x22, 0x05, 0x00, 0x00, 0x01, 0x00, 0x00};
  EXPECT_EQ(state->FragmentData, ended);
  // Choosing another bank draws again. The kept end 00 01 00 00 no longer counts as an end, so it
  // now appears as a second entry with Y shown as 002.
  Combo("组合框_碎片地址")->setCurrentIndex(14);
  EXPECT_EQ(state->FragmentData, ended);
  EXPECT_EQ(Rows().size(), 3);
  EXPECT_EQ(Rows()[1], U("001：X:000  Y:002  图块:00  翻转标志:不翻转"));
  EXPECT_EQ(OfLayer(Picture(), kFragmentLayer).size(), 2u);
  Click("按钮7");
  EXPECT_EQ(state->Robots[1].FragmentCode, ended);
}

// A move that would make an entry the end of the list puts it one pixel lower.
TEST_F(FragmentWindowTest, AMoveOntoTheEndOfTheListKeepsEveryEntry) {
  struct Case {
    ByteSet code;
    const char* button;
    // In the first case moving left takes 01 00 00 00 to zeros, which would cut off the second
    // entry, so Y becomes 1. The other entry moves as usual, from 30 to 2F. In the second case
    // moving up would do the same, and the first entry stays at 00 01.
    ByteSet moved;
  } cases[] = {
      {{0x01, 0x00, 0x00, 0x00, 0x30, 0x30, 0x06, 0x00}, "按钮10", {0x00, 0x01, 0x00, 0x00, 0x2F, 0x30, 0x06, 0x00}},
      {{0x00, 0x01, 0x00, 0x00, 0x30, 0x30, 0x06, 0x00}, "按钮9", {0x00, 0x01, 0x00, 0x00, 0x30, 0x2F, 0x06, 0x00}},
  };
  for (const Case& c : cases) {
    state->Robots[1].FragmentCode = c.code;
    Open();
    Click(c.button);
    EXPECT_EQ(state->FragmentData, c.moved) << c.button;
    EXPECT_EQ(Rows().size(), 3) << c.button;
    Click("按钮7");
    EXPECT_EQ(state->Robots[1].FragmentCode, c.moved) << c.button;
  }
}

// X 0, Y 0 and tile 0 is the end of the list: a click that would make it
// places the tile one pixel lower and keeps every later entry.
TEST_F(FragmentWindowTest, AClickThatWouldEndTheListPlacesTheTileOnePixelLower) {
  const ByteSet three = {0x11, 0x22, 0x05, 0x00, 0x20, 0x30, 0x06, 0x02, 0x33, 0x44, 0x07, 0x01};
  struct Case {
    // Row 1 moves the middle entry and row 0 the first, while row 3 is the add row and appends a
    // fourth.
    int row;
    // A click on an existing entry replaces X, Y and tile but keeps the flip byte, so the middle
    // entry still ends in 02. The appended entry starts with flip 0.
    ByteSet code;
  } cases[] = {
      {1, {0x11, 0x22, 0x05, 0x00, 0x00, 0x01, 0x00, 0x02, 0x33, 0x44, 0x07, 0x01}},
      {0, {0x00, 0x01, 0x00, 0x00, 0x20, 0x30, 0x06, 0x02, 0x33, 0x44, 0x07, 0x01}},
      {3, {0x11, 0x22, 0x05, 0x00, 0x20, 0x30, 0x06, 0x02, 0x33, 0x44, 0x07, 0x01, 0x00, 0x01, 0x00, 0x00}},
  };
  for (const Case& c : cases) {
    state->Robots[1].FragmentCode = three;
    Open();
    // Tile 0 must be selected, since with another tile a click at 0, 0 does not make an end.
    ASSERT_EQ(state->FragmentSelection, 0);
    List()->setCurrentRow(c.row);
    PlaceAt(0, 0);
    EXPECT_EQ(state->FragmentData, c.code) << c.row;
    EXPECT_EQ(Rows().size(), static_cast<int>(c.code.size() / 4) + 1) << c.row;  // and 添加图块
    const QString row = List()->item(c.row)->text();
    EXPECT_TRUE(row.startsWith(U("00") + QString::number(c.row) + U("：X:000  Y:002  图块:00  "))) << row.toStdString();
  }
  // Anywhere else the click places exactly where it is.
  state->Robots[1].FragmentCode = three;
  Open();
  List()->setCurrentRow(1);
  PlaceAt(1, 0);
  // X 1 is enough to keep the entry from being an end, so Y stays 0.
  EXPECT_EQ(ByteSet(state->FragmentData.begin() + 4, state->FragmentData.begin() + 8),
            (ByteSet{0x01, 0x00, 0x00, 0x02}));
  PickTile(1);
  PlaceAt(0, 0);
  // Tile 1 at 0, 0 is not an end either, so nothing is shifted.
  EXPECT_EQ(ByteSet(state->FragmentData.begin() + 4, state->FragmentData.begin() + 8),
            (ByteSet{0x00, 0x00, 0x01, 0x02}));
  EXPECT_EQ(Rows().size(), 4);
}

TEST_F(FragmentWindowTest, RightClicksTurnTheSelectedTile) {
  state->Robots[1].FragmentCode = {0x11, 0x22, 0x05, 0x00};
  Open();
  const char* flips[] = {"水平翻转", "垂直翻转", "水平垂直翻转", "不翻转"};
  for (const char* flip : flips) {
    // The place of a right click does not matter: X and Y stay as they were while the flip steps
    // on, and the fourth click returns it to 0.
    PlaceAt(0, 0, Qt::RightButton);
    EXPECT_EQ(List()->item(0)->text(), U("000：X:017  Y:035  图块:05  翻转标志:") + U(flip));
  }
  List()->setCurrentRow(1);  // 添加图块
  // The add row has no entry to turn, so the data stays the same.
  PlaceAt(0, 0, Qt::RightButton);
  EXPECT_EQ(state->FragmentData, (ByteSet{0x11, 0x22, 0x05, 0x00}));
}

TEST_F(FragmentWindowTest, TheEntryMenuDeletesButNotTheAddRow) {
  state->Robots[1].FragmentCode = {1, 2, 3, 0, 4, 5, 6, 1};
  Open();
  QAction* remove = Item("碎片菜单", "删除");
  QWidget* rows = List()->viewport();
  const QPoint last = List()->visualItemRect(List()->item(2)).center();
  // The right press must select the row under the mouse before the menu opens, because the delete
  // item is enabled according to that row and acts on it.
  QTest::mousePress(rows, Qt::RightButton, {}, last);
  QTest::mouseRelease(rows, Qt::RightButton, {}, last);
  EXPECT_EQ(List()->currentRow(), 2);
  EXPECT_FALSE(remove->isEnabled());
  Child<QMenu>(window.get(), "碎片菜单")->close();
  const QPoint first = List()->visualItemRect(List()->item(0)).center();
  QTest::mousePress(rows, Qt::RightButton, {}, first);
  QTest::mouseRelease(rows, Qt::RightButton, {}, first);
  EXPECT_EQ(List()->currentRow(), 0);
  EXPECT_TRUE(remove->isEnabled());
  Child<QMenu>(window.get(), "碎片菜单")->close();
  // Row 0 is still selected, so the first four bytes go and the second entry moves up.
  remove->trigger();
  EXPECT_EQ(state->FragmentData, (ByteSet{4, 5, 6, 1}));
  Item("碎片菜单", "全部删除")->trigger();
  EXPECT_EQ(state->FragmentData, kEmptyFragment);
  EXPECT_EQ(Rows(), QStringList{U("添加图块")});
}

TEST_F(FragmentWindowTest, TheTileMenuEditsTheFragmentBanks) {
  Open();
  // The fragment uses banks 12 and 13 here, so tile 70 is in bank 13 and clearing from it leaves
  // bank 12 alone.
  PickTile(70);
  EXPECT_EQ(state->FragmentSelection, 70);
  Item("机体碎片菜单", "清空图库")->trigger();
  EXPECT_EQ(state->TileStore.Bank(13), ByteSet(1024, 0));
  EXPECT_EQ(state->TileStore.Bank(12), state->FragmentTileStoreBackup.Bank(12));
  PickTile(10);
  Item("机体碎片菜单", "清空图库")->trigger();
  EXPECT_EQ(state->TileStore.Bank(12), ByteSet(1024, 0));

  // Bank 13 was cleared above; without its tiles back, the copy of tile 65 below would be blank.
  state->TileStore = state->FragmentTileStoreBackup;
  QAction* paste = Item("机体碎片菜单", "粘贴图块");
  // Pasting becomes available once a tile has been copied.
  EXPECT_FALSE(paste->isEnabled());
  PickTile(65);
  Item("机体碎片菜单", "复制图块")->trigger();
  EXPECT_TRUE(paste->isEnabled());
  PickTile(4);
  paste->trigger();
  // Tile 65 is tile 1 of bank 13, and the paste goes to the tile selected at that moment, not to
  // the one copied from.
  EXPECT_EQ(StoredTile(state->TileStore, 12, 4), TilePattern(13, 1));
  Item("机体碎片菜单", "删除图块")->trigger();
  EXPECT_EQ(StoredTile(state->TileStore, 12, 4), ByteSet(16, 0));
}

TEST_F(FragmentWindowTest, TheRightButtonOnTheBanksPicksTheTileAndOpensTheTileMenu) {
  Open();
  Press(Banks(), Qt::RightButton, {24 * 3 + 3, 24 + 3});
  // The press at 75, 27 falls in column 3 of row 1: 16 + 3 = 19.
  EXPECT_EQ(state->FragmentSelection, 19);
  QMenu* menu = Child<QMenu>(window.get(), "机体碎片菜单");
  EXPECT_TRUE(menu->isVisible());
  menu->close();
}

// Numbers go on the bank tiles only: the picture shows placed tiles, not slots.
TEST_F(FragmentWindowTest, NumbersShowOnTheBankTiles) {
  Open(4);
  EXPECT_TRUE(OfLayer(Banks(), kNumberLayer).empty());
  Child<QCheckBox>(window.get(), "选择框1")->click();
  const auto numbers = OfLayer(Banks(), kNumberLayer);
  ASSERT_EQ(numbers.size(), 128u);
  EXPECT_EQ(numbers[17].position, QPoint(24, 24));
  EXPECT_TRUE(OfLayer(Picture(), kNumberLayer).empty());
  Child<QCheckBox>(window.get(), "选择框1")->click();
  EXPECT_TRUE(OfLayer(Banks(), kNumberLayer).empty());
}

TEST_F(FragmentWindowTest, TheCodeBoxAndTheMovesGoThroughTheSpriteCode) {
  state->Robots[1].FragmentCode = {0x08, 0x78, 0x05, 0x00, 0x10, 0x78, 0x06, 0x00};
  Open();
  Click("按钮12");
  // A move shifts every entry by one: X goes from 08 to 09 and from 10 to 11. The next button
  // lowers each Y from 78 to 77.
  EXPECT_EQ(state->FragmentData, (ByteSet{0x09, 0x78, 0x05, 0x00, 0x11, 0x78, 0x06, 0x00}));
  Click("按钮9");
  EXPECT_EQ(state->FragmentData, (ByteSet{0x09, 0x77, 0x05, 0x00, 0x11, 0x77, 0x06, 0x00}));
  // Typing in the box changes nothing until the button below reads its text into FragmentData.
  CodeBox()->setPlainText(QString::fromStdString(SpriteCodeText({0x20, 0x30, 0x01, 0x02}, 0)));
  Click("按钮2");
  EXPECT_EQ(state->FragmentData, (ByteSet{0x20, 0x30, 0x01, 0x02}));
  Click("按钮1");
  EXPECT_EQ(state->FragmentData, kEmptyFragment);
  EXPECT_EQ(Rows(), QStringList{U("添加图块")});
  Click("按钮10");  // nothing to move
  EXPECT_EQ(state->FragmentData, kEmptyFragment);
}

TEST_F(FragmentWindowTest, OkStoresTheFragmentTheKindAndAnEvenBank) {
  Open();
  PickTile(5);
  PlaceAt(16, 100);
  Combo("组合框_机体类型")->setCurrentIndex(2);
  Combo("组合框_碎片地址")->setCurrentIndex(40);
  Click("按钮7");
  EXPECT_EQ(window->result(), QDialog::Accepted);
  EXPECT_TRUE(s.ui.messages.empty());
  EXPECT_EQ(state->Robots[1].FragmentCode, (ByteSet{16, 100, 5, 0}));
  EXPECT_EQ(state->Robots[1].Picture.Kind, 2);
  EXPECT_EQ(state->Robots[1].Picture.FragmentAddress, 40);

  // The window is opened afresh on the record just stored. Bank 7 is odd, so OK shows a message
  // and the stored address stays 40.
  Open();
  Combo("组合框_碎片地址")->setCurrentIndex(7);
  Click("按钮7");
  ASSERT_EQ(s.ui.messages.size(), 1u);
  EXPECT_EQ(s.ui.messages[0].text, "请选择双数图库！");
  EXPECT_EQ(state->Robots[1].Picture.FragmentAddress, 40);
}

TEST_F(FragmentWindowTest, CancelTheCloseBoxAndEscPutTheTilesBackAndKeepTheRecord) {
  // A second state built the same way serves as the reference, so the comparison does not rely on
  // the backup the window itself uses.
  const auto before = test::MakeGraphicsState();
  const std::function<void()> leaves[] = {
      [this] { Click("按钮8"); },
      [this] { window->close(); },
      [this] { QTest::keyClick(window.get(), Qt::Key_Escape); },
  };
  for (const auto& leave : leaves) {
    Open();
    PickTile(3);
    PlaceAt(16, 100);
    Item("机体碎片菜单", "清空图库")->trigger();
    // The clearing is already in TileStore while the window is open, so each way out has to undo
    // it.
    ASSERT_EQ(state->TileStore.Bank(12), ByteSet(1024, 0));
    leave();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->result(), QDialog::Rejected);
    EXPECT_EQ(state->TileStore, before->TileStore);
    // The placed tile went into FragmentData and not into the record, so the robots need no
    // restoring.
    EXPECT_EQ(state->Robots, before->Robots);
  }
}

TEST_F(FragmentWindowTest, TheOpenerTellsWhetherOkStoredTheFragment) {
  EXPECT_FALSE(OpenFragmentWindow(*state, 0, nullptr));
  // The opener does not return until its modal window closes, so the click is queued first and
  // runs inside that window's event loop.
  QTimer::singleShot(0, [] { QApplication::activeModalWidget()->findChild<QPushButton*>(U("按钮7"))->click(); });
  EXPECT_TRUE(OpenFragmentWindow(*state, 2, nullptr));
}
