/*
 * Runs the picture export and upload commands against a scripted platform instead of real dialogs.
 * A test queues file names and answers in s.ui, then triggers a menu action or calls the command
 * directly. Afterwards it compares the recorded dialogs and messages, the files under the
 * temporary folder, and the tiles and records in the AppState. A file dialog that finds no queued
 * name counts as cancelled, which is how the cancel tests work.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <filesystem>

#include "ScriptedPlatform.h"
#include "TestConfig.h"
#include "TestGraphicsState.h"
#include "app/Shell.h"
#include "core/NesColours.h"
#include "graphics/PictureExport.h"
#include "graphics/PictureImport.h"
#include "graphics/ui/AssemblyControls.h"
#include "graphics/ui/PictureExportMenus.h"
#include "graphics/ui/PictureUploads.h"
#include "mapedit/ui/MainWindow.h"

using namespace zarq;
using test::StoredTile;
using test::TilePattern;

namespace {

namespace fs = std::filesystem;

// Every caption the label showed when it was painted.
struct PaintedTexts : QObject {
  std::vector<QString> texts;
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The cast is unchecked, so this filter may be installed on a QLabel only.
    if (event->type() == QEvent::Paint) texts.push_back(static_cast<QLabel*>(watched)->text());
    // False passes the event on, so the label still paints itself while it is being watched.
    return false;
  }
};

struct PictureMenusTest : ::testing::Test {
  // Declared first, so the scripted platform is in place before the state is built and is torn
  // down after it.
  test::ScriptedScope s;
  test::TempDir dir;
  // Three robots and two persons. The expected captions depend on these counts, and so do the
  // numbers used below as missing records, such as robot 4.
  std::unique_ptr<AppState> state = test::MakeGraphicsState(3, 2);

  std::string Folder(const char* name) {
    // The name is UTF-8. Going through char8_t keeps the Chinese names intact where the narrow
    // path encoding is something else; PathOf does the same on the way back.
    const std::u8string text = (dir.Path() / fs::path(reinterpret_cast<const char8_t*>(name))).u8string();
    return std::string(text.begin(), text.end());
  }
  static fs::path PathOf(const std::string& utf8) { return fs::path(std::u8string(utf8.begin(), utf8.end())); }
  // Skips an action that carries a submenu, since such an action can share the object name with
  // the item wanted. Returns null if no plain item is left, and the callers use the result
  // unchecked.
  QAction* Item(MainWindow& main, const char* name) {
    for (QAction* a : main.findChildren<QAction*>(U(name)))
      if (!a->menu()) return a;
    return nullptr;
  }
};

}  // namespace

TEST_F(PictureMenusTest, TheMainMenuExportsEveryRobotAndShowsItsProgress) {
  MainWindow main(*state);
  ConnectDataMenu(main, *state);
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  QLabel* note = main.findChild<QLabel*>(U("标签1"));
  PaintedTexts painted;
  // Installed once the window is exposed, so paints from opening it are not in the list.
  note->installEventFilter(&painted);
  const std::string folder = Folder("机体");
  s.ui.saveFileNames.push_back(folder);
  Item(main, "导出机体")->trigger();

  ASSERT_EQ(s.ui.fileDialogs.size(), 1u);
  EXPECT_EQ(s.ui.fileDialogs[0].title, "导出机体");
  EXPECT_EQ(s.ui.fileDialogs[0].initialName, "");
  // The list is compared right after trigger() returns, without running the event loop here. Each
  // caption must therefore be painted inside the export, before the next one replaces it; setting
  // the text alone would record nothing.
  EXPECT_EQ(painted.texts,
            (std::vector<QString>{U("正在导出机体图片，请稍后。。。。。。。。"), U("导出机体:001：机体1"),
                                  U("导出机体:002：机体2"), U("导出机体:003：机体3")}));
  EXPECT_FALSE(note->isVisible());
  ASSERT_EQ(s.ui.messages.size(), 1u);
  EXPECT_EQ(s.ui.messages[0].text, "导出完成！！！");
  // The folder entered in the save dialog becomes a directory with one subfolder per robot, named
  // like its progress caption.
  for (const char* robot : {"001：机体1", "002：机体2", "003：机体3"})
    EXPECT_TRUE(fs::is_directory(PathOf(folder) / PathOf(robot))) << robot;
}

TEST_F(PictureMenusTest, TheMainMenuExportsEveryPortrait) {
  MainWindow main(*state);
  ConnectDataMenu(main, *state);
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  QLabel* note = main.findChild<QLabel*>(U("标签1"));
  PaintedTexts painted;
  note->installEventFilter(&painted);
  const std::string folder = Folder("头像");
  s.ui.saveFileNames.push_back(folder);
  Item(main, "导出头像")->trigger();
  EXPECT_EQ(s.ui.fileDialogs.at(0).title, "导出头像");
  EXPECT_EQ(painted.texts, (std::vector<QString>{U("正在导出头像图片，请稍后。。。。。。。。"),
                                                 U("导出人物头像:001：人物1"), U("导出人物头像:002：人物2")}));
  EXPECT_FALSE(note->isVisible());
  // The second person is enough to show that the loop reached the last record.
  EXPECT_TRUE(fs::exists(PathOf(folder) / PathOf("002：人物2") / PathOf("人物2[正面].bmp")));
}

TEST_F(PictureMenusTest, ACancelledExportDoesNothing) {
  MainWindow main(*state);
  ConnectDataMenu(main, *state);
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  QLabel* note = main.findChild<QLabel*>(U("标签1"));
  PaintedTexts painted;
  note->installEventFilter(&painted);
  // No file name is queued, so all four dialogs end as cancelled. Robot 2 and person 1 exist, so
  // the two direct calls do get as far as their dialog.
  Item(main, "导出机体")->trigger();
  Item(main, "导出头像")->trigger();
  ExportSelectedRobotImages(*state, 2);
  ExportSelectedPortraits(*state, 1);
  EXPECT_EQ(s.ui.fileDialogs.size(), 4u);
  EXPECT_TRUE(painted.texts.empty());
  EXPECT_TRUE(s.ui.messages.empty());
  EXPECT_TRUE(fs::is_empty(dir.Path()));
}

TEST_F(PictureMenusTest, TheDatabaseItemsExportTheSelectedRecord) {
  const std::string robots = Folder("r"), persons = Folder("p");
  // The names are taken in order: the robot export gets the first, the portrait export the second.
  s.ui.saveFileNames = {robots, persons};
  ExportSelectedRobotImages(*state, 2);
  ExportSelectedPortraits(*state, 2);
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(PathOf(robots))) names.push_back(e.path().filename().string());
  // Comparing the whole listing also proves that robots 1 and 3 were not written.
  EXPECT_EQ(names, std::vector<std::string>{"002：机体2"});
  EXPECT_TRUE(fs::exists(PathOf(persons) / PathOf("002：人物2") / PathOf("人物2[效果].bmp")));
  EXPECT_EQ(s.ui.messages.size(), 2u);
  // No record, no dialog.
  ExportSelectedRobotImages(*state, 4);
  // Records count from 1, so 0 lies below the first person just as 4 lies past the third robot.
  // The dialog count stays at the two from above.
  ExportSelectedPortraits(*state, 0);
  EXPECT_EQ(s.ui.fileDialogs.size(), 2u);
}

TEST_F(PictureMenusTest, TheRobotUploadAsksAboutTheBlankTileBeforeTheFileDialog) {
  // 16 x 5 gives 80 tiles, more than the 64 of one bank. The pattern number wraps, so tile 64 has
  // pattern 0 again.
  const Bitmap picture = test::TilesPicture(16, 5, [](int k) { return TilePattern(200, k % 64); });
  const std::string path = test::WritePicture(dir, "big.bmp", picture);
  RobotUploadControls controls{.kind = 3, .bank1 = 50, .bank2 = 51, .offsetText = "", .compressed = true};
  // The answer has to be queued before the call, because the question is asked inside it.
  s.ui.answers = {platform::Answer::Yes};
  s.ui.openFileNames = {path};
  ASSERT_TRUE(UploadRobotPicture(*state, 1, controls));
  ASSERT_EQ(s.ui.messages.size(), 1u);
  EXPECT_EQ(s.ui.messages[0].text, "当前上传机体的类型为大型机体，\r\n是否将第二个图库的第一格留空？");
  EXPECT_EQ(s.ui.messages[0].title, "提示");
  EXPECT_EQ(s.ui.messages[0].buttons, platform::Buttons::YesNo);
  ASSERT_EQ(s.ui.fileDialogs.size(), 1u);
  EXPECT_EQ(s.ui.fileDialogs[0].title, "打开图片");
  EXPECT_EQ(s.ui.fileDialogs[0].filter, "bmp文件(*.bmp)|*.bmp");
  EXPECT_EQ(s.ui.fileDialogs[0].defaultExtension, ".bmp");
  EXPECT_EQ(StoredTile(state->TileStore, 51, 0), ByteSet(16, 0));
  // Pattern 0 sits in slot 1 of the second bank: the Yes left slot 0 blank and moved the tiles on
  // by one.
  EXPECT_EQ(StoredTile(state->TileStore, 51, 1), TilePattern(200, 0));

  // Uncompressed, or a small robot: no question.
  s.ui.messages.clear();
  s.ui.openFileNames = {test::WritePicture(dir, "small.bmp", Bitmap(16, 16))};
  controls.compressed = false;
  EXPECT_TRUE(UploadRobotPicture(*state, 1, controls));
  // Assigning a new aggregate resets the fields not named here, so the banks from the first upload
  // do not carry over.
  controls = {.kind = 1, .compressed = true};
  s.ui.openFileNames = {test::WritePicture(dir, "small.bmp", Bitmap(16, 16))};
  EXPECT_TRUE(UploadRobotPicture(*state, 1, controls));
  EXPECT_TRUE(s.ui.messages.empty());
}

TEST_F(PictureMenusTest, ACancelledUploadChangesNothing) {
  // A second state built with the same counts serves as the reference for the comparisons at the
  // end.
  const auto before = test::MakeGraphicsState(3, 2);
  s.ui.answers = {platform::Answer::No};
  // A large robot with compression is asked about first. Even after a No the file dialog follows,
  // and only its cancelling ends the upload.
  EXPECT_FALSE(UploadRobotPicture(*state, 1, {.kind = 2, .compressed = true}));
  EXPECT_FALSE(UploadFragmentPicture(*state, 1, {.kind = 0, .fragmentBank = 12}));
  EXPECT_FALSE(UploadRobotIcon(*state, 1));
  EXPECT_FALSE(UploadPortrait(*state, 30, 0));
  EXPECT_EQ(s.ui.fileDialogs.size(), 4u);
  EXPECT_EQ(s.ui.messages.size(), 1u);  // the question
  // No robot selected: no dialog at all.
  EXPECT_FALSE(UploadRobotPicture(*state, 0, {}));
  EXPECT_FALSE(UploadFragmentPicture(*state, 4, {}));
  EXPECT_FALSE(UploadRobotIcon(*state, 9));
  EXPECT_EQ(s.ui.fileDialogs.size(), 4u);
  // Comparing the whole store and all robots would also reveal a write to a bank or record that
  // none of the calls named.
  EXPECT_EQ(state->TileStore, before->TileStore);
  EXPECT_EQ(state->Robots, before->Robots);
}

TEST_F(PictureMenusTest, FragmentIconAndPortraitUploadsWriteTheirTiles) {
  const Bitmap two = test::TilesPicture(2, 2, [](int k) { return TilePattern(201, k); });
  const Bitmap four = test::TilesPicture(4, 4, [](int k) { return TilePattern(202, k); });
  s.ui.openFileNames = {test::WritePicture(dir, "f.bmp", two), test::WritePicture(dir, "i.bmp", two),
                        test::WritePicture(dir, "p.bmp", four)};
  // The offset text is hexadecimal: the four tiles go to slots 0x10 to 0x13, so tile 3 is looked
  // up at 0x13.
  ASSERT_TRUE(UploadFragmentPicture(*state, 2, {.kind = 1, .fragmentBank = 12, .offsetText = "10"}));
  EXPECT_EQ(StoredTile(state->TileStore, 12, 0x13), TilePattern(201, 3));
  // Four bytes per tile. The first steps by 8 within a pair (112, 120), the second by 8 between
  // pairs (111, 119), and the third is the slot number.
  EXPECT_EQ(state->Robots[2].FragmentCode,
            (ByteSet{112, 111, 0x10, 0, 120, 111, 0x11, 0, 112, 119, 0x12, 0, 120, 119, 0x13, 0}));
  ASSERT_TRUE(UploadRobotIcon(*state, 2));  // icon 4 of stage 1: bank 20, tiles 4-7
  // Tile 3 of the picture goes to slot 4 + 3 = 7 of bank 0x20.
  EXPECT_EQ(StoredTile(state->TileStore, 0x20, 7), TilePattern(201, 3));
  ASSERT_TRUE(UploadPortrait(*state, 31, 3));
  // A portrait takes 16 tiles, so position 3 starts at 3 * 16 = 48 and ends at 63, the last slot
  // of the bank.
  EXPECT_EQ(StoredTile(state->TileStore, 31, 48), TilePattern(202, 0));
  EXPECT_EQ(StoredTile(state->TileStore, 31, 63), TilePattern(202, 15));
  EXPECT_EQ(s.ui.fileDialogs.size(), 3u);
  EXPECT_TRUE(s.ui.messages.empty());
}
