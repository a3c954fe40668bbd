/*
 * Answers the editor's desktop requests with Qt widgets, dialogs and network classes, converting
 * UTF-8 strings to QString on the way in and back on the way out. Message boxes and file dialogs
 * are set up by hand so that button captions, sizes and dates follow the program's language. Calls
 * that wait, such as dialogs, downloads and pauses, run Qt's event loop meanwhile, so other
 * handlers of the program can run before they return. The language and font functions act on the
 * whole application.
 */
#include "platform/ui/QtPlatform.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QIdentityProxyModel>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QThread>
#include <QTimer>
#include <QTranslator>
#include <QUrl>

namespace zarq::platform {
namespace {

QString Q(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
std::string S(const QString& s) { return s.toUtf8().toStdString(); }

// May be null when no window is active; the dialog then has no parent.
QWidget* Owner() { return QApplication::activeWindow(); }

// The buttons speak the program's language whether or not Qt's translation is installed.
void AddButtons(QMessageBox& box, Buttons buttons) {
  struct Caption {
    QMessageBox::StandardButton button;
    const char* text;
  };
  static const Caption kCaptions[] = {{QMessageBox::Ok, "确定"},
                                      {QMessageBox::Cancel, "取消"},
                                      {QMessageBox::Yes, "是"},
                                      {QMessageBox::No, "否"},
                                      {QMessageBox::Retry, "重试"}};
  switch (buttons) {
    case Buttons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case Buttons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case Buttons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case Buttons::YesNoCancel: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel); break;
    case Buttons::RetryCancel: box.setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel); break;
  }
  // box.button gives null for a button this box does not have, so the whole table can be walked
  // for any set of buttons.
  for (const Caption& c : kCaptions)
    if (QAbstractButton* button = box.button(c.button)) button->setText(QString::fromUtf8(c.text));
}

// Room in a title bar beside its caption: the window menu, the buttons and
// the frame's padding.
constexpr int kTitleBarRoom = 160;

// QMessageBox fixes its own size from its layout, so the width reaches it as
// an empty row of the layout.
void KeepCaptionVisible(QMessageBox& box) {
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (!grid) return;
  // The margins are taken off because the layout adds them around the row again.
  const int width =
      MessageBoxMinimumWidth(box.windowTitle()) - grid->contentsMargins().left() - grid->contentsMargins().right();
  grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                grid->columnCount());
}

// The words of Qt's file dialogs that its Chinese translation lacks.
class MissingQtTexts final : public QTranslator {
 public:
  using QTranslator::QTranslator;
  // A QTranslator without a loaded file counts as empty, and installTranslator reports failure for
  // an empty one.
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source, const char*, int) const override {
    struct Text {
      const char* context;
      const char* source;
      const char* chinese;
    };
    static const Text kTexts[] = {{"QAbstractFileIconProvider", "Folder", "文件夹"},
                                  {"QAbstractFileIconProvider", "File", "文件"},
                                  {"QAbstractFileIconProvider", "Shortcut", "快捷方式"},
                                  {"QAbstractFileIconProvider", "Drive", "驱动器"},
                                  {"QAbstractFileIconProvider", "Unknown", "未知"}};
    for (const Text& t : kTexts)
      if (qstrcmp(context, t.context) == 0 && qstrcmp(source, t.source) == 0) return QString::fromUtf8(t.chinese);
    // A null string sends Qt on to the next translator; an empty but non-null one would be shown
    // as the text.
    return {};
  }
};

// Qt's file list writes sizes and dates in the system's locale; these follow
// the program's own.
class LocalFileColumns final : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;
  // Replaces just the displayed text of the size and date columns; other roles and columns, and a
  // source that is not a QFileSystemModel, go through unchanged.
  QVariant data(const QModelIndex& index, int role) const override {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (role != Qt::DisplayRole || !files || (index.column() != kSize && index.column() != kDate))
      return QIdentityProxyModel::data(index, role);
    const QModelIndex file = mapToSource(index);
    if (index.column() == kDate) return QLocale().toString(files->lastModified(file), QLocale::ShortFormat);
    return files->isDir(file) ? QString() : QLocale().formattedDataSize(files->size(file));
  }

 private:
  static constexpr int kSize = 1;
  static constexpr int kDate = 3;
};

// A file dialog as QFileDialog's own static functions make it, but with the
// file list in the program's locale; the chosen paths, none when cancelled.
QStringList RunFileDialog(const FileDialogRequest& r, QFileDialog::FileMode mode, QFileDialog::AcceptMode accept) {
  QString start = Q(r.initialFolder);
  // Folder and name join with a slash; a name without a folder stands alone, since a leading slash
  // would point it at the root.
  if (!r.initialName.empty()) start = start.isEmpty() ? Q(r.initialName) : start + "/" + Q(r.initialName);
  QFileDialog dialog(Owner(), Q(r.title), start, ToQtNameFilters(r.filter).join(";;"));
  dialog.setFileMode(mode);
  dialog.setAcceptMode(accept);
  dialog.setSupportedSchemes({QStringLiteral("file")});  // a desktop's own dialog offers local files only
  // The dialog is the proxy's parent, so the proxy goes away with it; setProxyModel also gives it
  // the file model as its source.
  dialog.setProxyModel(new LocalFileColumns(&dialog));
  QStringList paths;
  if (dialog.exec() == QDialog::Accepted)
    for (const QUrl& url : dialog.selectedUrls()) paths << url.toLocalFile();
  return paths;
}

}  // namespace

// Width of the caption in the system's title font plus the fixed room beside it, so a caption 200
// pixels wide asks for 360.
int MessageBoxMinimumWidth(const QString& title) {
  return QFontMetrics(QFontDatabase::systemFont(QFontDatabase::TitleFont)).horizontalAdvance(title) + kTitleBarRoom;
}

// The application owns a translator that loads. One that fails is deleted here, and Qt's own texts
// stay as they were.
bool InstallQtTranslation(QCoreApplication& app) {
  auto* translator = new QTranslator(&app);
  if (!translator->load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}

void SpeakChinese(QCoreApplication& app) {
  // A QLocale() made from now on is Chinese, which the file list's sizes and dates depend on.
  QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
  // A missing translation file does not stop the start: message box captions are set by AddButtons
  // in any case.
  InstallQtTranslation(app);
  // Installed last, so asked first; it knows only those few words and passes every other text on.
  QCoreApplication::installTranslator(new MissingQtTexts(&app));
}

void PreferUnshapedText() {
  QFont font = QApplication::font();
  font.setStyleStrategy(QFont::PreferNoShaping);
  QApplication::setFont(font);
}

// ROM|*.nes;*.bin becomes ROM (*.nes *.bin). A last piece without a partner is dropped, and an
// empty filter gives an empty list.
QStringList ToQtNameFilters(const std::string& filter) {
  const QStringList parts = Q(filter).split('|');
  QStringList out;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = parts[i + 1];
    patterns.replace(';', ' ');
    // Qt reads the patterns from the last parentheses; a description that
    // already ends in them is shown as it is, not with them twice.
    const QString shown = "(" + patterns + ")";
    out << (parts[i].endsWith(shown) ? parts[i] : parts[i] + " " + shown);
  }
  return out;
}

QString WithDefaultExtension(const QString& path, const std::string& extension) {
  // A name with any suffix keeps it: save with nes becomes save.nes, but save.v2 stays, as v2
  // counts as its suffix.
  if (path.isEmpty() || extension.empty() || !QFileInfo(path).suffix().isEmpty()) return path;
  QString ext = Q(extension);
  if (!ext.startsWith('.')) ext.prepend('.');
  return path + ext;
}

Answer QtPlatform::MessageBox(const std::string& text, const std::string& title, Buttons buttons, Icon icon) {
  QMessageBox box(Owner());
  box.setWindowTitle(Q(title));
  // Messages break their lines with CR LF; a label wants "\n".
  box.setText(Q(text).replace("\r\n", "\n"));
  switch (icon) {
    case Icon::None: box.setIcon(QMessageBox::NoIcon); break;
    case Icon::Information: box.setIcon(QMessageBox::Information); break;
    case Icon::Question: box.setIcon(QMessageBox::Question); break;
    case Icon::Warning: box.setIcon(QMessageBox::Warning); break;
    case Icon::Error: box.setIcon(QMessageBox::Critical); break;
  }
  AddButtons(box, buttons);
  KeepCaptionVisible(box);
  switch (box.exec()) {
    case QMessageBox::Ok: return Answer::Ok;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Retry: return Answer::Retry;
    default: return Answer::Cancel;
  }
}

std::optional<std::string> QtPlatform::OpenFileName(const FileDialogRequest& r) {
  const QStringList paths = RunFileDialog(r, QFileDialog::ExistingFile, QFileDialog::AcceptOpen);
  // An address that is no local file turns into an empty path and is treated like a cancelled
  // dialog.
  if (paths.isEmpty() || paths[0].isEmpty()) return std::nullopt;
  return S(paths[0]);
}

std::optional<std::string> QtPlatform::SaveFileName(const FileDialogRequest& r) {
  const QStringList paths = RunFileDialog(r, QFileDialog::AnyFile, QFileDialog::AcceptSave);
  if (paths.isEmpty() || paths[0].isEmpty()) return std::nullopt;
  return S(WithDefaultExtension(paths[0], r.defaultExtension));
}

std::vector<std::string> QtPlatform::OpenFileNames(const FileDialogRequest& r) {
  std::vector<std::string> out;
  for (const QString& path : RunFileDialog(r, QFileDialog::ExistingFiles, QFileDialog::AcceptOpen))
    out.push_back(S(path));
  return out;
}

void QtPlatform::OpenUrl(const std::string& url) {
  const QUrl u(Q(url), QUrl::StrictMode);
  // Only web pages: an address from a settings file must not start a program.
  if (u.isValid() && (u.scheme() == "https" || u.scheme() == "http")) QDesktopServices::openUrl(u);
}

// Blocks the caller by running a local event loop until the reply finishes, is aborted for size or
// runs out of time. The body is returned only on success; otherwise ok stays false and error tells
// the reason.
HttpResult QtPlatform::HttpGet(const std::string& url, int timeoutMs, std::size_t maxBytes) {
  HttpResult result;
  const QUrl u(Q(url), QUrl::StrictMode);
  if (!u.isValid() || (u.scheme() != "https" && u.scheme() != "http")) {
    result.error = "not a web address";
    return result;
  }
  QNetworkAccessManager manager;
  QNetworkRequest request(u);
  request.setTransferTimeout(timeoutMs);
  // Redirects are followed, but not from https to http.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
  QNetworkReply* reply = manager.get(request);
  QEventLoop loop;
  QByteArray body;
  bool tooLarge = false;
  QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
    body += reply->readAll();
    // Tested after each chunk, so a large page is cut off early instead of being loaded whole. A
    // body of exactly maxBytes is accepted.
    if (static_cast<std::size_t>(body.size()) > maxBytes) {
      tooLarge = true;
      reply->abort();
    }
  });
  // An abort also leads to finished, so the size limit and the timer leave the loop by this same
  // way.
  QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  QTimer guard;  // the transfer timeout covers idle time; this bounds the whole call
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, reply, &QNetworkReply::abort);
  guard.start(timeoutMs);
  // A reply that has already finished has sent its signal, and exec would then wait for a quit
  // that never comes.
  if (!reply->isFinished()) loop.exec();
  if (reply->isOpen()) body += reply->readAll();  // an aborted reply is closed
  // The size case comes first because the abort it caused also sets a network error, which would
  // hide the real reason. The size is compared again for the bytes read after the loop.
  if (tooLarge || static_cast<std::size_t>(body.size()) > maxBytes) {
    result.error = "page too large";
  } else if (reply->error() != QNetworkReply::NoError) {
    result.error = S(reply->errorString());
  } else {
    result.ok = true;
    result.body = body.toStdString();
  }
  reply->deleteLater();
  return result;
}

void QtPlatform::SetClipboardText(const std::string& text) { QApplication::clipboard()->setText(Q(text)); }

std::string QtPlatform::ClipboardText() { return S(QApplication::clipboard()->text()); }

Point QtPlatform::CursorPos() {
  const QPoint p = QCursor::pos();
  return {p.x(), p.y()};
}

Rect QtPlatform::AvailableScreenArea(Point at) {
  const QScreen* screen = QGuiApplication::screenAt(QPoint(at.x, at.y));
  // A point outside all screens falls back to the primary one; without any screen the empty Rect
  // tells the caller so.
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return {};
  const QRect area = screen->availableGeometry();
  return {area.x(), area.y(), area.width(), area.height()};
}

void QtPlatform::Pause(int milliseconds) {
  // Keeps painting while it waits, as the picker's short pause expects.
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < milliseconds) {
    // Handles input as well as painting, so the caller can be re-entered during the pause.
    QApplication::processEvents(QEventLoop::AllEvents, 10);
    // Without the sleep the loop would keep a processor core busy; with it the pause can run a few
    // milliseconds over.
    QThread::msleep(5);
  }
}

}  // namespace zarq::platform
