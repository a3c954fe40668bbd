/*
 * Draws a stage's map on a canvas and turns a left click on it into a cell stored in the shared
 * application state. The constructor builds the canvas and one tile template, connects the pointer
 * signals, then places the tiles. The result travels through `PickedCoordinate` in the state, not
 * through the dialog's return code, so the opening function empties that field before it shows the
 * window.
 */
#include "cmdedit/ui/CoordinatePicker.h"

#include <QBrush>

#include "cmdedit/CoordinatePicking.h"
#include "core/ui/ObjectCanvas.h"
#include "core/ui/WidgetPolicy.h"

namespace zarq {

CoordinatePicker::CoordinatePicker(AppState& state, int stage, QWidget* parent)
    : QDialog(parent), state_(state), stage_(stage) {
  setObjectName(QString::fromUtf8("坐标选择"));
  setWindowTitle(QString::fromUtf8("坐标选择"));
  setModal(true);
  setFixedSize(kPickerPixels, kPickerPixels);
  map_ = new ObjectCanvas(this);
  map_->setObjectName(QString::fromUtf8("动画框_地图"));
  map_->SetCanvasSize({kPickerPixels, kPickerPixels});
  map_->move(0, 0);
  tile_ = new CanvasTemplate(QString::fromUtf8("动画物体1"), {kPickerCellPixels, kPickerCellPixels}, 1, this);
  connect(map_, &ObjectCanvas::PointerMoved, this, [this](QPoint at, int) { PointerMoved(at); });
  connect(map_, &ObjectCanvas::ButtonPressed, this, &CoordinatePicker::ButtonPressed);
  CoordinatePickerCreate();
}

void CoordinatePicker::CoordinatePickerCreate() {
  map_->RemoveAll();
  if (!state_.Stages.has(stage_)) return;
  const StageRecord& stage = state_.Stages[stage_];
  const int set = stage.TileSet + 1;
  // Both early returns leave an empty canvas whose signals stay connected, so a click there still
  // yields a cell.
  if (!state_.TileSetPictures.has(set)) return;
  const Array1<TilePicture>& pictures = state_.TileSetPictures[set].Pictures;
  const auto picture = [&pictures](int tile) {
    // Tile numbers count from 0 and the pictures from 1: tile 0, also the background, is picture
    // 1.
    return pictures.has(tile + 1) ? PixmapFromPicture(pictures[tile + 1].Bytes()) : QPixmap();
  };
  map_->setBackgroundBrush(QBrush(picture(0)));
  for (const PickerTile& placed : PlaceMapTiles(stage.Map)) {
    tile_->picture = picture(placed.tile);
    map_->AddCopy(*tile_, {placed.x, placed.y}, QString());
  }
}

void CoordinatePicker::PointerMoved(QPoint at) {
  setWindowTitle(QString::fromStdString(CoordinatePickerCaption(at.x(), at.y())));
}

void CoordinatePicker::ButtonPressed(Qt::MouseButton button, QPoint at) {
  if (button != Qt::LeftButton) return;
  state_.PickedCoordinate = PickedCell(at.x(), at.y());
  accept();
}

ByteSet PickMapCoordinate(AppState& state, int stage, QWidget* parent) {
  // Without this, closing the window unpicked would return the cell of an earlier pick.
  state.PickedCoordinate.clear();
  CoordinatePicker picker(state, stage, parent);
  picker.exec();
  return state.PickedCoordinate;
}

}  // namespace zarq
