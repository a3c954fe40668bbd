/*
 * Shows the start window with its credits, donation picture and link buttons, and lets the user go
 * on to the editor after an update check. The constructor builds the controls from the settings,
 * then sets the version text that both the title and the later check use. Two flags steer the
 * rest: checking_ blocks presses and closing while a check runs, and entered_ tells closeEvent
 * whether the program goes on or ends.
 */
#include "model/ui/StartWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "core/GbkCodec.h"
#include "core/UpdateCheck.h"
#include "core/ui/Controls.h"
#include "platform/Platform.h"

namespace zarq {
namespace {

// "handle  number", or whichever of the two is set.
QString Details(const QString& handle, const QString& contact) {
  // With one part empty the joined text is just the other, so no stray separator appears.
  if (handle.isEmpty() || contact.isEmpty()) return handle + contact;
  return handle + "  " + contact;
}

QLabel* AddNoteLabel(QWidget* parent, const char* name, const QRect& geometry, const QString& text, const char* font) {
  auto* label = Place(new QLabel(text, parent), name, geometry);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setFont(QFont(U(font), 9));
  return label;
}

}  // namespace

StartWindow::StartWindow(AppState& state, UserSettings settings, QWidget* parent)
    : QWidget(parent), state_(state), settings_(std::move(settings)) {
  setObjectName(U("启动窗口"));
  setFixedSize(622, 476);
  move(50, 50);
  BuildControls();
  StartWindowCreate();
}

void StartWindow::BuildControls() {
  const QString credits =
      U("Zarq修改器：\n    修改器作者：") + Details(settings_.AuthorHandle, settings_.AuthorContact) +
      U("\n\n\nKorvath资料集整理：\n    整理者：") + Details(settings_.CompilerHandle, settings_.CompilerContact) +
      U("\n\n提示：使用本修改器前请以“兼容模式运行”否则可能会强制退出");
  AddNoteLabel(this, "透明标签1", {8, 8, 600, 184}, credits, "新宋体");

  auto* picture = Place(new QLabel(this), "图片框1", {16, 184, 200, 256});
  picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QPixmap donation;
  // Without a path, or when the file does not load, the label stays blank. A 400 x 400 picture is
  // reduced to 200 x 200 to fit the 200 x 256 label.
  if (!settings_.DonationPicture.isEmpty() && donation.load(settings_.DonationPicture)) {
    // A payment code must stay whole to be scanned, so a large one is scaled down.
    if (donation.width() > picture->width() || donation.height() > picture->height())
      donation = donation.scaled(picture->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    picture->setPixmap(donation);
  }

  QLabel* plea =
      AddNoteLabel(this, "透明标签2", {224, 200, 136, 232},
                   U("制作修改器太消耗精力，希望大家支持一下，给我更大的动力，自愿不强求，修改器本身不收任何费用，"
                     "请大家放心使用，有啥问题请在修改群反应！"),
                   "微软雅黑");
  plea->setWordWrap(true);

  AddLinkButton("按钮3", U("Korvath论坛"), {400, 208, 184, 40}, settings_.ForumPageUrl);
  AddLinkButton("按钮4", U("Korvath公共网盘"), {400, 256, 184, 40}, settings_.DownloadPageUrl);
  AddLinkButton("按钮1", U("Korvath主群：") + settings_.MainGroupNumber, {360, 304, 256, 32}, settings_.MainGroupLink);
  AddLinkButton("按钮5", U("Korvath修改交流群：") + settings_.ModdingGroupNumber, {360, 344, 256, 32},
                settings_.ModdingGroupLink);

  enterButton_ = AddButton(this, "按钮2", "进入修改器", {448, 392, 104, 40});
  connect(enterButton_, &QPushButton::clicked, this, &StartWindow::EnterEditor);

  Place(new QWidget(this), "画板1", {351, 61, 32, 32});
}

void StartWindow::AddLinkButton(const char* name, const QString& text, const QRect& geometry, const QString& address) {
  auto* button = Place(new QPushButton(text, this), name, geometry);
  // Trimming makes an address of blanks count as empty, and its button then does nothing when
  // pressed.
  const std::string url = address.trimmed().toStdString();
  // The lambda holds its own copy of url, because the local is gone by the time the button is
  // clicked.
  connect(button, &QPushButton::clicked, this, [url] {
    if (!url.empty()) platform::Current().OpenUrl(url);
  });
}

void StartWindow::StartWindowCreate() {
  state_.VersionText = "V2.1";
  setWindowTitle(U("Zarq修改器") + QString::fromStdString(GbkToUtf8(state_.VersionText).value_or("")));
}

void StartWindow::EnterEditor() {
  // Ignores a press that arrives during a running check or after the editor was already entered.
  if (checking_ || entered_) return;
  enterButton_->setText(U("请稍后"));
  enterButton_->setEnabled(false);
  // Paints the waiting text at once; an ordinary update would wait for the event loop, which does
  // not run again until this handler gives up control.
  enterButton_->repaint();
  checking_ = true;
  const UpdateOffer offer = CheckForUpdate(settings_.UpdatePageUrl.trimmed().toStdString(), state_.VersionText);
  // The question appears only when the check offers something newer; otherwise update is false and
  // the editor opens directly.
  const bool update =
      offer.newer && platform::Current().MessageBox("有新版本，是否更新？", "检查更新", platform::Buttons::YesNo,
                                                    platform::Icon::Question) == platform::Answer::Yes;
  // Must be cleared before close() below, or closeEvent would refuse to close the window.
  checking_ = false;
  enterButton_->setEnabled(true);
  // Choosing the update opens its page and leaves this window usable: entered_ stays false, so the
  // button can start another check.
  if (update) {
    platform::Current().OpenUrl(offer.pageUrl);
    enterButton_->setText(U("进入修改器"));
    return;
  }
  // Set before close(), since closeEvent reads it to decide whether to end the application.
  entered_ = true;
  if (enter_) enter_();
  close();
}

void StartWindow::closeEvent(QCloseEvent* event) {
  // The window is frozen while the update check and its question run.
  if (checking_) {
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
  // Closing without having entered ends the event loop with code 0; after entering, the
  // application keeps running.
  if (!entered_) QCoreApplication::exit(0);
}

}  // namespace zarq
