// The main window's editing of unit configurations (配置修改 and 配置设置),
// the unit balloon, tile attributes (地图属性编辑) and shops and map events
// (商店菜单 and 商店设置).
#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QTabWidget>

#include "core/ui/Controls.h"
#include "core/ui/ObjectCanvas.h"
#include "core/ui/WidgetPolicy.h"
#include "mapedit/MapEvents.h"
#include "mapedit/UnitConfigs.h"
#include "mapedit/UnitInfoTip.h"
#include "mapedit/ui/MainWindow.h"
#include "mapedit/ui/ShopDialog.h"
#include "mapedit/ui/TileAttributeDialog.h"
#include "mapedit/ui/UnitConfigDialog.h"
#include "platform/Platform.h"

namespace zarq {
namespace {

// Looks the action up by object name among the menu's children. findChild returns null when no
// name matches, so the strings passed here must equal the names the actions were created with.
QAction* MenuItem(QMenu* menu, const char* name) { return menu->findChild<QAction*>(U(name)); }

// A double-click on tile box N opens the tile attributes of tile N.
class TileBoxDoubleClicks : public QObject {
 public:
  // The window is also the QObject parent, so Qt deletes the filter together with it and window_
  // stays valid for the filter's whole life.
  TileBoxDoubleClicks(MainWindow* window) : QObject(window), window_(window) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Only the left double-click is consumed. The ordinary press that Qt delivers before it still
    // passes through and can do its own work.
    if (event->type() == QEvent::MouseButtonDblClick && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
      // The box's "tag" property carries its tile number. A box without the property gives 0,
      // which OpenTileAttributes turns away.
      window_->OpenTileAttributes(watched->property("tag").toInt());
      return true;
    }
    return false;
  }

 private:
  MainWindow* window_;
};

constexpr QPoint kBalloonOffset{16, 16};  // beside the pointer, so the icon stays reachable

}  // namespace

// Needs the pop-up menus, the map canvas, the tile boxes and the balloon label to exist already,
// since it uses them without a null test. Call it once: a second call would connect each handler
// again and run it twice per click.
void MainWindow::ConnectStageEditing() {
  connect(MenuItem(unitMenu_, "添加配置"), &QAction::triggered, this, &MainWindow::AddUnitConfiguration);
  connect(MenuItem(unitMenu_, "更改配置"), &QAction::triggered, this, &MainWindow::ChangeUnitConfiguration);
  connect(MenuItem(unitMenu_, "复制"), &QAction::triggered, this, &MainWindow::CopyUnitConfiguration);
  connect(MenuItem(unitMenu_, "剪切"), &QAction::triggered, this, &MainWindow::CutUnitConfiguration);
  connect(MenuItem(unitMenu_, "粘贴"), &QAction::triggered, this, &MainWindow::PasteUnitConfiguration);
  connect(MenuItem(unitMenu_, "删除配置"), &QAction::triggered, this, &MainWindow::DeleteUnitConfiguration);
  connect(MenuItem(shopMenu_, "添加地图事件"), &QAction::triggered, this, &MainWindow::AddMapEventEntry);
  connect(MenuItem(shopMenu_, "删除地图事件"), &QAction::triggered, this, &MainWindow::DeleteMapEventEntry);

  connect(map_, &ObjectCanvas::ObjectEntered, this, &MainWindow::MapUnitInfoTip);
  balloon_ = findChild<QLabel*>(U("气球提示框1"));
  // The balloon lies over the map. Without this attribute it would take the mouse events meant for
  // the canvas underneath.
  balloon_->setAttribute(Qt::WA_TransparentForMouseEvents);
  balloon_->setMargin(4);

  // One filter object serves all the boxes, because it reads the tile number from the box that
  // sent the event.
  auto* doubleClicks = new TileBoxDoubleClicks(this);
  for (QLabel* box : tileBoxes_) box->installEventFilter(doubleClicks);
}

// 配置修改

void MainWindow::AddUnitConfiguration() {
  StageRecord* stage = SelectedStage();
  // The dialog opens only if the begin step succeeds. Changing a configuration has no such step
  // and works on the selection already held in the state.
  if (stage && BeginAddUnitConfiguration(state_, *stage)) OpenUnitConfigDialog();
}

void MainWindow::ChangeUnitConfiguration() { OpenUnitConfigDialog(); }

void MainWindow::OpenUnitConfigDialog() {
  StageRecord* stage = SelectedStage();
  if (!stage) return;
  UnitConfigDialog dialog(state_, *stage, this);
  // A cancelled dialog stored nothing, so the map is redrawn only after acceptance.
  if (dialog.exec() == QDialog::Accepted) RedrawUnits();
}

void MainWindow::CopyUnitConfiguration() {
  StageRecord* stage = SelectedStage();
  // The zarq:: prefix is required: inside the class the member of the same name hides the free
  // function. 粘贴 is enabled only once a copy has succeeded.
  if (stage && zarq::CopyUnitConfiguration(state_, *stage)) MenuItem(unitMenu_, "粘贴")->setEnabled(true);
}

void MainWindow::CutUnitConfiguration() {
  StageRecord* stage = SelectedStage();
  // Unlike copying, a successful cut changes the stage, so it both enables 粘贴 and redraws. A
  // failed cut does neither.
  if (!stage || !zarq::CutUnitConfiguration(state_, *stage)) return;
  MenuItem(unitMenu_, "粘贴")->setEnabled(true);
  RedrawUnits();
}

void MainWindow::PasteUnitConfiguration() {
  StageRecord* stage = SelectedStage();
  if (stage && zarq::PasteUnitConfiguration(state_, *stage)) RedrawUnits();
}

void MainWindow::DeleteUnitConfiguration() {
  StageRecord* stage = SelectedStage();
  if (stage && zarq::DeleteUnitConfiguration(state_, *stage)) RedrawUnits();
}

void MainWindow::RedrawUnits() {
  DrawStageMap();
  DrawStageUnits();
}

// 气球提示框1

void MainWindow::MapUnitInfoTip(int id) {
  // Page 0 paints on this event and page 2 leaves the balloon as it is.
  if (tab_->currentIndex() != kUnitsPage) return;
  const StageRecord* stage = SelectedStage();
  const std::optional<CanvasObject> object = map_->Object(id);
  std::optional<GbkText> text;
  // The text stays empty when no stage is selected, when the id has no object, or when UnitTipFor
  // has nothing to say. All three cases end in hiding the balloon.
  if (stage && object) text = UnitTipFor(state_, *stage, object->name.toStdString(), object->kind);
  if (text) {
    ShowUnitBalloon(*text);
  } else {
    balloon_->clear();
    balloon_->hide();
  }
}

void MainWindow::ShowUnitBalloon(const GbkText& text) {
  balloon_->setText(MultiLineFromGbk(text));
  // Must follow setText and precede the edge tests, which read the balloon's width and height.
  balloon_->adjustSize();
  const platform::Point cursor = platform::Current().CursorPos();
  QWidget* client = balloon_->parentWidget();
  // The cursor position is in screen coordinates, while move() expects those of the balloon's
  // parent.
  QPoint at = client->mapFromGlobal(QPoint(cursor.x, cursor.y)) + kBalloonOffset;
  // Kept inside the window: to the left of or above the pointer near the edges.
  if (at.x() + balloon_->width() > client->width()) at.rx() -= balloon_->width() + 2 * kBalloonOffset.x();
  // Taking off twice the offset undoes the one already added and leaves the same gap on the other
  // side. With a window 600 high, the pointer at 580 and a balloon 40 high, the top starts at 596,
  // would end at 636, and moves to 596 - 72 = 524, so the bottom is 16 above the pointer.
  if (at.y() + balloon_->height() > client->height()) at.ry() -= balloon_->height() + 2 * kBalloonOffset.y();
  // A balloon too large for the space left of or above the pointer would get a negative position.
  // It is held at 0 so that its beginning stays readable.
  balloon_->move(std::max(at.x(), 0), std::max(at.y(), 0));
  balloon_->raise();
  balloon_->show();
}

// 地图属性编辑

void MainWindow::OpenTileAttributes(int tile) {
  const int tileSet = tileSetCombo_->currentIndex();
  // The combo index counts from 0 and the picture table from 1, so index 0 asks for element 1. The
  // range test also has to come before the narrowing below, where 257 would turn into 1.
  if (tile < 1 || tile > 16 || !state_.TileSetPictures.has(tileSet + 1)) return;
  // Must be set before the dialog is constructed, because its constructor reads the tile number
  // from here.
  state_.SelectedMapTile = static_cast<std::uint8_t>(tile);
  TileAttributeDialog dialog(state_, tileSet, this);
  if (dialog.exec() != QDialog::Accepted) return;
  DrawBankBitmap();
  RefreshMainView();
}

// 商店菜单

void MainWindow::AddMapEventEntry() {
  StageRecord* stage = SelectedStage();
  if (!stage) return;
  ShopDialog dialog(state_, *stage, this);
  dialog.exec();
  RedrawEventMarks();
}

void MainWindow::DeleteMapEventEntry() {
  StageRecord* stage = SelectedStage();
  if (!stage) return;
  // The cell comes from the state, not from an argument, so MapUnitCell must already hold the
  // intended cell when the menu item fires.
  DeleteMapEvent(*stage, state_.MapUnitCell);
  RedrawEventMarks();
}

void MainWindow::RedrawEventMarks() {
  DrawStageMap();
  DrawStageEventMarks();
}

}  // namespace zarq
