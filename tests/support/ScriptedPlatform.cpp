/*
 * Feeds the calling code prepared replies: a call first records what was asked, then takes the
 * front of its queue or, once that is empty, a fixed fallback. Because recording comes first,
 * cancelled dialogs and failed downloads leave a trace too.
 */
#include "ScriptedPlatform.h"

namespace zarq::test {

platform::Answer ScriptedPlatform::MessageBox(const std::string& text, const std::string& title,
                                              platform::Buttons buttons, platform::Icon icon) {
  messages.push_back({text, title, buttons, icon});
  // A queued answer is returned without comparing it with the buttons, so a Yes queued for a
  // RetryCancel box comes back as Yes.
  if (!answers.empty()) {
    const platform::Answer a = answers.front();
    answers.pop_front();
    return a;
  }
  switch (buttons) {
    case platform::Buttons::YesNo:
    case platform::Buttons::YesNoCancel: return platform::Answer::Yes;
    case platform::Buttons::RetryCancel: return platform::Answer::Retry;
    default: return platform::Answer::Ok;
  }
}

std::optional<std::string> ScriptedPlatform::OpenFileName(const platform::FileDialogRequest& request) {
  fileDialogs.push_back(request);
  if (openFileNames.empty()) return std::nullopt;
  auto name = openFileNames.front();
  openFileNames.pop_front();
  return name;
}

std::optional<std::string> ScriptedPlatform::SaveFileName(const platform::FileDialogRequest& request) {
  // Shares one record list with the open dialog, in call order, though the name queues are
  // separate.
  fileDialogs.push_back(request);
  if (saveFileNames.empty()) return std::nullopt;
  auto name = saveFileNames.front();
  saveFileNames.pop_front();
  return name;
}

platform::HttpResult ScriptedPlatform::HttpGet(const std::string& url, int, std::size_t) {
  requestedUrls.push_back(url);
  if (downloads.empty()) return {false, {}, "no scripted download"};
  auto r = downloads.front();
  downloads.pop_front();
  return r;
}

}  // namespace zarq::test
