// The layout check itself: it must see each kind of fault, and only those.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <memory>
#include <ostream>

#include "LayoutCheck.h"
#include "ScriptedPlatform.h"
#include "TestStageState.h"
#include "mapedit/ui/ShopDialog.h"

// Failures print the faults as text.
void PrintTo(const QString& s, std::ostream* out) { *out << s.toStdString(); }

using namespace zarq;
using namespace zarq::test;

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

// The parent takes ownership of `w`, so tests never delete it. Call this before Show():
// setParent() hides a widget, and showing the window then shows its children. The concrete type is
// returned so that a test can go on filling the control.
template <typename W>
W* Put(QWidget* parent, const char* name, QRect geometry, W* w) {
  w->setParent(parent);
  w->setObjectName(U(name));
  w->setGeometry(geometry);
  return w;
}

// "kind control" for each fault, to compare in one go.
QStringList Faults(const QWidget& window) {
  // Keeps the order of CheckLayout, so expected lists must name the faults in that order, siblings
  // as they were created.
  QStringList out;
  for (const LayoutFault& f : CheckLayout(&window)) out << QString::fromUtf8(KindName(f.kind)) + " " + f.control;
  return out;
}

// Must build the same string as Faults() does, or no comparison can match.
QString Fault(LayoutFaultKind kind, const char* control) {
  return QString::fromUtf8(KindName(kind)) + " " + U(control);
}

struct Window : ::testing::Test {
  QWidget window;
  Window() {
    window.setObjectName(U("窗口"));
    window.resize(300, 200);
  }
  void Show() {
    window.show();
    // Handles the events that showing has queued, so that sizes and styles are settled before
    // anything is measured.
    QCoreApplication::processEvents();
  }
};

}  // namespace

TEST_F(Window, ControlsSideBySideHaveNoFault) {
  Put(&window, "按钮1", {8, 8, 72, 24}, new QPushButton(U("确定")));
  // The first button ends at 8 + 72 = 80, which leaves 8 pixels before this one.
  Put(&window, "按钮2", {88, 8, 72, 24}, new QPushButton(U("取消")));
  Put(&window, "标签1", {8, 40, 60, 20}, new QLabel(U("位图选择：")));
  Show();
  EXPECT_EQ(Faults(window), QStringList());
}

TEST_F(Window, TwoControlsMadeToOverlapAreReported) {
  Put(&window, "按钮1", {8, 8, 72, 24}, new QPushButton(U("确定")));
  QPushButton* second = Put(&window, "按钮2", {88, 8, 72, 24}, new QPushButton(U("取消")));
  Show();
  // Proves that the fault found below comes from the move alone.
  ASSERT_EQ(Faults(window), QStringList());
  // The first button spans 8 to 80 and 8 to 32, this one now starts at 64 and 20, so they share 80
  // - 64 = 16 by 32 - 20 = 12 pixels.
  second->move(64, 20);
  const std::vector<LayoutFault> faults = CheckLayout(&window);
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_EQ(faults[0].kind, LayoutFaultKind::Overlap);
  EXPECT_EQ(faults[0].control, U("按钮1"));
  EXPECT_TRUE(faults[0].detail.contains(U("按钮2 by 16x12"))) << faults[0].detail.toStdString();
}

TEST_F(Window, HiddenAndUnnamedControlsAreNotLookedAt) {
  Put(&window, "按钮1", {8, 8, 72, 24}, new QPushButton(U("确定")));
  // All three buttons have the same rectangle, so looking at either of the other two would report
  // an overlap. The explicit hide() keeps window.show() from showing this one.
  Put(&window, "按钮2", {8, 8, 72, 24}, new QPushButton(U("取消")))->hide();
  Put(&window, "", {8, 8, 72, 24}, new QPushButton(U("取消")));
  Show();
  EXPECT_EQ(Faults(window), QStringList());
}

TEST_F(Window, AGroupBoxMayFrameSiblingsButNotCutItsChildren) {
  // The edits inside stay clear of each other, so no overlap joins the expected faults: the third
  // ends at 16 + 24 = 40, above the first at 50, and the first ends at 8 + 130 = 138, left of the
  // second at 150.
  auto* group = Put(&window, "分组框1", {8, 8, 200, 100}, new QGroupBox(U("组")));
  Put(&window, "标签1", {16, 40, 60, 20}, new QLabel(U("上面")));  // a sibling lying over the group
  Put(group, "编辑框1", {8, 50, 130, 24}, new QLineEdit);          // inside
  Put(group, "编辑框2", {150, 60, 60, 24}, new QLineEdit);         // 10 pixels past the right edge
  Put(group, "编辑框3", {8, 16, 40, 24}, new QLineEdit);           // over the frame's top line
  Show();
  EXPECT_EQ(Faults(window),
            (QStringList{Fault(LayoutFaultKind::Outside, "编辑框2"), Fault(LayoutFaultKind::OnFrame, "编辑框3")}));
}

TEST_F(Window, TextWiderThanItsControlIsCut) {
  // The same text passes at a width of 60 in the first test, so 56 is only just too narrow.
  Put(&window, "标签1", {8, 8, 56, 20}, new QLabel(U("位图选择：")));
  Put(&window, "按钮1", {8, 40, 40, 24}, new QPushButton(U("查找上一个")));
  auto* combo = Put(&window, "组合框1", {8, 72, 80, 20}, new QComboBox);
  combo->addItems({U("短"), U("[B7]183：6DC10")});  // the box shows the first, the second is cut once chosen
  auto* wraps = Put(&window, "标签2", {8, 100, 40, 16}, new QLabel(U("双击图块修改图块属性")));
  // With wrapping on, the height is tested instead of the width: at 40 pixels the text takes more
  // lines than 16 pixels can hold.
  wraps->setWordWrap(true);
  Put(&window, "标签3", {100, 8, 120, 20}, new QLabel(U("地图宽度：")));  // room enough
  Show();
  EXPECT_EQ(Faults(window),
            (QStringList{Fault(LayoutFaultKind::TextCut, "标签1"), Fault(LayoutFaultKind::TextCut, "按钮1"),
                         Fault(LayoutFaultKind::TextCut, "组合框1"), Fault(LayoutFaultKind::TextCut, "标签2")}));
}

TEST_F(Window, ARowWithALineBreakIsReported) {
  auto* list = Put(&window, "列表框1", {8, 8, 200, 80}, new QListWidget);
  // The first row holds only a backslash, the second a backslash followed by a real line break;
  // only the second may be reported.
  list->addItems({U("甲\\乙"), U("甲\\\n乙")});
  auto* combo = Put(&window, "组合框1", {8, 100, 200, 20}, new QComboBox);
  combo->addItems({U("甲\\\n乙")});
  Show();
  EXPECT_EQ(Faults(window),
            (QStringList{Fault(LayoutFaultKind::LineBreak, "列表框1"), Fault(LayoutFaultKind::LineBreak, "组合框1")}));
}

TEST(LayoutCheckOfAWindow, SeesTwoControlsOfARealWindowMadeToOverlap) {
  ScriptedScope s;
  auto state = MakeStageState();
  state->MapUnitCell = {1, 2};
  // Declared after `state`, so the dialog is destroyed before the state it was built from.
  ShopDialog dialog(*state, state->Stages[1]);
  dialog.show();
  QCoreApplication::processEvents();
  // The untouched dialog must have no fault, or the comparison after the move would prove nothing.
  ASSERT_EQ(Faults(dialog), QStringList());
  dialog.findChild<QWidget*>(U("组合框2"))->move(72, 30);
  // The fault names the control that comes first among the siblings, not the one that was moved.
  EXPECT_EQ(Faults(dialog), QStringList{Fault(LayoutFaultKind::Overlap, "组合框1")});
}
