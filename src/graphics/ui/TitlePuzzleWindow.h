#pragma once
#include <QDialog>
#include <array>

#include "model/AppState.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;

namespace zarq {

class CanvasTemplate;
class ObjectCanvas;

// 标题拼图: the title picture of stage `stage` — its screen position, width,
// tile codes and three tile banks, shown as numbered tile grids. 确定 stores
// the fields into the stage, renders its picture and accepts; 取消 stores nothing.
class TitlePuzzleWindow : public QDialog {
  Q_OBJECT
 public:
  TitlePuzzleWindow(AppState& state, int stage, QWidget* parent = nullptr);

 private:
  void BuildControls();
  void TitlePuzzleCreate();
  void DrawTitleBanks();
  void TitlePuzzleOk();

  AppState& state_;
  int stage_;
  QLineEdit* x_ = nullptr;
  QLineEdit* y_ = nullptr;
  QLineEdit* width_ = nullptr;
  QPlainTextEdit* code_ = nullptr;
  QCheckBox* numbers_ = nullptr;
  std::array<QComboBox*, 3> banks_{};
  std::array<ObjectCanvas*, 3> canvases_{};
  CanvasTemplate* tile_ = nullptr;
  CanvasTemplate* number_ = nullptr;
  CanvasTemplate* grid_ = nullptr;
};

// Opens 标题拼图 modally over `parent` for stage `stage` (1-based); true when
// 确定 stored the title, whose `Bitmap` the event editor's 图片框3 then shows.
// Nothing opens for a stage that does not exist.
bool OpenTitlePuzzleWindow(AppState& state, int stage, QWidget* parent);

}  // namespace zarq
