#pragma once
#include <QDialog>
#include <QPixmap>
#include <optional>
#include <vector>

#include "core/AppState.h"
#include "graphics/SpriteAssembly.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QPlainTextEdit;

namespace zarq {

class CanvasTemplate;
class ObjectCanvas;

// 机体拼图: lays out robot `robot`'s picture from the tiles of one or two
// banks and edits those tiles in TileStore. TileStore is backed up when the
// window opens and put back by 取消, the close box and Esc; 确定 stores the
// grid, the kind and the two banks into the robot and accepts.
class RobotSpriteWindow : public QDialog {
  Q_OBJECT
 public:
  RobotSpriteWindow(AppState& state, int robot, QWidget* parent = nullptr);

  // Every way of leaving without 确定 cancels.
  void reject() override;

 private:
  void BuildControls();
  void BuildTemplates();
  void PuzzleWindowCreate();
  void DrawPuzzleBanks();
  void ShowPuzzleCode();
  void LoadRobotPuzzleCode();
  void PuzzleWindowOk();
  void PuzzleWindowCancel();

  void SettingsChanged();
  void BankGridPressed(Qt::MouseButton button, QPoint position);
  void BankGridReleased(Qt::MouseButton button, QPoint position);
  void PicturePressed(Qt::MouseButton button, QPoint position);
  void UsePreset(int preset);
  void MovePicture(PictureMove move);
  void CopyTile();
  void PasteTile();
  void DeleteTile();
  void ClearBank();

  int Kind() const;
  int SelectedSlot() const;
  int Bank1() const;
  std::optional<int> Bank2() const;

  AppState& state_;
  int robot_;
  QComboBox* kind_ = nullptr;
  QComboBox* bank1_ = nullptr;
  QComboBox* bank2_ = nullptr;
  QPlainTextEdit* code_ = nullptr;
  QLabel* slotLabel_ = nullptr;
  QCheckBox* numbers_ = nullptr;
  ObjectCanvas* banks_ = nullptr;
  ObjectCanvas* picture_ = nullptr;
  QMenu* tileMenu_ = nullptr;
  QAction* paste_ = nullptr;
  CanvasTemplate* tile_ = nullptr;
  CanvasTemplate* number_ = nullptr;
  CanvasTemplate* marker_ = nullptr;
  CanvasTemplate* bankGrid_ = nullptr;
  CanvasTemplate* pictureGrid_ = nullptr;
  CanvasTemplate* across_ = nullptr;
  CanvasTemplate* down_ = nullptr;
  std::vector<QPixmap> tilePixmaps_;  // PuzzleTilePictures as shown
};

// Opens 机体拼图 modally over `parent` for robot `robot` (1-based); true when
// 确定 stored the picture. Nothing opens for a robot that does not exist.
bool OpenRobotSpriteWindow(AppState& state, int robot, QWidget* parent);

}  // namespace zarq
