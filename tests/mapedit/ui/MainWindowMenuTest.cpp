/*
 * Checks the main window's menus with no image loaded: layout, captions, what is shown and enabled
 * at the start, and what the Mapper and 关于 items do. Each test builds its own state and then a
 * window on it, and finds menus and actions by object name. Items are triggered directly; their
 * effects are read from the state, and message boxes from the list kept by the scripted platform.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include "ScriptedPlatform.h"
#include "mapedit/ui/MainWindow.h"
#include "model/AppState.h"

using namespace zarq;

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

struct MenuFixture : ::testing::Test {
  test::ScriptedScope s;
  // Declared before the window, which is constructed from it and must be destroyed first.
  std::unique_ptr<AppState> state = InitGlobals();
  MainWindow main{*state};

  QMenu* Menu(const char* name) { return main.findChild<QMenu*>(U(name)); }
  QAction* Item(const char* name) {
    for (QAction* a : main.findChildren<QAction*>(U(name)))
      if (!a->menu()) return a;
    return nullptr;
  }
  // Item names of a menu in order, "-" for a separator.
  QStringList Layout(const char* menu) {
    // The menu must exist, as the lookup is not checked for null.
    QStringList out;
    for (QAction* a : Menu(menu)->actions()) out << (a->isSeparator() ? QString("-") : a->objectName());
    return out;
  }
};

}  // namespace

TEST_F(MenuFixture, MenuBarHoldsTheFourMenusWithTheirItemsAndSeparators) {
  QStringList bar;
  for (QAction* a : main.menuBar()->actions()) bar << a->menu()->objectName();
  EXPECT_EQ(bar, (QStringList{U("文件"), U("数据"), "Mapper", U("帮助")}));
  EXPECT_EQ(Layout("文件"), (QStringList{U("打开"), "-", U("保存"), "-", U("退出")}));
  EXPECT_EQ(Layout("数据"), (QStringList{U("数据库"), U("文字库"), "-", U("剧情事件"), "-", U("导出机体"),
                                         U("导出头像"), "-", U("其他")}));
  EXPECT_EQ(Layout("Mapper"), (QStringList{U("转到194"), U("转到74")}));
  EXPECT_EQ(Layout("帮助"), (QStringList{"-", U("关于")}));
}

TEST_F(MenuFixture, CaptionsShowTheAcceleratorLetter) {
  struct Case {
    const char* name;
    const char* text;
    // QKeySequence::mnemonic() takes the letter after "&", so "打开(&O)" gives Alt+O and a caption
    // without "&" gives an empty sequence.
    QKeySequence mnemonic;
  } cases[] = {
      {"打开", "打开(&O)", QKeySequence(Qt::ALT | Qt::Key_O)},
      {"保存", "保存(&S)", QKeySequence(Qt::ALT | Qt::Key_S)},
      {"退出", "退出(&X)", QKeySequence(Qt::ALT | Qt::Key_X)},
      {"数据库", "数据库(&D)", QKeySequence(Qt::ALT | Qt::Key_D)},
      {"文字库", "文字库(&W)", QKeySequence(Qt::ALT | Qt::Key_W)},
      {"剧情事件", "剧情事件(&J)", QKeySequence(Qt::ALT | Qt::Key_J)},
      {"导出机体", "导出机体(&P)", QKeySequence(Qt::ALT | Qt::Key_P)},
      {"导出头像", "导出头像(&L)", QKeySequence(Qt::ALT | Qt::Key_L)},
      {"其他", "其他(&T)", QKeySequence(Qt::ALT | Qt::Key_T)},
      {"转到194", "转到194", QKeySequence()},
      {"转到74", "转到74", QKeySequence()},
      {"关于", "关于", QKeySequence()},
  };
  for (const Case& c : cases) {
    // ASSERT leaves the test here, so the lines below never dereference a null item.
    ASSERT_NE(Item(c.name), nullptr) << c.name;
    EXPECT_EQ(Item(c.name)->text(), U(c.text)) << c.name;
    EXPECT_EQ(QKeySequence::mnemonic(Item(c.name)->text()), c.mnemonic) << c.name;
  }
  EXPECT_EQ(Menu("文件")->title(), U("文件(&F)"));
  EXPECT_EQ(Menu("数据")->title(), U("数据(&A)"));
  EXPECT_EQ(Menu("Mapper")->title(), "Mapper(&M)");
  EXPECT_EQ(Menu("帮助")->title(), U("帮助(&H)"));
}

TEST_F(MenuFixture, BeforeALoadOnlyFileAndHelpAreShownAndSaveIsDisabled) {
  // This is the action's own flag, so it can be read although the window is never shown.
  EXPECT_TRUE(Menu("文件")->menuAction()->isVisible());
  EXPECT_TRUE(Menu("帮助")->menuAction()->isVisible());
  EXPECT_FALSE(Menu("数据")->menuAction()->isVisible());
  EXPECT_FALSE(Menu("Mapper")->menuAction()->isVisible());
  EXPECT_FALSE(Item("保存")->isEnabled());
  EXPECT_TRUE(Item("打开")->isEnabled());
  EXPECT_TRUE(Item("退出")->isEnabled());
  EXPECT_TRUE(Item("转到194")->isChecked());
  EXPECT_FALSE(Item("转到74")->isChecked());
}

TEST_F(MenuFixture, AltFOpensTheFileMenu) {
  main.show();
  // The shortcut is delivered to an exposed, active window, hence these steps before the key
  // press.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  QApplication::setActiveWindow(&main);
  QTest::keyClick(&main, Qt::Key_F, Qt::AltModifier);
  EXPECT_TRUE(QTest::qWaitFor([&] { return Menu("文件")->isVisible(); }, 2000));
  // An open popup grabs the input, so it is closed before the test ends.
  Menu("文件")->close();
}

TEST_F(MenuFixture, MapperItemsSwapTheirCheckMarksAndWriteTheHeader) {
  // Long enough for index 0x4000, the last byte checked below to have stayed zero.
  state->RomHead = ByteSet(0x4010, 0);
  state->RomHead[6] = 0x23;
  state->RomHead[7] = 0xC0;
  Item("转到74")->trigger();
  EXPECT_FALSE(Item("转到194")->isChecked());
  EXPECT_TRUE(Item("转到74")->isChecked());
  // 74 is 0x4A: its low digit A goes into the high half of byte 6 and its high digit 4 into the
  // high half of byte 7. The low 3 of 0x23 stays, giving 0xA3 and 0x40. 194 is 0xC2, which gives
  // 0x23 and 0xC0 again.
  EXPECT_EQ(state->RomHead[6], 0xA3);
  EXPECT_EQ(state->RomHead[7], 0x40);
  Item("转到74")->trigger();  // again: the same bytes once more
  // Triggering a checked item a second time must not clear its mark.
  EXPECT_TRUE(Item("转到74")->isChecked());
  EXPECT_EQ(state->RomHead[6], 0xA3);
  Item("转到194")->trigger();
  EXPECT_TRUE(Item("转到194")->isChecked());
  EXPECT_FALSE(Item("转到74")->isChecked());
  EXPECT_EQ(state->RomHead[6], 0x23);
  EXPECT_EQ(state->RomHead[7], 0xC0);
  for (int i : {0, 1, 2, 3, 4, 5, 8, 0x4000}) EXPECT_EQ(state->RomHead[i], 0) << i;
  EXPECT_TRUE(s.ui.messages.empty());
}

TEST_F(MenuFixture, AboutShowsTheInformationBox) {
  UserSettings settings;
  settings.AboutYear = "2012";
  settings.AuthorHandle = "作者甲";
  settings.AuthorContact = "10001";
  main.SetUserSettings(settings);
  Item("关于")->trigger();
  ASSERT_EQ(s.ui.messages.size(), 1u);
  EXPECT_EQ(s.ui.messages[0].title, "关于");
  EXPECT_EQ(s.ui.messages[0].text, "Zarq修改器V2.0\r\n\r\n2012 作者甲\r\n\r\n10001");
  EXPECT_EQ(s.ui.messages[0].buttons, platform::Buttons::Ok);
  EXPECT_EQ(s.ui.messages[0].icon, platform::Icon::Information);
}

TEST_F(MenuFixture, CaptionIsTheProgramAndVersion) {
  state->VersionText = "V2.1";
  // A second window is needed because the fixture's own was built before this version text was
  // set.
  MainWindow second(*state);
  EXPECT_EQ(second.windowTitle(), U("Zarq修改器V2.1"));
}
