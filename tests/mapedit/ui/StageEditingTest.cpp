// The main window's unit configuration menu, unit balloon, tile attributes
// and shop menu.
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "MainWindowFixture.h"
#include "TestStageState.h"
#include "core/ui/WidgetPolicy.h"
#include "mapedit/UnitConfigs.h"
#include "mapedit/UnitInfoTip.h"
#include "rom/Stages.h"

using namespace zarq;
using namespace zarq::test;

namespace {

struct StageEditing : MainWindowFixture {
  // Loads an image first, then swaps in only the tables listed here; stages, maps and tile
  // pictures remain those of the loaded image.
  StageEditing() {
    OpenStages(3);
    // Persons, robots and weapons for the balloon and the dialog's combos.
    auto tables = MakeStageState(0);
    state->Persons = tables->Persons;
    state->Robots = tables->Robots;
    state->Weapons = tables->Weapons;
    state->Experience = tables->Experience;
    state->EventScripts.MapEventScripts = tables->EventScripts.MapEventScripts;
  }

  // Runs `inside` on the modal dialog that the next step opens; records
  // whether one opened at all.
  bool modalSeen = false;
  // Call it before the step that opens the dialog, because that step blocks until the dialog
  // closes. The zero timer then fires inside the dialog's own event loop. `inside` has to close
  // the dialog, or the step never returns.
  void WhenModal(std::function<void(QDialog*)> inside) {
    modalSeen = false;
    QTimer::singleShot(0, [this, inside] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      modalSeen = true;
      inside(dialog);
    });
  }
  static void Press(QDialog* dialog, const char* button) { dialog->findChild<QPushButton*>(U(button))->click(); }
  static QComboBox* ComboOf(QDialog* dialog, const char* name) { return dialog->findChild<QComboBox*>(U(name)); }

  StageRecord& Stage(int n) { return state->Stages[n]; }
  // Puts in the state what a right click would leave there. The selection is side and entry
  // number, {0, 1} for Enemy[1] and {1, 2} for Own[2], and empty when no icon was hit; the cell is
  // x, y in map cells.
  void RightClicked(ByteSet selection, ByteSet cell) {
    state->MapUnitSelection = std::move(selection);
    state->MapUnitCell = std::move(cell);
  }
  // Returns copies, so the result stays usable after the map has been redrawn.
  std::vector<CanvasObject> Named(const char* name) {
    std::vector<CanvasObject> out;
    for (const CanvasObject& o : Map()->Objects())
      if (o.name == U(name)) out.push_back(o);
    return out;
  }
  QLabel* Balloon() { return Find<QLabel>("气球提示框1"); }
  // For unit icons `kind` is the entry number from 1, so ("敌方", 2) finds the icon of Enemy[2].
  // Returns 0 when nothing matches.
  int FirstObject(const char* name, int kind) {
    for (const CanvasObject& o : Map()->Objects())
      if (o.name == U(name) && o.kind == kind) return o.id;
    return 0;
  }
};

}  // namespace

TEST_F(StageEditing, AddConfigurationOpensTheDialogAndDrawsTheNewUnit) {
  Tab()->setCurrentIndex(MainWindow::kUnitsPage);
  const int enemies = Stage(1).Units.Enemy.size();
  RightClicked({0, 1}, {5, 3});  // over an icon: the new one still goes to the cell
  WhenModal([](QDialog* dialog) {
    EXPECT_EQ(dialog->windowTitle(), U("配置设置"));
    EXPECT_EQ(ComboOf(dialog, "组合框_类型")->currentIndex(), 0);
    Press(dialog, "按钮_确定");
  });
  Item("添加配置")->trigger();
  EXPECT_TRUE(modalSeen);
  ASSERT_EQ(Stage(1).Units.Enemy.size(), enemies + 1);
  // The first two values are the clicked cell; the others are what the dialog gives when it is
  // confirmed untouched.
  EXPECT_EQ(Stage(1).Units.Enemy[enemies + 1], (UnitConfig{5, 3, 1, 1, 0, 0}));
  const int id = FirstObject("敌方", enemies + 1);
  ASSERT_NE(id, 0);
  EXPECT_EQ(Map()->Object(id)->position, QPoint(5 * 16, 3 * 16));
}

TEST_F(StageEditing, AFullStageRefusesAddingWithoutTheDialog) {
  // A reference into the stage, so the later checks see what the menu items changed.
  StageUnits& units = Stage(1).Units;
  units = {};
  // 18 + 3 + 11 = 32 entries over the three sides, the full count that the last check finds again.
  FillUnits(units.Enemy, 18, 6);
  FillUnits(units.Npc, 3, 6);
  FillUnits(units.Own, 11, 4);
  RightClicked({}, {1, 1});
  // Only a guard: if a dialog did open, this closes it and the test fails instead of hanging.
  WhenModal([](QDialog* dialog) { dialog->reject(); });
  Item("添加配置")->trigger();
  // Also uses up the pending timer. Left over, it would fire inside the 更改配置 dialog below and
  // reject it.
  QCoreApplication::processEvents();  // the guard finds no dialog
  EXPECT_FALSE(modalSeen);
  ASSERT_EQ(s.ui.messages.size(), 1u);
  EXPECT_EQ(s.ui.messages[0].text, "已达到配置上限，不能再添加配置！");
  EXPECT_EQ(s.ui.messages[0].title, "提示");

  // 更改配置 still opens, and its 确定 replaces the entry.
  RightClicked({0, 4}, {4, 0});
  WhenModal([](QDialog* dialog) {
    ComboOf(dialog, "组合框_等级")->setCurrentIndex(9);
    Press(dialog, "按钮_确定");
  });
  Item("更改配置")->trigger();
  EXPECT_TRUE(modalSeen);
  // The entry counts from 1 but its fields from 0, so this is the fifth field of the fourth enemy.
  // It holds the row chosen in the level combo as it is.
  EXPECT_EQ(units.Enemy[4][4], 9);
  EXPECT_EQ(UnitConfigCount(units), 32);
}

TEST_F(StageEditing, CutInOneStageAndPasteInAnother) {
  Tab()->setCurrentIndex(MainWindow::kUnitsPage);
  // Copied by value, since the entry itself is about to leave the list.
  const UnitConfig cut = Stage(1).Units.Enemy[1];
  RightClicked({0, 1}, {cut[0], cut[1]});
  Item("剪切")->trigger();
  EXPECT_TRUE(Item("粘贴")->isEnabled());
  EXPECT_EQ(Stage(1).Units.Enemy.size(), 1);
  EXPECT_EQ(Named("敌方").size(), 1u);  // redrawn

  // Row 1 is stage 2. The cut unit has to survive the change of stage.
  StageList()->setCurrentRow(1);
  const int before = Stage(2).Units.Enemy.size();
  RightClicked({}, {3, 4});
  Item("粘贴")->trigger();
  ASSERT_EQ(Stage(2).Units.Enemy.size(), before + 1);
  // Pasting replaces the position only; the remaining fields must come through unchanged.
  UnitConfig expected = cut;
  expected[0] = 3;
  expected[1] = 4;
  EXPECT_EQ(Stage(2).Units.Enemy[before + 1], expected);
  // Cells are 16 pixels wide and high: 3 * 16 = 48 and 4 * 16 = 64.
  EXPECT_EQ(Map()->Object(FirstObject("敌方", before + 1))->position, QPoint(48, 64));
}

TEST_F(StageEditing, CopyEnablesPasteAndDeleteRemovesTheEntry) {
  Tab()->setCurrentIndex(MainWindow::kUnitsPage);
  RightClicked({1, 2}, {1, 0});
  Item("复制")->trigger();
  EXPECT_TRUE(Item("粘贴")->isEnabled());
  // Compared while the source entry still exists. The delete below acts on the same selection, own
  // entry 2.
  EXPECT_EQ(state->MapUnitClipboard, Stage(1).Units.Own[2]);
  EXPECT_EQ(state->MapUnitClipboardKind, kOwnSide);
  Item("删除配置")->trigger();
  EXPECT_EQ(Stage(1).Units.Own.size(), 1);
  EXPECT_EQ(Named("我方").size(), 1u);
}

TEST_F(StageEditing, TheBalloonShowsTheUnitUnderThePointer) {
  main->show();
  Tab()->setCurrentIndex(MainWindow::kUnitsPage);
  // The balloon is placed by the platform's cursor, in screen coordinates, so the point inside the
  // window is mapped and scripted before the signal is sent.
  const QPoint cursor = main->centralWidget()->mapToGlobal(QPoint(400, 100));
  s.ui.cursor = {cursor.x(), cursor.y()};
  emit Map()->ObjectEntered(FirstObject("敌方", 1));
  EXPECT_FALSE(Balloon()->isHidden());
  EXPECT_EQ(Balloon()->text(), MultiLineFromGbk(UnitInfoText(*state, Stage(1), kEnemySide, 1)));
  EXPECT_TRUE(Balloon()->text().startsWith(U("机师：人物1\nHP:0")));
  EXPECT_TRUE(Balloon()->text().endsWith(U("\n\n行动：敌方行动1")));
  // 400 + 16 and 100 + 16: the balloon stands 16 pixels right of and below the pointer.
  EXPECT_EQ(Balloon()->pos(), QPoint(416, 116));  // beside the pointer
  // Near the window's corner it opens to the left of and above the pointer.
  const QPoint corner = main->centralWidget()->mapToGlobal(QPoint(840, 600));
  s.ui.cursor = {corner.x(), corner.y()};
  emit Map()->ObjectEntered(FirstObject("敌方", 2));
  EXPECT_LT(Balloon()->geometry().right(), 840);
  EXPECT_LT(Balloon()->geometry().bottom(), 600);

  emit Map()->ObjectEntered(FirstObject("我方", 1));
  EXPECT_EQ(Balloon()->text(), U("机师：不明（可右键更改配置查看）\n\n机体：不明（可右键更改配置查看）"));

  // "0,0" names a map cell, not a unit; on the unit page, entering one hides the balloon.
  emit Map()->ObjectEntered(FirstObject("0,0", 1));
  EXPECT_TRUE(Balloon()->isHidden());
}

TEST_F(StageEditing, TheBalloonStaysOnTheShopPageAndIsNotShownOnTheMapPage) {
  Tab()->setCurrentIndex(MainWindow::kUnitsPage);
  emit Map()->ObjectEntered(FirstObject("敌方", 1));
  const QString shown = Balloon()->text();
  ASSERT_FALSE(Balloon()->isHidden());
  Tab()->setCurrentIndex(MainWindow::kShopsPage);
  // The same signal that hides the balloon on the unit page changes neither its visibility nor its
  // text here.
  emit Map()->ObjectEntered(FirstObject("0,0", 1));
  EXPECT_FALSE(Balloon()->isHidden());
  EXPECT_EQ(Balloon()->text(), shown);

  // Back to the unit page to hide the balloon first, so the final check shows that the map page
  // does not bring it up.
  Tab()->setCurrentIndex(MainWindow::kUnitsPage);
  emit Map()->ObjectEntered(FirstObject("0,0", 1));
  Tab()->setCurrentIndex(MainWindow::kBattleMapPage);
  emit Map()->ObjectEntered(FirstObject("0,0", 1));
  EXPECT_TRUE(Balloon()->isHidden());
}

TEST_F(StageEditing, DoubleClickingATileBoxEditsItsAttributes) {
  const int set = Stage(1).TileSet;
  QLabel* box = Find<QLabel>("图片框_图块4");
  WhenModal([](QDialog* dialog) {
    EXPECT_EQ(dialog->windowTitle(), U("地图属性编辑"));
    ComboOf(dialog, "组合框_颜色表")->setCurrentIndex(3);
    dialog->findChild<QLineEdit*>(U("编辑框_防御补正"))->setText("20");
    dialog->findChild<QCheckBox*>(U("选择框_海"))->setChecked(true);
    Press(dialog, "按钮1");
  });
  QTest::mouseDClick(box, Qt::LeftButton);
  EXPECT_TRUE(modalSeen);
  EXPECT_EQ(state->SelectedMapTile, 4);
  const TileAttributeTable& tiles = state->TileSetPictures[set + 1];
  // Block counts from 0 while tiles count from 1, so tile 4 has its colour at index 3 and its
  // terrain byte 16 further on. 0x94 is the bonus 20 (0x14) with 0x80 set for the ticked box.
  EXPECT_EQ(tiles.Block[16 + 4 - 1], 0x94);
  // Colour table 3 is binary 11, repeated in all four two-bit pairs of the byte: 0xFF.
  EXPECT_EQ(tiles.Block[4 - 1], 0xFF);
  EXPECT_EQ(box->pixmap().toImage(), PixmapFromPicture(tiles.Pictures[4].Bytes()).toImage());
  // The map shows the new picture wherever tile 4 (cell value 3) lies.
  for (const CanvasObject& cell : ObjectsOfLayer(1))
    if (Stage(1).Map.Cells[cell.kind - 1] == 3) {
      // `kind` numbers the map cells from 1 and Cells starts at 0, hence the - 1 in the test
      // above.
      EXPECT_EQ(cell.picture.toImage(), box->pixmap().toImage());
    }
}

TEST_F(StageEditing, CancellingTheTileAttributesChangesNothing) {
  // Copies the tables of all tile sets, so a change to a set other than the stage's own would be
  // noticed too.
  const Array1<TileAttributeTable> before = state->TileSetPictures;
  WhenModal([](QDialog* dialog) {
    // Changes a value before cancelling, so that there is something to discard.
    ComboOf(dialog, "组合框_颜色表")->setCurrentIndex(2);
    Press(dialog, "按钮2");
  });
  QTest::mouseDClick(Find<QLabel>("图片框_图块7"), Qt::LeftButton);
  EXPECT_TRUE(modalSeen);
  EXPECT_EQ(state->TileSetPictures, before);
}

TEST_F(StageEditing, AShopOnAStageWithOnlyTheMarker) {
  // Set before the page is opened, so the page fills from it. The marker counts as no event and
  // gets no row in the list.
  Stage(1).MapEvents = {NoMapEventRecord()};
  Tab()->setCurrentIndex(MainWindow::kShopsPage);
  EXPECT_EQ(Find<QListWidget>("列表框_商店配置")->count(), 0);
  RightClicked({}, {5, 7});
  WhenModal([](QDialog* dialog) {
    ComboOf(dialog, "组合框1")->setCurrentIndex(3);
    Press(dialog, "按钮1");
  });
  Item("添加地图事件")->trigger();
  EXPECT_TRUE(modalSeen);
  EXPECT_EQ(Stage(1).MapEvents, (Array1<MapEvent>{{0x05, 0x07, 0x03, 0xF0}}));
  QListWidget* list = Find<QListWidget>("列表框_商店配置");
  ASSERT_EQ(list->count(), 1);
  // Each byte is two hex digits followed by a space, the last one included.
  EXPECT_EQ(list->item(0)->text(), "05 07 03 F0 ");
  const std::vector<CanvasObject> marks = ObjectsOfLayer(2);
  ASSERT_EQ(marks.size(), 1u);
  // Cell 5,7 times 16 pixels.
  EXPECT_EQ(marks[0].position, QPoint(80, 112));

  Item("删除地图事件")->trigger();
  // Deleting the last event brings the marker back; the stage's record list does not become empty.
  EXPECT_EQ(Stage(1).MapEvents, (Array1<MapEvent>{NoMapEventRecord()}));
  EXPECT_EQ(list->count(), 0);
  EXPECT_TRUE(ObjectsOfLayer(2).empty());
}

TEST_F(StageEditing, CancelledShopDialogStillRedrawsTheMarks) {
  Tab()->setCurrentIndex(MainWindow::kShopsPage);
  const Array1<MapEvent> before = Stage(1).MapEvents;
  // Keeps the object ids from before the dialog. The records do not change, so a new id is the
  // sign that the marks were drawn again.
  const std::vector<CanvasObject> marks = ObjectsOfLayer(2);
  RightClicked({}, {1, 1});
  WhenModal([](QDialog* dialog) { Press(dialog, "按钮2"); });
  Item("添加地图事件")->trigger();
  EXPECT_TRUE(modalSeen);
  EXPECT_EQ(Stage(1).MapEvents, before);
  ASSERT_EQ(ObjectsOfLayer(2).size(), marks.size());
  EXPECT_NE(ObjectsOfLayer(2)[0].id, marks[0].id);  // drawn again
}
