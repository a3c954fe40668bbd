/*
 * Turns optional dialog settings into platform requests and runs Qt's own font dialog, handing
 * back plain values. The file operations share one conversion that replaces left-out texts by
 * empty ones, and a cancelled file dialog ends as an empty text too, so callers test for
 * emptiness. Nothing is kept between calls.
 */
#include "core/ui/CommonDialog.h"

#include <QApplication>
#include <QFontDialog>
#include <algorithm>
#include <vector>

#include "platform/Platform.h"
#include "platform/ui/QtPlatform.h"

namespace zarq {
namespace {

platform::FileDialogRequest Request(const FileDialogOptions& o) {
  platform::FileDialogRequest r;
  r.title = o.title.value_or("");
  r.filter = o.filter.value_or("");
  r.defaultExtension = o.defaultExtension.value_or("");
  r.initialFolder = o.initialFolder.value_or("");
  r.initialName = o.initialName.value_or("");
  return r;
}

constexpr int kSmallestPoints = 8;
constexpr int kLargestPoints = 72;

}  // namespace

std::string CommonDialog::OpenFile(const FileDialogOptions& options) {
  return platform::Current().OpenFileName(Request(options)).value_or("");
}

std::string CommonDialog::SaveFile(const FileDialogOptions& options) {
  // Kept in a variable because its default extension is needed again after the dialog has closed.
  const platform::FileDialogRequest request = Request(options);
  const std::optional<std::string> path = platform::Current().SaveFileName(request);
  if (!path) return {};
  return platform::WithDefaultExtension(QString::fromStdString(*path), request.defaultExtension).toStdString();
}

std::string CommonDialog::OpenFiles(const FileDialogOptions& options) {
  // Only three fields are passed on, so a caller's initial name and default extension have no
  // effect here.
  FileDialogOptions used;
  used.title = options.title;
  used.filter = options.filter;
  used.initialFolder = options.initialFolder;
  const std::vector<std::string> paths = platform::Current().OpenFileNames(Request(used));
  std::string joined;
  for (const std::string& path : paths) {
    // The separator goes in front of later paths, so the result has no CR LF at its end.
    if (!joined.empty()) joined += "\r\n";
    joined += path;
  }
  return joined;
}

FontChoice CommonDialog::ChooseFont(std::optional<std::string> faceName, std::optional<int> pointSize,
                                    std::optional<int> /*colour*/, std::optional<bool> bold, std::optional<bool> italic,
                                    std::optional<bool> strikeOut, std::optional<bool> underline) {
  FontChoice choice;
  QFont start(QString::fromStdString(faceName.value_or(choice.faceName)));
  // A size of 100 starts the dialog at 72 and 0 starts it at 8; Qt itself accepts only sizes above
  // zero.
  start.setPointSize(std::clamp(pointSize.value_or(choice.pointSize), kSmallestPoints, kLargestPoints));
  start.setWeight(bold.value_or(false) ? QFont::Bold : QFont::Normal);
  start.setItalic(italic.value_or(false));
  start.setStrikeOut(strikeOut.value_or(false));
  start.setUnderline(underline.value_or(false));

  QFontDialog dialog(start, QApplication::activeWindow());
  dialog.setOption(QFontDialog::DontUseNativeDialog);
  if (dialog.exec() != QDialog::Accepted) return choice;
  const QFont chosen = dialog.selectedFont();
  choice.faceName = chosen.family().toStdString();
  // The cast drops fractions, so 10.5 becomes 10. A font measured in pixels reports -1, which the
  // clamp raises to 8.
  choice.pointSize = std::clamp(static_cast<int>(chosen.pointSizeF()), kSmallestPoints, kLargestPoints);
  // Heavier weights such as Black count as bold too; DemiBold does not.
  choice.bold = chosen.weight() >= QFont::Bold;
  choice.italic = chosen.italic();
  choice.underline = chosen.underline();
  choice.strikeOut = chosen.strikeOut();
  return choice;
}

}  // namespace zarq
