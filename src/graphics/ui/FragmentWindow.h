#pragma once
#include <QDialog>
#include <QPixmap>
#include <vector>

#include "core/AppState.h"
#include "graphics/SpriteAssembly.h"

class QAction;
class QCheckBox;
class QComboBox;
class QListWidget;
class QMenu;
class QPlainTextEdit;

namespace zarq {

class CanvasTemplate;
class ObjectCanvas;

// 碎片拼图: edits robot `robot`'s fragment picture, single tiles of the bank
// pair f, f + 1 placed at pixel positions over its picture, and the tiles of
// that pair in TileStore. TileStore is backed up when the window opens and
// put back by 取消, the close box and Esc; 确定 stores the fragment and the
// kind into the robot, and the fragment bank when it is even, and accepts.
class FragmentWindow : public QDialog {
  Q_OBJECT
 public:
  FragmentWindow(AppState& state, int robot, QWidget* parent = nullptr);

  // Every way of leaving without 确定 cancels.
  void reject() override;

 protected:
  // The right button on 列表框1 first selects the row under it.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void BuildTemplates();
  void FragmentWindowCreate();
  void DrawFragmentBankImage();
  void RenderFragmentPicture();
  void FragmentWindowOk();
  void FragmentWindowCancel();

  void BankGridPressed(Qt::MouseButton button, QPoint position);
  void BankGridReleased(Qt::MouseButton button, QPoint position);
  void PicturePressed(Qt::MouseButton button, QPoint position);
  void ListMenu();
  void MoveFragment(PictureMove move);
  void ViewCode();
  void CopyTile();
  void PasteTile();
  void DeleteTile();
  void ClearBank();
  void DeleteEntry();
  void DeleteAllEntries();
  void Redraw();

  int Kind() const;
  int FragmentBank() const;
  int SelectedRow() const;
  bool LastRowSelected() const;

  AppState& state_;
  int robot_;
  int listed_ = 0;  // entries in 列表框1 above the row "添加图块"
  QComboBox* kind_ = nullptr;
  QComboBox* fragmentBank_ = nullptr;
  QComboBox* bank1_ = nullptr;
  QComboBox* bank2_ = nullptr;
  QCheckBox* numbers_ = nullptr;
  QListWidget* list_ = nullptr;
  QPlainTextEdit* code_ = nullptr;
  ObjectCanvas* banks_ = nullptr;
  ObjectCanvas* picture_ = nullptr;
  QMenu* entryMenu_ = nullptr;
  QAction* deleteEntry_ = nullptr;
  QMenu* tileMenu_ = nullptr;
  QAction* paste_ = nullptr;
  CanvasTemplate* tile_ = nullptr;
  CanvasTemplate* fragmentTile_ = nullptr;
  CanvasTemplate* number_ = nullptr;
  CanvasTemplate* marker_ = nullptr;
  CanvasTemplate* bankGrid_ = nullptr;
  CanvasTemplate* pictureGrid_ = nullptr;
  CanvasTemplate* across_ = nullptr;
  CanvasTemplate* down_ = nullptr;
  std::vector<QPixmap> backdrop_;   // FragmentBankPictures as shown
  std::vector<QPixmap> bankTiles_;  // FragmentBankPictures2
  std::vector<QPixmap> fragmentTiles_;  // FragmentTilePictures
};

// Opens 碎片拼图 modally over `parent` for robot `robot` (1-based); true when
// 确定 stored the fragment. Nothing opens for a robot that does not exist.
bool OpenFragmentWindow(AppState& state, int robot, QWidget* parent);

}  // namespace zarq
