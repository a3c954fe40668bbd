#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QTimer>
#include <algorithm>
#include <optional>
#include <vector>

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

// What the dialogs give when the user picks files in them: the file named at
// opening, the default extension of a save, the question before a file is
// replaced (its 否 leaves the dialog open), and nothing when cancelled.
TEST(QtPlatform, TheDialogsGiveThePickedFiles) {
  test::TempDir dir;
  test::WriteBytes(dir / "a.nes", {1});
  test::WriteBytes(dir / "b.nes", {2});
  // In the dialog once it shows: picks `names` (none: 取消, "": the name it
  // shows) and accepts; `replace` answers the question whether to replace a file.
  auto pick = [](QStringList names, QMessageBox::StandardButton replace, bool* asked) {
    *asked = false;
    QTimer::singleShot(0, [names, replace, asked] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      if (names.isEmpty()) return dialog->reject();
      if (names.size() > 1) {
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        name->setText("\"" + names.join("\" \"") + "\"");
      } else if (!names[0].isEmpty()) {
        dialog->selectFile(names[0]);
      }
      // Runs in the question's loop, if one comes up before the dialog closes.
      QTimer::singleShot(0, dialog, [dialog, replace, asked] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        *asked = box != nullptr;
        if (!box) return;
        QTimer::singleShot(0, dialog, [dialog] { dialog->reject(); });  // still open after 否
        box->button(replace)->click();
      });
      static_cast<QDialog*>(dialog)->accept();  // as the dialog's own button does
    });
  };
  platform::QtPlatform desktop;
  platform::FileDialogRequest request;
  request.filter = "nes文件(*.nes)|*.nes";
  request.defaultExtension = "nes";
  request.initialFolder = dir.Path().string();
  bool asked = false;

  request.initialName = "b.nes";
  pick({""}, QMessageBox::No, &asked);  // the file named at opening
  EXPECT_EQ(desktop.OpenFileName(request), (dir / "b.nes").string());
  pick({}, QMessageBox::No, &asked);
  EXPECT_EQ(desktop.OpenFileName(request), std::nullopt);

  request.initialName = "new";
  pick({""}, QMessageBox::No, &asked);
  EXPECT_EQ(desktop.SaveFileName(request), (dir / "new.nes").string());
  EXPECT_FALSE(asked);
  pick({"a.nes"}, QMessageBox::Yes, &asked);
  EXPECT_EQ(desktop.SaveFileName(request), (dir / "a.nes").string());
  EXPECT_TRUE(asked);
  pick({"a.nes"}, QMessageBox::No, &asked);
  EXPECT_EQ(desktop.SaveFileName(request), std::nullopt);
  EXPECT_TRUE(asked);
  pick({}, QMessageBox::No, &asked);
  EXPECT_EQ(desktop.SaveFileName(request), std::nullopt);

  request.initialName.clear();
  pick({"a.nes", "b.nes"}, QMessageBox::No, &asked);
  std::vector<std::string> both = desktop.OpenFileNames(request);
  std::sort(both.begin(), both.end());
  EXPECT_EQ(both, (std::vector<std::string>{(dir / "a.nes").string(), (dir / "b.nes").string()}));
  pick({}, QMessageBox::No, &asked);
  EXPECT_TRUE(desktop.OpenFileNames(request).empty());
  EXPECT_EQ(test::ReadBytes(dir / "a.nes"), ByteSet{1});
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
