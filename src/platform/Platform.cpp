/*
 * Holds the one pointer through which the program reaches the desktop, with a silent platform used
 * while nothing is installed.
 */
#include "platform/Platform.h"

namespace zarq::platform {
namespace {

class SilentPlatform final : public Platform {
 public:
  Answer MessageBox(const std::string&, const std::string&, Buttons buttons, Icon) override {
    // Declines every question: No where the box has one, Cancel otherwise. Ok comes back just for
    // a box with Ok alone.
    switch (buttons) {
      case Buttons::YesNo:
      case Buttons::YesNoCancel: return Answer::No;
      case Buttons::OkCancel:
      case Buttons::RetryCancel: return Answer::Cancel;
      case Buttons::Ok: break;
    }
    return Answer::Ok;
  }
  std::optional<std::string> OpenFileName(const FileDialogRequest&) override { return std::nullopt; }
  std::optional<std::string> SaveFileName(const FileDialogRequest&) override { return std::nullopt; }
  void OpenUrl(const std::string&) override {}
  HttpResult HttpGet(const std::string&, int, std::size_t) override { return {false, {}, "no network"}; }
  void SetClipboardText(const std::string& text) override { clipboard_ = text; }
  std::string ClipboardText() override { return clipboard_; }
  Point CursorPos() override { return {}; }
  void Pause(int) override {}

 private:
  std::string clipboard_;
};

SilentPlatform& Silent() {
  // Built on first use, so Current works even before main.
  static SilentPlatform silent;
  return silent;
}

Platform* current = nullptr;

}  // namespace

Platform& Current() { return current ? *current : Silent(); }

// Null is a valid argument and a possible result: it means the silent platform, which lets a scope
// restore that state.
Platform* Install(Platform* p) {
  Platform* previous = current;
  current = p;
  return previous;
}

}  // namespace zarq::platform
