/*
 * Checks that a SpinControl reports steps through its Stepped signal, one unit at a time.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "core/ui/SpinControl.h"

using namespace zarq;

TEST(SpinControl, EachArrowPressReportsOneStep) {
  SpinControl spin;
  QSignalSpy stepped(&spin, &SpinControl::Stepped);
  spin.stepUp();
  spin.stepDown();
  spin.stepBy(3);
  spin.stepBy(-2);
  QList<int> deltas;
  for (const QList<QVariant>& call : stepped) deltas << call[0].toInt();
  // stepBy(3) arrives as three signals of 1 and stepBy(-2) as two of -1, never as one larger
  // delta.
  EXPECT_EQ(deltas, (QList<int>{1, -1, 1, 1, 1, -1, -1}));
  // Neither arrow ever runs out.
  stepped.clear();
  for (int i = 0; i < 300; ++i) QTest::keyClick(&spin, Qt::Key_Down);
  EXPECT_EQ(stepped.count(), 300);
  EXPECT_EQ(stepped.last()[0].toInt(), -1);
}
