/*
 * Checks what CommonDialog asks of the installed platform and what it makes of the answer. Several
 * tests hold a ScriptedScope, queue paths for the dialogs to return, and read the recorded
 * requests back from fileDialogs; the multi-file test installs its own platform instead. The font
 * tests open a real QFontDialog, so they schedule the user's part with a timer before making the
 * blocking call. A cancelled file dialog comes back as empty text, never as an error.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDialog>
#include <QTimer>

#include "ScriptedPlatform.h"
#include "core/ui/CommonDialog.h"
#include "platform/ui/QtPlatform.h"

using namespace zarq;

TEST(CommonDialog, OpenFileHandsItsArgumentsToTheFileDialog) {
  test::ScriptedScope s;
  // Queued before the call, because the dialog takes its answer from this list while OpenFile
  // runs.
  s.ui.openFileNames.push_back("/roms/game.nes");
  const std::string path = CommonDialog().OpenFile({.title = "打开文件",
                                                    .filter = "nes文件(*.nes)|*.nes",
                                                    .defaultExtension = ".nes",
                                                    .createPrompt = false,
                                                    .fileMustExist = false,
                                                    .pathMustExist = false,
                                                    .keepCurrentFolder = true});
  EXPECT_EQ(path, "/roms/game.nes");
  ASSERT_EQ(s.ui.fileDialogs.size(), 1u);
  const platform::FileDialogRequest& r = s.ui.fileDialogs[0];
  EXPECT_EQ(r.title, "打开文件");
  EXPECT_EQ(r.filter, "nes文件(*.nes)|*.nes");
  EXPECT_EQ(r.defaultExtension, ".nes");
  // The fields left out of the call must arrive empty, not filled with a folder or name made up on
  // the way.
  EXPECT_EQ(r.initialFolder, "");
  EXPECT_EQ(r.initialName, "");
  // One description and one pattern make one Qt name filter.
  EXPECT_EQ(platform::ToQtNameFilters(r.filter).size(), 1);
}

TEST(CommonDialog, CancelledDialogsGiveTheEmptyText) {
  // No answers are queued, which makes each dialog behave as if the user had cancelled it.
  test::ScriptedScope s;
  CommonDialog dialog;
  EXPECT_EQ(dialog.OpenFile({.title = "打开图片", .filter = "bmp文件(*.bmp)|*.bmp"}), "");
  EXPECT_EQ(dialog.SaveFile({.title = "导出头像", .initialName = ""}), "");
  EXPECT_EQ(dialog.OpenFiles(), "");
  // Three requests for three calls: OpenFiles also went through a recorded file dialog, so its
  // empty result is a cancelled dialog and not a skipped one.
  EXPECT_EQ(s.ui.fileDialogs.size(), 3u);
}

TEST(CommonDialog, SaveFileAppliesTheDefaultExtensionOnlyWhenTheNameHasNone) {
  test::ScriptedScope s;
  s.ui.saveFileNames.push_back("/out/头像1");
  s.ui.saveFileNames.push_back("/out/头像2.bmp");
  s.ui.saveFileNames.push_back("/out/机体");
  CommonDialog dialog;
  // The chosen name has no extension, so ".bmp" is appended: 头像1 becomes 头像1.bmp.
  EXPECT_EQ(dialog.SaveFile({.title = "导出头像", .defaultExtension = ".bmp"}), "/out/头像1.bmp");
  // The default is given without its dot here, and the name already ends in .bmp, so nothing is
  // added.
  EXPECT_EQ(dialog.SaveFile({.title = "导出头像", .defaultExtension = "bmp"}), "/out/头像2.bmp");
  EXPECT_EQ(dialog.SaveFile({.title = "导出机体"}), "/out/机体");
  EXPECT_EQ(s.ui.fileDialogs[0].title, "导出头像");
  EXPECT_EQ(s.ui.fileDialogs[2].title, "导出机体");
}

// Opening differs from saving: the path must name the file that was picked, so ".nes" is not
// appended to it.
TEST(CommonDialog, OpenFileKeepsAChosenNameWithoutExtension) {
  test::ScriptedScope s;
  s.ui.openFileNames.push_back("/roms/game");
  EXPECT_EQ(CommonDialog().OpenFile({.defaultExtension = ".nes"}), "/roms/game");
}

namespace {
// A desktop whose multi-file dialog answers with fixed paths.
class MultiFile final : public platform::Platform {
 public:
  std::vector<std::string> chosen;
  platform::FileDialogRequest asked;
  platform::Answer MessageBox(const std::string&, const std::string&, platform::Buttons, platform::Icon) override {
    return platform::Answer::Ok;
  }
  // The single-file dialogs answer with no name, so a path seen by the test can only have come
  // through OpenFileNames.
  std::optional<std::string> OpenFileName(const platform::FileDialogRequest&) override { return std::nullopt; }
  std::optional<std::string> SaveFileName(const platform::FileDialogRequest&) override { return std::nullopt; }
  std::vector<std::string> OpenFileNames(const platform::FileDialogRequest& r) override {
    // Keeps the last request, so the test can compare its fields after the call has returned.
    asked = r;
    return chosen;
  }
  void OpenUrl(const std::string&) override {}
  platform::HttpResult HttpGet(const std::string&, int, std::size_t) override { return {}; }
  void SetClipboardText(const std::string&) override {}
  std::string ClipboardText() override { return {}; }
  platform::Point CursorPos() override { return {}; }
  void Pause(int) override {}
};
}  // namespace

TEST(CommonDialog, OpenFilesJoinsThePathsWithCrLf) {
  MultiFile desktop;
  // Declared after desktop and therefore destroyed before it, while the platform it was given
  // still exists.
  platform::ScopedPlatform installed(desktop);
  desktop.chosen = {"/F/a.bmp", "/F/b.bmp"};
  EXPECT_EQ(CommonDialog().OpenFiles(
                {.title = "多选", .filter = "bmp|*.bmp", .initialFolder = "/F", .defaultExtension = ".bmp"}),
            "/F/a.bmp\r\n/F/b.bmp");
  EXPECT_EQ(desktop.asked.title, "多选");
  EXPECT_EQ(desktop.asked.filter, "bmp|*.bmp");
  EXPECT_EQ(desktop.asked.initialFolder, "/F");
  EXPECT_EQ(desktop.asked.defaultExtension, "");  // not one of its arguments
  desktop.chosen = {"/a.bmp"};
  // A single path is returned as it is, with no CR LF behind it.
  EXPECT_EQ(CommonDialog().OpenFiles(), "/a.bmp");
}

TEST(CommonDialog, OpenFilesFallsBackToTheSingleDialog) {
  test::ScriptedScope s;
  // The answer is queued for the single-file dialog, yet OpenFiles must return it.
  s.ui.openFileNames.push_back("/F/only.bmp");
  EXPECT_EQ(CommonDialog().OpenFiles({.title = "多选"}), "/F/only.bmp");
}

TEST(CommonDialog, ChooseFontStartsFromTheArgumentsAndTakesTheChoice) {
  QFont seen;
  // Must be scheduled before ChooseFont, which returns only when its modal dialog closes; the zero
  // timer fires inside that dialog's event loop and plays the user.
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    seen = dialog->currentFont();
    QFont next = seen;
    next.setPointSize(14);
    next.setItalic(true);
    // The weight is set outright, so bold must come back false whatever weight the dialog started
    // with.
    next.setWeight(QFont::Normal);
    next.setUnderline(true);
    dialog->setCurrentFont(next);
    dialog->accept();
  });
  const FontChoice choice = CommonDialog().ChooseFont("宋体", 12, 0xFF, true);
  EXPECT_EQ(seen.pointSize(), 12);
  EXPECT_FALSE(seen.italic());
  EXPECT_EQ(choice.pointSize, 14);
  EXPECT_TRUE(choice.italic);
  EXPECT_TRUE(choice.underline);
  EXPECT_FALSE(choice.bold);
  EXPECT_FALSE(choice.strikeOut);
  // Only checked for not being empty, since the family Qt settles on depends on the fonts
  // installed.
  EXPECT_FALSE(choice.faceName.empty());
}

TEST(CommonDialog, CancelledFontChoiceKeepsTheStartValues) {
  // Closing a QDialog without accepting it counts as rejecting it.
  QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
  // Cancelling returns a default FontChoice, 宋体 at 9 points, and not the 黑体 at 20 passed in.
  EXPECT_EQ(CommonDialog().ChooseFont("黑体", 20, std::nullopt, true, true), FontChoice{});
  EXPECT_EQ(FontChoice{}.faceName, "宋体");
  EXPECT_EQ(FontChoice{}.pointSize, 9);
}
