// The program speaks Chinese whatever the system's locale: Qt's default
// locale, Qt's own texts and the words of the file dialogs Qt leaves in English.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>
#include <QTreeView>
#include <filesystem>

#include "TestImage.h"
#include "app/ProgramStart.h"
#include "platform/ui/QtPlatform.h"

using namespace zarq;

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }
// Readable in a failure message.
std::string S(const QString& s) { return s.toStdString(); }

struct ChineseDesktop : ::testing::Test {
  // Read while the fixture is built, which is before SetUp runs, so TearDown can put back the font
  // from before PrepareApplication.
  const QFont font = QApplication::font();
  void SetUp() override { PrepareApplication(*qApp); }
  void TearDown() override {
    // Later tests see Qt's own texts and the system's locale again.
    for (QTranslator* t : qApp->findChildren<QTranslator*>()) {
      // findChildren returns a list of its own, so deleting children inside the loop is fine. It
      // finds only translators that have the application as their parent.
      QCoreApplication::removeTranslator(t);
      delete t;
    }
    QLocale::setDefault(QLocale::system());
    QApplication::setFont(font);
  }
};

}  // namespace

TEST_F(ChineseDesktop, TheStartRoutineMakesChineseTheDefaultLocale) {
  // A QLocale made without arguments is a copy of the default one, so this reads what the start
  // routine has set.
  EXPECT_EQ(QLocale().language(), QLocale::Chinese);
  EXPECT_EQ(QLocale().territory(), QLocale::China);
  EXPECT_EQ(S(QLocale().formattedDataSize(3)), "3 字节");
}

TEST_F(ChineseDesktop, TheFolderTypeQtLeavesInEnglishComesOutChinese) {
  // The third argument is the disambiguation, which is part of the lookup. The same word asked for
  // with another one may find no translation.
  EXPECT_EQ(S(QCoreApplication::translate("QAbstractFileIconProvider", "Folder", "All other platforms")), "文件夹");
  test::TempDir dir;
  // Asks the way the file dialog does. The folder must really exist, as the type is worked out
  // from the file system.
  EXPECT_EQ(S(QFileIconProvider().type(QFileInfo(QString::fromStdString(dir.Path().string())))), "文件夹");
  // What Qt's translation holds it still says.
  QTranslator qt;
  // This translator is loaded but not installed, so it gives Qt's own wording to compare with.
  // Where the file is missing, the check is left out.
  if (qt.load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), qt.translate("QFileDialog", "Look in:"));
  }
  // A text without a translation has to come back as it was given, not empty.
  EXPECT_EQ(QCoreApplication::translate("QFileDialog", "no such text"), "no such text");
}

TEST_F(ChineseDesktop, TheFileDialogListsTypesSizesAndDatesInChinese) {
  test::TempDir dir;
  std::filesystem::create_directory(dir / "sub");
  test::WriteBytes(dir / "a.nes", {1, 2, 3});
  auto info = [&](const char* name) { return QFileInfo(QString::fromStdString((dir / name).string())); };
  auto date = [&](const char* name) { return QLocale().toString(info(name).lastModified(), QLocale::ShortFormat); };
  QStringList rows;
  // Queued before OpenFileName, which blocks; the function runs inside the dialog's own event
  // loop, when the dialog is the active modal widget.
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    auto* view = dialog->findChild<QTreeView*>("treeView");
    ASSERT_NE(view, nullptr);
    QElapsedTimer waited;
    waited.start();
    // The model fills in the background and reports through events, so they must be processed
    // while waiting. It stops at the two entries expected, or after 5 seconds.
    while (view->model()->rowCount(view->rootIndex()) < 2 && waited.elapsed() < 5000)
      QApplication::processEvents(QEventLoop::AllEvents, 20);
    for (int r = 0; r < view->model()->rowCount(view->rootIndex()); ++r) {
      QStringList cells;
      // The four columns are name, size, type and date. A folder has no size, hence the empty part
      // in "sub||文件夹|".
      for (int c = 0; c < 4; ++c) cells << view->model()->index(r, c, view->rootIndex()).data().toString();
      rows << cells.join("|");
    }
    // Ends the blocking call, which then returns nullopt.
    dialog->reject();
  });
  platform::QtPlatform desktop;
  platform::FileDialogRequest request;
  request.filter = "全部|*";
  request.initialFolder = dir.Path().string();
  EXPECT_EQ(desktop.OpenFileName(request), std::nullopt);
  // Sorted so that the order in the view does not matter.
  rows.sort();
  const QStringList expected = {U("a.nes|3 字节|") + QFileIconProvider().type(info("a.nes")) + "|" + date("a.nes"),
                                U("sub||文件夹|") + date("sub")};
  EXPECT_EQ(S(rows.join("\n")), S(expected.join("\n")));
}
