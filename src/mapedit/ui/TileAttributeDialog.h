#pragma once
#include <QDialog>
#include <array>

#include "model/AppState.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace zarq {

// 地图属性编辑: the attributes of map tile `SelectedMapTile` (1-16) of tile
// set `tileSet` (0-3) and that set's colour table 1, edited in the working
// copy `TileAttributes`. Accepted when 确定 stored them into
// `TileSetPictures`; the opener then redraws the tile boxes and the map.
class TileAttributeDialog : public QDialog {
  Q_OBJECT
 public:
  TileAttributeDialog(AppState& state, int tileSet, QWidget* parent = nullptr);

  // Colour table 1 swatch `which` (1-3) pressed: the palette picker, then the preview.
  void PickTileSetColour(int which);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void TileAttributeDialogCreate();
  void LoadTileAttributes();
  void ColourTableChosen(int index);
  void DefenceEdited();
  void TileAttributeDialogOk();

  AppState& state_;
  int tileSet_;
  int tile_;
  QComboBox* colourTable_ = nullptr;
  QLineEdit* defence_ = nullptr;
  QCheckBox* sea_ = nullptr;
  QComboBox* air_ = nullptr;
  QComboBox* land_ = nullptr;
  QComboBox* seaMove_ = nullptr;
  QLabel* preview_ = nullptr;
  std::array<std::array<QLabel*, 3>, 3> swatches_{};  // [table 1-3][colour 1-3]
  std::array<std::array<QLineEdit*, 3>, 3> codes_{};
};

}  // namespace zarq
