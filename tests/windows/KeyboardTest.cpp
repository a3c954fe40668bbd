// The keyboard through the windows on a loaded synthetic image: Tab leaves
// every multi-line box and reaches every control of every page of 数据库 and
// 事件编辑; Esc closes the small dialogs.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "ScriptedPlatform.h"
#include "TestDatabaseState.h"
#include "TestImage.h"
#include "TestImageDialogue.h"
#include "cmdedit/ui/CommandParamDialog.h"
#include "database/ui/AttackDialogueWindow.h"
#include "database/ui/DatabaseWindow.h"
#include "database/ui/DefenceDialogueWindow.h"
#include "database/ui/MaxValueWindow.h"
#include "events/ui/EventEditorWindow.h"
#include "graphics/ui/FragmentWindow.h"
#include "graphics/ui/RobotPuzzleWindow.h"
#include "graphics/ui/TitlePuzzleWindow.h"
#include "mapedit/ui/MainWindow.h"
#include "text/DialogueReader.h"

using namespace zarq;
using namespace zarq::test;

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

// The controls a user edits or presses, page tabs included. Labels and
// pictures are left out, and so are the inner parts of a control (a combo's
// edit box, a list's scroll bar).
bool IsInputControl(const QWidget* w) {
  return qobject_cast<const QTabBar*>(w) || qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
         qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QAbstractButton*>(w) ||
         qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QPlainTextEdit*>(w);
}

// The control `w` belongs to: itself or the control it is part of.
QWidget* OwningControl(QWidget* w, const std::set<QWidget*>& controls) {
  for (; w; w = w->parentWidget())
    if (controls.count(w)) return w;
  return nullptr;
}

// Every control of `window` Tab may stop at now: shown, enabled, taking focus
// by Tab; in the order of the focus chain.
std::vector<QWidget*> TabStops(QWidget* window) {
  std::vector<QWidget*> stops;
  for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain()) {
    const bool shown = window->isAncestorOf(w) && w->isVisible() && w->isEnabled();
    bool part = false;
    for (QWidget* p = w->parentWidget(); p && p != window && !part; p = p->parentWidget()) part = IsInputControl(p);
    if (shown && !part && IsInputControl(w) && (w->focusPolicy() & Qt::TabFocus)) stops.push_back(w);
  }
  return stops;
}

// Brings the pages that hold `w` to the front.
void Reveal(QWidget* w) {
  for (; w; w = w->parentWidget()) {
    auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget());
    if (auto* tab = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr) tab->setCurrentWidget(w);
  }
}

bool Activate(QWidget* window) {
  window->show();
  if (!QTest::qWaitForWindowExposed(window)) return false;
  QApplication::setActiveWindow(window);
  return QTest::qWaitForWindowActive(window);
}

QString Name(const QWidget* w) { return w ? w->objectName() + "(" + w->metaObject()->className() + ")" : U("none"); }

struct Keyboard : ::testing::Test {
  ScriptedScope s;
  TempDir dir;
  std::unique_ptr<AppState> state;
  std::unique_ptr<MainWindow> main;

  void SetUp() override {
    const std::string config = (dir / "默认配置文件").string();
    WriteTestConfig(config);
    state = InitGlobals();
    main = std::make_unique<MainWindow>(*state);
    main->SetConfigFolder(config);
    const std::string path = (dir / "game.nes").string();
    // Story segment 02 holds texts for the parameter dialog to show.
    TestImage image = MakeDatabaseImage();
    PutStoryBlock(image, kStoryPlaces[0], 0x9800, {{0x80, 0x81}, {0x82}});
    image.WriteFile(path);
    s.ui.openFileNames.push_back(path);
    for (QAction* a : main->findChildren<QAction*>(U("打开")))
      if (!a->menu()) a->trigger();
    ASSERT_TRUE(state->Stages.size() > 0);
    main->show();
  }

  // Tab from the first control of `page` until the focus comes back to it:
  // on its way it meets every control the window shows with the page.
  void WalkTabOrder(QWidget* window, QWidget* page) {
    Reveal(page);
    ASSERT_TRUE(Activate(window));
    const std::vector<QWidget*> stops = TabStops(window);
    const auto first = std::find_if(stops.begin(), stops.end(), [page](QWidget* w) { return page->isAncestorOf(w); });
    ASSERT_NE(first, stops.end()) << Name(page).toStdString();
    const std::set<QWidget*> controls(stops.begin(), stops.end());
    (*first)->setFocus(Qt::TabFocusReason);
    std::set<QWidget*> reached = {*first};
    for (std::size_t k = 0; k < 4 * stops.size() + 20; ++k) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QWidget* now = OwningControl(QApplication::focusWidget(), controls);
      if (now == *first) break;
      if (now) reached.insert(now);
    }
    for (QWidget* w : stops)
      EXPECT_TRUE(reached.count(w)) << Name(page).toStdString() << ": Tab never reaches " << Name(w).toStdString();
  }
};

// Every multi-line box of the program, in the window that holds it.
TEST_F(Keyboard, TabAndShiftTabLeaveEveryMultiLineBoxAndEnterBreaksTheLine) {
  LoadTexts16(*state);
  struct Case {
    const char* window;
    std::vector<const char*> boxes;
    std::function<std::unique_ptr<QWidget>()> open;
  };
  const Case cases[] = {
      {"数据库",
       {"编辑框_战斗对话内容", "编辑框_系统对话内容", "编辑框_道具说明", "编辑框_sd1", "编辑框_sd2", "编辑框_sd3",
        "编辑框_sd4", "编辑框_sd5", "编辑框_sd6", "编辑框_sd7"},
       [this] {
         auto db = std::make_unique<DatabaseWindow>(*state);
         db->SetMainWindow(main.get());
         db->OpenDatabaseMenu();
         db->findChild<QListWidget*>(U("列表框_商店"))->setCurrentRow(0);  // the clerk boxes edit its texts
         return db;
       }},
      {"事件编辑",
       {"编辑框_胜利文字", "编辑框_剧情"},
       [this] { return std::make_unique<EventEditorWindow>(*state, main.get()); }},
      {"命令参数",
       {"编辑框_对话内容"},
       [this] {
         state->EditedOpcode = 0xC0;
         auto dialog = std::make_unique<CommandParamDialog>(*state, 1, std::nullopt, main.get());
         auto* segment = dialog->findChild<QComboBox*>(U("组合框_对话段"));
         segment->setCurrentIndex(segment->findText(U("02")));
         return dialog;
       }},
      {"标题拼图", {"编辑框_拼图代码"}, [this] { return std::make_unique<TitlePuzzleWindow>(*state, 1, main.get()); }},
      {"机体拼图", {"编辑框1"}, [this] { return std::make_unique<RobotPuzzleWindow>(*state, 1, main.get()); }},
      {"碎片拼图", {"编辑框1"}, [this] { return std::make_unique<FragmentWindow>(*state, 1, main.get()); }},
  };
  for (const Case& c : cases) {
    const std::unique_ptr<QWidget> window = c.open();
    for (const char* name : c.boxes) {
      SCOPED_TRACE(std::string(c.window) + " " + name);
      auto* box = window->findChild<QPlainTextEdit*>(U(name));
      ASSERT_NE(box, nullptr);
      Reveal(box);
      ASSERT_TRUE(Activate(window.get()));
      box->setFocus(Qt::OtherFocusReason);
      ASSERT_TRUE(box->hasFocus());
      box->moveCursor(QTextCursor::End);
      const QString text = box->toPlainText();

      QTest::keyClick(box, Qt::Key_Tab);
      QWidget* next = QApplication::focusWidget();
      EXPECT_NE(next, box);
      // Shift+Tab as either key a platform may send.
      QTest::keyClick(next, Qt::Key_Tab, Qt::ShiftModifier);
      EXPECT_EQ(QApplication::focusWidget(), box) << Name(next).toStdString();
      QTest::keyClick(box, Qt::Key_Backtab, Qt::ShiftModifier);
      EXPECT_NE(QApplication::focusWidget(), box);
      EXPECT_EQ(box->toPlainText().toStdString(), text.toStdString());

      ASSERT_FALSE(box->isReadOnly());
      box->setFocus(Qt::OtherFocusReason);
      QTest::keyClick(box, Qt::Key_Return);
      EXPECT_EQ(box->toPlainText().toStdString(), (text + "\n").toStdString());
    }
    window->close();
  }
}

// Esc is 取消 in the small dialogs, pressed in the first control or in the
// dialog's multi-line box.
TEST_F(Keyboard, EscClosesEverySmallDialog) {
  LoadTexts16(*state);
  const std::tuple<const char*, const char*, std::function<std::unique_ptr<QDialog>()>> cases[] = {
      {"命令参数", "编辑框_对话内容",
       [this] {
         state->EditedOpcode = 0xC0;
         return std::make_unique<CommandParamDialog>(*state, 1, std::nullopt, main.get());
       }},
      {"攻击对话", nullptr, [this] { return std::make_unique<AttackDialogueWindow>(*state, 1, main.get()); }},
      {"防御对话", nullptr, [this] { return std::make_unique<DefenceDialogueWindow>(*state, 1, 0, main.get()); }},
      {"最大值", nullptr, [this] { return std::make_unique<MaxValueWindow>(*state, main.get()); }},
      {"标题拼图", "编辑框_拼图代码", [this] { return std::make_unique<TitlePuzzleWindow>(*state, 1, main.get()); }},
      {"机体拼图", "编辑框1", [this] { return std::make_unique<RobotPuzzleWindow>(*state, 1, main.get()); }},
      {"碎片拼图", "编辑框1", [this] { return std::make_unique<FragmentWindow>(*state, 1, main.get()); }},
  };
  for (const auto& [window, box, open] : cases) {
    SCOPED_TRACE(window);
    const std::unique_ptr<QDialog> dialog = open();
    ASSERT_TRUE(Activate(dialog.get()));
    const std::vector<QWidget*> stops = TabStops(dialog.get());
    ASSERT_FALSE(stops.empty());
    QWidget* in = box ? dialog->findChild<QWidget*>(U(box)) : stops.front();
    ASSERT_NE(in, nullptr);
    in->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(in->hasFocus()) << Name(in).toStdString();
    QTest::keyClick(in, Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
  }
}

TEST_F(Keyboard, TabReachesEveryControlOfEveryPageOfTheDatabase) {
  DatabaseWindow db(*state);
  db.SetMainWindow(main.get());
  db.OpenDatabaseMenu();
  auto* tab = db.findChild<QTabWidget*>(U("高级选择夹1"));
  for (int i = 0; i < tab->count(); ++i) WalkTabOrder(&db, tab->widget(i));
  db.close();
}

TEST_F(Keyboard, TabReachesEveryControlOfEveryPageOfTheEventEditor) {
  LoadTexts16(*state);
  EventEditorWindow editor(*state, main.get());
  auto* tab = editor.findChild<QTabWidget*>(U("高级选择夹1"));
  for (int i = 0; i < tab->count(); ++i) WalkTabOrder(&editor, tab->widget(i));
}

}  // namespace
