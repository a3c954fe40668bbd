#pragma once
#include <QDialog>
#include <array>

#include "model/AppState.h"

class QComboBox;

namespace zarq {

class CanvasTemplate;
class ObjectCanvas;

// 机体图标设置: the stage whose icon blocks hold a robot's map icon and the
// icon among that stage's 48, previewed in the colours of the robot's side.
// 确定 writes the robot's `IconStage` and `Icon`; 取消 writes nothing.
class RobotIconWindow : public QDialog {
  Q_OBJECT
 public:
  // `robot` counts from 1 (列表框_机体选择's row + 1); `pictureKind` is the
  // selection of 组合框_机体图片类型 (0-3).
  RobotIconWindow(AppState& state, int robot, int pictureKind, QWidget* parent = nullptr);

 private:
  void BuildControls();
  void IconSettingsCreate();
  void IconPreview();
  void IconSettingsOk();

  AppState& state_;
  int robot_;
  int pictureKind_;
  QComboBox* stage_ = nullptr;
  QComboBox* icon_ = nullptr;
  std::array<ObjectCanvas*, 3> rows_{};
  CanvasTemplate* iconObject_ = nullptr;
};

// 数据库 按钮12 "更改图标": opens 机体图标设置 modally for `robot`; true when
// it closed by 确定. Opens nothing for a robot the table lacks. The caller
// refreshes the robot page (FillRobotFields) afterwards.
bool OpenRobotIconWindow(AppState& state, int robot, int pictureKind, QWidget* parent);

}  // namespace zarq
