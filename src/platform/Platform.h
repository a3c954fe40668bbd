#pragma once
// Everything the editor asks of the desktop: message boxes, file dialogs, the
// browser, downloads, the clipboard, the cursor and a pause. Texts are UTF-8.
// The windows run on the Qt implementation; tests install a scripted one that
// answers from a queue and records what was asked.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zarq::platform {

enum class Icon { None, Information, Question, Warning, Error };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class Answer { Ok, Cancel, Yes, No, Retry };

struct FileDialogRequest {
  std::string title;
  std::string filter;            // "desc|pattern|desc|pattern"
  std::string defaultExtension;  // with or without the dot
  std::string initialFolder;
  std::string initialName;
};

struct HttpResult {
  bool ok = false;
  std::string body;   // raw bytes of the page
  std::string error;  // why it failed, for logs
};

struct Point {
  int x = 0;
  int y = 0;
};

struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool empty() const { return width <= 0 || height <= 0; }
};

class Platform {
 public:
  virtual ~Platform() = default;
  virtual Answer MessageBox(const std::string& text, const std::string& title, Buttons buttons = Buttons::Ok,
                            Icon icon = Icon::None) = 0;
  // The chosen path, or nothing when the user cancelled.
  virtual std::optional<std::string> OpenFileName(const FileDialogRequest& request) = 0;
  virtual std::optional<std::string> SaveFileName(const FileDialogRequest& request) = 0;
  // Several files of one folder, as full paths; none when the user cancelled.
  // Without a multi-file dialog of its own a platform offers its single one.
  virtual std::vector<std::string> OpenFileNames(const FileDialogRequest& request) {
    std::optional<std::string> one = OpenFileName(request);
    return one ? std::vector<std::string>{*one} : std::vector<std::string>{};
  }
  virtual void OpenUrl(const std::string& url) = 0;
  virtual HttpResult HttpGet(const std::string& url, int timeoutMs, std::size_t maxBytes) = 0;
  virtual void SetClipboardText(const std::string& text) = 0;
  virtual std::string ClipboardText() = 0;
  virtual Point CursorPos() = 0;
  // The part of the screen holding `at` that windows may cover (without the
  // task bar); empty when the platform knows no screen.
  virtual Rect AvailableScreenArea(Point) { return {}; }
  virtual void Pause(int milliseconds) = 0;
};

// The platform in use. There is always one: before the application installs
// its own, a silent one answers every question with its default button.
Platform& Current();
// Installs `p` (not owned) and returns the one it replaces.
Platform* Install(Platform* p);

// Installs a platform for the life of a scope, restoring the previous one.
class ScopedPlatform {
 public:
  explicit ScopedPlatform(Platform& p) : previous_(Install(&p)) {}
  ~ScopedPlatform() { Install(previous_); }
  ScopedPlatform(const ScopedPlatform&) = delete;
  ScopedPlatform& operator=(const ScopedPlatform&) = delete;

 private:
  Platform* previous_;
};

}  // namespace zarq::platform
