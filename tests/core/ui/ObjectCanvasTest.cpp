/*
 * Drives an ObjectCanvas as a window would: templates are stamped onto it as copies, and the ids
 * AddCopy returns are then used to look up, move and repaint them. The fixture gives each test a
 * fresh 64 by 64 canvas and templates on layers 1, 2 and 3. Lookups by position follow layer first
 * and age second, while lookups by name take the newest copy. The mouse tests send events to the
 * viewport, after the window is exposed, and watch the signals that result.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "core/ui/ObjectCanvas.h"

using namespace zarq;

namespace {

QPixmap Filled(QColor colour, int size = 16) {
  QPixmap p(size, size);
  p.fill(colour);
  return p;
}

struct CanvasFixture : ::testing::Test {
  ObjectCanvas canvas;
  // The third value is the layer, so cell lies lowest, mark above it and unit on top. Tests may
  // change these templates freely, as each test gets its own fixture object.
  CanvasTemplate cell{"cell", {16, 16}, 1, nullptr};
  CanvasTemplate mark{"mark", {16, 16}, 2, nullptr};
  CanvasTemplate unit{"unit", {16, 16}, 3, nullptr};
  CanvasFixture() { canvas.SetCanvasSize({64, 64}); }
};

}  // namespace

TEST_F(CanvasFixture, ACopyKeepsWhatItsTemplateHeldWhenItWasMade) {
  cell.picture = Filled(Qt::red);
  cell.kind = 5;
  const int first = canvas.AddCopy(cell, {16, 0}, "1,0");
  // Changing the template between the two copies is the point: the first copy must still be red
  // and of kind 5 afterwards.
  cell.picture = Filled(Qt::blue);
  cell.kind = 6;
  const int second = canvas.AddCopy(cell, {32, 0}, "2,0");
  EXPECT_NE(first, second);
  const CanvasObject a = *canvas.Object(first);
  EXPECT_EQ(a.name, "1,0");
  EXPECT_EQ(a.kind, 5);
  EXPECT_EQ(a.layer, 1);
  EXPECT_EQ(a.position, QPoint(16, 0));
  EXPECT_EQ(a.picture.toImage().pixelColor(0, 0), QColor(Qt::red));
  EXPECT_EQ(canvas.Object(second)->kind, 6);
  ASSERT_EQ(canvas.Objects().size(), 2u);
  // Objects lists copies in the order they were made, here both on one layer.
  EXPECT_EQ(canvas.Objects()[1].id, second);
}

TEST_F(CanvasFixture, HigherLayersLieAboveAndWithinALayerTheLaterCopy) {
  const int c = canvas.AddCopy(cell, {0, 0}, "0,0");
  const int u = canvas.AddCopy(unit, {0, 0}, "敌方");
  const int m = canvas.AddCopy(mark, {0, 0}, "1");  // made after the unit, but lower
  // All three cover this point. The mark is newest but on layer 2, so the unit on layer 3 is
  // found.
  EXPECT_EQ(canvas.ObjectAt({5, 5}), u);
  const int u2 = canvas.AddCopy(unit, {8, 8}, "我方");
  // The units cover 0 to 16 and 8 to 24 both ways. (10, 10) is in both, so the later one wins; (2,
  // 2) is only in the first.
  EXPECT_EQ(canvas.ObjectAt({10, 10}), u2);
  EXPECT_EQ(canvas.ObjectAt({2, 2}), u);
  EXPECT_EQ(canvas.ObjectAt({40, 40}), std::nullopt);
  EXPECT_EQ(canvas.FindByName("0,0"), c);
  EXPECT_EQ(canvas.FindByName("1"), m);
  EXPECT_EQ(canvas.FindByName("nothing"), std::nullopt);
  const int c2 = canvas.AddCopy(cell, {16, 16}, "0,0");
  // Names need not be unique: with two copies called "0,0" the newer one is found.
  EXPECT_EQ(canvas.FindByName("0,0"), c2);
}

TEST_F(CanvasFixture, ObjectsMoveAndAllGoTogether) {
  const int c = canvas.AddCopy(cell, {0, 0}, "0,0");
  EXPECT_TRUE(canvas.Move(c, {32, 16}));
  EXPECT_EQ(canvas.Object(c)->position, QPoint(32, 16));
  // The point lies inside the square from (32, 16) to (48, 32), so hit testing follows the new
  // position.
  EXPECT_EQ(canvas.ObjectAt({33, 17}), c);
  // An id that was never given out is refused with false.
  EXPECT_FALSE(canvas.Move(c + 100, {0, 0}));
  canvas.RemoveAll();
  EXPECT_TRUE(canvas.Objects().empty());
  EXPECT_EQ(canvas.Object(c), std::nullopt);
  EXPECT_GT(canvas.AddCopy(cell, {0, 0}, "0,0"), c);  // ids are not given out again
}

TEST_F(CanvasFixture, TheControlTakesTheCanvasSize) {
  canvas.SetCanvasSize({320, 48});
  EXPECT_EQ(canvas.size(), QSize(320, 48));
  EXPECT_EQ(canvas.sceneRect(), QRectF(0, 0, 320, 48));
}

TEST_F(CanvasFixture, PressingAnObjectReportsTheTopmostOne) {
  canvas.show();
  // The clicks are sent only once the window is on screen. ASSERT ends the test otherwise, since
  // later failures would say nothing about the canvas.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&canvas));
  canvas.AddCopy(cell, {16, 16}, "1,1");
  // Same place as the cell but on a higher layer, so only the unit may be reported.
  const int u = canvas.AddCopy(unit, {16, 16}, "NPC");
  QSignalSpy pressed(&canvas, &ObjectCanvas::ObjectPressed);
  QTest::mouseClick(canvas.viewport(), Qt::RightButton, {}, QPoint(20, 20));
  ASSERT_EQ(pressed.count(), 1);
  EXPECT_EQ(pressed[0][0].toInt(), u);
  EXPECT_EQ(pressed[0][1].value<Qt::MouseButton>(), Qt::RightButton);
  // The signal carries the point that was clicked, not the object's own corner at (16, 16).
  EXPECT_EQ(pressed[0][2].toPoint(), QPoint(20, 20));
  QTest::mouseClick(canvas.viewport(), Qt::LeftButton, {}, QPoint(50, 50));
  EXPECT_EQ(pressed.count(), 1);  // nothing there
}

TEST_F(CanvasFixture, ButtonsAreReportedBeforeTheObjectAndTheLeftOneHoldsIt) {
  canvas.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&canvas));
  const int c = canvas.AddCopy(cell, {0, 0}, "0,0");
  std::vector<std::string> order;
  // Both handlers write into one list, because two separate spies would show the counts but not
  // which signal came first.
  QObject::connect(&canvas, &ObjectCanvas::ButtonPressed, [&](Qt::MouseButton, QPoint) { order.push_back("button"); });
  QObject::connect(&canvas, &ObjectCanvas::ObjectPressed,
                   [&](int, Qt::MouseButton, QPoint) { order.push_back("object"); });
  QSignalSpy released(&canvas, &ObjectCanvas::ButtonReleased);

  QTest::mousePress(canvas.viewport(), Qt::LeftButton, {}, QPoint(4, 4));
  EXPECT_EQ(order, (std::vector<std::string>{"button", "object"}));
  // The press holds the object until the button is released; 0 then stands for nothing held.
  EXPECT_EQ(canvas.HeldObject(), c);
  QTest::mouseRelease(canvas.viewport(), Qt::LeftButton, {}, QPoint(4, 4));
  EXPECT_EQ(canvas.HeldObject(), 0);
  ASSERT_EQ(released.count(), 1);
  EXPECT_EQ(released[0][0].value<Qt::MouseButton>(), Qt::LeftButton);

  // A press where no object lies is still a press.
  order.clear();
  QTest::mouseClick(canvas.viewport(), Qt::RightButton, {}, QPoint(50, 50));
  // The empty spot gives the button signal alone, with no object signal behind it.
  EXPECT_EQ(order, std::vector<std::string>{"button"});
  // The second press of a double-click counts like the first.
  order.clear();
  QTest::mouseDClick(canvas.viewport(), Qt::LeftButton, {}, QPoint(4, 4));
  EXPECT_EQ(order, (std::vector<std::string>{"button", "object"}));
}

TEST_F(CanvasFixture, ACopyTakesANewPicture) {
  cell.picture = Filled(Qt::red);
  const int c = canvas.AddCopy(cell, {0, 0}, "0,0");
  EXPECT_TRUE(canvas.SetPicture(c, Filled(Qt::green)));
  EXPECT_EQ(canvas.Object(c)->picture.toImage().pixelColor(0, 0), QColor(Qt::green));
  // The new picture belongs to the copy alone, so later copies of the template are still red.
  EXPECT_EQ(cell.picture.toImage().pixelColor(0, 0), QColor(Qt::red));
  EXPECT_FALSE(canvas.SetPicture(c + 1, Filled(Qt::green)));
}
