#pragma once
#include <QPixmap>
#include <optional>
#include <vector>

#include "graphics/ui/PictureAssemblyWindow.h"

class QLabel;

namespace zarq {

// 机体拼图: lays out robot `robot`'s picture from the tiles of one or two
// banks and edits those tiles in TileStore. 确定 stores the grid, the kind and
// the two banks into the robot and accepts.
class RobotPuzzleWindow : public PictureAssemblyWindow {
  Q_OBJECT
 public:
  RobotPuzzleWindow(AppState& state, int robot, QWidget* parent = nullptr);

 private:
  void BuildControls();
  void PuzzleWindowCreate();
  void DrawPuzzleBanks();
  void ShowPuzzleCode();
  void LoadRobotPuzzleCode();

  void SettingsChanged();
  void BankGridPressed(Qt::MouseButton button, QPoint position) override;
  void PicturePressed(Qt::MouseButton button, QPoint position) override;
  void MovePicture(PictureMove move) override;
  void ReadCode() override { LoadRobotPuzzleCode(); }
  TileTarget Target() const override;
  void Redraw() override { SettingsChanged(); }
  // 按钮7 "确定".
  void PuzzleWindowOk();
  void UsePreset(int preset);

  int SelectedSlot() const;
  int Bank1() const;
  std::optional<int> Bank2() const;

  QLabel* slotLabel_ = nullptr;
  std::vector<QPixmap> tilePixmaps_;  // PuzzleTilePictures as shown
};

// Opens 机体拼图 modally over `parent` for robot `robot` (1-based); true when
// 确定 stored the picture. Nothing opens for a robot that does not exist.
bool OpenRobotPuzzleWindow(AppState& state, int robot, QWidget* parent);

}  // namespace zarq
