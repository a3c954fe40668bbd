#pragma once
#include <QPixmap>
#include <vector>

#include "graphics/ui/PictureAssemblyWindow.h"

class QListWidget;

namespace zarq {

// 碎片拼图: edits robot `robot`'s fragment picture, single tiles of the bank
// pair f, f + 1 placed at pixel positions over its picture, and the tiles of
// that pair in TileStore. 确定 stores the fragment and the kind into the
// robot, and the fragment bank when it is even, and accepts.
class FragmentWindow : public PictureAssemblyWindow {
  Q_OBJECT
 public:
  FragmentWindow(AppState& state, int robot, QWidget* parent = nullptr);

 protected:
  // The right button on 列表框1 first selects the row under it.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void FragmentWindowCreate();
  void DrawFragmentBankImage();
  void RenderFragmentPicture();

  void BankGridPressed(Qt::MouseButton button, QPoint position) override;
  void PicturePressed(Qt::MouseButton button, QPoint position) override;
  void MovePicture(PictureMove move) override;
  void ReadCode() override;
  TileTarget Target() const override;
  void Redraw() override;
  // 按钮7 "确定".
  void FragmentWindowOk();
  void ListMenu();
  void DeleteEntry();
  void DeleteAllEntries();

  int FragmentBank() const;
  int SelectedRow() const;
  bool LastRowSelected() const;

  int listed_ = 0;  // entries in 列表框1 above the row "添加图块"
  QComboBox* fragmentBank_ = nullptr;
  QListWidget* list_ = nullptr;
  QMenu* entryMenu_ = nullptr;
  QAction* deleteEntry_ = nullptr;
  CanvasTemplate* fragmentTile_ = nullptr;
  std::vector<QPixmap> backdrop_;       // FragmentBankPictures as shown
  std::vector<QPixmap> bankTiles_;      // FragmentBankPictures2
  std::vector<QPixmap> fragmentTiles_;  // FragmentTilePictures
};

// Opens 碎片拼图 modally over `parent` for robot `robot` (1-based); true when
// 确定 stored the fragment. Nothing opens for a robot that does not exist.
bool OpenFragmentWindow(AppState& state, int robot, QWidget* parent);

}  // namespace zarq
