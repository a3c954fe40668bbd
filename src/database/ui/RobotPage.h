#pragma once
// 数据库 page 0, 机体修改: the robot list, the robot's fields, its picture
// with the assembly windows and uploads, and its map icon.
#include <array>
#include <optional>

#include "database/RobotDrawing.h"
#include "database/ui/DatabasePage.h"

class QCheckBox;
class QComboBox;

namespace zarq {

class CanvasTemplate;
class ObjectCanvas;
class SpinControl;
enum class RobotNumber;

class RobotPage : public DatabasePage {
 public:
  RobotPage(AppState& state, QWidget* window, QWidget* page, int pageTop);

  void FillLists() override;
  void Fill() override;
  QListWidget* RecordList() const override { return robotList_; }
  std::vector<GbkText> RecordListNames() const override;
  void ShowRecord() override { ShowRobotPage(); }
  void BuildRecordMenu() override;

  // 武器1 and 武器2, which list the weapons after 没有武器.
  std::array<QComboBox*, 2> WeaponCombos() const { return {weapon1_, weapon2_}; }

  void ShowRobotPage();
  void FillRobotFields();
  void DrawRobotPicture();
  void DrawRobotIcon();
  void AddRobot();
  void CopyRobot();
  void PasteRobot();

 private:
  void BuildRobotPicture(QGroupBox* group);
  void BuildRobotPictureButtons(QGroupBox* group);
  RobotRecord* SelectedRobot();
  void RobotNameEdited();
  void RobotNumberEdited(RobotNumber field);
  void MoneyStepped(int delta);
  void RobotPictureKindChanged(int index);
  void RobotColourPressed(int k);
  void PictureAddressChanged(int which, int index);
  void FragmentAddressChanged(int index);
  void OpenRobotPuzzle();
  void OpenFragments();
  void UploadRobot();
  void UploadFragments();
  void UploadIcon();
  void ExportSelectedRobot();

  // True while a record is being shown: the boxes' change handlers then
  // store nothing, so a value a box cannot show stays as it is.
  bool showingRecord_ = false;

  QListWidget* robotList_ = nullptr;
  QMenu* robotMenu_ = nullptr;
  QAction* pasteRobot_ = nullptr;

  QLineEdit* robotName_ = nullptr;
  QComboBox* terrain_ = nullptr;
  QComboBox* transform_ = nullptr;
  std::array<QLineEdit*, 12> robotNumbers_{};  // in the order of RobotNumber
  SpinControl* moneySpin_ = nullptr;
  QComboBox* weapon1_ = nullptr;
  QComboBox* weapon2_ = nullptr;
  QComboBox* pictureKind_ = nullptr;
  QComboBox* pictureAddress1_ = nullptr;
  QComboBox* pictureAddress2_ = nullptr;
  QComboBox* fragmentAddress_ = nullptr;
  std::array<QLabel*, 6> robotColourLabels_{};
  std::array<QLineEdit*, 6> robotColourEdits_{};
  QCheckBox* showRobot_ = nullptr;
  QCheckBox* showFragments_ = nullptr;
  ObjectCanvas* pictureCanvas_ = nullptr;
  // What pictureCanvas_ shows; a drawing equal to it is not laid again.
  std::optional<RobotDrawing> shownDrawing_;
  CanvasTemplate* cellTemplate_ = nullptr;
  CanvasTemplate* fragmentTemplate_ = nullptr;
  QLabel* iconPanel_ = nullptr;
  QPushButton* changeIcon_ = nullptr;

  QLineEdit* robotUploadOffset_ = nullptr;
  QCheckBox* robotUploadCompressed_ = nullptr;
  QLineEdit* fragmentUploadOffset_ = nullptr;
  QCheckBox* fragmentUploadCompressed_ = nullptr;
};

}  // namespace zarq
