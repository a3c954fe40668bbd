/*
 * Drives the palette dialog through simulated clicks, keys and closes, and checks the code that
 * comes back. The dialog is modal, so the Pick helper queues the test's actions first and then
 * opens it; they run from the dialog's own event loop. Pointer, screen size and pauses come from a
 * scripted platform, which makes the position and the delay after a click predictable. The chosen
 * code is both returned and kept in AppState, and the tests look at both places.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <set>

#include "ScriptedPlatform.h"
#include "model/ui/PalettePicker.h"

using namespace zarq;

namespace {

// n is the label's own number, which does not follow the colour code: label 2 carries code 00 and
// label 1 carries 3F.
QLabel* Cell(QWidget* picker, int n) {
  return picker->findChild<QLabel*>(QString::fromUtf8("标签_色盘") + QString::number(n));
}

// Runs `inside` on the open picker, then returns what the pick gave.
GbkText Pick(AppState& state, std::function<void(QDialog*)> inside) {
  // The timer has to be set before PickPaletteColour, which does not return until the dialog has
  // closed. For the same reason `inside` must end the dialog itself, by a pick, a key or close().
  QTimer::singleShot(0, [inside] {
    auto* picker = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(picker, nullptr);
    inside(picker);
  });
  return PickPaletteColour(state, nullptr);
}

}  // namespace

TEST(PalettePicker, EveryLabelNumberNamesExactlyOneCode) {
  std::set<int> numbers(PalettePicker::kCellLabelOfCode.begin(), PalettePicker::kCellLabelOfCode.end());
  // 64 different numbers with 1 as the smallest and 64 as the largest leave no gap, so each label
  // belongs to one code.
  EXPECT_EQ(numbers.size(), 64u);
  EXPECT_EQ(*numbers.begin(), 1);
  EXPECT_EQ(*numbers.rbegin(), 64);
}

TEST(PalettePicker, CellsSitInTheirGridWithCodeTagAndColour) {
  test::ScriptedScope s;
  auto state = InitGlobals();
  PalettePicker picker(*state, nullptr);
  EXPECT_EQ(picker.objectName(), QString::fromUtf8("调色板选择"));
  EXPECT_EQ(picker.windowTitle(), QString::fromUtf8("调色板选择"));
  struct Case {
    int label;
    int left, top;
    const char* code;
    QColor colour;
  } cases[] = {
      {2, 8, 8, "00", QColor(0x80, 0x80, 0x80)},
      {3, 40, 8, "01", QColor(0x20, 0x00, 0xB0)},
      {16, 488, 8, "0F", Qt::black},
      {61, 456, 8, "0E", Qt::black},
      {17, 8, 40, "10", QColor(0xB2, 0xB2, 0xB2)},
      {42, 328, 72, "2A", QColor(0x70, 0xF0, 0x40)},
      {45, 424, 72, "2D", QColor(0x60, 0x60, 0x60)},
      {32, 8, 72, "20", Qt::white},
      {47, 8, 104, "30", Qt::white},
      {60, 424, 104, "3D", QColor(0xA0, 0xA0, 0xA0)},
      {64, 456, 104, "3E", Qt::black},
      {1, 488, 104, "3F", Qt::black},
  };
  // The low hex digit of the code is the column and the high one the row, in steps of 32 pixels
  // from a margin of 8. Code 2A sits at 8 + 10 * 32 = 328 and 8 + 2 * 32 = 72, and its tag is 0x2A
  // + 1 = 43.
  for (const Case& c : cases) {
    QLabel* cell = Cell(&picker, c.label);
    ASSERT_NE(cell, nullptr) << c.label;
    EXPECT_EQ(cell->geometry(), QRect(c.left, c.top, 32, 32)) << c.label;
    EXPECT_EQ(cell->text(), c.code) << c.label;
    EXPECT_EQ(cell->property("tag").toInt(), std::stoi(c.code, nullptr, 16) + 1) << c.label;
    EXPECT_EQ(cell->palette().color(QPalette::Window), c.colour) << c.label;
  }
  EXPECT_EQ(picker.findChildren<QLabel*>().size(), 64);
}

TEST(PalettePicker, OpensCentredOnThePointerMovedOntoItsScreen) {
  test::ScriptedScope s;
  auto state = InitGlobals();
  struct Case {
    platform::Point pointer;
    platform::Rect screen;
    QPoint at;
  } cases[] = {
      {{640, 400}, {0, 0, 1280, 800}, {640 - 267, 400 - 85}},     // room all round: centred
      {{100, 50}, {0, 0, 1280, 800}, {0, 0}},                     // near the top left corner
      {{1279, 799}, {0, 0, 1280, 800}, {1280 - 535, 800 - 171}},  // the bottom right corner
      {{1279, 300}, {0, 0, 1280, 800}, {1280 - 535, 300 - 85}},   // only the right edge is near
      {{1300, 10}, {1280, 0, 1024, 768}, {1280, 0}},              // a second screen right of the first
      {{200, 700}, {0, 24, 1280, 700}, {0, 724 - 171}},           // a screen with a bar at the top
  };
  for (const Case& c : cases) {
    s.ui.cursor = c.pointer;
    s.ui.screen = c.screen;
    // Cursor and screen must be set before this, since the constructor already fixes the position.
    // With the pointer at y 700, centring would put the top at 615 and the bottom at 786, past the
    // screen's end at 724, so the top moves up to 724 - 171 = 553.
    PalettePicker picker(*state, nullptr);
    EXPECT_EQ(picker.pos(), c.at) << c.pointer.x << "," << c.pointer.y;
  }
}

TEST(PalettePicker, EveryCellCanBeReachedWithThePointerInACorner) {
  test::ScriptedScope s;
  auto state = InitGlobals();
  const QRect screen(0, 0, 1280, 800);
  for (const platform::Point pointer : {platform::Point{0, 0}, platform::Point{1279, 799}}) {
    s.ui.cursor = pointer;
    s.ui.screen = {0, 0, 1280, 800};
    int onScreen = 0;
    Pick(*state, [&](QDialog* picker) {
      for (QLabel* cell : picker->findChildren<QLabel*>())
        if (screen.contains(QRect(cell->mapToGlobal(QPoint(0, 0)), cell->size()))) ++onScreen;
      picker->close();
    });
    EXPECT_EQ(onScreen, 64) << pointer.x << "," << pointer.y;
  }
}

TEST(PalettePicker, PressingACellReturnsItsCodeAfterAShortPause) {
  test::ScriptedScope s;
  auto state = InitGlobals();
  struct Case {
    int label;
    const char* code;
  } cases[] = {{42, "2A"}, {2, "00"}, {3, "01"}, {16, "0F"}, {17, "10"}, {1, "3F"}};
  for (const Case& c : cases) {
    // Cleared for each case, so the single 200 expected below belongs to this click alone.
    s.ui.pauses.clear();
    const GbkText code =
        Pick(*state, [&](QDialog* picker) { QTest::mouseClick(Cell(picker, c.label), Qt::LeftButton); });
    EXPECT_EQ(code, c.code);
    EXPECT_EQ(state->PaletteChoice, c.code);
    EXPECT_EQ(s.ui.pauses, std::vector<int>{200});
  }
}

TEST(PalettePicker, OnlyTheLeftButtonPicks) {
  test::ScriptedScope s;
  auto state = InitGlobals();
  const GbkText code = Pick(*state, [](QDialog* picker) {
    QTest::mouseClick(Cell(picker, 42), Qt::RightButton);
    EXPECT_TRUE(picker->isVisible());
    // The right click leaves the dialog open, so without this close Pick would not return.
    picker->close();
  });
  EXPECT_EQ(code, "");
}

TEST(PalettePicker, ClosingWithoutAPickReturnsEmptyEvenAfterAnEarlierPick) {
  test::ScriptedScope s;
  auto state = InitGlobals();
  EXPECT_EQ(Pick(*state, [](QDialog* picker) { QTest::mouseClick(Cell(picker, 42), Qt::LeftButton); }), "2A");
  EXPECT_EQ(Pick(*state, [](QDialog* picker) { picker->close(); }), "");
  EXPECT_EQ(state->PaletteChoice, "");
  EXPECT_EQ(Pick(*state, [](QDialog* picker) { QTest::keyClick(picker, Qt::Key_Escape); }), "");
}
