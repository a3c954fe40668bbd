/*
 * Runs the start window against a scripted platform and checks its layout, its link buttons and
 * the update check in front of the editor. A click on the enter button may fetch the update page,
 * compare the version found there with the window's own, and ask the user when it differs. The
 * editor is then entered through a callback, which the fixture merely counts, or the window stays
 * open. Tests queue downloads and answers before the click that uses them. Two tests replace the
 * scripted download with a real one from a local server, while message boxes and opened addresses
 * stay scripted.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "LocalHttpServer.h"
#include "ScriptedPlatform.h"
#include "TestImage.h"
#include "core/UpdateCheck.h"
#include "model/ui/StartWindow.h"
#include "platform/ui/QtPlatform.h"

using namespace zarq;

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

// Answers from a scripted platform, and lets a test look around while a
// download is in progress.
class DuringDownload final : public platform::Platform {
 public:
  // Only a reference is kept, so the inner platform must outlive this object.
  explicit DuringDownload(test::ScriptedPlatform& inner) : inner_(inner) {}
  // Runs inside HttpGet, while the window is still waiting for its result; may be left empty.
  std::function<void()> whileDownloading;
  platform::Platform* downloader = nullptr;  // the real downloads, when set
  int timeoutMs = 0;
  std::size_t maxBytes = 0;

  platform::Answer MessageBox(const std::string& t, const std::string& ti, platform::Buttons b,
                              platform::Icon i) override {
    return inner_.MessageBox(t, ti, b, i);
  }
  std::optional<std::string> OpenFileName(const platform::FileDialogRequest& r) override {
    return inner_.OpenFileName(r);
  }
  std::optional<std::string> SaveFileName(const platform::FileDialogRequest& r) override {
    return inner_.SaveFileName(r);
  }
  void OpenUrl(const std::string& url) override { inner_.OpenUrl(url); }
  platform::HttpResult HttpGet(const std::string& url, int timeout, std::size_t limit) override {
    // Noted before the callback and the download, so a test can compare the limits the window
    // passed, whatever the download gives.
    timeoutMs = timeout;
    maxBytes = limit;
    if (whileDownloading) whileDownloading();
    // With a downloader set, the request goes past the scripted platform, which then neither uses
    // up a queued download nor notes the address.
    return downloader ? downloader->HttpGet(url, timeout, limit) : inner_.HttpGet(url, timeout, limit);
  }
  void SetClipboardText(const std::string& text) override { inner_.SetClipboardText(text); }
  std::string ClipboardText() override { return inner_.ClipboardText(); }
  platform::Point CursorPos() override { return inner_.CursorPos(); }
  void Pause(int ms) override { inner_.Pause(ms); }

 private:
  test::ScriptedPlatform& inner_;
};

UserSettings WithUpdatePage() {
  UserSettings s;
  s.UpdatePageUrl = "https://example.org/update";
  return s;
}

// The order of the members matters: s is built first and destroyed last, so the scripted platform
// is in place for the whole life of state.
struct StartFixture : ::testing::Test {
  test::ScriptedScope s;
  std::unique_ptr<AppState> state = InitGlobals();
  int entered = 0;

  std::unique_ptr<StartWindow> Open(const UserSettings& settings) {
    auto start = std::make_unique<StartWindow>(*state, settings);
    // The callback refers to this fixture's counter, so a window must not outlive the fixture. It
    // opens nothing; tests that need an editor window replace it.
    start->SetEnterEditor([this] { ++entered; });
    start->show();
    return start;
  }
  // Gives null when no button has that name, and the callers use the result unchecked, so a
  // renamed button stops the test run hard instead of failing one check.
  static QPushButton* Button(QWidget& w, const char* name) { return w.findChild<QPushButton*>(U(name)); }
};

}  // namespace

TEST_F(StartFixture, LayoutFollowsTheWindowDefinition) {
  UserSettings settings;
  // The two numbers appear only as the endings of the texts of 按钮1 and 按钮5 checked below.
  settings.MainGroupNumber = "111";
  settings.ModdingGroupNumber = "222";
  auto start = Open(settings);
  EXPECT_EQ(start->windowTitle(), U("Zarq修改器V2.1"));
  EXPECT_EQ(state->VersionText, "V2.1");
  EXPECT_EQ(start->size(), QSize(622, 476));
  EXPECT_EQ(start->pos(), QPoint(50, 50));
  struct Control {
    const char* name;
    QRect geometry;
  } controls[] = {
      {"透明标签1", {8, 8, 600, 184}}, {"图片框1", {16, 184, 200, 256}}, {"透明标签2", {224, 200, 136, 232}},
      {"按钮3", {400, 208, 184, 40}},  {"按钮4", {400, 256, 184, 40}},   {"按钮1", {360, 304, 256, 32}},
      {"按钮5", {360, 344, 256, 32}},  {"按钮2", {448, 392, 104, 40}},   {"画板1", {351, 61, 32, 32}},
  };
  for (const Control& c : controls) {
    auto* w = start->findChild<QWidget*>(U(c.name));
    ASSERT_NE(w, nullptr) << c.name;
    EXPECT_EQ(w->geometry(), c.geometry) << c.name;
  }
  EXPECT_EQ(Button(*start, "按钮2")->text(), U("进入修改器"));
  EXPECT_EQ(Button(*start, "按钮4")->text(), U("Korvath公共网盘"));
  EXPECT_EQ(Button(*start, "按钮1")->text(), U("Korvath主群：111"));
  EXPECT_EQ(Button(*start, "按钮5")->text(), U("Korvath修改交流群：222"));
  EXPECT_TRUE(Button(*start, "按钮3")->text().startsWith("Korvath"));
  EXPECT_TRUE(start->findChild<QLabel*>(U("透明标签2"))->text().startsWith(U("制作修改器太消耗精力")));
}

TEST_F(StartFixture, CreditsCarryTheConfiguredDetails) {
  UserSettings settings;
  settings.AuthorHandle = "作者甲";
  settings.AuthorContact = "10001";
  settings.CompilerHandle = "整理乙";
  auto start = Open(settings);
  EXPECT_EQ(start->findChild<QLabel*>(U("透明标签1"))->text(),
            U("Zarq修改器：\n    修改器作者：作者甲  10001\n\n\nKorvath资料集整理：\n    整理者：整理乙\n\n"
              "提示：使用本修改器前请以“兼容模式运行”否则可能会强制退出"));
}

TEST_F(StartFixture, DonationPictureComesFromTheSettingsOrStaysEmpty) {
  // The window is a temporary that lives to the end of this statement, long enough for its label
  // to be read.
  EXPECT_TRUE(Open({})->findChild<QLabel*>(U("图片框1"))->pixmap().isNull());

  test::TempDir dir;
  UserSettings missing;
  missing.DonationPicture = QString::fromStdString((dir / "none.png").string());
  EXPECT_TRUE(Open(missing)->findChild<QLabel*>(U("图片框1"))->pixmap().isNull());

  const QString small = QString::fromStdString((dir / "small.png").string());
  const QString large = QString::fromStdString((dir / "large.png").string());
  // The picture frame is 200x256. A 50x60 picture fits and keeps its size, while 400x256 is halved
  // to 200x128 because the width sets the scale and the proportions are kept.
  QImage(50, 60, QImage::Format_RGB32).save(small);
  QImage(400, 256, QImage::Format_RGB32).save(large);
  UserSettings settings;
  settings.DonationPicture = small;
  EXPECT_EQ(Open(settings)->findChild<QLabel*>(U("图片框1"))->pixmap().size(), QSize(50, 60));
  settings.DonationPicture = large;
  EXPECT_EQ(Open(settings)->findChild<QLabel*>(U("图片框1"))->pixmap().size(), QSize(200, 128));
}

TEST_F(StartFixture, LinkButtonsOpenTheirAddressAndEmptyOnesDoNothing) {
  UserSettings settings;
  settings.ForumPageUrl = "https://forum.example.org/";
  settings.DownloadPageUrl = "https://files.example.org/";
  settings.MainGroupLink = "https://chat.example.org/main";
  auto start = Open(settings);
  // Four clicks give three addresses, in click order: the link of 按钮5 was left unset, so that
  // button opens nothing and shows no message either.
  for (const char* name : {"按钮3", "按钮4", "按钮1", "按钮5"}) Button(*start, name)->click();
  EXPECT_EQ(s.ui.openedUrls, (std::vector<std::string>{"https://forum.example.org/", "https://files.example.org/",
                                                       "https://chat.example.org/main"}));
  EXPECT_TRUE(s.ui.messages.empty());
  EXPECT_TRUE(s.ui.requestedUrls.empty());
  EXPECT_EQ(entered, 0);
}

TEST_F(StartFixture, SameVersionEntersWithoutAQuestion) {
  // The version is read from behind the ZarqH marker, so markup around it does no harm. V2.1
  // equals the window's own version.
  s.ui.downloads.push_back({true, "<b>ZarqHV2.1</b>", ""});
  auto start = Open(WithUpdatePage());
  Button(*start, "按钮2")->click();
  EXPECT_TRUE(s.ui.messages.empty());
  EXPECT_EQ(entered, 1);
  EXPECT_FALSE(start->isVisible());
}

TEST_F(StartFixture, FailedDownloadOrMissingMarkerEntersWithoutAQuestion) {
  // The second body does name another version, V2.2, but has no ZarqH marker in front of it, so it
  // counts as no answer, just like a failed download.
  for (const platform::HttpResult& download :
       {platform::HttpResult{false, "", "timed out"}, platform::HttpResult{true, "V2.2 ZarqX", ""}}) {
    // Each round gets its own scripted platform, so the queue and the messages start empty. The
    // fixture's s is not the one in use here, and checks must go through scope.
    test::ScriptedScope scope;
    scope.ui.downloads.push_back(download);
    entered = 0;
    auto start = Open(WithUpdatePage());
    Button(*start, "按钮2")->click();
    EXPECT_TRUE(scope.ui.messages.empty()) << download.body;
    EXPECT_EQ(entered, 1) << download.body;
  }
}

TEST_F(StartFixture, NoUpdatePageSkipsTheCheck) {
  auto start = Open({});
  Button(*start, "按钮2")->click();
  // Skipped means that no request is made at all, not that its result is ignored.
  EXPECT_TRUE(s.ui.requestedUrls.empty());
  EXPECT_EQ(entered, 1);
}

TEST_F(StartFixture, NewerVersionAsksAndYesOpensTheUpdatePage) {
  // One click uses one queued download and, because V2.5 differs from V2.1, one queued answer.
  // Both must be in place before the click, which runs the whole check before it returns.
  s.ui.downloads.push_back({true, "ZarqHV2.5", ""});
  s.ui.answers.push_back(platform::Answer::Yes);
  auto start = Open(WithUpdatePage());
  Button(*start, "按钮2")->click();
  ASSERT_EQ(s.ui.messages.size(), 1u);
  EXPECT_EQ(s.ui.messages[0].text, "有新版本，是否更新？");
  EXPECT_EQ(s.ui.messages[0].title, "检查更新");
  EXPECT_EQ(s.ui.messages[0].buttons, platform::Buttons::YesNo);
  EXPECT_EQ(s.ui.messages[0].icon, platform::Icon::Question);
  EXPECT_EQ(s.ui.openedUrls, std::vector<std::string>{"https://example.org/update"});
  // After Yes the window has to be usable again: the waiting text is gone, the button is enabled
  // and the callback has not run.
  EXPECT_EQ(Button(*start, "按钮2")->text(), U("进入修改器"));
  EXPECT_TRUE(Button(*start, "按钮2")->isEnabled());
  EXPECT_TRUE(start->isVisible());
  EXPECT_EQ(entered, 0);

  // The user may try again; this time the page says nothing new.
  s.ui.downloads.push_back({true, "ZarqHV2.1", ""});
  Button(*start, "按钮2")->click();
  EXPECT_EQ(entered, 1);
}

TEST_F(StartFixture, NewerVersionAndNoEntersTheEditor) {
  s.ui.downloads.push_back({true, "ZarqHV2.5", ""});
  s.ui.answers.push_back(platform::Answer::No);
  auto start = Open(WithUpdatePage());
  Button(*start, "按钮2")->click();
  EXPECT_EQ(s.ui.messages.size(), 1u);
  // No leaves the update page closed and goes on exactly as if the versions had been equal.
  EXPECT_TRUE(s.ui.openedUrls.empty());
  EXPECT_EQ(entered, 1);
  EXPECT_FALSE(start->isVisible());
}

TEST_F(StartFixture, DuringTheCheckTheButtonSaysWaitAndTheWindowStays) {
  // Declared before the window and before the scope that installs it, so it is still alive when
  // either of them is destroyed.
  DuringDownload desktop(s.ui);
  platform::ScopedPlatform installed(desktop);
  s.ui.downloads.push_back({true, "ZarqHV2.1", ""});
  auto start = Open(WithUpdatePage());
  QString during;
  // The callback holds start by reference and fires during the click below, in the middle of the
  // check. Both close() and a second EnterEditor() must be without effect there; otherwise the
  // window would vanish under the running check or a second download would begin.
  desktop.whileDownloading = [&] {
    during = Button(*start, "按钮2")->text();
    EXPECT_FALSE(Button(*start, "按钮2")->isEnabled());
    start->close();
    start->EnterEditor();  // a second click while the first is busy
    EXPECT_TRUE(start->isVisible());
  };
  Button(*start, "按钮2")->click();
  EXPECT_EQ(during, U("请稍后"));
  EXPECT_EQ(desktop.timeoutMs, kUpdateTimeoutMs);
  EXPECT_EQ(desktop.maxBytes, kUpdatePageLimit);
  // One request and one entry, although EnterEditor was called twice.
  EXPECT_EQ(s.ui.requestedUrls.size(), 1u);
  EXPECT_EQ(entered, 1);
}

TEST_F(StartFixture, ClosingWithoutEnteringEndsTheProgram) {
  auto start = Open({});
  // exec() blocks, so the close is queued beforehand and runs once the loop has started. The 0 is
  // the exit code of an ordinary quit.
  QTimer::singleShot(0, [&] { start->close(); });
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_EQ(entered, 0);
}

TEST_F(StartFixture, EnteringDoesNotEndTheProgram) {
  auto start = Open({});
  QWidget editor;
  // Replaces the counting callback from Open with one that also shows a second window, as entering
  // does in real use.
  start->SetEnterEditor([&] {
    ++entered;
    editor.show();
  });
  bool stillRunning = false;
  QTimer::singleShot(0, [&] { Button(*start, "按钮2")->click(); });
  // The late exit proves that the loop outlived the click. Had entering ended the program, exec()
  // would have returned before these 50 ms with a code other than 7, and stillRunning would be
  // false.
  QTimer::singleShot(50, [&] {
    stillRunning = true;
    QApplication::exit(7);
  });
  EXPECT_EQ(QApplication::exec(), 7);
  EXPECT_TRUE(stillRunning);
  EXPECT_EQ(entered, 1);
}

TEST_F(StartFixture, RealDownloadFromALocalServerDecides) {
  DuringDownload desktop(s.ui);
  platform::QtPlatform qt;
  // Only HttpGet goes to the real platform; questions and opened addresses still reach s.ui, so no
  // message box or browser appears.
  desktop.downloader = &qt;
  platform::ScopedPlatform installed(desktop);
  {
    test::LocalHttpServer server("<html>Zarq修改器 ZarqHV2.1</html>");
    ASSERT_TRUE(server.Listening());
    UserSettings settings;
    settings.UpdatePageUrl = QString::fromStdString(server.Url());
    entered = 0;
    auto start = Open(settings);
    Button(*start, "按钮2")->click();
    EXPECT_TRUE(s.ui.messages.empty());
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(server.requests, 1);
  }
  {
    // The same path with a page that names V2.2. The question is answered with Yes, so the editor
    // is not entered.
    test::LocalHttpServer server("<html>Zarq修改器 ZarqHV2.2</html>");
    UserSettings settings;
    settings.UpdatePageUrl = QString::fromStdString(server.Url());
    s.ui.answers.push_back(platform::Answer::Yes);
    entered = 0;
    auto start = Open(settings);
    Button(*start, "按钮2")->click();
    // The first block left no message behind, so the one counted here comes from this click.
    ASSERT_EQ(s.ui.messages.size(), 1u);
    EXPECT_EQ(s.ui.messages[0].title, "检查更新");
    // The local server speaks no HTTPS, so the page came from the plain address.
    EXPECT_EQ(s.ui.openedUrls, std::vector<std::string>{server.Url()});
    EXPECT_EQ(entered, 0);
  }
}

TEST_F(StartFixture, ServerThatNeverAnswersLetsTheUserInWithoutAQuestion) {
  DuringDownload desktop(s.ui);
  platform::QtPlatform qt;
  desktop.downloader = &qt;
  platform::ScopedPlatform installed(desktop);
  // The server takes the request and stays silent, so the click lasts until the time limit passed
  // to HttpGet runs out. The result is then handled like any failed download.
  test::LocalHttpServer server("", test::LocalHttpServer::Mode::NeverAnswer);
  UserSettings settings;
  settings.UpdatePageUrl = QString::fromStdString(server.Url());
  auto start = Open(settings);
  Button(*start, "按钮2")->click();
  // Shows that the server was really reached and that the entry did not come from a skipped check.
  EXPECT_EQ(server.requests, 1);
  EXPECT_TRUE(s.ui.messages.empty());
  EXPECT_EQ(entered, 1);
}
