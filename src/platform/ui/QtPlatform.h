#pragma once
#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include "platform/Platform.h"

namespace zarq::platform {

// The desktop as Qt offers it.
class QtPlatform final : public Platform {
 public:
  Answer MessageBox(const std::string& text, const std::string& title, Buttons buttons, Icon icon) override;
  std::optional<std::string> OpenFileName(const FileDialogRequest& request) override;
  std::optional<std::string> SaveFileName(const FileDialogRequest& request) override;
  std::vector<std::string> OpenFileNames(const FileDialogRequest& request) override;
  void OpenUrl(const std::string& url) override;
  HttpResult HttpGet(const std::string& url, int timeoutMs, std::size_t maxBytes) override;
  void SetClipboardText(const std::string& text) override;
  std::string ClipboardText() override;
  Point CursorPos() override;
  Rect AvailableScreenArea(Point at) override;
  void Pause(int milliseconds) override;
};

// The least width of a message box captioned `title`: the caption in the
// title bar's font with room for the window's buttons, so a window manager
// shows it whole however short the message is.
int MessageBoxMinimumWidth(const QString& title);

// Loads Qt's own Chinese texts (file dialogs, context menus) when they are
// installed; false when they are not, and Qt then speaks English.
bool InstallQtTranslation(QCoreApplication& app);
// The program speaks Chinese whatever the system's locale: the Chinese locale
// is Qt's default, with Qt's own Chinese texts and the program's for the few
// words of the file dialogs they lack.
void SpeakChinese(QCoreApplication& app);
// Chinese and Latin text needs no shaping; without it Qt lays out and draws
// the windows' many list rows and combo items at about half the cost.
void PreferUnshapedText();

// "desc|pattern|desc|pattern" as Qt name filters ("desc (pattern)"; a
// description ending in "(pattern)" stays as it is).
QStringList ToQtNameFilters(const std::string& filter);
// Appends the default extension when the chosen name has none.
QString WithDefaultExtension(const QString& path, const std::string& extension);

}  // namespace zarq::platform
