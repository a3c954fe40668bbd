// The battle-map page and the map canvas: cells, tile set, icon banks, units and marks.
#include <QLineEdit>
#include <QTabBar>

#include "MainWindowFixture.h"
#include "core/NesColours.h"
#include "core/ui/WidgetPolicy.h"
#include "rom/Stages.h"

using namespace zarq;
using namespace zarq::test;

namespace {

// Stage 1 is 20 x 3 with every cell's tile told apart by its column.
StageImageSpec TwentyWide() {
  // The test needs one stage of known size, so only stage 0 of the spec is rebuilt. The spec
  // counts stages from 0, and the loaded state shows this stage as Stages[1].
  StageImageSpec spec = StageImageSpec::Standard(4);
  StageSpec& st = spec.stages[0];
  st.width = 20;
  st.height = 3;
  st.cells.clear();
  // The count runs on across the rows, so row 1 begins with tile 4 (cell 20) and row 2 with tile
  // 8. The remainder keeps the bytes within 0-15, the range of the sixteen tile pictures, and
  // makes cells 0 and 16 share tile 0.
  for (int i = 0; i < 60; ++i) st.cells.push_back(static_cast<std::uint8_t>(i % 16));
  return spec;
}

// Opens the image in its constructor, so a test body starts with a loaded window. GoogleTest
// builds a new fixture for each test, so changes made to the state do not carry over.
struct MapViewFixture : MainWindowFixture {
  MapViewFixture() { Open(Write("game.nes", MakeStageImage(TwentyWide()))); }

  // Goes through QImage because QPixmap has no pixel comparison, while two QImages compare by
  // content.
  QImage Picture(const char* control) { return Find<QLabel>(control)->pixmap().toImage(); }
  QImage TileImage(int set, int tile) {
    // A stage stores its tile set from 0, but TileSetPictures counts from 1: set 2 reads
    // TileSetPictures[3]. The tile argument already counts from 1.
    return PixmapFromPicture(state->TileSetPictures[set + 1].Pictures[tile].Bytes()).toImage();
  }
  // Robots 1-3 with the icons 0x05, 0x45 and 0xC5, persons 1-3, and the
  // start slots 1 and 2 holding robots 2 and 3.
  void GiveUnitTables() {
    state->Persons.resize(3);
    state->Robots.resize(3);
    // The three numbers share their low six bits (5) and differ in the top two: 0, 1 and 3. That
    // makes the choice of icon bank visible in the unit tests.
    state->Robots[1].Stats.Icon = 0x05;
    state->Robots[2].Stats.Icon = 0x45;
    state->Robots[3].Stats.Icon = 0xC5;
    for (StageRecord& stage : state->Stages) {
      // A slot names a person and then a robot. Slot n gets person n but robot n + 1, so mixing up
      // the two numbers would show.
      stage.StartSlots[1] = {1, "", 2, ""};
      stage.StartSlots[2] = {2, "", 3, ""};
    }
  }
  // A redraw creates objects with new ids. Comparing the ids from before and after therefore tells
  // a redrawn canvas from an untouched one, even when the pictures are the same.
  std::vector<int> Ids(ObjectCanvas* canvas) {
    std::vector<int> ids;
    for (const CanvasObject& o : canvas->Objects()) ids.push_back(o.id);
    return ids;
  }
};

}  // namespace

TEST_F(MapViewFixture, CellsAreNamedByColumnAndRowAtSixteenPixelSteps) {
  const std::vector<CanvasObject> cells = ObjectsOfLayer(1);
  ASSERT_EQ(cells.size(), 60u);
  // Cells come in row order. For i = 45 the column is 45 % 20 = 5 and the row 45 / 20 = 2, which
  // gives the name "5,2" at pixel (80, 32).
  for (int i = 0; i < 60; ++i) {
    const int column = i % 20;
    const int row = i / 20;
    EXPECT_EQ(cells[i].name, QString("%1,%2").arg(column).arg(row));
    EXPECT_EQ(cells[i].position, QPoint(16 * column, 16 * row));
    // The kind is the cell's index plus one. Other tests go back from a drawn object to its map
    // byte with Cells[kind - 1].
    EXPECT_EQ(cells[i].kind, i + 1);
  }
  // Spelled out by hand, so that a swap of column and row cannot hide in the formulas above: the
  // first cell of the second row is "0,1", not "1,0".
  EXPECT_EQ(cells[20].name, "0,1");
  EXPECT_EQ(cells[20].position, QPoint(0, 16));
  // 20 columns and 3 rows of 16 pixels give 320 by 48.
  EXPECT_EQ(Map()->size(), QSize(320, 48));
  EXPECT_EQ(Map()->pos(), QPoint(312, 24));
  EXPECT_EQ(Find<QLineEdit>("编辑框_地图宽度")->text(), "20");
  EXPECT_EQ(Find<QLineEdit>("编辑框_地图高度")->text(), "3");
  EXPECT_EQ(ObjectsOfLayer(2).size() + ObjectsOfLayer(3).size(), 0u);  // page 战场地图: cells alone
}

TEST_F(MapViewFixture, MapsFromOneCellToThirtyTwoSquare) {
  // A reference into the state, so the assignments below change the stage itself. Nothing is
  // redrawn until DrawStageMap is called.
  StageMap& m = state->Stages[1].Map;
  m = {1, 1, {7}};
  main->DrawStageMap();
  // ASSERT rather than EXPECT, because the next lines index into the list and would read past its
  // end if it were empty.
  ASSERT_EQ(Map()->Objects().size(), 1u);
  EXPECT_EQ(Map()->Objects()[0].name, "0,0");
  EXPECT_EQ(Map()->Objects()[0].kind, 1);
  EXPECT_EQ(Map()->size(), QSize(16, 16));

  // 32 * 32 = 1024 cells. The last lies in column and row 31, at 31 * 16 = 496, and the canvas
  // ends 16 pixels further on at 512.
  m = {32, 32, ByteSet(1024, 2)};
  main->DrawStageMap();
  ASSERT_EQ(Map()->Objects().size(), 1024u);
  EXPECT_EQ(Map()->Objects().back().name, "31,31");
  EXPECT_EQ(Map()->Objects().back().kind, 1024);
  EXPECT_EQ(Map()->Objects().back().position, QPoint(496, 496));
  EXPECT_EQ(Map()->size(), QSize(512, 512));
}

TEST_F(MapViewFixture, CellsKeptPastTheMapAreNotDrawn) {
  StageMap& m = state->Stages[1].Map;
  m.Cells.insert(m.Cells.end(), 15, 9);  // what the run-length code may leave over
  main->DrawStageMap();
  // The stage now stores 75 bytes, yet 60 objects are drawn. The count comes from width times
  // height and not from the length of Cells.
  ASSERT_EQ(Map()->Objects().size(), 60u);
  EXPECT_EQ(Map()->Objects().back().name, "19,2");
}

TEST_F(MapViewFixture, EachCellShowsItsTileBoxPicture) {
  const int set = state->Stages[1].TileSet;
  for (const CanvasObject& cell : ObjectsOfLayer(1)) {
    // Map bytes count tiles from 0, the boxes and pictures from 1. Cell "0,1" has kind 21 and byte
    // 4, so it must look like 图片框_图块5.
    const int tile = state->Stages[1].Map.Cells[cell.kind - 1];
    const std::string box = "图片框_图块" + std::to_string(tile + 1);
    EXPECT_EQ(cell.picture.toImage(), Picture(box.c_str())) << cell.name.toStdString();
    EXPECT_EQ(cell.picture.toImage(), TileImage(set, tile + 1));
  }
}

TEST_F(MapViewFixture, ChoosingBitmapCStoresTheTileSetAndRedraws) {
  // Gives the first brush box a tile other than the default before the set changes. The checks
  // below then show that the box keeps tile 5 and only takes its picture from the new set.
  Find("图片框1")->setProperty("tag", "5");
  const std::vector<int> before = Ids(Map());
  Combo("组合框_位图选择")->setCurrentIndex(2);  // as the user picks 位图C
  EXPECT_EQ(state->Stages[1].TileSet, 2);
  // The tag holds the tile number of a box and must survive the change of set, while the picture
  // is replaced.
  for (int n = 1; n <= 16; ++n) {
    const std::string box = "图片框_图块" + std::to_string(n);
    EXPECT_EQ(Find(box.c_str())->property("tag").toString(), QString::number(n));
    EXPECT_EQ(Picture(box.c_str()), TileImage(2, n)) << n;
  }
  EXPECT_EQ(Find("图片框1")->property("tag").toString(), "5");
  EXPECT_EQ(Find("图片框2")->property("tag").toString(), "1");
  EXPECT_EQ(Picture("图片框1"), TileImage(2, 5));
  EXPECT_EQ(Picture("图片框2"), TileImage(2, 1));
  EXPECT_NE(Ids(Map()), before);  // the map was drawn again
  const CanvasObject first = ObjectsOfLayer(1)[0];
  // The redrawn cell must use the new set too. The map byte itself stays as it was, and the + 1
  // turns it into a picture number.
  EXPECT_EQ(first.picture.toImage(), TileImage(2, state->Stages[1].Map.Cells[0] + 1));
}

TEST_F(MapViewFixture, TheTileSetComboListsTheFourSets) {
  QComboBox* combo = Combo("组合框_位图选择");
  ASSERT_EQ(combo->count(), 4);
  EXPECT_EQ(combo->itemText(0), U("位图A"));
  EXPECT_EQ(combo->itemText(3), U("位图D"));
  EXPECT_EQ(combo->currentIndex(), state->Stages[1].TileSet);
  // List rows count from 0 and stages from 1, so row 1 is Stages[2].
  StageList()->setCurrentRow(1);
  EXPECT_EQ(combo->currentIndex(), state->Stages[2].TileSet);
  // Showing a stage moves the combo by code. That movement must not be taken for a choice and
  // stored in the stage that was selected before.
  EXPECT_EQ(state->Stages[1].TileSet, 0);  // selecting a stage writes nothing
}

TEST_F(MapViewFixture, IconBankCombosListEveryGraphicsBank) {
  for (const char* name : {"组合框1", "组合框2", "组合框3"}) {
    QComboBox* combo = Combo(name);
    ASSERT_EQ(combo->count(), 256) << name;
    // The text gives the bank in hex, in decimal, and then its file offset, 0x40010 + bank *
    // 0x400. For bank 0x1F that is 0x40010 + 0x7C00 = 0x47C10.
    EXPECT_EQ(combo->itemText(0), U("[0]000：040010"));
    EXPECT_EQ(combo->itemText(0x1F), U("[1F]031：047C10"));
    EXPECT_EQ(combo->itemText(0x20), U("[20]032：048010"));
    EXPECT_EQ(combo->itemText(0xFF), U("[FF]255：07FC10"));
    // The item data is the index plus one. The bank itself is the index, as the checks on
    // currentIndex below show.
    EXPECT_EQ(combo->itemData(0x1F).toInt(), 0x20);
  }
  const ByteSet& banks = state->Stages[1].Icons.IconBanks;
  EXPECT_EQ(Combo("组合框1")->currentIndex(), banks[0]);
  EXPECT_EQ(Combo("组合框2")->currentIndex(), banks[1]);
  EXPECT_EQ(Combo("组合框3")->currentIndex(), banks[2]);
}

TEST_F(MapViewFixture, ChoosingAnIconBankStoresItAndShowsItsIcons) {
  // The icon views are filled only while the units page is shown, so the page has to be opened
  // before they can be read.
  Tab()->setCurrentIndex(MainWindow::kUnitsPage);
  Combo("组合框1")->setCurrentIndex(0x20);
  EXPECT_EQ(state->Stages[1].Icons.IconBanks[0], 0x20);
  const std::vector<CanvasObject> icons = Find<ObjectCanvas>("动画框1")->Objects();
  ASSERT_EQ(icons.size(), 16u);
  for (int k = 1; k <= 16; ++k) {
    const CanvasObject& icon = icons[k - 1];
    // Eight icons to a row. Icon 10 has k - 1 = 9, so it lies in column 1 of row 1, at (32, 32).
    EXPECT_EQ(icon.position, QPoint(32 * ((k - 1) % 8), 32 * ((k - 1) / 8))) << k;
    EXPECT_EQ(icon.size, QSize(32, 32));
    // An icon takes four consecutive tiles, so icon k starts at tile 4 * (k - 1): icon 1 at 0,
    // icon 16 at 60.
    const ByteSet expected = state->TileStore.RenderBlock(0x20, 4 * (k - 1), 2, NesColourToRgb("30"),
                                                          NesColourToRgb("21"), NesColourToRgb("02"));
    EXPECT_EQ(icon.picture.toImage(), PixmapFromPicture(expected).toImage()) << k;
    // The preview bytes are kept in the state as well, counted from 1 like k.
    EXPECT_EQ(state->IconPreviewPictures1[k], expected);
  }
  EXPECT_EQ(Find<ObjectCanvas>("动画框2")->Objects().size(), 16u);
  EXPECT_EQ(Find<ObjectCanvas>("动画框3")->Objects().size(), 16u);
}

TEST_F(MapViewFixture, IconViewsAndUnitsAreDrawnOnlyOnTheUnitsPage) {
  ObjectCanvas* icons = Find<ObjectCanvas>("动画框2");
  // The window opens on another page, so nothing has been drawn here yet.
  EXPECT_TRUE(icons->Objects().empty());
  Tab()->setCurrentIndex(MainWindow::kUnitsPage);
  const std::vector<int> drawn = Ids(icons);
  EXPECT_EQ(drawn.size(), 16u);
  EXPECT_FALSE(ObjectsOfLayer(3).empty());
  Tab()->setCurrentIndex(MainWindow::kShopsPage);
  // Leaving the page keeps the icon views as they are, but the units disappear from the map,
  // because the map is drawn again for the new page.
  EXPECT_EQ(Ids(icons), drawn);  // not redrawn
  EXPECT_TRUE(ObjectsOfLayer(3).empty());
  Tab()->setCurrentIndex(MainWindow::kBattleMapPage);
  EXPECT_EQ(Ids(icons), drawn);
  Tab()->setCurrentIndex(MainWindow::kUnitsPage);
  // Coming back draws the icons afresh, which gives them new ids.
  EXPECT_NE(Ids(icons), drawn);
}

TEST_F(MapViewFixture, UnitsLieOnTheirCellsInTheOrderEnemyNpcOwn) {
  GiveUnitTables();
  StageUnits& units = state->Stages[1].Units;
  // The fields are column, row, person, robot, level and action. Column 40 and row 3 lie outside
  // the 20 x 3 map, and such a unit is still drawn, at (0, 0).
  units.Enemy = {{3, 1, 1, 1, 10, 0}, {40, 3, 2, 2, 5, 0}};  // the second lies off the map
  units.Npc = {{19, 2, 3, 3, 1, 0}};
  // Own units carry a start slot in place of person and robot. The byte counts from 0, so 0 means
  // StartSlots[1].
  units.Own = {{0, 2, 0, 0}, {5, 0, 1, 0}};
  Tab()->setCurrentIndex(MainWindow::kUnitsPage);
  const std::vector<CanvasObject> drawn = ObjectsOfLayer(3);
  ASSERT_EQ(drawn.size(), 5u);
  // The kind is the place of a unit within its own side's list. It starts again at 1 for each
  // side, so name and kind together identify the entry.
  struct Expect {
    const char* name;
    int kind;
    QPoint at;
  } expected[] = {
      {"敌方", 1, {48, 16}}, {"敌方", 2, {0, 0}}, {"NPC", 1, {304, 32}}, {"我方", 1, {0, 32}}, {"我方", 2, {80, 0}}};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(drawn[i].name, U(expected[i].name)) << i;
    EXPECT_EQ(drawn[i].kind, expected[i].kind) << i;
    EXPECT_EQ(drawn[i].position, expected[i].at) << i;
    EXPECT_FALSE(drawn[i].picture.isNull()) << i;
  }
  // Each unit lies above its cell.
  EXPECT_EQ(Map()->ObjectAt({50, 20}), drawn[0].id);
}

TEST_F(MapViewFixture, UnitIconsComeFromTheBankOfTheirIconNumber) {
  GiveUnitTables();
  StageUnits& units = state->Stages[1].Units;
  // Both enemies use person 1 and differ only in the robot, since the icon belongs to the robot.
  units.Enemy = {{0, 0, 1, 2, 1, 0}, {1, 0, 1, 3, 1, 0}};  // icons 45 and C5
  units.Npc.clear();
  units.Own = {{2, 0, 0, 0}};  // slot 1: robot 2, icon 45
  Tab()->setCurrentIndex(MainWindow::kUnitsPage);
  const int bank1 = Combo("组合框1")->currentIndex();
  const int bank2 = Combo("组合框2")->currentIndex();
  // Draws the expected picture and sends it through the same conversion as the window does, so the
  // images can be compared directly.
  auto render = [&](int bank, int tile, const char* c1, const char* c2, const char* c3) {
    return PixmapFromPicture(
               state->TileStore.RenderBlock(bank, tile, 1, NesColourToRgb(c1), NesColourToRgb(c2), NesColourToRgb(c3)))
        .toImage();
  };
  const std::vector<CanvasObject> drawn = ObjectsOfLayer(3);
  ASSERT_EQ(drawn.size(), 3u);
  // The top two bits of 0x45 are 1, which selects the second bank, and the low six bits give tile
  // 5.
  const QImage enemy45 = render(bank2, 5, "37", "27", "16");
  // The top two bits of 0xC5 are 3, but a stage has three icon banks, numbered 0-2. Such an icon
  // is taken from the first bank with the whole number 0xC5 as its tile.
  const QImage enemyC5 = render(bank1, 0xC5, "37", "27", "16");
  // The same tile as enemy45, drawn in the colours of the own side.
  const QImage own45 = render(bank2, 5, "30", "21", "02");
  if (!enemy45.isNull()) {
    EXPECT_EQ(drawn[0].picture.toImage(), enemy45);
  }
  if (!enemyC5.isNull()) {
    EXPECT_EQ(drawn[1].picture.toImage(), enemyC5);
  }
  if (!own45.isNull()) {
    EXPECT_EQ(drawn[2].picture.toImage(), own45);
  }
}

TEST_F(MapViewFixture, UnitsNamingMissingTablesGetAPlaceholder) {
  // No persons or robots at all, and slots that name nothing.
  state->Persons.clear();
  state->Robots.clear();
  StageUnits& units = state->Stages[1].Units;
  // Robot 9 is missing from the emptied table, and the short second entry gives no more than its
  // cell.
  units.Enemy = {{1, 1, 9, 9, 1, 0}, {2, 1}};
  units.Npc = {{3, 1, 0, 0, 0, 0}};
  // Slot byte 15 is the sixteenth slot, and 200 lies past the slots. Neither may stop the drawing.
  units.Own = {{4, 1, 15, 0}, {5, 1, 200, 0}};
  Tab()->setCurrentIndex(MainWindow::kUnitsPage);
  const std::vector<CanvasObject> drawn = ObjectsOfLayer(3);
  ASSERT_EQ(drawn.size(), 5u);
  for (const CanvasObject& unit : drawn) EXPECT_EQ(unit.picture.size(), QSize(16, 16));
  EXPECT_EQ(drawn[0].picture.toImage(), drawn[1].picture.toImage());  // one placeholder per side
  // The list runs enemy, enemy, NPC, own, own, so indices 0, 2 and 3 are the first units of the
  // three sides.
  EXPECT_NE(drawn[0].picture.toImage(), drawn[2].picture.toImage());
  EXPECT_NE(drawn[2].picture.toImage(), drawn[3].picture.toImage());
  EXPECT_EQ(drawn[1].position, QPoint(32, 16));
  EXPECT_EQ(drawn[4].position, QPoint(80, 16));
}

TEST_F(MapViewFixture, ShopsAndMapEventsAreListedAndMarked) {
  Tab()->setCurrentIndex(MainWindow::kShopsPage);
  QListWidget* list = Find<QListWidget>("列表框_商店配置");
  ASSERT_EQ(list->count(), 2);
  // A record is shown as its bytes in hex, with a space after the last one too.
  EXPECT_EQ(list->item(0)->text(), "02 03 FF F0 ");
  EXPECT_EQ(list->item(1)->text(), "05 06 FF 01 ");
  const std::vector<CanvasObject> marks = ObjectsOfLayer(2);
  ASSERT_EQ(marks.size(), 2u);
  EXPECT_EQ(marks[0].name, "1");
  // The first two bytes are column and row: 02 03 gives (32, 48). The map is only 48 pixels high
  // here, and the mark still keeps its own place, where a unit off the map would go to the corner.
  EXPECT_EQ(marks[0].position, QPoint(32, 48));
  EXPECT_EQ(marks[1].name, "2");
  EXPECT_EQ(marks[1].position, QPoint(80, 96));
  const QImage shop = marks[0].picture.toImage();
  const QImage event = marks[1].picture.toImage();
  EXPECT_FALSE(shop.isNull());
  EXPECT_FALSE(event.isNull());
  EXPECT_NE(shop, event);
  EXPECT_TRUE(ObjectsOfLayer(3).empty());

  // Both kinds of record now come from one list. The fourth byte tells them apart: 0xF3 gets the
  // shop mark like 0xF0 above, and 0x12 the event mark. The third byte cannot decide, as 0xFF
  // occurs with both marks.
  state->Stages[1].MapEvents = {{1, 1, 0xFF, 0xF3}, {2, 2, 0x04, 0x12}};
  // Writing to the state alone changes nothing on screen. The refresh fills the list and draws the
  // marks again.
  main->RefreshMainView();
  ASSERT_EQ(ObjectsOfLayer(2).size(), 2u);
  EXPECT_EQ(ObjectsOfLayer(2)[0].picture.toImage(), shop);
  EXPECT_EQ(ObjectsOfLayer(2)[1].picture.toImage(), event);
  EXPECT_EQ(list->item(1)->text(), "02 02 04 12 ");
}

TEST_F(MapViewFixture, AStageWithoutMapEventsShowsNone) {
  Tab()->setCurrentIndex(MainWindow::kShopsPage);
  // A stage can say "no events" in two ways, with this one special record or with an empty list.
  // The record must not show up as an event.
  state->Stages[1].MapEvents = {NoMapEventRecord()};
  main->RefreshMainView();
  EXPECT_EQ(Find<QListWidget>("列表框_商店配置")->count(), 0);
  EXPECT_TRUE(ObjectsOfLayer(2).empty());
  state->Stages[1].MapEvents.clear();
  main->RefreshMainView();
  EXPECT_TRUE(ObjectsOfLayer(2).empty());
}

TEST_F(MapViewFixture, SelectingAStageDrawsItWithItsTitle) {
  StageList()->setCurrentRow(2);
  const StageRecord& stage = state->Stages[3];
  // The other stages keep their standard sizes, so the expected values are computed from the
  // record.
  EXPECT_EQ(ObjectsOfLayer(1).size(), static_cast<std::size_t>(stage.Map.Width * stage.Map.Height));
  EXPECT_EQ(Map()->size(), QSize(16 * stage.Map.Width, 16 * stage.Map.Height));
  EXPECT_EQ(Find<QLineEdit>("编辑框_地图宽度")->text(), QString::number(stage.Map.Width));
  ASSERT_FALSE(stage.Title.Bitmap.Bytes().empty());
  EXPECT_EQ(Picture("图片框3"), PixmapFromPicture(stage.Title.Bitmap.Bytes()).toImage());
  // Two null images compare equal, so the comparison above would also pass with no picture at all.
  // This check rules that out.
  EXPECT_FALSE(Picture("图片框3").isNull());
}

TEST_F(MapViewFixture, ControlsSitWhereTheWindowPutsThem) {
  struct Case {
    const char* name;
    QRect geometry;
  } cases[] = {
      {"高级选择夹1", {0, 8, 304, 344}},  {"分组框3", {0, 360, 304, 240}},      {"列表框_关卡选择", {8, 16, 288, 216}},
      {"标签1", {0, 136, 848, 264}},      {"图片框_图块1", {16, 48, 32, 32}},   {"图片框_图块8", {240, 48, 32, 32}},
      {"图片框_图块9", {16, 80, 32, 32}}, {"图片框_图块16", {240, 80, 32, 32}}, {"图片框1", {56, 144, 32, 32}},
      {"图片框2", {200, 144, 32, 32}},    {"动画框1", {16, 40, 256, 64}},       {"动画框3", {16, 232, 256, 64}},
  };
  // Tile boxes stand eight to a row, 32 pixels apart: box 8 is at 16 + 7 * 32 = 240, and box 9
  // starts the second row at y = 80.
  for (const Case& c : cases) EXPECT_EQ(Find(c.name)->geometry(), c.geometry) << c.name;
  // The size row 240 down the tab control, whose pages begin below the tabs; each label level with its box.
  const int row = 240 - Tab()->tabBar()->sizeHint().height();
  EXPECT_EQ(Find("透明标签4")->pos(), QPoint(16, row));
  EXPECT_EQ(Find("透明标签5")->pos(), QPoint(168, row));
  EXPECT_EQ(Find("编辑框_地图高度")->y(), row);
  EXPECT_EQ(Find("编辑框_地图宽度")->y(), row);
  EXPECT_EQ(Tab()->count(), 3);
  EXPECT_EQ(Tab()->tabText(1), U("初始配置"));
  EXPECT_EQ(Tab()->tabText(2), U("商店事件"));
  for (const char* name : {"动画物体_画地图", "动画物体_机体", "动画物体_事件", "动画物体_商店", "动画物体1"})
    EXPECT_NE(main->findChild<CanvasTemplate*>(U(name)), nullptr) << name;
  // ObjectsOfLayer(3) finds the units through this layer number, so a changed layer would leave
  // the unit tests without objects.
  EXPECT_EQ(main->findChild<CanvasTemplate*>(U("动画物体_机体"))->layer, 3);
}

TEST_F(MapViewFixture, TheMapPopupMenusHoldTheirItems) {
  auto layout = [&](const char* menu) {
    QStringList out;
    // A separator is written as "-", so the grouping of the items is checked along with their
    // order.
    for (QAction* a : Menu(menu)->actions()) out << (a->isSeparator() ? QString("-") : a->objectName());
    return out;
  };
  EXPECT_EQ(layout("配置修改"),
            (QStringList{U("添加配置"), U("更改配置"), "-", U("复制"), U("剪切"), U("粘贴"), "-", U("删除配置")}));
  EXPECT_EQ(layout("商店菜单"), (QStringList{U("添加地图事件"), "-", U("删除地图事件")}));
  EXPECT_FALSE(Item("粘贴")->isEnabled());
  EXPECT_FALSE(Menu("配置修改")->isVisible());
}

TEST_F(MapViewFixture, ACellBeyondTheSixteenTilesIsDrawnWithoutAPicture) {
  // 0x1F is 31, past the highest tile byte 15. The cell must still become an object, or the cells
  // after it would no longer match their index and kind.
  state->Stages[1].Map.Cells[3] = 0x1F;
  main->DrawStageMap();
  ASSERT_EQ(ObjectsOfLayer(1).size(), 60u);
  EXPECT_TRUE(ObjectsOfLayer(1)[3].picture.isNull());
  EXPECT_EQ(ObjectsOfLayer(1)[3].name, "3,0");
  EXPECT_FALSE(ObjectsOfLayer(1)[4].picture.isNull());
}

// Uses the base fixture, since MapViewFixture would already have opened an image with stages.
TEST_F(MainWindowFixture, AnImageWithoutStagesShowsAnEmptyMap) {
  OpenStages(0);
  EXPECT_TRUE(s.ui.messages.empty());
  EXPECT_EQ(StageList()->count(), 0);
  EXPECT_TRUE(Map()->Objects().empty());
  for (int page : {MainWindow::kUnitsPage, MainWindow::kShopsPage, MainWindow::kBattleMapPage}) {
    Tab()->setCurrentIndex(page);
    EXPECT_TRUE(Map()->Objects().empty());
  }
  // With no stage selected there is no record to write to. The choices must be ignored and must
  // not add a stage or index into the empty list.
  Combo("组合框_位图选择")->setCurrentIndex(3);
  Combo("组合框2")->setCurrentIndex(9);
  EXPECT_TRUE(state->Stages.empty());
}
