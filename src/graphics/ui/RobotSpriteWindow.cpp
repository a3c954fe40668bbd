/*
 * Edits a robot's tile picture in a modal dialog. Bank tiles are rendered into tilePixmaps_ and
 * drawn as a slot grid, and a working copy of the robot's grid, state_.PuzzleRobot, is drawn from
 * those same pixmaps, so the banks have to be drawn before the picture. Clicks change the working
 * grid directly, while presets, moves and typed codes go through the code box and are parsed back
 * into the grid. Tile menu actions write to the shared TileStore at once, which is why a backup is
 * taken on opening and restored on cancel; the robot record itself is written on 确定.
 */
#include "graphics/ui/RobotSpriteWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/HexText.h"
#include "core/NesColours.h"
#include "core/ui/ObjectCanvas.h"
#include "core/ui/WidgetPolicy.h"
#include "graphics/TileEditing.h"
#include "graphics/ui/AssemblyControls.h"
#include "platform/Platform.h"
#include "rom/PuzzleCode.h"

namespace zarq {
namespace {

// Canvas sides are whole 24-pixel tiles plus one pixel: 8 * 24 + 1 = 193 and 16 * 24 + 1 = 385.
constexpr int kBankCanvasWidth = 193;
constexpr int kBankCanvasHeight = 385;
constexpr int kPictureCanvasSide = 385;
constexpr std::uint8_t kEmptyCell = 0xFF;

}  // namespace

// The order matters: BuildTemplates and PuzzleWindowCreate use the canvases and combos made by
// BuildControls, and the first drawing copies the templates. Robots[robot] is read here, so the
// caller must have checked that the robot exists.
RobotSpriteWindow::RobotSpriteWindow(AppState& state, int robot, QWidget* parent)
    : QDialog(parent), state_(state), robot_(robot) {
  setObjectName(U("机体拼图"));
  setWindowTitle(U("机体拼图"));
  setModal(true);
  setFixedSize(692, 704);
  BuildControls();
  BuildTemplates();
  PuzzleWindowCreate();
}

void RobotSpriteWindow::BuildControls() {
  auto* settings = AddGroup(this, "分组框1", "参考设置", {8, 8, 232, 112});
  // The bank combos are as wide as their items.
  kind_ = AddKindCombo(settings, {16, 24, 208, 20});
  AddLabel(settings, "透明标签1", "图库地址1：", {16, 54, 76, 16});
  bank1_ = AddBankCombo(settings, "组合框_图库地址1", {92, 52, 132, 20});
  AddLabel(settings, "透明标签2", "图库地址2：", {16, 82, 76, 16});
  bank2_ = AddBankCombo(settings, "组合框_图库地址2", {92, 80, 132, 20});
  // SettingsChanged draws on canvases and templates that are created later, so these combos must
  // not change their index through a signal until construction has got that far.
  for (QComboBox* combo : {kind_, bank1_, bank2_})
    connect(combo, &QComboBox::currentIndexChanged, this, &RobotSpriteWindow::SettingsChanged);

  auto* bankGroup = AddGroup(this, "分组框3", "图库（提示：左键选择图块）", {8, 128, 232, 528});
  AddLabel(bankGroup, "透明标签4", "当前选择的图块编号：", {16, 24, 128, 16});
  slotLabel_ = AddLabel(bankGroup, "透明标签_编号", "00", {148, 24, 40, 16});
  banks_ = AddCanvas(bankGroup, "动画框_图库图片1", 20, 48, kBankCanvasWidth, kBankCanvasHeight);
  // A press selects the slot and the following release opens the menu, so a right-click on a slot
  // has already moved the selection by the time a menu item runs.
  connect(banks_, &ObjectCanvas::ButtonPressed, this, &RobotSpriteWindow::BankGridPressed);
  connect(banks_, &ObjectCanvas::ButtonReleased, this, &RobotSpriteWindow::BankGridReleased);
  numbers_ = Place(new QCheckBox(U("显示图块编号"), bankGroup), "选择框1", {20, 444, 160, 20});
  // clicked is emitted for user actions and not by setChecked, so setting the box from code would
  // need its own redraw.
  connect(numbers_, &QCheckBox::clicked, this, &RobotSpriteWindow::SettingsChanged);

  auto* pictureGroup = AddGroup(this, "分组框4", "效果图片(提示：左键编辑图块 右键删除图块)", {248, 8, 436, 464});
  picture_ = AddCanvas(pictureGroup, "动画框_效果图片", 26, 46, kPictureCanvasSide, kPictureCanvasSide);
  connect(picture_, &ObjectCanvas::ButtonPressed, this, &RobotSpriteWindow::PicturePressed);
  const MoveButtons moves = AddMoveButtons(pictureGroup, {26, 46, kPictureCanvasSide, kPictureCanvasSide});
  connect(moves.up, &QPushButton::clicked, this, [this] { MovePicture(PictureMove::Up); });
  connect(moves.down, &QPushButton::clicked, this, [this] { MovePicture(PictureMove::Down); });
  connect(moves.left, &QPushButton::clicked, this, [this] { MovePicture(PictureMove::Left); });
  connect(moves.right, &QPushButton::clicked, this, [this] { MovePicture(PictureMove::Right); });

  auto* codeGroup = AddGroup(this, "分组框2", "代码编辑", {248, 480, 436, 176});
  code_ = Place(new QPlainTextEdit(codeGroup), "编辑框1", {8, 20, 420, 112});
  auto* clear = AddButton(codeGroup, "按钮1", "清除", {8, 140, 64, 26});
  // Loading the emptied box turns it into the code FF, which resets the working grid along with
  // the text.
  connect(clear, &QPushButton::clicked, this, [this] {
    code_->clear();
    LoadRobotPuzzleCode();
  });
  const char* presets[4][2] = {{"按钮2", "8×8"}, {"按钮3", "7×9"}, {"按钮4", "9×7"}, {"按钮5", "10×6"}};
  for (int i = 0; i < 4; ++i) {
    auto* button = AddButton(codeGroup, presets[i][0], presets[i][1], {80 + 64 * i, 140, 56, 26});
    connect(button, &QPushButton::clicked, this, [this, i] { UsePreset(i); });
  }
  auto* view = AddButton(codeGroup, "按钮6", "查看效果", {344, 140, 84, 26});
  connect(view, &QPushButton::clicked, this, &RobotSpriteWindow::LoadRobotPuzzleCode);

  auto* ok = AddButton(this, "按钮7", "确定", {512, 666, 80, 28});
  connect(ok, &QPushButton::clicked, this, &RobotSpriteWindow::PuzzleWindowOk);
  auto* cancel = AddButton(this, "按钮8", "取消", {600, 666, 80, 28});
  connect(cancel, &QPushButton::clicked, this, &RobotSpriteWindow::PuzzleWindowCancel);

  tileMenu_ = new QMenu(U("机体图块菜单"), this);
  tileMenu_->setObjectName(U("机体图块菜单"));
  connect(AddMenuItem(tileMenu_, "复制图块"), &QAction::triggered, this, &RobotSpriteWindow::CopyTile);
  paste_ = AddMenuItem(tileMenu_, "粘贴图块");
  connect(paste_, &QAction::triggered, this, &RobotSpriteWindow::PasteTile);
  tileMenu_->addSeparator();
  connect(AddMenuItem(tileMenu_, "删除图块"), &QAction::triggered, this, &RobotSpriteWindow::DeleteTile);
  connect(AddMenuItem(tileMenu_, "清空图库"), &QAction::triggered, this, &RobotSpriteWindow::ClearBank);
}

// Templates are reusable stamps: the drawing methods change the picture of tile_ and number_
// before each AddCopy, while the frame, grids and guide lines keep the picture set here. The layer
// passed to each one decides the stacking, and this dialog is the parent that owns them.
void RobotSpriteWindow::BuildTemplates() {
  tile_ = new CanvasTemplate(U("动画物体_图块"), {24, 24}, kTileLayer, this);
  number_ = new CanvasTemplate(U("动画物体_图块编号"), {24, 24}, kNumberLayer, this);
  // The frame is 27 pixels wide around a 24-pixel tile, which is why it is placed one pixel left
  // of and above the tile.
  marker_ = new CanvasTemplate(U("动画物体_选择图块"), {27, 27}, kMarkerLayer, this);
  marker_->picture = SelectionFrame();
  bankGrid_ = new CanvasTemplate(U("动画物体_图库网格"), {kBankCanvasWidth, kBankCanvasHeight}, kGridLayer, this);
  bankGrid_->picture = GridOverlay(kBankCanvasWidth, kBankCanvasHeight);
  pictureGrid_ = new CanvasTemplate(U("动画物体_效果网格"), {kPictureCanvasSide, kPictureCanvasSide}, kGridLayer, this);
  pictureGrid_->picture = GridOverlay(kPictureCanvasSide, kPictureCanvasSide);
  across_ = new CanvasTemplate(U("动画物体_机体范围横"), {385, 4}, kGuideLayer, this);
  across_->picture = GuideLine(385, 4);
  down_ = new CanvasTemplate(U("动画物体_机体范围竖"), {4, 317}, kGuideLayer, this);
  down_->picture = GuideLine(4, 317);
}

void RobotSpriteWindow::PuzzleWindowCreate() {
  const RobotRecord& robot = state_.Robots[robot_];
  state_.PuzzleRobot = robot.PuzzleCode;
  // A stored code may be shorter than the grid; padding with empty cells lets ShowPuzzleCode and
  // PicturePressed index any cell of the grid without a size check.
  state_.PuzzleRobot.resize(kPuzzleGridSize, kEmptyCell);
  // Has to be taken before the user can touch a tile, as the menu actions edit TileStore in place
  // and PuzzleWindowCancel copies this backup over it.
  state_.PuzzleTileStoreBackup = state_.TileStore;
  // A kind above 3 has no combo item and leaves nothing selected; PuzzleWindowOk then sees -1 and
  // keeps the robot's stored kind.
  SelectIndexQuietly(kind_, robot.Picture.Kind <= 3 ? robot.Picture.Kind : -1);
  SelectIndexQuietly(bank1_, robot.Picture.PictureAddress1);
  SelectIndexQuietly(bank2_, robot.Picture.PictureAddress2);
  // Pasting stays disabled until CopyTile runs in this window, even if the clipboard in state_
  // still holds a tile from before.
  paste_->setEnabled(false);
  DrawPuzzleBanks();
  ShowPuzzleCode();
}

int RobotSpriteWindow::Kind() const { return kind_->currentIndex(); }
// The label is the only store of the selected slot: its text is hexadecimal, so "1A" gives slot
// 26. Any change to how the label is written must stay readable here.
int RobotSpriteWindow::SelectedSlot() const { return static_cast<int>(HexTextToInt(slotLabel_->text().toStdString())); }
int RobotSpriteWindow::Bank1() const { return bank1_->currentIndex(); }
// Yields nothing for a kind with one bank, so the tile editing calls do not receive the index
// still shown in the disabled second combo.
std::optional<int> RobotSpriteWindow::Bank2() const {
  return UsesSecondBank(Kind()) ? std::optional<int>(bank2_->currentIndex()) : std::nullopt;
}

// Rebuilds tilePixmaps_ and the bank canvas from TileStore. It also puts the selection back to
// slot 0, so every settings change, paste, deletion or bank clearing ends with slot 00 selected.
void RobotSpriteWindow::DrawPuzzleBanks() {
  bank2_->setEnabled(UsesSecondBank(Kind()));
  banks_->RemoveAll();
  state_.TileStore.RenderTiles3x(8, 16, 0, state_.PuzzleTilePictures, kImportColours[1], kImportColours[2],
                                 kImportColours[3], Bank1(), bank2_->currentIndex());
  tilePixmaps_.clear();
  // All rendered tiles are kept, not just the SlotCount ones drawn below, because ShowPuzzleCode
  // looks up whatever value a cell holds. The vector counts from 0, so a slot number indexes it
  // directly.
  for (const ByteSet& picture : state_.PuzzleTilePictures) tilePixmaps_.push_back(PixmapFromPicture(picture));
  for (int s = 0; s < SlotCount(Kind()); ++s) {
    // Eight slots to a row: slot 10 lies in column 2, row 1, at pixel (48, 24).
    const QPoint at(24 * (s % 8), 24 * (s / 8));
    tile_->picture = tilePixmaps_[s];
    banks_->AddCopy(*tile_, at, QString::number(s));
    if (numbers_->isChecked()) {
      number_->picture = NumberLabel(s);
      banks_->AddCopy(*number_, at, QString::number(s));
    }
  }
  banks_->AddCopy(*bankGrid_, {0, 0}, U("动画物体_图库网格"));
  // RemoveAll has dropped the old marker, so a new one is put around slot 0 to match the label.
  // BankGridPressed finds it by this name.
  banks_->AddCopy(*marker_, {-1, -1}, U("选择图块"));
  slotLabel_->setText("00");
}

// Redraws the picture from the working grid and then rewrites the code box from it, so text typed
// but not yet loaded is replaced. Relies on tilePixmaps_ being current.
void RobotSpriteWindow::ShowPuzzleCode() {
  picture_->RemoveAll();
  const ByteSet& grid = state_.PuzzleRobot;
  for (int r = 0; r < kVisibleCells; ++r) {
    for (int c = 0; c < kVisibleCells; ++c) {
      // The grid is stored 20 cells to a row, whatever number of them is visible: column 3 of row
      // 2 is cell 43.
      const int at = c + 20 * r;
      const int v = grid[at];
      const bool empty = v == kEmptyCell;
      // An empty cell shows the picture of slot 0.
      const std::size_t shown = !empty && static_cast<std::size_t>(v) < tilePixmaps_.size() ? v : 0;
      tile_->picture = shown < tilePixmaps_.size() ? tilePixmaps_[shown] : QPixmap();
      picture_->AddCopy(*tile_, {24 * c, 24 * r}, QString::number(at));
      // An empty cell gets no number, which tells it apart from a cell that really holds slot 0.
      if (numbers_->isChecked() && !empty) {
        number_->picture = NumberLabel(v);
        picture_->AddCopy(*number_, {24 * c, 24 * r}, QString::number(at));
      }
    }
  }
  picture_->AddCopy(*pictureGrid_, {0, 0}, U("动画物体_效果网格"));
  const GuideLines lines = PictureGuideLines(Kind());
  if (lines.horizontal) picture_->AddCopy(*across_, {0, kGuideLineY}, U("动画物体_机体范围横"));
  if (lines.verticalX) picture_->AddCopy(*down_, {*lines.verticalX, 0}, U("动画物体_机体范围竖"));
  code_->setPlainText(QString::fromStdString(PuzzleCodeText(grid, Kind())));
}

// The one way from text to grid. An empty box is read as FF, and ShowPuzzleCode afterwards
// replaces the typed text with the text made from the parsed grid.
void RobotSpriteWindow::LoadRobotPuzzleCode() {
  if (code_->toPlainText().isEmpty()) code_->setPlainText("FF");
  state_.PuzzleRobot = GridFromCodeText(CodeBoxText(code_->toPlainText()), Kind());
  ShowPuzzleCode();
}

// The banks come first because the picture is drawn from the pixmaps they refresh.
void RobotSpriteWindow::SettingsChanged() {
  DrawPuzzleBanks();
  ShowPuzzleCode();
}

void RobotSpriteWindow::BankGridPressed(Qt::MouseButton button, QPoint position) {
  if (button != Qt::LeftButton && button != Qt::RightButton) return;
  const std::optional<int> slot = BankGridSlotAt(position.x(), position.y(), Kind());
  if (!slot) return;
  // The existing marker is moved rather than the canvas redrawn; slot 10 puts it at (47, 23), one
  // pixel outside its tile.
  if (const std::optional<int> marker = banks_->FindByName(U("选择图块")))
    banks_->Move(*marker, {24 * (*slot % 8) - 1, 24 * (*slot / 8) - 1});
  slotLabel_->setText(QString::fromStdString(ToHexText(*slot)));
}

void RobotSpriteWindow::BankGridReleased(Qt::MouseButton button, QPoint) {
  if (button != Qt::RightButton) return;
  // The menu needs screen coordinates, so the cursor position is asked for instead of using the
  // canvas position passed in. popup returns at once, and the chosen action runs later on the slot
  // in the label.
  const platform::Point at = platform::Current().CursorPos();
  tileMenu_->popup({at.x, at.y});
}

void RobotSpriteWindow::PicturePressed(Qt::MouseButton button, QPoint position) {
  if (button != Qt::LeftButton && button != Qt::RightButton) return;
  const std::optional<int> cell = PictureCellAt(position.x(), position.y());
  if (!cell) return;
  // The left button places the selected slot and the right button empties the cell.
  state_.PuzzleRobot[*cell] = button == Qt::LeftButton ? static_cast<std::uint8_t>(SelectedSlot()) : kEmptyCell;
  ShowPuzzleCode();
  // Must follow ShowPuzzleCode, which clears the canvas. Cell 45 is column 5, row 2, so the frame
  // goes to (119, 47).
  picture_->AddCopy(*marker_, {24 * (*cell % 20) - 1, 24 * (*cell / 20) - 1}, U("选择图块1"));
}

void RobotSpriteWindow::UsePreset(int preset) {
  code_->setPlainText(QString::fromStdString(PuzzlePresetCode(preset, Kind())));
  LoadRobotPuzzleCode();
}

// Shifts the picture by producing new code text and loading it like typed text. When no moved text
// is returned, the grid and the box stay as they are.
void RobotSpriteWindow::MovePicture(PictureMove move) {
  const std::optional<std::string> moved = MovedPuzzleCodeText(state_.PuzzleRobot, Kind(), move);
  if (!moved) return;
  code_->setPlainText(QString::fromStdString(*moved));
  LoadRobotPuzzleCode();
}

void RobotSpriteWindow::CopyTile() {
  state_.PuzzleTileClipboard = {CopyPairTile(state_.TileStore, SelectedSlot(), Bank1(), Bank2())};
  paste_->setEnabled(true);
}

// Overwrites the selected slot in TileStore straight away; the redraw then shows the change in
// both canvases.
void RobotSpriteWindow::PasteTile() {
  if (state_.PuzzleTileClipboard.empty()) return;
  PastePairTile(state_.TileStore, state_.PuzzleTileClipboard[1], SelectedSlot(), Bank1(), Bank2());
  SettingsChanged();
}

void RobotSpriteWindow::DeleteTile() {
  DeletePairTile(state_.TileStore, SelectedSlot(), Bank1(), Bank2());
  SettingsChanged();
}

void RobotSpriteWindow::ClearBank() {
  ClearPairBank(state_.TileStore, SelectedSlot(), Bank1(), Bank2());
  SettingsChanged();
}

// Copies the working grid and settings into the robot. Tile edits are already in TileStore and are
// kept simply by not restoring the backup. The second bank is stored even when the kind does not
// use it.
void RobotSpriteWindow::PuzzleWindowOk() {
  RobotRecord& robot = state_.Robots[robot_];
  robot.PuzzleCode = state_.PuzzleRobot;
  if (Kind() >= 0) robot.Picture.Kind = static_cast<std::uint8_t>(Kind());
  robot.Picture.PictureAddress1 = static_cast<std::uint8_t>(Bank1());
  robot.Picture.PictureAddress2 = static_cast<std::uint8_t>(bank2_->currentIndex());
  accept();
}

void RobotSpriteWindow::PuzzleWindowCancel() {
  state_.TileStore = state_.PuzzleTileStoreBackup;
  // The base version is named explicitly: a plain reject() would call the override below, which
  // calls this method again without end.
  QDialog::reject();
}

// Qt routes Esc and the close box through this virtual method, so they restore TileStore just as
// the cancel button does.
void RobotSpriteWindow::reject() { PuzzleWindowCancel(); }

bool OpenRobotSpriteWindow(AppState& state, int robot, QWidget* parent) {
  // Checked before construction, since the constructor already reads the robot's record.
  if (!state.Robots.has(robot)) return false;
  RobotSpriteWindow window(state, robot, parent);
  return window.exec() == QDialog::Accepted;
}

}  // namespace zarq
