// The message boxes as the desktop shows them: Chinese captions on every
// button, whatever Qt's own translation says; and Qt's translation for its
// own dialogs when it is installed.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>
#include <algorithm>

#include "ScriptedPlatform.h"
#include "core/ui/AboutBox.h"
#include "model/AppState.h"
#include "model/ui/StartWindow.h"
#include "platform/ui/QtPlatform.h"

using namespace zarq;

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

// What the next message box showed, and a press on its button captioned `press`.
struct BoxWatch {
  // Filled in only while the box is open, so read these after the blocking call has returned.
  QString title;
  QStringList captions;  // sorted
  int width = 0;
  // Make it just before the call that opens the box. The timer fires in the box's event loop,
  // reads it and closes it. The function keeps `this`, so the object must stay where it is until
  // then.
  explicit BoxWatch(const QString& press) {
    QTimer::singleShot(0, [this, press] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      title = box->windowTitle();
      width = box->width();
      QAbstractButton* pressed = nullptr;
      for (QAbstractButton* b : box->buttons()) {
        captions << b->text();
        if (b->text() == press) pressed = b;
      }
      // The order of the buttons depends on the desktop's style, so tests compare sorted captions.
      captions.sort();
      if (pressed) {
        pressed->click();
      } else {
        // Without a button of that caption the box is still closed, so the test goes on to fail on
        // the captions instead of waiting forever.
        box->reject();
      }
    });
  }
};

QStringList Sorted(QStringList list) {
  list.sort();
  return list;
}

// Message boxes on the desktop; everything else scripted.
class DesktopBoxes final : public platform::Platform {
 public:
  explicit DesktopBoxes(test::ScriptedPlatform& script) : script_(script) {}
  platform::Answer MessageBox(const std::string& t, const std::string& ti, platform::Buttons b,
                              platform::Icon i) override {
    return desktop_.MessageBox(t, ti, b, i);
  }
  std::optional<std::string> OpenFileName(const platform::FileDialogRequest& r) override {
    return script_.OpenFileName(r);
  }
  std::optional<std::string> SaveFileName(const platform::FileDialogRequest& r) override {
    return script_.SaveFileName(r);
  }
  void OpenUrl(const std::string& url) override { script_.OpenUrl(url); }
  platform::HttpResult HttpGet(const std::string& url, int timeout, std::size_t limit) override {
    return script_.HttpGet(url, timeout, limit);
  }
  void SetClipboardText(const std::string& text) override { script_.SetClipboardText(text); }
  std::string ClipboardText() override { return script_.ClipboardText(); }
  platform::Point CursorPos() override { return script_.CursorPos(); }
  void Pause(int ms) override { script_.Pause(ms); }

 private:
  test::ScriptedPlatform& script_;
  platform::QtPlatform desktop_;
};

}  // namespace

TEST(QtMessageBox, EveryButtonHasItsChineseCaptionAndGivesItsAnswer) {
  platform::QtPlatform desktop;
  struct Case {
    platform::Buttons buttons;
    QStringList captions;
    const char* press;
    platform::Answer answer;
  } cases[] = {
      {platform::Buttons::Ok, {U("确定")}, "确定", platform::Answer::Ok},
      {platform::Buttons::OkCancel, {U("确定"), U("取消")}, "确定", platform::Answer::Ok},
      {platform::Buttons::OkCancel, {U("确定"), U("取消")}, "取消", platform::Answer::Cancel},
      {platform::Buttons::YesNo, {U("是"), U("否")}, "是", platform::Answer::Yes},
      {platform::Buttons::YesNo, {U("是"), U("否")}, "否", platform::Answer::No},
      {platform::Buttons::YesNoCancel, {U("是"), U("否"), U("取消")}, "取消", platform::Answer::Cancel},
      {platform::Buttons::YesNoCancel, {U("是"), U("否"), U("取消")}, "否", platform::Answer::No},
      {platform::Buttons::RetryCancel, {U("重试"), U("取消")}, "重试", platform::Answer::Retry},
  };
  for (const Case& c : cases) {
    // A new watch for each box, as one serves a single box only. The caption must match the
    // button's text exactly for the press to reach it.
    BoxWatch watch(U(c.press));
    const platform::Answer answer = desktop.MessageBox("问", "标题", c.buttons, platform::Icon::Question);
    EXPECT_EQ(watch.captions, Sorted(c.captions)) << c.press;
    EXPECT_EQ(answer, c.answer) << c.press;
    EXPECT_EQ(watch.title, U("标题"));
  }
}

TEST(QtMessageBox, EveryBoxIsWideEnoughForItsCaption) {
  platform::QtPlatform desktop;
  // The title bar is drawn by the desktop, so its width is estimated with the system's title font,
  // not the font of the box.
  const QFontMetrics titleFont(QFontDatabase::systemFont(QFontDatabase::TitleFont));
  struct Case {
    const char* text;
    const char* title;
  } cases[] = {{"导出完成！！！", "信息："}, {"好", "检查更新"}, {"", "设置文件无法读取，本次使用默认设置"}};
  // The last case has an empty message and a long title, so its width can come only from making
  // room for the caption.
  for (const Case& c : cases) {
    BoxWatch watch(U("确定"));
    desktop.MessageBox(c.text, c.title, platform::Buttons::Ok, platform::Icon::None);
    // The caption, a window menu and three buttons of 24 pixels each.
    EXPECT_GE(watch.width, titleFont.horizontalAdvance(U(c.title)) + 4 * 24) << c.title;
    EXPECT_GE(watch.width, platform::MessageBoxMinimumWidth(U(c.title))) << c.title;
  }
  // A long message keeps the width it needs.
  const std::string line(60, 'x');
  BoxWatch watch(U("确定"));
  desktop.MessageBox(line, "信息：", platform::Buttons::Ok, platform::Icon::None);
  // The title is short here, so it is the 60 letters, measured in the message box font, that
  // decide the width.
  EXPECT_GE(watch.width, QFontMetrics(QApplication::font("QMessageBox")).horizontalAdvance(QString(60, 'x')));
}

TEST(QtMessageBox, TheUpdateQuestionSaysYesAndNoInChinese) {
  test::ScriptedScope s;
  DesktopBoxes boxes(s.ui);
  // Installed last and therefore removed first, before boxes and the script it refers to are gone.
  platform::ScopedPlatform installed(boxes);
  // The scripted answer to the update request. The question box appears only after it, so it must
  // be queued before the click.
  s.ui.downloads.push_back({true, "ZarqHV2.5", ""});
  auto state = InitGlobals();
  UserSettings settings;
  settings.UpdatePageUrl = "https://example.org/update";
  StartWindow start(*state, settings);
  int entered = 0;
  start.SetEnterEditor([&] { ++entered; });
  start.show();
  // Must come before the click: click() runs the handler at once and returns only when the box has
  // been answered.
  BoxWatch watch(U("否"));
  start.findChild<QPushButton*>(U("按钮2"))->click();
  EXPECT_EQ(watch.title, U("检查更新"));
  EXPECT_EQ(watch.captions, Sorted({U("是"), U("否")}));
  EXPECT_EQ(entered, 1);  // 否 enters the editor
}

TEST(QtMessageBox, TheAboutBoxSaysOkInChinese) {
  platform::QtPlatform desktop;
  // ShowAboutBox is given no platform, so the real desktop has to be installed for it.
  platform::ScopedPlatform installed(desktop);
  BoxWatch watch(U("确定"));
  ShowAboutBox(UserSettings{});
  EXPECT_EQ(watch.title, U("关于"));
  EXPECT_EQ(watch.captions, QStringList{U("确定")});
}

TEST(QtTranslation, QtsOwnDialogsSpeakChineseWhenItIsInstalled) {
  // Returns false when no translation was found; the test is then skipped rather than failed.
  if (!platform::InstallQtTranslation(*qApp)) GTEST_SKIP() << "qt6-translations-l10n is not installed";
  QStringList captions;
  {
    QFileDialog dialog;
    // A native dialog has no Qt buttons that findChildren could find.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.show();
    // The captions are copied as strings, so they can still be checked after the dialog and the
    // translators are gone. The block destroys the dialog before the translators are removed.
    for (QDialogButtonBox* buttons : dialog.findChildren<QDialogButtonBox*>())
      for (QAbstractButton* b : buttons->buttons()) captions << b->text();
  }
  // Later tests see Qt's own texts again.
  for (QTranslator* t : qApp->findChildren<QTranslator*>()) {
    QCoreApplication::removeTranslator(t);
    delete t;
  }
  EXPECT_TRUE(captions.contains(U("取消"))) << captions.join(",").toStdString();
}
