/*
 * Asks for a folder and runs the robot or portrait export over a range of 1-based record numbers.
 * The two "all" exports share ExportAll, which passes 1 to the record count and reports progress
 * in a label; the "selected" ones pass the same number as first and last and show no progress.
 */
#include "graphics/ui/PictureExportMenus.h"

#include <QLabel>

#include "core/ui/CommonDialog.h"
#include "core/ui/WidgetPolicy.h"
#include "graphics/BankItems.h"
#include "graphics/PictureExport.h"

namespace zarq {
namespace {

// A save dialog with an empty initial name serves as the folder chooser. An empty result means
// there is nothing to export to, and callers stop there.
std::string ChooseExportFolder(const char* title) {
  FileDialogOptions options;
  options.title = title;
  options.initialName = "";
  return CommonDialog().SaveFile(options);
}

// The export runs without returning to the event loop, so repaint() draws the text at once; a
// queued update would not show in time. A null note turns progress off.
void ShowNote(QLabel* note, const QString& text) {
  if (!note) return;
  note->setText(text);
  note->raise();
  note->show();
  note->repaint();
}

// Every record, with the progress in the note: its first text while the
// folder is made, then the record's number and name.
template <typename Export>
void ExportAll(const char* title, QLabel* note, const char* working, const char* each, int count, Export run) {
  const std::string folder = ChooseExportFolder(title);
  if (folder.empty()) return;
  ShowNote(note, QString::fromUtf8(working));
  run(folder, 1, count, [&](int number, const GbkText& name) {
    ShowNote(note, QString::fromUtf8(each) + QString::fromStdString(ThreeDigitNumber(number)) +
                       QString::fromUtf8("：") + FromGbk(name));
  });
  if (note) note->hide();
}

}  // namespace

void ExportAllRobotImages(AppState& state, QLabel* note) {
  ExportAll(kRobotExportTitle, note, "正在导出机体图片，请稍后。。。。。。。。", "导出机体:", state.Robots.size(),
            [&](const std::string& folder, int first, int last, const ExportProgress& progress) {
              ExportRobots(state, folder, first, last, progress);
            });
}

void ExportAllPortraits(AppState& state, QLabel* note) {
  ExportAll(kPortraitExportTitle, note, "正在导出头像图片，请稍后。。。。。。。。",
            "导出人物头像:", state.Persons.size(),
            [&](const std::string& folder, int first, int last, const ExportProgress& progress) {
              ExportPortraits(state, folder, first, last, progress);
            });
}

void ExportSelectedRobotImages(AppState& state, int robot) {
  // Checked before the dialog, so no folder is asked for when there is no record.
  if (!state.Robots.has(robot)) return;
  const std::string folder = ChooseExportFolder(kRobotExportTitle);
  if (!folder.empty()) ExportRobots(state, folder, robot, robot);
}

void ExportSelectedPortraits(AppState& state, int person) {
  if (!state.Persons.has(person)) return;
  const std::string folder = ChooseExportFolder(kPortraitExportTitle);
  if (!folder.empty()) ExportPortraits(state, folder, person, person);
}

}  // namespace zarq
