#pragma once
// A platform for tests: answers come from queues, and every question asked is
// recorded so a test can check the exact text, title and icon.
#include <deque>
#include <string>
#include <vector>

#include "platform/Platform.h"

namespace zarq::test {

struct RecordedMessage {
  std::string text;
  std::string title;
  platform::Buttons buttons;
  platform::Icon icon;
};

class ScriptedPlatform final : public platform::Platform {
 public:
  // Queued answers; when a queue is empty the default (first) button is taken,
  // a file dialog is cancelled and a download fails.
  std::deque<platform::Answer> answers;
  std::deque<std::optional<std::string>> openFileNames;
  std::deque<std::optional<std::string>> saveFileNames;
  std::deque<platform::HttpResult> downloads;
  platform::Point cursor;
  platform::Rect screen{0, 0, 1280, 800};  // the one screen, whatever the point

  std::vector<RecordedMessage> messages;
  std::vector<platform::FileDialogRequest> fileDialogs;
  std::vector<std::string> openedUrls;
  std::vector<std::string> requestedUrls;
  std::vector<int> pauses;
  std::string clipboard;

  platform::Answer MessageBox(const std::string& text, const std::string& title, platform::Buttons buttons,
                              platform::Icon icon) override;
  std::optional<std::string> OpenFileName(const platform::FileDialogRequest& request) override;
  std::optional<std::string> SaveFileName(const platform::FileDialogRequest& request) override;
  void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
  platform::HttpResult HttpGet(const std::string& url, int timeoutMs, std::size_t maxBytes) override;
  void SetClipboardText(const std::string& text) override { clipboard = text; }
  std::string ClipboardText() override { return clipboard; }
  platform::Point CursorPos() override { return cursor; }
  platform::Rect AvailableScreenArea(platform::Point) override { return screen; }
  void Pause(int milliseconds) override { pauses.push_back(milliseconds); }
};

// Installs a fresh ScriptedPlatform for the life of a test fixture member.
struct ScriptedScope {
  ScriptedPlatform ui;
  platform::ScopedPlatform scope{ui};
};

}  // namespace zarq::test
