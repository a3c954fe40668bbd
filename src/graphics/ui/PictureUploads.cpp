/*
 * Connects the upload buttons to the picture importers: check the robot where one is involved, ask
 * for a file, import it. An empty path short-circuits to false before the importer is called, so
 * true means that a file was chosen and its import succeeded.
 */
#include "graphics/ui/PictureUploads.h"

#include "core/ui/CommonDialog.h"
#include "platform/Platform.h"

namespace zarq {
namespace {

std::string ChooseUpload() {
  FileDialogOptions options;
  options.title = kUploadDialogTitle;
  options.filter = kUploadDialogFilter;
  options.defaultExtension = kUploadDialogExtension;
  return CommonDialog().OpenFile(options);
}

}  // namespace

bool UploadRobotPicture(AppState& state, int robot, const RobotUploadControls& controls) {
  if (!state.Robots.has(robot)) return false;
  // Stays false when the question is not asked. Answering No does not stop the upload either; it
  // goes on without the blank first tile.
  bool blank = false;
  if (AsksForBlankSecondBankStart(controls)) {
    blank = platform::Current().MessageBox("当前上传机体的类型为大型机体，\r\n是否将第二个图库的第一格留空？", "提示",
                                           platform::Buttons::YesNo, platform::Icon::Question) == platform::Answer::Yes;
  }
  const std::string path = ChooseUpload();
  return !path.empty() && ImportRobotPictureFile(state, robot, controls, blank, path);
}

bool UploadFragmentPicture(AppState& state, int robot, const FragmentUploadControls& controls) {
  if (!state.Robots.has(robot)) return false;
  const std::string path = ChooseUpload();
  return !path.empty() && ImportFragmentFile(state, robot, controls, path);
}

bool UploadRobotIcon(AppState& state, int robot) {
  if (!state.Robots.has(robot)) return false;
  const std::string path = ChooseUpload();
  return !path.empty() && ImportRobotIconFile(state, robot, path);
}

// The target is a place in a bank, not a person, so there is no record to look up before the
// dialog.
bool UploadPortrait(AppState& state, int bank, int addressIndex) {
  const std::string path = ChooseUpload();
  return !path.empty() && ImportPortraitFile(state, bank, addressIndex, path);
}

}  // namespace zarq
