#pragma once
#include <QDialog>

#include "model/AppState.h"

namespace zarq {

class CanvasTemplate;
class ObjectCanvas;

// 坐标选择: shows the map of stage `stage` (1-based) and closes on the cell
// the user clicks, leaving it in `PickedCoordinate`.
class CoordinatePicker : public QDialog {
  Q_OBJECT
 public:
  CoordinatePicker(AppState& state, int stage, QWidget* parent = nullptr);

 private:
  void CoordinatePickerCreate();
  void PointerMoved(QPoint at);
  void ButtonPressed(Qt::MouseButton button, QPoint at);

  AppState& state_;
  int stage_;
  ObjectCanvas* map_ = nullptr;
  CanvasTemplate* tile_ = nullptr;
};

// Opens 坐标选择 modally over `parent`; the picked {column, row}, or nothing
// when the window was closed without a pick.
ByteSet PickMapCoordinate(AppState& state, int stage, QWidget* parent);

}  // namespace zarq
