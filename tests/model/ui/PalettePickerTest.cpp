#include "model/ui/PalettePicker.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <set>

#include "ScriptedPlatform.h"

using namespace zarq;

namespace {

QLabel* Cell(QWidget* picker, int n) {
  return picker->findChild<QLabel*>(QString::fromUtf8("标签_色盘") + QString::number(n));
}

// Runs `inside` on the open picker, then returns what the pick gave.
GbkText Pick(AppState& state, std::function<void(QDialog*)> inside) {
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
      {2, 8, 8, "00", QColor(0x80, 0x80, 0x80)},   {3, 40, 8, "01", QColor(0x20, 0x00, 0xB0)},
      {16, 488, 8, "0F", Qt::black},               {61, 456, 8, "0E", Qt::black},
      {17, 8, 40, "10", QColor(0xB2, 0xB2, 0xB2)}, {42, 328, 72, "2A", QColor(0x70, 0xF0, 0x40)},
      {45, 424, 72, "2D", QColor(0x60, 0x60, 0x60)}, {32, 8, 72, "20", Qt::white},
      {47, 8, 104, "30", Qt::white},               {60, 424, 104, "3D", QColor(0xA0, 0xA0, 0xA0)},
      {64, 456, 104, "3E", Qt::black},             {1, 488, 104, "3F", Qt::black},
  };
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

TEST(PalettePicker, OpensCentredOnThePointer) {
  test::ScriptedScope s;
  s.ui.cursor = {100, 50};
  auto state = InitGlobals();
  PalettePicker picker(*state, nullptr);
  EXPECT_EQ(picker.pos(), QPoint(100 - 267, 50 - 85));
}

TEST(PalettePicker, PressingACellReturnsItsCodeAfterAShortPause) {
  test::ScriptedScope s;
  auto state = InitGlobals();
  struct Case {
    int label;
    const char* code;
  } cases[] = {{42, "2A"}, {2, "00"}, {3, "01"}, {16, "0F"}, {17, "10"}, {1, "3F"}};
  for (const Case& c : cases) {
    s.ui.pauses.clear();
    const GbkText code = Pick(*state, [&](QDialog* picker) { QTest::mouseClick(Cell(picker, c.label), Qt::LeftButton); });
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
