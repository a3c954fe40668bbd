// The map canvas's mouse events, the tile boxes, the size spin controls and 保存.
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>

#include "MainWindowFixture.h"
#include "TestImagePacking.h"
#include "core/GbkCodec.h"
#include "core/Utf8Path.h"
#include "core/ui/SpinControl.h"
#include "core/ui/WidgetPolicy.h"
#include "mapedit/MapSize.h"
#include "mapedit/SaveRom.h"
#include "rom/NameLists.h"
#include "rom/RomImage.h"

using namespace zarq;
using namespace zarq::test;

namespace {

// Stage 1 is 20 x 10, every cell tile 0; an enemy stands on "1,2", an NPC on
// "7,1", own units on "0,0" and "1,0"; a shop on "2,3" and a map event on "5,6".
// The other tables are those of the whole synthetic image, so 保存's packers fit.
FullImageSpec PaintSpec() {
  FullImageSpec spec = FullImageSpec::Standard(4);
  // The specification counts stages from 0 and the state from 1, so this entry becomes Stages[1].
  StageSpec& st = spec.stages.stages[0];
  st.width = 20;
  st.height = 10;
  // One byte for each cell, 20 * 10, so the list has to change together with the size.
  st.cells.assign(200, 0);
  return spec;
}

// Cells are 16 pixels square. {3, 2} gives (56, 40), far enough from the borders that small
// offsets stay in the same cell.
QPoint Centre(MapCellPos cell) { return {cell.column * 16 + 8, cell.row * 16 + 8}; }

struct MapEditingFixture : MainWindowFixture {
  // The file opened by the constructor, kept so that tests can read it back after saving.
  std::string path;

  MapEditingFixture() {
    path = Write("game.nes", MakeFullImage(PaintSpec()));
    Open(path);
    main->show();
    // EXPECT, since ASSERT returns from the function and cannot be used in a constructor. The
    // window has to be on screen for the tests that ask whether a popup menu is visible.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(main.get()));
  }

  // Looked up at each call, so it also works after a test has replaced the state. A reference
  // obtained earlier does not survive that.
  StageMap& Map1() { return state->Stages[1].Map; }
  // Boxes count from 1 and tiles from 0: box n paints tile n - 1.
  QLabel* TileBox(int n) { return Find<QLabel>(("图片框_图块" + std::to_string(n)).c_str()); }
  QLabel* Brush(int n) { return Find<QLabel>(n == 1 ? "图片框1" : "图片框2"); }
  // Searches this one menu only, and gives null when it has no such item.
  QAction* Popup(const char* menu, const char* item) {
    for (QAction* a : Menu(menu)->actions())
      if (a->objectName() == U(item)) return a;
    return nullptr;
  }

  // Mouse events as the canvas gets them, `held` being the buttons down after the event.
  void Send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    // The viewport is the widget that receives the mouse in a scrolling view, so `at` is in its
    // coordinates. sendEvent() returns after the event is handled, which lets a test check the
    // state on the next line.
    QWidget* viewport = Map()->viewport();
    QMouseEvent e(type, QPointF(at), viewport->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(viewport, &e);
  }
  // As in Qt, `held` includes the button just pressed, while for a release it no longer includes
  // the button let go.
  void Press(QPoint at, Qt::MouseButton b, Qt::MouseButtons held) { Send(QEvent::MouseButtonPress, at, b, held); }
  void Release(QPoint at, Qt::MouseButton b, Qt::MouseButtons held) { Send(QEvent::MouseButtonRelease, at, b, held); }
  // A move is caused by no button; the ones being dragged with appear only in `held`.
  void MoveTo(QPoint at, Qt::MouseButtons held) { Send(QEvent::MouseMove, at, Qt::NoButton, held); }
  void Click(QPoint at, Qt::MouseButton b) {
    Press(at, b, b);
    Release(at, b, Qt::NoButton);
  }

  // Empty when no object has the name. Cells are named "column,row", so "3,2" is column 3 of row
  // 2.
  std::optional<CanvasObject> Named(const char* name) {
    const std::optional<int> id = Map()->FindByName(U(name));
    return id ? Map()->Object(*id) : std::nullopt;
  }
  // The object must exist, as the result is not checked. Pictures are compared as QImage because
  // QPixmap has no comparison of contents.
  QImage CellPicture(const char* name) { return Named(name)->picture.toImage(); }
  QImage BoxPicture(int n) { return TileBox(n)->pixmap().toImage(); }
};

}  // namespace

TEST_F(MapEditingFixture, LeftBrushOfTileBoxFivePaintsTheCell) {
  QTest::mouseClick(TileBox(5), Qt::LeftButton);
  EXPECT_EQ(Brush(1)->property("tag").toString(), "5");
  EXPECT_EQ(Brush(1)->pixmap().toImage(), BoxPicture(5));
  EXPECT_EQ(Brush(2)->property("tag").toString(), "1");  // the other brush keeps its tile

  const QPoint at = Centre({3, 2});
  Press(at, Qt::LeftButton, Qt::LeftButton);
  // Row 2, column 3 of a map 20 wide is 2 * 20 + 3 = 43, and box 5 stands for tile 4.
  EXPECT_EQ(Map1().Cells[43], 4);                // Cells[44], 1-based
  EXPECT_EQ(CellPicture("3,2"), BoxPicture(5));  // shown at once
  EXPECT_EQ(state->MapLeftButtonDown, 1);
  Release(at, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(state->MapLeftButtonDown, 0);
  // A cell object's kind is its number counted from 1, here 43 + 1, and the object still has it
  // after the release.
  EXPECT_EQ(Named("3,2")->kind, 44);
  EXPECT_EQ(CellPicture("3,2"), BoxPicture(5));  // redrawn from Cells
  // Comparing the whole map also catches a stroke that touches a neighbouring cell.
  ByteSet want(200, 0);
  want[43] = 4;
  EXPECT_EQ(Map1().Cells, want);
}

TEST_F(MapEditingFixture, RightBrushPaintsWithItsOwnTile) {
  QTest::mouseClick(TileBox(7), Qt::RightButton);
  EXPECT_EQ(Brush(2)->property("tag").toString(), "7");
  EXPECT_EQ(Brush(1)->property("tag").toString(), "1");
  Press(Centre({0, 0}), Qt::RightButton, Qt::RightButton);
  MoveTo(Centre({0, 1}), Qt::RightButton);
  Release(Centre({0, 1}), Qt::RightButton, Qt::NoButton);
  EXPECT_EQ(Map1().Cells[0], 6);
  // Directly below cell 0 on a map 20 wide; box 7 stands for tile 6.
  EXPECT_EQ(Map1().Cells[20], 6);
  EXPECT_EQ(std::count(Map1().Cells.begin(), Map1().Cells.end(), 6), 2);
}

TEST_F(MapEditingFixture, HeldButtonPaintsEveryCellThePointerEnters) {
  QTest::mouseClick(TileBox(3), Qt::LeftButton);
  Press(Centre({0, 0}), Qt::LeftButton, Qt::LeftButton);
  // Moves from (8, 8) to (11, 11), still inside the first cell.
  MoveTo(Centre({0, 0}) + QPoint(3, 3), Qt::LeftButton);
  MoveTo(Centre({1, 0}), Qt::LeftButton);
  MoveTo(Centre({2, 0}), Qt::LeftButton);
  Release(Centre({2, 0}), Qt::LeftButton, Qt::NoButton);
  MoveTo(Centre({3, 0}), Qt::NoButton);  // released: paints nothing
  ByteSet want(200, 0);
  // Box 3 stands for tile 2. Cell 3 stays 0, because the button was up when the pointer reached
  // it.
  want[0] = want[1] = want[2] = 2;
  EXPECT_EQ(Map1().Cells, want);
}

TEST_F(MapEditingFixture, BothButtonsHeldPaintNothing) {
  QTest::mouseClick(TileBox(3), Qt::LeftButton);
  QTest::mouseClick(TileBox(9), Qt::RightButton);
  Press(Centre({0, 0}), Qt::LeftButton, Qt::LeftButton);  // paints 0,0 with the left brush
  // From here on both buttons are down. Either brush would leave a trace, 2 from the left or 8
  // from the right, so the comparison below shows which one painted.
  Press(Centre({1, 0}), Qt::RightButton, Qt::LeftButton | Qt::RightButton);
  MoveTo(Centre({2, 0}), Qt::LeftButton | Qt::RightButton);
  MoveTo(Centre({3, 0}), Qt::LeftButton | Qt::RightButton);
  // The buttons go up one at a time. The left one is still held after this release, yet cell "3,0"
  // must stay 0.
  Release(Centre({3, 0}), Qt::RightButton, Qt::LeftButton);
  Release(Centre({3, 0}), Qt::LeftButton, Qt::NoButton);
  ByteSet want(200, 0);
  want[0] = 2;
  EXPECT_EQ(Map1().Cells, want);
  EXPECT_EQ(state->MapLeftButtonDown, 0);
  EXPECT_EQ(state->MapRightButtonDown, 0);
}

TEST_F(MapEditingFixture, CoordinateLabelsFollowThePointerOnEveryPage) {
  for (int page : {MainWindow::kBattleMapPage, MainWindow::kUnitsPage, MainWindow::kShopsPage}) {
    Tab()->setCurrentIndex(page);
    // Back to the origin first, so that labels left over from the previous page cannot pass for an
    // update.
    MoveTo({0, 0}, Qt::NoButton);
    EXPECT_EQ(Find<QLabel>("透明标签_坐标")->text(), U("X坐标：0")) << page;
    EXPECT_EQ(Find<QLabel>("透明标签_坐标1")->text(), U("Y坐标：0")) << page;
    // The labels show cells, not pixels: 100 / 16 is 6 and 37 / 16 is 2.
    MoveTo({100, 37}, Qt::NoButton);
    EXPECT_EQ(Find<QLabel>("透明标签_坐标")->text(), U("X坐标：6")) << page;
    EXPECT_EQ(Find<QLabel>("透明标签_坐标1")->text(), U("Y坐标：2")) << page;
  }
}

TEST_F(MapEditingFixture, OtherPagesPaintNothing) {
  const ByteSet before = Map1().Cells;
  for (int page : {MainWindow::kUnitsPage, MainWindow::kShopsPage}) {
    Tab()->setCurrentIndex(page);
    // No unit, shop or event stands on these cells, so the press cannot take hold of one.
    Press(Centre({10, 9}), Qt::LeftButton, Qt::LeftButton);
    MoveTo(Centre({11, 9}), Qt::LeftButton);
    Release(Centre({11, 9}), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(state->MapLeftButtonDown, 0);
  }
  EXPECT_EQ(Map1().Cells, before);
}

TEST_F(MapEditingFixture, DraggingAnEnemyRewritesItsCellWhileMoving) {
  Tab()->setCurrentIndex(MainWindow::kUnitsPage);
  // Enemy 1 stands on "1,2".
  std::optional<CanvasObject> first;
  // The enemies share one name, so the kind, which is the enemy's number, picks out the first.
  for (const CanvasObject& o : ObjectsOfLayer(3))
    if (o.name == U("敌方") && o.kind == 1) first = o;
  ASSERT_TRUE(first);
  ASSERT_EQ(first->position, QPoint(16, 32));

  // Takes hold of the picture 4 pixels inside its corner.
  Press(first->position + QPoint(4, 4), Qt::LeftButton, Qt::LeftButton);
  // The press marks a redraw as pending, and the release clears the mark.
  EXPECT_EQ(state->MapUnitRedrawPending, 1);
  MoveTo({60, 20}, Qt::LeftButton);
  // The first two bytes of a unit are its column and row. 60 / 16 is 3 and 20 / 16 is 1, written
  // during the move without waiting for the release.
  EXPECT_EQ(state->Stages[1].Units.Enemy[1][0], 3);
  EXPECT_EQ(state->Stages[1].Units.Enemy[1][1], 1);
  MoveTo({100, 37}, Qt::LeftButton);
  const UnitConfig& moved = state->Stages[1].Units.Enemy[1];
  EXPECT_EQ(moved[0], 6);
  EXPECT_EQ(moved[1], 2);
  EXPECT_EQ(ByteSet(moved.begin() + 2, moved.end()), (ByteSet{1, 3, 10, 0}));  // the rest as it was
  // 6 pixels left of and above the pointer at (100, 37), although the picture was taken 4 pixels
  // in.
  EXPECT_EQ(Map()->Object(first->id)->position, QPoint(94, 31));               // follows the pointer

  Release({100, 37}, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(state->MapUnitRedrawPending, 0);
  // Searched for again by name and kind, because the release redraws and the old id need not be
  // valid any more.
  std::optional<CanvasObject> snapped;
  for (const CanvasObject& o : ObjectsOfLayer(3))
    if (o.name == U("敌方") && o.kind == 1) snapped = o;
  ASSERT_TRUE(snapped);
  // While dragged the picture was at (94, 31); after the release it sits exactly on the corner of
  // its cell.
  EXPECT_EQ(snapped->position, Named("6,2")->position);
  EXPECT_EQ(Map1().Cells, ByteSet(200, 0));  // no painting on this page
}

TEST_F(MapEditingFixture, DraggingPastTheEdgeKeepsTheUnitOnTheMap) {
  Tab()->setCurrentIndex(MainWindow::kUnitsPage);
  std::optional<CanvasObject> npc = Named("NPC");
  ASSERT_TRUE(npc);
  Press(npc->position + QPoint(2, 2), Qt::LeftButton, Qt::LeftButton);
  // Outside the map on both axes: 900 / 16 is 56, held to the last column 19, and the negative row
  // is held to 0.
  MoveTo({900, -40}, Qt::LeftButton);
  Release({900, -40}, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(state->Stages[1].Units.Npc[1][0], 19);
  EXPECT_EQ(state->Stages[1].Units.Npc[1][1], 0);
}

TEST_F(MapEditingFixture, RightClickOnAnEmptyCellEnablesOnlyAdding) {
  Tab()->setCurrentIndex(MainWindow::kUnitsPage);
  // A selection left from before, which the click on an empty cell has to clear.
  state->MapUnitSelection = {0, 1};
  // The popup opens at the scripted cursor position, not at the point of the mouse event.
  s.ui.cursor = {400, 300};
  Click(Centre({12, 7}), Qt::RightButton);
  EXPECT_TRUE(Popup("配置修改", "添加配置")->isEnabled());
  for (const char* item : {"更改配置", "删除配置", "复制", "剪切", "粘贴"})
    EXPECT_FALSE(Popup("配置修改", item)->isEnabled()) << item;
  EXPECT_TRUE(state->MapUnitSelection.empty());
  EXPECT_EQ(state->MapUnitCell, (ByteSet{12, 7}));
  EXPECT_TRUE(Menu("配置修改")->isVisible());
  EXPECT_EQ(Menu("配置修改")->pos(), QPoint(400, 300));
  Menu("配置修改")->hide();

  // With something copied, 粘贴 too.
  state->MapUnitClipboard = {3, 3, 1, 1, 0, 0};
  Click(Centre({12, 7}), Qt::RightButton);
  EXPECT_TRUE(Popup("配置修改", "添加配置")->isEnabled());
  EXPECT_TRUE(Popup("配置修改", "粘贴")->isEnabled());
  EXPECT_FALSE(Popup("配置修改", "更改配置")->isEnabled());
  Menu("配置修改")->hide();
  EXPECT_EQ(Map1().Cells, ByteSet(200, 0));
}

TEST_F(MapEditingFixture, RightClickOnAUnitSelectsIt) {
  Tab()->setCurrentIndex(MainWindow::kUnitsPage);
  struct Case {
    const char* what;
    MapCellPos cell;
    // The group, 0 for enemies, 1 for own units and 2 for NPCs, followed by the unit's number
    // counted from 1.
    ByteSet selection;
  };
  const Case cases[] = {
      {"enemy 1", {1, 2}, {0, 1}},
      {"NPC 1", {7, 1}, {2, 1}},
      {"own unit 2", {1, 0}, {1, 2}},
      // Enemy 2 stands off the map and is drawn on "0,0", under own unit 1.
      {"own unit 1 over enemy 2", {0, 0}, {1, 1}},
  };
  for (const Case& c : cases) {
    // Emptied so that the selection compared below can only come from this click.
    state->MapUnitSelection.clear();
    Click(Centre(c.cell), Qt::RightButton);
    EXPECT_EQ(state->MapUnitSelection, c.selection) << c.what;
    EXPECT_EQ(state->MapUnitCell,
              (ByteSet{static_cast<std::uint8_t>(c.cell.column), static_cast<std::uint8_t>(c.cell.row)}))
        << c.what;
    for (const char* item : {"添加配置", "更改配置", "删除配置", "复制", "剪切"})
      EXPECT_TRUE(Popup("配置修改", item)->isEnabled()) << c.what << " " << item;
    // Nothing has been copied, so pasting stays disabled even on a unit.
    EXPECT_FALSE(Popup("配置修改", "粘贴")->isEnabled()) << c.what;
    Menu("配置修改")->hide();
  }
}

TEST_F(MapEditingFixture, RightClickOnTheShopsPage) {
  Tab()->setCurrentIndex(MainWindow::kShopsPage);
  Click(Centre({2, 3}), Qt::RightButton);  // the shop mark
  EXPECT_TRUE(Popup("商店菜单", "添加地图事件")->isEnabled());
  EXPECT_TRUE(Popup("商店菜单", "删除地图事件")->isEnabled());
  EXPECT_EQ(state->MapUnitCell, (ByteSet{2, 3}));
  EXPECT_TRUE(Menu("商店菜单")->isVisible());
  Menu("商店菜单")->hide();

  Click(Centre({9, 9}), Qt::RightButton);  // a cell
  EXPECT_TRUE(Popup("商店菜单", "添加地图事件")->isEnabled());
  // Deleting needs a mark under the pointer, while adding is possible on a plain cell too.
  EXPECT_FALSE(Popup("商店菜单", "删除地图事件")->isEnabled());
  EXPECT_EQ(state->MapUnitCell, (ByteSet{9, 9}));
  Menu("商店菜单")->hide();
  EXPECT_FALSE(Menu("配置修改")->isVisible());
}

TEST_F(MapEditingFixture, SpinControlsResizeAndRedraw) {
  auto* height = Find<SpinControl>("调节器1");
  auto* width = Find<SpinControl>("调节器2");
  width->stepUp();  // adds a column
  EXPECT_EQ(Map1().Width, 21);
  EXPECT_EQ(Find<QLineEdit>("编辑框_地图宽度")->text(), "21");
  // 21 * 10 cells, each with its own object on layer 1.
  EXPECT_EQ(ObjectsOfLayer(1).size(), 210u);
  EXPECT_EQ(Map()->size(), QSize(21 * 16, 160));
  // The new column goes in at the end of each row, so index 20 is the new last cell of row 0 and
  // later rows move along.
  EXPECT_EQ(Map1().Cells[20], kNewCellTile);
  // The height control works the other way round from the width control: down adds, up removes.
  height->stepDown();  // adds a row
  EXPECT_EQ(Map1().Height, 11);
  EXPECT_EQ(Find<QLineEdit>("编辑框_地图高度")->text(), "11");
  EXPECT_EQ(ByteSet(Map1().Cells.end() - 21, Map1().Cells.end()), ByteSet(21, kNewCellTile));
  EXPECT_EQ(CellPicture("0,10"), BoxPicture(2));  // tile 1 is the picture of tile box 2
  height->stepUp();                               // removes the bottom row
  width->stepDown();                              // removes the right-hand column
  // Undoing both steps gives back the original map, so the tiles that moved have returned to their
  // places.
  EXPECT_EQ(Map1(), (StageMap{20, 10, ByteSet(200, 0)}));
  EXPECT_EQ(ObjectsOfLayer(1).size(), 200u);
}

TEST_F(MapEditingFixture, SizeLimitsOnlyRedraw) {
  // The narrowest and tallest map: 1 wide, where a column cannot be removed, and 32 high, where a
  // row cannot be added.
  Map1() = {1, 32, ByteSet(32, 3)};
  // The map was replaced directly in the state, so the window has to be told to draw it.
  main->DrawStageMap();
  Find<SpinControl>("调节器2")->stepDown();
  Find<SpinControl>("调节器1")->stepDown();
  EXPECT_EQ(Map1(), (StageMap{1, 32, ByteSet(32, 3)}));
  EXPECT_EQ(ObjectsOfLayer(1).size(), 32u);
}

TEST_F(MapEditingFixture, SaveMenuWritesTheImage) {
  // Changed in memory only; the file gets the byte when 保存 runs.
  state->RomBanks[2].Set(0x8123, 0x77);
  Item("保存")->trigger();
  EXPECT_TRUE(s.ui.messages.empty());
  EXPECT_EQ(ReadBytes(path)[TestImage::FileOffset(2, 0x8123)], 0x77);
}

// The dialog answers in UTF-8; a Chinese folder and file name reach the file
// system unchanged when the image is opened and when it is saved.
TEST_F(MapEditingFixture, AnImageUnderChineseNamesIsOpenedAndSavedThere) {
  std::filesystem::create_directories(dir / "机战 存档");
  const std::string chinese = Write("机战 存档/第二次.nes", MakeFullImage(PaintSpec()));
  Open(chinese);
  ASSERT_TRUE(s.ui.messages.empty());
  EXPECT_EQ(state->RomPath, PathFromUtf8(chinese));
  EXPECT_EQ(main->windowTitle(), U("Zarq修改器V2.1：") + QString::fromUtf8(chinese.c_str()));
  EXPECT_EQ(StageList()->item(0)->text(), U("001：") + FromGbk(TestConfigName("关卡", 1)));

  state->RomBanks[2].Set(0x8123, 0x77);
  // Titles are kept as GBK bytes, and saving also writes them to the list in the configuration
  // folder, checked at the end.
  state->StageTitles[2] = Gbk("第二关");
  Item("保存")->trigger();
  EXPECT_TRUE(s.ui.messages.empty());
  EXPECT_EQ(ReadBytes(PathFromUtf8(chinese))[TestImage::FileOffset(2, 0x8123)], 0x77);
  // The image opened by the fixture is left alone: saving goes to the file opened last.
  EXPECT_NE(ReadBytes(path)[TestImage::FileOffset(2, 0x8123)], 0x77);
  EXPECT_EQ(ReadConfigNameList(PathFromUtf8(config) / PathFromUtf8(kStageTitlesFile))[2], Gbk("第二关"));
}

TEST_F(MapEditingFixture, SaveMenuReportsAReadOnlyFile) {
  const ByteSet before = ReadBytes(path);
  // A pending change, so that a write which went through after all would show in the comparison of
  // the bytes.
  state->RomBanks[2].Set(0x8123, 0x77);
  std::filesystem::permissions(path, std::filesystem::perms::owner_read);
  Item("保存")->trigger();
  ASSERT_EQ(s.ui.messages.size(), 1u);
  // The message has to name the file that could not be written.
  EXPECT_NE(s.ui.messages[0].text.find(path), std::string::npos);
  EXPECT_EQ(ReadBytes(path), before);
}

TEST_F(MapEditingFixture, PaintedAndResizedMapIsThereAfterSavingAndOpeningAgain) {
  QTest::mouseClick(TileBox(5), Qt::LeftButton);
  QTest::mouseClick(TileBox(9), Qt::RightButton);
  Click(Centre({3, 2}), Qt::LeftButton);
  Press(Centre({0, 9}), Qt::LeftButton, Qt::LeftButton);
  MoveTo(Centre({1, 9}), Qt::LeftButton);
  Release(Centre({1, 9}), Qt::LeftButton, Qt::NoButton);
  Click(Centre({19, 0}), Qt::RightButton);
  // Resized after painting, so the painted cells get new indexes: "1,9" moves from 9 * 20 + 1 =
  // 181 to 9 * 21 + 1 = 190.
  Find<SpinControl>("调节器2")->stepUp();    // 21 wide
  Find<SpinControl>("调节器1")->stepDown();  // 11 high
  Find<SpinControl>("调节器1")->stepDown();  // 12 high
  // A copy, not a reference, because the state it comes from is replaced below.
  const StageMap edited = Map1();
  ASSERT_EQ(edited.Width, 21);
  ASSERT_EQ(edited.Height, 12);

  Item("保存")->trigger();
  EXPECT_TRUE(s.ui.messages.empty());

  // Opening the saved file anew, in a fresh window.
  state = InitGlobals();
  // A new state and window share nothing in memory with the old ones, so what is compared below
  // was read from the file.
  state->VersionText = "V2.1";
  main = std::make_unique<MainWindow>(*state);
  main->SetConfigFolder(config);
  Open(path);
  ASSERT_TRUE(s.ui.messages.empty());
  EXPECT_EQ(Map1(), edited);
  EXPECT_EQ(Find<QLineEdit>("编辑框_地图宽度")->text(), "21");
  EXPECT_EQ(Find<QLineEdit>("编辑框_地图高度")->text(), "12");
  EXPECT_EQ(ObjectsOfLayer(1).size(), 21u * 12u);
  const int w = 21;
  EXPECT_EQ(Map1().Cells[2 * w + 3], 4);
  EXPECT_EQ(Map1().Cells[9 * w + 0], 4);
  EXPECT_EQ(Map1().Cells[9 * w + 1], 4);
  // Column 19 was the last one when it was painted with box 9, tile 8. The added column 20 follows
  // it with the tile for new cells.
  EXPECT_EQ(Map1().Cells[0 * w + 19], 8);
  EXPECT_EQ(Map1().Cells[0 * w + 20], kNewCellTile);
  EXPECT_EQ(CellPicture("3,2"), BoxPicture(5));
  EXPECT_EQ(CellPicture("19,0"), BoxPicture(9));
  // The corner that lies in both the added column and the last added row.
  EXPECT_EQ(CellPicture("20,11"), BoxPicture(2));
}
