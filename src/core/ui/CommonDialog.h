#pragma once
// The open, save and font dialogs, for callers that make a local object, call
// one operation and use its result. Texts are UTF-8; the filter is the
// "desc|pattern|desc|pattern" form.
#include <optional>
#include <string>

namespace zarq {

// Every field may be left out. The Qt dialogs always need an existing file to
// open and always confirm an overwrite, and they never change the process's
// current folder, so the flags are accepted but change nothing.
struct FileDialogOptions {
  std::optional<bool> withPreview{};
  std::optional<std::string> title{};
  std::optional<std::string> initialName{};
  std::optional<std::string> filter{};
  std::optional<std::string> initialFolder{};
  std::optional<std::string> defaultExtension{};
  std::optional<bool> createPrompt{};
  std::optional<bool> fileMustExist{};
  std::optional<bool> pathMustExist{};
  std::optional<bool> overwritePrompt{};
  std::optional<bool> keepCurrentFolder{};
};

struct FontChoice {
  std::string faceName = "宋体";
  int pointSize = 9;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
  friend bool operator==(const FontChoice&, const FontChoice&) = default;
};

class CommonDialog {
 public:
  // The chosen path, or the empty text when the user cancels.
  std::string OpenFile(const FileDialogOptions& options = {});
  // As OpenFile; a name without an extension gets the default extension.
  std::string SaveFile(const FileDialogOptions& options = {});
  // Uses the title, filter and initial folder: the chosen paths joined by CR LF.
  std::string OpenFiles(const FileDialogOptions& options = {});
  // The font chosen in a dialog set up from the arguments; 宋体 9 when cancelled.
  // Sizes are kept to 8-72 points; Qt's font dialog has no colour.
  FontChoice ChooseFont(std::optional<std::string> faceName = std::nullopt, std::optional<int> pointSize = std::nullopt,
                        std::optional<int> colour = std::nullopt, std::optional<bool> bold = std::nullopt,
                        std::optional<bool> italic = std::nullopt, std::optional<bool> strikeOut = std::nullopt,
                        std::optional<bool> underline = std::nullopt);
};

}  // namespace zarq
