#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QListView>
#include <QTimer>

#include "ScriptedPlatform.h"
#include "TestImage.h"
#include "platform/ui/QtPlatform.h"

using namespace zarq;

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

}  // namespace

TEST(QtPlatform, FilterBecomesQtNameFilters) {
  struct Case {
    const char* filter;
    QStringList expected;
  } cases[] = {
      // The description already names its pattern: shown once.
      {"nes文件(*.nes)|*.nes", {U("nes文件(*.nes)")}},
      {"bmp文件(*.bmp)|*.bmp", {U("bmp文件(*.bmp)")}},
      {"位图|*.bmp|全部|*.*", {U("位图 (*.bmp)"), U("全部 (*.*)")}},
      {"x|*.a;*.b", {"x (*.a *.b)"}},
      {"x(*.a)|*.b", {"x(*.a) (*.b)"}},  // another pattern than the one it names
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::ToQtNameFilters(c.filter), c.expected) << c.filter;
}

TEST(QtPlatform, TheOpenDialogShowsTheFileTypeOnce) {
  test::TempDir dir;
  test::WriteBytes(dir / "a.nes", {1});
  test::WriteBytes(dir / "b.bin", {1});
  QStringList filters, types, files;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    filters = dialog->nameFilters();
    if (auto* type = dialog->findChild<QComboBox*>("fileTypeCombo"))
      for (int i = 0; i < type->count(); ++i) types << type->itemText(i);
    // What the file list offers once the folder is read.
    auto* view = dialog->findChild<QListView*>("listView");
    QElapsedTimer waited;
    waited.start();
    while (view && view->model()->rowCount(view->rootIndex()) == 0 && waited.elapsed() < 5000)
      QApplication::processEvents(QEventLoop::AllEvents, 20);
    for (int i = 0; view && i < view->model()->rowCount(view->rootIndex()); ++i)
      files << view->model()->index(i, 0, view->rootIndex()).data().toString();
    dialog->reject();
  });
  platform::QtPlatform desktop;
  platform::FileDialogRequest request;
  request.title = "打开文件";
  request.filter = "nes文件(*.nes)|*.nes";
  request.initialFolder = dir.Path().string();
  EXPECT_EQ(desktop.OpenFileName(request), std::nullopt);
  EXPECT_EQ(filters, QStringList{U("nes文件(*.nes)")});
  EXPECT_EQ(types, QStringList{U("nes文件(*.nes)")});
  EXPECT_EQ(files, QStringList{"a.nes"});
}

TEST(QtPlatform, DefaultExtensionOnlyWhenMissing) {
  EXPECT_EQ(platform::WithDefaultExtension("/t/a", ".nes"), "/t/a.nes");
  EXPECT_EQ(platform::WithDefaultExtension("/t/a", "nes"), "/t/a.nes");
  EXPECT_EQ(platform::WithDefaultExtension("/t/a.bin", ".nes"), "/t/a.bin");
  EXPECT_EQ(platform::WithDefaultExtension("", ".nes"), "");
}

TEST(ScriptedPlatform, RecordsMessagesAndAnswersFromItsQueue) {
  test::ScriptedScope s;
  s.ui.answers.push_back(platform::Answer::No);
  EXPECT_EQ(platform::Current().MessageBox("问", "检查更新", platform::Buttons::YesNo, platform::Icon::Question),
            platform::Answer::No);
  EXPECT_EQ(platform::Current().MessageBox("好", "信息："), platform::Answer::Ok);
  ASSERT_EQ(s.ui.messages.size(), 2u);
  EXPECT_EQ(s.ui.messages[0].title, "检查更新");
  EXPECT_EQ(s.ui.messages[0].icon, platform::Icon::Question);
  EXPECT_EQ(s.ui.messages[1].text, "好");
  EXPECT_EQ(s.ui.messages[1].icon, platform::Icon::None);
}
