/*
 * Builds the widgets shared by the two picture assembly dialogs and runs their tile menu. A
 * derived window adds its controls, then calls BuildTemplates, then OpenOnRobot, which needs the
 * combos and the paste item to exist, and after that draws. Canvas presses, move buttons and code
 * reads reach the derived window through virtual functions. The menu commands ask Target() for a
 * slot and bank pair, change state_.TileStore in place and call Redraw(). As edits land in the
 * live store at once, Cancel() undoes them by putting back the copy OpenOnRobot took.
 */
#include "graphics/ui/PictureAssemblyWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/ui/ObjectCanvas.h"
#include "core/ui/WidgetPolicy.h"
#include "graphics/TileEditing.h"
#include "graphics/ui/AssemblyControls.h"
#include "platform/Platform.h"

namespace zarq {
namespace {

// Sixteen 24-pixel cells and one more pixel: 16 x 24 + 1 = 385.
constexpr int kPictureCanvasSide = 385;

}  // namespace

// The result counts from 0 although Array1 counts from 1, so a tile slot number can index it
// directly.
std::vector<QPixmap> Pixmaps(const Array1<ByteSet>& pictures) {
  std::vector<QPixmap> out;
  for (const ByteSet& picture : pictures) out.push_back(PixmapFromPicture(picture));
  return out;
}

// The empty pixmap lets a caller draw a slot for which no picture was rendered without checking
// the range itself.
QPixmap PixmapAt(const std::vector<QPixmap>& pictures, int i) {
  return i >= 0 && static_cast<std::size_t>(i) < pictures.size() ? pictures[i] : QPixmap();
}

// `backup` and `clipboard` are kept as references, so they must outlive the dialog. A copied tile
// therefore stays with the caller's storage after the window closes.
PictureAssemblyWindow::PictureAssemblyWindow(AppState& state, int robot, const char* caption, QSize size,
                                             QSize bankCanvas, TileBank& backup, Array1<ByteSet>& clipboard,
                                             QWidget* parent)
    : QDialog(parent), state_(state), robot_(robot), bankCanvas_(bankCanvas), backup_(backup), clipboard_(clipboard) {
  setObjectName(U(caption));
  setWindowTitle(U(caption));
  setModal(true);
  setFixedSize(size);
}

void PictureAssemblyWindow::AddBankCombos(QGroupBox* settings, const QRect& label1, const QRect& bank1,
                                          const QRect& label2, const QRect& bank2) {
  AddLabel(settings, "透明标签1", "图库地址1：", label1);
  bank1_ = AddBankCombo(settings, "组合框_图库地址1", bank1);
  AddLabel(settings, "透明标签2", "图库地址2：", label2);
  bank2_ = AddBankCombo(settings, "组合框_图库地址2", bank2);
}

void PictureAssemblyWindow::AddBankCanvas(QGroupBox* group, QPoint at, const QRect& numbers,
                                          std::function<void()> numbersToggled) {
  banks_ = AddCanvas(group, "动画框_图库图片1", at.x(), at.y(), bankCanvas_.width(), bankCanvas_.height());
  // A pointer to a virtual member still dispatches to the override, so the derived window receives
  // the press although the connection is made here.
  connect(banks_, &ObjectCanvas::ButtonPressed, this, &PictureAssemblyWindow::BankGridPressed);
  connect(banks_, &ObjectCanvas::ButtonReleased, this, &PictureAssemblyWindow::BankGridReleased);
  numbers_ = Place(new QCheckBox(U("显示图块编号"), group), "选择框1", numbers);
  // clicked, unlike toggled, is not emitted by setChecked(), so setting the box from code does not
  // run the callback.
  connect(numbers_, &QCheckBox::clicked, this, std::move(numbersToggled));
}

void PictureAssemblyWindow::AddPictureGroup(const char* caption, const QRect& geometry, QPoint at) {
  auto* group = AddGroup(this, "分组框4", caption, geometry);
  picture_ = AddCanvas(group, "动画框_效果图片", at.x(), at.y(), kPictureCanvasSide, kPictureCanvasSide);
  connect(picture_, &ObjectCanvas::ButtonPressed, this, &PictureAssemblyWindow::PicturePressed);
  const MoveButtons moves = AddMoveButtons(group, {at.x(), at.y(), kPictureCanvasSide, kPictureCanvasSide});
  connect(moves.up, &QPushButton::clicked, this, [this] { MovePicture(PictureMove::Up); });
  connect(moves.down, &QPushButton::clicked, this, [this] { MovePicture(PictureMove::Down); });
  connect(moves.left, &QPushButton::clicked, this, [this] { MovePicture(PictureMove::Left); });
  connect(moves.right, &QPushButton::clicked, this, [this] { MovePicture(PictureMove::Right); });
}

// The group is returned so that the derived window can put further buttons beside 清除.
QGroupBox* PictureAssemblyWindow::AddCodeGroup(const QRect& geometry, const QRect& edit, const QRect& clear) {
  auto* group = AddGroup(this, "分组框2", "代码编辑", geometry);
  code_ = AddTextBox(group, "编辑框1", edit);
  // Emptying the box does not touch the picture by itself; ReadCode() carries the empty text into
  // it.
  connect(AddButton(group, "按钮1", "清除", clear), &QPushButton::clicked, this, [this] {
    code_->clear();
    ReadCode();
  });
  return group;
}

void PictureAssemblyWindow::AddViewButton(QGroupBox* codeGroup, const char* name, const QRect& geometry) {
  connect(AddButton(codeGroup, name, "查看效果", geometry), &QPushButton::clicked, this, [this] { ReadCode(); });
}

void PictureAssemblyWindow::AddOkCancel(QPoint ok, std::function<void()> confirm) {
  connect(AddButton(this, "按钮7", "确定", {ok.x(), ok.y(), 80, 28}), &QPushButton::clicked, this, std::move(confirm));
  // 88 is the width of 确定 plus a gap of 8: with 确定 at x = 512, 取消 starts at 600.
  connect(AddButton(this, "按钮8", "取消", {ok.x() + 88, ok.y(), 80, 28}), &QPushButton::clicked, this,
          &PictureAssemblyWindow::Cancel);
}

void PictureAssemblyWindow::AddTileMenu(const char* name) {
  tileMenu_ = new QMenu(U(name), this);
  tileMenu_->setObjectName(U(name));
  connect(AddMenuItem(tileMenu_, "复制图块"), &QAction::triggered, this, &PictureAssemblyWindow::CopyTile);
  // This action is kept in a member because its enabled state changes: off in OpenOnRobot, on
  // after CopyTile.
  paste_ = AddMenuItem(tileMenu_, "粘贴图块");
  connect(paste_, &QAction::triggered, this, &PictureAssemblyWindow::PasteTile);
  tileMenu_->addSeparator();
  connect(AddMenuItem(tileMenu_, "删除图块"), &QAction::triggered, this, &PictureAssemblyWindow::DeleteTile);
  connect(AddMenuItem(tileMenu_, "清空图库"), &QAction::triggered, this, &PictureAssemblyWindow::ClearBank);
}

// The marker, grids and guide lines get their picture once, here. tile_ and number_ are stamps
// whose picture is set just before a copy is added, so the drawing code must set it first.
void PictureAssemblyWindow::BuildTemplates() {
  tile_ = new CanvasTemplate(U("动画物体_图块"), {24, 24}, kTileLayer, this);
  number_ = new CanvasTemplate(U("动画物体_图块编号"), {24, 24}, kNumberLayer, this);
  // Placed one pixel up and left of a cell, the 27-pixel frame spans -1 to 25 around the cell's 0
  // to 23.
  marker_ = new CanvasTemplate(U("动画物体_选择图块"), {27, 27}, kMarkerLayer, this);
  marker_->picture = SelectionFrame();
  bankGrid_ = new CanvasTemplate(U("动画物体_图库网格"), bankCanvas_, kGridLayer, this);
  bankGrid_->picture = GridOverlay(bankCanvas_.width(), bankCanvas_.height());
  pictureGrid_ = new CanvasTemplate(U("动画物体_效果网格"), {kPictureCanvasSide, kPictureCanvasSide}, kGridLayer, this);
  pictureGrid_->picture = GridOverlay(kPictureCanvasSide, kPictureCanvasSide);
  across_ = new CanvasTemplate(U("动画物体_机体范围横"), {385, 4}, kGuideLayer, this);
  across_->picture = GuideLine(385, 4);
  down_ = new CanvasTemplate(U("动画物体_机体范围竖"), {4, 317}, kGuideLayer, this);
  down_->picture = GuideLine(4, 317);
}

void PictureAssemblyWindow::OpenOnRobot() {
  // The backup has to be taken before the first tile command, since it is the state Cancel()
  // returns to.
  backup_ = state_.TileStore;
  const RobotRecord& robot = state_.Robots[robot_];
  // A kind above 3 has no item and shows as no selection. StoreKind then skips it, so a record
  // holding 7 still holds 7 after 确定.
  SelectIndexQuietly(kind_, robot.Picture.Kind <= 3 ? robot.Picture.Kind : -1);
  SelectIndexQuietly(bank1_, robot.Picture.PictureAddress1);
  SelectIndexQuietly(bank2_, robot.Picture.PictureAddress2);
  // The clipboard may still hold a tile from an earlier opening, but pasting waits for a copy made
  // in this one.
  paste_->setEnabled(false);
}

// Slots run left to right, then down: with 8 columns, slot 19 is column 3, row 2, at (72, 48). The
// caller empties the canvas first, as copies are added to what is there. The marker starts again
// on slot 0, so the caller's selected slot has to go back to 0 with it.
void PictureAssemblyWindow::DrawBankTiles(const std::vector<QPixmap>& tiles, int count, int columns) {
  for (int s = 0; s < count; ++s) {
    const QPoint at(24 * (s % columns), 24 * (s / columns));
    tile_->picture = PixmapAt(tiles, s);
    banks_->AddCopy(*tile_, at, QString::number(s));
    if (numbers_->isChecked()) {
      number_->picture = NumberLabel(s);
      banks_->AddCopy(*number_, at, QString::number(s));
    }
  }
  banks_->AddCopy(*bankGrid_, {0, 0}, U("动画物体_图库网格"));
  banks_->AddCopy(*marker_, {-1, -1}, U("选择图块"));
}

// The marker is looked up by the name DrawBankTiles gave it; before the first drawing there is
// none and nothing moves. Column 3, row 2 gives (71, 47).
void PictureAssemblyWindow::MoveBankMarker(int column, int row) {
  if (const std::optional<int> marker = banks_->FindByName(U("选择图块")))
    banks_->Move(*marker, {24 * column - 1, 24 * row - 1});
}

void PictureAssemblyWindow::DrawPictureGrid(bool guides) {
  picture_->AddCopy(*pictureGrid_, {0, 0}, U("动画物体_效果网格"));
  if (!guides) return;
  // The robot's kind decides which lines exist; either may be absent, and the vertical one also
  // takes its x from the kind.
  const GuideLines lines = PictureGuideLines(Kind());
  if (lines.horizontal) picture_->AddCopy(*across_, {0, kGuideLineY}, U("动画物体_机体范围横"));
  if (lines.verticalX) picture_->AddCopy(*down_, {*lines.verticalX, 0}, U("动画物体_机体范围竖"));
}

int PictureAssemblyWindow::Kind() const { return kind_->currentIndex(); }

// With no kind selected the index is -1, which must not be cast into the byte field, so the record
// keeps its kind.
void PictureAssemblyWindow::StoreKind(RobotRecord& robot) const {
  if (Kind() >= 0) robot.Picture.Kind = static_cast<std::uint8_t>(Kind());
}

// The menu waits for the release so that the press has already been handled and Target() can name
// the tile under the cursor. popup() wants screen coordinates, hence the cursor position instead
// of the canvas position.
void PictureAssemblyWindow::BankGridReleased(Qt::MouseButton button, QPoint) {
  if (button != Qt::RightButton) return;
  const platform::Point at = platform::Current().CursorPos();
  tileMenu_->popup({at.x, at.y});
}

void PictureAssemblyWindow::CopyTile() {
  const TileTarget t = Target();
  // The assignment replaces the whole list, so the clipboard holds one tile, at index 1, where
  // PasteTile reads it.
  clipboard_ = {CopyPairTile(state_.TileStore, t.slot, t.bank1, t.bank2)};
  paste_->setEnabled(true);
}

// The clipboard is left as it is, so the same tile can be pasted into several slots.
void PictureAssemblyWindow::PasteTile() {
  if (clipboard_.empty()) return;
  const TileTarget t = Target();
  PastePairTile(state_.TileStore, clipboard_[1], t.slot, t.bank1, t.bank2);
  Redraw();
}

void PictureAssemblyWindow::DeleteTile() {
  const TileTarget t = Target();
  DeletePairTile(state_.TileStore, t.slot, t.bank1, t.bank2);
  Redraw();
}

void PictureAssemblyWindow::ClearBank() {
  const TileTarget t = Target();
  ClearPairBank(state_.TileStore, t.slot, t.bank1, t.bank2);
  Redraw();
}

// The whole store goes back, undoing the tile edits of this opening together. QDialog::reject is
// named explicitly because a plain reject() would dispatch to the override below and recurse.
void PictureAssemblyWindow::Cancel() {
  state_.TileStore = backup_;
  QDialog::reject();
}

// QDialog handles Esc and the close box by calling this virtual function, which is how they reach
// the restore.
void PictureAssemblyWindow::reject() { Cancel(); }

}  // namespace zarq
