#pragma once
// What 机体拼图 and 碎片拼图 have in common: a robot's picture drawn on a
// 385 x 385 canvas with the move buttons around it, a bank canvas of tiles
// with its tile menu, the kind and bank combos, the code box and 确定/取消.
// TileStore is backed up when a window opens and put back by 取消, the
// close box and Esc.
#include <QDialog>
#include <QPixmap>
#include <QRect>
#include <functional>
#include <optional>
#include <vector>

#include "graphics/PuzzleAssembly.h"
#include "model/AppState.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QMenu;
class QPlainTextEdit;

namespace zarq {

class CanvasTemplate;
class ObjectCanvas;

class PictureAssemblyWindow : public QDialog {
  Q_OBJECT
 public:
  // Every way of leaving without 确定 cancels.
  void reject() override;

 protected:
  // `backup` keeps TileStore while the window is open; `clipboard` holds the
  // tile of 复制图块.
  PictureAssemblyWindow(AppState& state, int robot, const char* caption, QSize size, QSize bankCanvas, TileBank& backup,
                        Array1<ByteSet>& clipboard, QWidget* parent);

  // The tile the tile menu works on: a slot of a bank pair.
  struct TileTarget {
    int slot;
    int bank1;
    std::optional<int> bank2;
  };

  // 组合框_图库地址1 and 组合框_图库地址2 with 透明标签1 and 透明标签2 in front of them.
  void AddBankCombos(QGroupBox* settings, const QRect& label1, const QRect& bank1, const QRect& label2,
                     const QRect& bank2);
  // The bank canvas at `at` of `group` and 选择框1 under it, which calls `numbersToggled`.
  void AddBankCanvas(QGroupBox* group, QPoint at, const QRect& numbers, std::function<void()> numbersToggled);
  // 分组框4 with the picture canvas at `at` and the move buttons around it.
  void AddPictureGroup(const char* caption, const QRect& geometry, QPoint at);
  // 分组框2 with 编辑框1 and 按钮1 "清除", which empties the box and reads it.
  QGroupBox* AddCodeGroup(const QRect& geometry, const QRect& edit, const QRect& clear);
  // The button `name` "查看效果" that reads the code box.
  void AddViewButton(QGroupBox* codeGroup, const char* name, const QRect& geometry);
  // 按钮7 "确定" at `ok`, which runs `confirm`, and 按钮8 "取消" beside it.
  void AddOkCancel(QPoint ok, std::function<void()> confirm);
  // The tile menu `name`: 复制图块, 粘贴图块, 删除图块 and 清空图库.
  void AddTileMenu(const char* name);
  void BuildTemplates();

  // Backs TileStore up and shows the robot's kind and picture banks; 粘贴图块
  // waits for a copy.
  void OpenOnRobot();
  // `tiles` on the bank canvas, `columns` a row, with their numbers when
  // 选择框1 is on, then the grid and the selection frame.
  void DrawBankTiles(const std::vector<QPixmap>& tiles, int count, int columns);
  void MoveBankMarker(int column, int row);
  // The grid over the picture and, with `guides`, the lines of the robot's area.
  void DrawPictureGrid(bool guides);

  int Kind() const;
  void StoreKind(RobotRecord& robot) const;

  virtual void BankGridPressed(Qt::MouseButton button, QPoint position) = 0;
  virtual void PicturePressed(Qt::MouseButton button, QPoint position) = 0;
  virtual void MovePicture(PictureMove move) = 0;
  // The code box read back into the picture.
  virtual void ReadCode() = 0;
  virtual TileTarget Target() const = 0;
  // Banks and picture drawn again after a tile changed.
  virtual void Redraw() = 0;

  AppState& state_;
  int robot_;
  QSize bankCanvas_;
  QComboBox* kind_ = nullptr;
  QComboBox* bank1_ = nullptr;
  QComboBox* bank2_ = nullptr;
  QCheckBox* numbers_ = nullptr;
  QPlainTextEdit* code_ = nullptr;
  ObjectCanvas* banks_ = nullptr;
  ObjectCanvas* picture_ = nullptr;
  CanvasTemplate* tile_ = nullptr;
  CanvasTemplate* number_ = nullptr;
  CanvasTemplate* marker_ = nullptr;

 private:
  void BankGridReleased(Qt::MouseButton button, QPoint position);
  void CopyTile();
  void PasteTile();
  void DeleteTile();
  void ClearBank();
  void Cancel();

  TileBank& backup_;
  Array1<ByteSet>& clipboard_;
  QMenu* tileMenu_ = nullptr;
  QAction* paste_ = nullptr;
  CanvasTemplate* bankGrid_ = nullptr;
  CanvasTemplate* pictureGrid_ = nullptr;
  CanvasTemplate* across_ = nullptr;
  CanvasTemplate* down_ = nullptr;
};

// The pixmaps of `pictures` (BMP files), in order.
std::vector<QPixmap> Pixmaps(const Array1<ByteSet>& pictures);
// Picture `i`, or an empty one when there is none.
QPixmap PixmapAt(const std::vector<QPixmap>& pictures, int i);

}  // namespace zarq
