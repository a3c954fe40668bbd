#pragma once
// 事件编辑 over a small state built in code: three stages, two own actions,
// one enemy action, two persuasion entries, ten map events and two story
// segments with texts. Controls are found by their names; right clicks go
// through the mouse like a user's.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <memory>

#include "../EventTestLists.h"
#include "ScriptedPlatform.h"
#include "TestStageState.h"
#include "core/GbkCodec.h"
#include "events/ui/EventEditorWindow.h"
#include "model/AppState.h"

namespace zarq::test {

inline QString U(const char* s) { return QString::fromUtf8(s); }

inline std::unique_ptr<AppState> EditorState() {
  auto s = MakeStageState(3, 5);
  for (int n = 1; n <= 3; ++n) s->StageTitles[n] = NumberedName("关卡", n);
  s->VictoryTexts = Array1<GbkText>(32);
  s->VictoryTexts[1] = Gbk("胜利\r\n第二行");
  EventScriptSet& e = s->EventScripts;
  e.InterfaceEvents = {List({{0x03, 1}, {0x57, 3, 0}, {0xDF}}), List({{0x14}, {0xDF}}), List({})};
  e.TurnEvents = {List({{0x00, 2}}), List({}), List({})};
  e.ImmediateEvents = {List({{0x1D}}), List({}), List({})};
  e.OwnActionEvents = {List({{0x62}, {0xDF}}), List({{0x63}})};
  e.EnemyActionEvents = {List({{0x14}, {0x62}, {0xDF}})};
  e.PersuasionEvents = {List({{0x45}}), List({{0x6B}})};
  e.PersuasionRecords = {{0, 1, 2}, {2, 3, 0x1B}};
  e.MapEventScripts[1] = List({{0x4F, 2}});
  s->DialogueStore.StoryDialogues[1] = {Gbk("甲"), Gbk("乙")};
  s->DialogueStore.StoryDialogues[2] = {Gbk("丙")};
  return s;
}

// The controls of an open editor, by name.
struct EditorControls {
  EventEditorWindow* window = nullptr;

  template <typename W = QWidget>
  W* Find(const char* name) {
    W* w = window->findChild<W*>(U(name));
    EXPECT_TRUE(w) << name;
    return w;
  }
  QListWidget* List(const char* name) { return Find<QListWidget>(name); }
  QComboBox* Combo(const char* name) { return Find<QComboBox>(name); }
  QLineEdit* Edit(const char* name) { return Find<QLineEdit>(name); }
  QPlainTextEdit* Box(const char* name) { return Find<QPlainTextEdit>(name); }
  QMenu* EventMenu() { return Find<QMenu>("事件菜单"); }
  QAction* Item(const char* name) {
    for (QAction* a : EventMenu()->actions())
      if (a->objectName() == U(name)) return a;
    ADD_FAILURE() << name;
    return nullptr;
  }
  void Click(const char* button) { Find<QPushButton>(button)->click(); }
  QString Row(const char* list, int row) { return List(list)->item(row)->text(); }

  // Brings the pages that hold `w` to the front, as a user would.
  void Reveal(QWidget* w) {
    for (; w; w = w->parentWidget()) {
      auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget());
      if (auto* tab = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr) tab->setCurrentWidget(w);
    }
  }
  // Presses and releases the right button over `row` of an event row list.
  void RightClick(const char* list, int row) {
    QListWidget* l = List(list);
    Reveal(l);
    l->scrollToItem(l->item(row));
    const QPoint at = l->visualItemRect(l->item(row)).center();
    QTest::mousePress(l->viewport(), Qt::RightButton, {}, at);
    QTest::mouseRelease(l->viewport(), Qt::RightButton, {}, at);
  }
  // A right click on `row`, then the menu item.
  void Choose(const char* list, int row, const char* item) {
    RightClick(list, row);
    ASSERT_TRUE(EventMenu()->isVisible()) << list << " " << row;
    Item(item)->trigger();
    EventMenu()->hide();
  }
};

struct EventEditorFixture : ::testing::Test, EditorControls {
  ScriptedScope s;
  std::unique_ptr<AppState> state = EditorState();
  std::unique_ptr<EventEditorWindow> editor;

  void Open() {
    editor = std::make_unique<EventEditorWindow>(*state);
    window = editor.get();
    editor->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor.get()));
  }
};

}  // namespace zarq::test
