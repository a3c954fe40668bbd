/*
 * Edits a robot's picture as a grid of tile slot numbers, 20 cells to a row. state_.PuzzleRobot is
 * the working grid: canvas clicks change it directly, while presets and moves write code text that
 * LoadRobotPuzzleCode parses into it. ShowPuzzleCode then redraws the canvas and rewrites the code
 * box from the grid, so the two agree. The robot's own record is not written until PuzzleWindowOk,
 * so leaving by 取消 needs no undo for it.
 */
#include "graphics/ui/RobotPuzzleWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/HexText.h"
#include "core/NesColours.h"
#include "core/ui/ObjectCanvas.h"
#include "core/ui/WidgetPolicy.h"
#include "graphics/ui/AssemblyControls.h"
#include "rom/PuzzleCode.h"

namespace zarq {
namespace {

// Marks a cell without a tile; it also pads short codes.
constexpr std::uint8_t kEmptyCell = 0xFF;

}  // namespace

RobotPuzzleWindow::RobotPuzzleWindow(AppState& state, int robot, QWidget* parent)
    : PictureAssemblyWindow(state, robot, "机体拼图", {692, 704}, {193, 385}, state.PuzzleTileStoreBackup,
                            state.PuzzleTileClipboard, parent) {
  // The order matters: PuzzleWindowCreate fills the combos and draws with the templates, so both
  // must exist by then.
  BuildControls();
  BuildTemplates();
  PuzzleWindowCreate();
}

void RobotPuzzleWindow::BuildControls() {
  auto* settings = AddGroup(this, "分组框1", "参考设置", {8, 8, 232, 112});
  // The bank combos are as wide as their items.
  kind_ = AddKindCombo(settings, {16, 24, 208, 20});
  AddBankCombos(settings, {16, 54, 76, 16}, {92, 52, 132, 20}, {16, 82, 76, 16}, {92, 80, 132, 20});
  for (QComboBox* combo : {kind_, bank1_, bank2_})
    connect(combo, &QComboBox::currentIndexChanged, this, &RobotPuzzleWindow::SettingsChanged);

  auto* bankGroup = AddGroup(this, "分组框3", "图库（提示：左键选择图块）", {8, 128, 232, 528});
  AddLabel(bankGroup, "透明标签4", "当前选择的图块编号：", {16, 24, 128, 16});
  slotLabel_ = AddLabel(bankGroup, "透明标签_编号", "00", {148, 24, 40, 16});
  AddBankCanvas(bankGroup, {20, 48}, {20, 444, 160, 20}, [this] { SettingsChanged(); });

  AddPictureGroup("效果图片(提示：左键编辑图块 右键删除图块)", {248, 8, 436, 464}, {26, 46});

  auto* codeGroup = AddCodeGroup({248, 480, 436, 176}, {8, 20, 420, 112}, {8, 140, 64, 26});
  const char* presets[4][2] = {{"按钮2", "8×8"}, {"按钮3", "7×9"}, {"按钮4", "9×7"}, {"按钮5", "10×6"}};
  for (int i = 0; i < 4; ++i) {
    auto* button = AddButton(codeGroup, presets[i][0], presets[i][1], {80 + 64 * i, 140, 56, 26});
    connect(button, &QPushButton::clicked, this, [this, i] { UsePreset(i); });
  }
  AddViewButton(codeGroup, "按钮6", {344, 140, 84, 26});

  AddOkCancel({512, 666}, [this] { PuzzleWindowOk(); });
  AddTileMenu("机体图块菜单");
}

void RobotPuzzleWindow::PuzzleWindowCreate() {
  state_.PuzzleRobot = state_.Robots[robot_].PuzzleCode;
  // Pads a short code with empty cells and cuts a long one, so that drawing and clicks can index
  // the grid without checking its length.
  state_.PuzzleRobot.resize(kPuzzleGridSize, kEmptyCell);
  OpenOnRobot();
  // The banks come first because ShowPuzzleCode takes its tiles from tilePixmaps_, which is filled
  // here.
  DrawPuzzleBanks();
  ShowPuzzleCode();
}

// The label itself is the storage for the selected slot, in hexadecimal: "13" is slot 19. Code
// that sets the label must keep to that form.
int RobotPuzzleWindow::SelectedSlot() const { return static_cast<int>(HexTextToInt(slotLabel_->text().toStdString())); }
int RobotPuzzleWindow::Bank1() const { return bank1_->currentIndex(); }
// For a kind with one bank the second combo's index is ignored, so tile commands work on the first
// bank alone.
std::optional<int> RobotPuzzleWindow::Bank2() const {
  return UsesSecondBank(Kind()) ? std::optional<int>(bank2_->currentIndex()) : std::nullopt;
}
RobotPuzzleWindow::TileTarget RobotPuzzleWindow::Target() const { return {SelectedSlot(), Bank1(), Bank2()}; }

void RobotPuzzleWindow::DrawPuzzleBanks() {
  bank2_->setEnabled(UsesSecondBank(Kind()));
  banks_->RemoveAll();
  // Both bank indexes are passed whatever the kind; SlotCount below limits how many tiles are
  // shown.
  state_.TileStore.RenderTiles3x(8, 16, 0, state_.PuzzleTilePictures, kImportColours[1], kImportColours[2],
                                 kImportColours[3], Bank1(), bank2_->currentIndex());
  tilePixmaps_ = Pixmaps(state_.PuzzleTilePictures);
  DrawBankTiles(tilePixmaps_, SlotCount(Kind()), 8);
  // Matches the marker, which DrawBankTiles has just put back on slot 0.
  slotLabel_->setText("00");
}

void RobotPuzzleWindow::ShowPuzzleCode() {
  picture_->RemoveAll();
  const ByteSet& grid = state_.PuzzleRobot;
  for (int r = 0; r < kVisibleCells; ++r) {
    for (int c = 0; c < kVisibleCells; ++c) {
      // A row is 20 cells long in the grid even where fewer are drawn: column 3, row 2 is cell 43,
      // drawn at (72, 48).
      const int at = c + 20 * r;
      const int v = grid[at];
      const bool empty = v == kEmptyCell;
      // An empty cell shows the picture of slot 0.
      const int shown = !empty && static_cast<std::size_t>(v) < tilePixmaps_.size() ? v : 0;
      // A number beyond the rendered tiles is also drawn as slot 0, but its label below still
      // shows the stored value.
      tile_->picture = PixmapAt(tilePixmaps_, shown);
      picture_->AddCopy(*tile_, {24 * c, 24 * r}, QString::number(at));
      if (numbers_->isChecked() && !empty) {
        number_->picture = NumberLabel(v);
        picture_->AddCopy(*number_, {24 * c, 24 * r}, QString::number(at));
      }
    }
  }
  DrawPictureGrid(true);
  code_->setPlainText(QString::fromStdString(PuzzleCodeText(grid, Kind())));
}

void RobotPuzzleWindow::LoadRobotPuzzleCode() {
  // FF is the empty-cell byte, so the parser gets an empty cell instead of no text.
  if (code_->toPlainText().isEmpty()) code_->setPlainText("FF");
  state_.PuzzleRobot = GridFromCodeText(CodeBoxText(code_->toPlainText()), Kind());
  ShowPuzzleCode();
}

// The grid is redrawn, not the code box read, so typed text that was not yet applied is replaced
// by the grid's code.
void RobotPuzzleWindow::SettingsChanged() {
  DrawPuzzleBanks();
  ShowPuzzleCode();
}

void RobotPuzzleWindow::BankGridPressed(Qt::MouseButton button, QPoint position) {
  // The right button selects too, so that the tile menu, opened on release, works on the tile
  // under the cursor.
  if (button != Qt::LeftButton && button != Qt::RightButton) return;
  const std::optional<int> slot = BankGridSlotAt(position.x(), position.y(), Kind());
  if (!slot) return;
  MoveBankMarker(*slot % 8, *slot / 8);
  slotLabel_->setText(QString::fromStdString(ToHexText(*slot)));
}

void RobotPuzzleWindow::PicturePressed(Qt::MouseButton button, QPoint position) {
  if (button != Qt::LeftButton && button != Qt::RightButton) return;
  const std::optional<int> cell = PictureCellAt(position.x(), position.y());
  if (!cell) return;
  state_.PuzzleRobot[*cell] = button == Qt::LeftButton ? static_cast<std::uint8_t>(SelectedSlot()) : kEmptyCell;
  ShowPuzzleCode();
  // Added after ShowPuzzleCode, which empties the canvas and would remove it. Cell 43 is column 3,
  // row 2, so the frame goes to (71, 47).
  picture_->AddCopy(*marker_, {24 * (*cell % 20) - 1, 24 * (*cell / 20) - 1}, U("选择图块1"));
}

void RobotPuzzleWindow::UsePreset(int preset) {
  code_->setPlainText(QString::fromStdString(PuzzlePresetCode(preset, Kind())));
  LoadRobotPuzzleCode();
}

void RobotPuzzleWindow::MovePicture(PictureMove move) {
  const std::optional<std::string> moved = MovedPuzzleCodeText(state_.PuzzleRobot, Kind(), move);
  // No result means no move: grid, picture and code box stay as they are.
  if (!moved) return;
  code_->setPlainText(QString::fromStdString(*moved));
  LoadRobotPuzzleCode();
}

// Tile edits are already in TileStore, so just the grid, kind and banks are copied to the record.
// The second bank is stored even for a kind that does not use it.
void RobotPuzzleWindow::PuzzleWindowOk() {
  RobotRecord& robot = state_.Robots[robot_];
  robot.PuzzleCode = state_.PuzzleRobot;
  StoreKind(robot);
  robot.Picture.PictureAddress1 = static_cast<std::uint8_t>(Bank1());
  robot.Picture.PictureAddress2 = static_cast<std::uint8_t>(bank2_->currentIndex());
  accept();
}

bool OpenRobotPuzzleWindow(AppState& state, int robot, QWidget* parent) {
  // Checked first because the constructor reads the robot's record straight away.
  if (!state.Robots.has(robot)) return false;
  RobotPuzzleWindow window(state, robot, parent);
  return window.exec() == QDialog::Accepted;
}

}  // namespace zarq
