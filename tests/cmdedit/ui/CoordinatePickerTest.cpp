/*
 * Checks the map window in which the user picks a coordinate: its tiles, its caption, and the cell
 * it writes into the state. Open builds the picker for one stage, and Send delivers mouse events
 * straight to the map's viewport, where positions become cells by dividing by 16. The result
 * travels through PickedCoordinate in the shared state, so a value left by an earlier pick has to
 * be cleared before the next check.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>

#include "ScriptedPlatform.h"
#include "TestCommandState.h"
#include "cmdedit/ui/CoordinatePicker.h"
#include "core/ui/ObjectCanvas.h"

using namespace zarq;

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

struct CoordinatePickerTest : ::testing::Test {
  test::ScriptedScope s;
  std::unique_ptr<AppState> state = test::MakeCommandState();
  std::unique_ptr<CoordinatePicker> picker;

  void Open(int stage = 1) {
    picker = std::make_unique<CoordinatePicker>(*state, stage);
    picker->show();
  }
  ObjectCanvas* Map() { return picker->findChild<ObjectCanvas*>(U("动画框_地图")); }
  // A move has no pressed buttons, while for a press the button also appears in the set of held
  // ones, as Qt delivers real events.
  void Send(QEvent::Type type, QPoint at, Qt::MouseButton button) {
    QWidget* viewport = Map()->viewport();
    QMouseEvent e(type, QPointF(at), viewport->mapToGlobal(QPointF(at)), button,
                  type == QEvent::MouseMove ? Qt::NoButton : Qt::MouseButtons(button), Qt::NoModifier);
    QApplication::sendEvent(viewport, &e);
  }
};

}  // namespace

TEST_F(CoordinatePickerTest, DrawsTheStageMapRowByRow) {
  // The map has 20 columns, so 240 cells make 12 rows. Cell 20 starts the second row and holds 20
  // % 7 = 6.
  for (int i = 0; i < 240; ++i)
    state->Stages[1].Map.Cells[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i % 7);
  Open();
  EXPECT_EQ(picker->windowTitle(), U("坐标选择"));
  ASSERT_NE(Map(), nullptr);
  EXPECT_EQ(Map()->size(), QSize(512, 512));
  EXPECT_NE(picker->findChild<CanvasTemplate*>(U("动画物体1")), nullptr);
  const std::vector<CanvasObject> tiles = Map()->Objects();
  ASSERT_EQ(tiles.size(), 240u);
  EXPECT_EQ(tiles[19].position, QPoint(19 * 16, 0));
  EXPECT_EQ(tiles[20].position, QPoint(0, 16));
  // Cell 20 holds tile 6, whose picture is plain colour 0x707070 (tile set 1).
  EXPECT_EQ(tiles[20].picture.toImage().pixelColor(3, 3), QColor(0x70, 0x70, 0x70));
  EXPECT_EQ(tiles[0].picture.toImage().pixelColor(3, 3), QColor(0x10, 0x10, 0x10));
  EXPECT_EQ(Map()->backgroundBrush().texture().toImage().pixelColor(0, 0), QColor(0x10, 0x10, 0x10));
}

TEST_F(CoordinatePickerTest, CaptionFollowsTheMouse) {
  Open();
  // Each coordinate is the pixel divided by 16, rounded down and shown in decimal: 37 gives 02,
  // 200 gives 12, 500 gives 31.
  Send(QEvent::MouseMove, {37, 200}, Qt::NoButton);
  EXPECT_EQ(picker->windowTitle(), U("坐标选择    X=02   Y=12"));
  Send(QEvent::MouseMove, {500, 3}, Qt::NoButton);
  EXPECT_EQ(picker->windowTitle(), U("坐标选择    X=31   Y=00"));
}

TEST_F(CoordinatePickerTest, AClickPicksItsCellAndCloses) {
  // The canvas is 32 cells wide and high, more than the 20 by 12 map. A click at 511 is accepted
  // and gives cell 31.
  for (QPoint at : {QPoint(0, 0), QPoint(511, 511), QPoint(400, 20)}) {
    Open();
    Send(QEvent::MouseButtonPress, at, Qt::LeftButton);
    EXPECT_EQ(picker->result(), QDialog::Accepted);
    EXPECT_FALSE(picker->isVisible());
    EXPECT_EQ(state->PickedCoordinate, (ByteSet{std::uint8_t(at.x() / 16), std::uint8_t(at.y() / 16)}));
  }
  Open();
  // The loop above left a pick in the state. Without clearing it, the check below could not show
  // that the right button picks nothing.
  state->PickedCoordinate.clear();
  Send(QEvent::MouseButtonPress, {40, 40}, Qt::RightButton);
  EXPECT_TRUE(picker->isVisible());
  EXPECT_TRUE(state->PickedCoordinate.empty());
}

TEST_F(CoordinatePickerTest, ClosedWithoutAPickGivesNothing) {
  // The old value must not come back as if it had just been picked, so it has to be gone from the
  // state too.
  state->PickedCoordinate = {3, 4};
  QTimer::singleShot(0, [] {
    auto* open = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->objectName(), U("坐标选择"));
    open->reject();
  });
  EXPECT_TRUE(PickMapCoordinate(*state, 1, nullptr).empty());
  EXPECT_TRUE(state->PickedCoordinate.empty());
}

TEST_F(CoordinatePickerTest, StagesWithoutPicturesOrMapStillPick) {
  state->Stages[2].TileSet = 3;  // a set without pictures
  Open(2);
  ASSERT_EQ(Map()->Objects().size(), 240u);
  for (const CanvasObject& tile : Map()->Objects()) EXPECT_TRUE(tile.picture.isNull());
  // A known set without pictures still yields 240 tiles with null pictures, while an unknown set
  // yields no tiles.
  state->Stages[2].TileSet = 7;  // no such set
  Open(2);
  EXPECT_TRUE(Map()->Objects().empty());
  Open(9);
  EXPECT_TRUE(Map()->Objects().empty());
  // Picking depends on the position alone, so it works even without a map: 20 / 16 = 1 both ways.
  Send(QEvent::MouseButtonPress, {20, 20}, Qt::LeftButton);
  EXPECT_EQ(state->PickedCoordinate, (ByteSet{1, 1}));
}
