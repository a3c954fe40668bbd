// 打开: the file dialog, the load, its refusals and what the window shows after it.
#include <unistd.h>

#include <QLineEdit>
#include <QMenuBar>
#include <filesystem>

#include "MainWindowFixture.h"
#include "NonRegularFiles.h"
#include "core/GbkCodec.h"
#include "core/ui/WidgetPolicy.h"
#include "rom/RomImage.h"

using namespace zarq;
using namespace zarq::test;

namespace {

// Adds lookups that read the live window. The helpers keep nothing between calls, so a test may
// call them before and after a load and compare the results.
struct OpenRomFixture : MainWindowFixture {
  // The controls that appear with the first image.
  std::vector<QWidget*> LoadedControls() {
    // The note 标签1 is left out on purpose: it is expected hidden both before and after a load,
    // while these nine go from hidden to visible.
    std::vector<QWidget*> out;
    for (const char* name : {"高级选择夹1", "透明标签4", "透明标签5", "编辑框_地图高度", "编辑框_地图宽度", "调节器1",
                             "调节器2", "分组框3", "动画框_地图"})
      out.push_back(Find(name));
    return out;
  }
  // The bare title, a full-width colon and the whole path as UTF-8. Without a file the title
  // stands alone, with no colon.
  QString Caption(const std::string& path) { return U("Zarq修改器V2.1：") + QString::fromStdString(path); }
  QStringList Rows() {
    QStringList rows;
    for (int i = 0; i < StageList()->count(); ++i) rows << StageList()->item(i)->text();
    return rows;
  }
};

// Checks the note is on screen while the load is refused.
class NoteWatchingPlatform final : public platform::Platform {
 public:
  // Holds a reference, so the scripted platform has to outlive this object.
  explicit NoteWatchingPlatform(ScriptedPlatform& inner) : inner_(inner) {}
  QWidget* note = nullptr;
  bool noteShownAtMessage = false;
  // The message box is called from inside the load, which makes this the moment to sample the
  // note. isHidden looks at the label's own flag, so the answer does not depend on the main window
  // being shown.
  platform::Answer MessageBox(const std::string& text, const std::string& title, platform::Buttons buttons,
                              platform::Icon icon) override {
    noteShownAtMessage = note && !note->isHidden();
    return inner_.MessageBox(text, title, buttons, icon);
  }
  // Forwarded so that answers and records stay with the scripted platform; a stub here would turn
  // each queued path into a cancel.
  std::optional<std::string> OpenFileName(const platform::FileDialogRequest& r) override {
    return inner_.OpenFileName(r);
  }
  std::optional<std::string> SaveFileName(const platform::FileDialogRequest& r) override {
    return inner_.SaveFileName(r);
  }
  // From here on the calls are stubs: they are not forwarded, so the scripted platform records
  // none of them.
  void OpenUrl(const std::string&) override {}
  platform::HttpResult HttpGet(const std::string&, int, std::size_t) override { return {}; }
  void SetClipboardText(const std::string&) override {}
  std::string ClipboardText() override { return {}; }
  platform::Point CursorPos() override { return {}; }
  void Pause(int) override {}

 private:
  ScriptedPlatform& inner_;
};

}  // namespace

TEST_F(OpenRomFixture, TheDialogAsksForANesFile) {
  // No answer is queued, so the dialog counts as cancelled, yet its request is still recorded for
  // the checks below.
  Item("打开")->trigger();
  ASSERT_EQ(s.ui.fileDialogs.size(), 1u);
  EXPECT_EQ(s.ui.fileDialogs[0].title, "打开文件");
  EXPECT_EQ(s.ui.fileDialogs[0].filter, "nes文件(*.nes)|*.nes");
  EXPECT_EQ(s.ui.fileDialogs[0].defaultExtension, ".nes");
  EXPECT_EQ(s.ui.fileDialogs[0].initialName, "");
  EXPECT_EQ(s.ui.fileDialogs[0].initialFolder, "");
}

TEST_F(OpenRomFixture, BeforeALoadTheMapPageIsHidden) {
  for (QWidget* w : LoadedControls()) EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
  EXPECT_TRUE(Find("标签1")->isHidden());
  EXPECT_EQ(main->windowTitle(), U("Zarq修改器V2.1"));
}

TEST_F(OpenRomFixture, ALoadShowsTheMapPageAndTheDataAndMapperMenus) {
  const std::string path = OpenStages(3);
  EXPECT_TRUE(s.ui.messages.empty());
  EXPECT_TRUE(Menu("数据")->menuAction()->isVisible());
  EXPECT_TRUE(Menu("Mapper")->menuAction()->isVisible());
  EXPECT_TRUE(Item("保存")->isEnabled());
  for (QWidget* w : LoadedControls()) EXPECT_FALSE(w->isHidden()) << w->objectName().toStdString();
  EXPECT_TRUE(Find("标签1")->isHidden());
  EXPECT_EQ(main->windowTitle(), Caption(path));
  EXPECT_EQ(state->RomPath, path);
  EXPECT_EQ(state->ConfigDir, config);
}

TEST_F(OpenRomFixture, TwentyStagesGiveTwentyNumberedRowsWithTheirTitles) {
  OpenStages(20);
  QStringList expected;
  // Row 7, for example, reads "007", a full-width colon and the seventh title decoded from GBK.
  // The numbers start at 1 although the list rows start at 0.
  for (int i = 1; i <= 20; ++i)
    expected << QString("%1").arg(i, 3, 10, QChar('0')) + U("：") + FromGbk(TestConfigName("关卡", i));
  EXPECT_EQ(Rows(), expected);
  // Spells out "001：" literally, so the padding is also checked without the arg call that built
  // the expected list.
  EXPECT_EQ(Rows().first(), U("001：") + FromGbk(TestConfigName("关卡", 1)));
  EXPECT_EQ(StageList()->currentRow(), 0);
  EXPECT_EQ(Tab()->currentIndex(), 0);
  EXPECT_EQ(Tab()->tabText(0), U("战场地图"));
}

TEST_F(OpenRomFixture, BothBrushesAreResetToTileOneOnEveryLoad) {
  OpenStages(4);
  // Spoils the tags the first load left. Without this, a reset done on the first load only would
  // still pass.
  for (const char* name : {"图片框1", "图片框2"}) Find(name)->setProperty("tag", "7");
  OpenStages(4, "second.nes");
  // TileSet counts from 0 and TileSetPictures from 1, hence the + 1: a stage with TileSet 0 uses
  // entry 1. The comparison is made on QImage because QPixmap has no equality by content.
  const QImage tile1 =
      PixmapFromPicture(state->TileSetPictures[state->Stages[1].TileSet + 1].Pictures[1].Bytes()).toImage();
  for (const char* name : {"图片框1", "图片框2"}) {
    EXPECT_EQ(Find(name)->property("tag").toString(), "1") << name;
    EXPECT_EQ(Find<QLabel>(name)->pixmap().toImage(), tile1) << name;
  }
}

TEST_F(OpenRomFixture, CancellingTheDialogChangesNothing) {
  // First cancel, with nothing loaded: 保存 must stay disabled. The second cancel below runs with an
  // image loaded and must keep it.
  Item("打开")->trigger();
  EXPECT_FALSE(Item("保存")->isEnabled());
  EXPECT_EQ(main->windowTitle(), U("Zarq修改器V2.1"));

  const std::string path = OpenStages(5);
  // A copy by value; a reference would follow the live state and the comparison could not fail.
  const AppState before = *state;
  Item("打开")->trigger();  // no answer queued: cancelled
  EXPECT_EQ(main->windowTitle(), Caption(path));
  EXPECT_EQ(state->RomPath, path);
  EXPECT_EQ(state->Stages, before.Stages);
  EXPECT_EQ(StageList()->count(), 5);
  EXPECT_TRUE(Item("保存")->isEnabled());
  EXPECT_TRUE(s.ui.messages.empty());
}

TEST_F(OpenRomFixture, RefusedFilesLeaveTheFirstImageAndItsCaption) {
  const std::string first = OpenStages(6);
  // A load goes to page 0 and row 0, so the test moves to other values first; a refusal that reset
  // the window would then show.
  Tab()->setCurrentIndex(2);
  StageList()->setCurrentRow(3);
  const AppState before = *state;

  TestImage thirtyTwo = MakeStageImage(2);
  // Byte 4 of an iNES header counts 16 KiB program banks, so 0x20 declares 32 of them, 512 KiB.
  thirtyTwo.SetHeaderByte(4, 0x20);
  WriteBytes(dir / "short.nes", ByteSet(100, 0x4E));
  // Two links that point at each other.
  std::filesystem::create_symlink(dir / "loop2.nes", dir / "loop1.nes");
  // A symbolic link may name a target that does not exist yet, which is why the pair can be made
  // one after the other. Opening either one then never reaches a file.
  std::filesystem::create_symlink(dir / "loop1.nes", dir / "loop2.nes");
  struct Case {
    std::string path;
    std::string message;
  };
  // Each case pairs a path with the exact message. Failures to open carry the path and, after a CR
  // LF, the reason; the first two cases, refused for their content, have a fixed text.
  std::vector<Case> cases = {
      {Write("brisca.nes", thirtyTwo), "不支持Brisca和Tolvane的修改"},
      {(dir / "short.nes").string(), kRefusalShort},
      {(dir / "missing.nes").string(),
       "无法以读写方式打开文件：" + (dir / "missing.nes").string() + "\r\n原因：文件不存在"},
      {(dir / "loop1.nes").string(),
       "无法以读写方式打开文件：" + (dir / "loop1.nes").string() + "\r\n原因：符号链接的层数过多"},
  };
  // Refused before a byte is read: the editor neither waits nor runs out of memory.
  const char* reasons[] = {"不是普通文件，而是管道", "不是普通文件，而是设备", "不是普通文件，而是文件夹",
                           "文件大于 32 MiB"};
  // The files are matched to reasons by index, so their order must stay pipe, device, folder,
  // oversized file. The size passed is one byte over the limit, the smallest that has to be
  // refused.
  const std::vector<NonRegularFile> files = MakeNonRegularFiles(dir.Path(), "other", kMaxRomFileSize + 1);
  for (std::size_t i = 0; i < files.size(); ++i)
    cases.push_back(
        {files[i].path.string(), "无法以读写方式打开文件：" + files[i].path.string() + "\r\n原因：" + reasons[i]});
  for (const Case& c : cases) {
    // Cleared for each case, so the count of one below means exactly one message per refusal.
    s.ui.messages.clear();
    Open(c.path);
    ASSERT_EQ(s.ui.messages.size(), 1u) << c.path;
    EXPECT_EQ(s.ui.messages[0].text, c.message);
    EXPECT_EQ(s.ui.messages[0].title, "信息：");
    EXPECT_EQ(s.ui.messages[0].buttons, platform::Buttons::Ok);
    EXPECT_EQ(s.ui.messages[0].icon, platform::Icon::None);
    EXPECT_EQ(main->windowTitle(), Caption(first));
    EXPECT_EQ(state->RomPath, first);
    // Header, banks and raw bytes are compared as well as the stages, so a load that stops halfway
    // and leaves a mix of two images is caught.
    EXPECT_EQ(state->RomHead, before.RomHead);
    EXPECT_EQ(state->RomBanks, before.RomBanks);
    EXPECT_EQ(state->RomFile.Bytes(), before.RomFile.Bytes());
    EXPECT_EQ(state->Stages, before.Stages);
    EXPECT_EQ(state->StageTitles, before.StageTitles);
    EXPECT_EQ(StageList()->count(), 6);
    EXPECT_EQ(StageList()->currentRow(), 3);
    EXPECT_EQ(Tab()->currentIndex(), 2);
    EXPECT_TRUE(Find("标签1")->isHidden());
  }
}

TEST_F(OpenRomFixture, ARefusalBeforeAnyLoadKeepsTheWindowEmpty) {
  WriteBytes(dir / "short.nes", ByteSet(100, 0));
  Open((dir / "short.nes").string());
  ASSERT_EQ(s.ui.messages.size(), 1u);
  EXPECT_EQ(s.ui.messages[0].text, kRefusalShort);
  EXPECT_FALSE(Item("保存")->isEnabled());
  EXPECT_FALSE(Menu("数据")->menuAction()->isVisible());
  EXPECT_TRUE(state->RomPath.empty());
  EXPECT_TRUE(Find("高级选择夹1")->isHidden());
}

TEST_F(OpenRomFixture, AReadOnlyFileIsRefused) {
  namespace fs = std::filesystem;
  const std::string path = Write("locked.nes", MakeStageImage(2));
  // fs::permissions replaces the whole mode by default, so this drops the write bits for everyone.
  fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  // Comes after the file has been written and locked, and has a name so that it lasts through
  // Open; an unnamed temporary would be gone at the end of this statement.
  const UnprivilegedUser user;                     // root could write it all the same
  // euidaccess checks with the effective user id, where plain access would use the real one.
  ASSERT_EQ(::euidaccess(path.c_str(), R_OK), 0);  // refused for writing only
  Open(path);
  ASSERT_EQ(s.ui.messages.size(), 1u);
  EXPECT_EQ(s.ui.messages[0].text, "无法以读写方式打开文件：" + path + "\r\n原因：没有访问权限");
  EXPECT_TRUE(state->Stages.empty());
}

TEST_F(OpenRomFixture, TheNoteIsOnScreenWhileTheFileIsRead) {
  // Declared before the scope, so it is destroyed after it: the installed platform never refers to
  // a dead object.
  NoteWatchingPlatform watching(s.ui);
  platform::ScopedPlatform scope(watching);
  watching.note = Find("标签1");
  TestImage thirtyTwo = MakeStageImage(2);
  thirtyTwo.SetHeaderByte(4, 0x20);
  // The image must be one that is refused. A load that succeeds shows no message, and the message
  // is where the wrapper looks at the note.
  Open(Write("brisca.nes", thirtyTwo));
  EXPECT_TRUE(watching.noteShownAtMessage);
  EXPECT_EQ(Find<QLabel>("标签1")->text(), U("正在读取文件数据，请稍后。。。。。。。。"));
  EXPECT_TRUE(Find("标签1")->isHidden());
}

TEST_F(OpenRomFixture, TheMapperItemFollowsTheHeader) {
  // The iNES mapper number takes its high half from byte 7 and its low half from the top of byte
  // 6: A3 40 gives 0x4A = 74, 23 C0 gives 0xC2 = 194. Any other number, such as 0x42 or 0, becomes
  // 194. The A1 case is already 74, but its low half is still rewritten to 3.
  struct Case {
    std::uint8_t b6, b7;
    bool mapper74;
    std::uint8_t head6, head7;
  } cases[] = {
      {0xA3, 0x40, true, 0xA3, 0x40},  {0x23, 0xC0, false, 0x23, 0xC0}, {0xA1, 0x40, true, 0xA3, 0x40},
      {0x23, 0x40, false, 0x23, 0xC0}, {0x00, 0x00, false, 0x23, 0xC0},
  };
  int n = 0;
  for (const Case& c : cases) {
    TestImage image = MakeStageImage(2);
    image.SetHeaderByte(6, c.b6).SetHeaderByte(7, c.b7);
    // A new name for each case, m0.nes to m4.nes. All five are opened in the same window, so the
    // check mark has to move both ways between the two items.
    Open(Write("m" + std::to_string(n++) + ".nes", image));
    EXPECT_EQ(Item("转到74")->isChecked(), c.mapper74) << int(c.b6) << " " << int(c.b7);
    EXPECT_EQ(Item("转到194")->isChecked(), !c.mapper74);
    EXPECT_EQ(state->RomHead[6], c.head6);
    EXPECT_EQ(state->RomHead[7], c.head7);
  }
}

TEST_F(OpenRomFixture, ASecondImageReplacesTheFirst) {
  OpenStages(7);
  Tab()->setCurrentIndex(1);
  // Row 5 does not exist in the second image, which has three stages, so a selection carried over
  // would point past the end of the list.
  StageList()->setCurrentRow(5);
  const std::string second = OpenStages(3, "second.nes");
  EXPECT_EQ(main->windowTitle(), Caption(second));
  EXPECT_EQ(StageList()->count(), 3);
  EXPECT_EQ(StageList()->currentRow(), 0);
  EXPECT_EQ(Tab()->currentIndex(), 0);
  EXPECT_EQ(state->Stages.size(), 3);
}
