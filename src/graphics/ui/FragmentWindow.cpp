/*
 * Edits a robot's fragments on a backdrop of its assembled picture. Every edit, from the list, the
 * canvas, the move buttons or the code box, replaces state_.FragmentData and then calls
 * RenderFragmentPicture, which rebuilds canvas, rows and code text from it. The tile pixmaps come
 * from DrawFragmentBankImage, which has to run before a render whenever a bank or its tiles
 * changed. The robot's fragment entries are written only on OK.
 */
#include "graphics/ui/FragmentWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <algorithm>

#include "core/NesColours.h"
#include "core/ui/ObjectCanvas.h"
#include "core/ui/WidgetPolicy.h"
#include "graphics/FragmentAssembly.h"
#include "graphics/ui/AssemblyControls.h"
#include "platform/Platform.h"
#include "rom/PuzzleCode.h"

namespace zarq {
namespace {

constexpr int kSlots = 128;
// The fragment tiles stand out from the picture in red, yellow and magenta.
constexpr int kFragmentColours[3] = {0x0000FF, 0x00FFFF, 0xFF00FF};

}  // namespace

// The order of the body matters: FragmentWindowCreate fills and draws the controls, so the
// widgets, the canvas templates and fragmentTile_ must exist by then.
FragmentWindow::FragmentWindow(AppState& state, int robot, QWidget* parent)
    : PictureAssemblyWindow(state, robot, "碎片拼图", {889, 697}, {385, 193}, state.FragmentTileStoreBackup,
                            state.FragmentTileClipboard, parent) {
  BuildControls();
  BuildTemplates();
  fragmentTile_ = new CanvasTemplate(U("动画物体_碎片图块"), {24, 24}, kFragmentLayer, this);
  FragmentWindowCreate();
}

void FragmentWindow::BuildControls() {
  // A bank combo is as wide as its items, so the two picture banks stand
  // side by side with their labels above them.
  auto* settings = AddGroup(this, "分组框1", "参考设置", {8, 8, 401, 100});
  kind_ = AddKindCombo(settings, {16, 24, 170, 20});
  // The kind affects the code text but not the tile pixmaps, so rendering the picture is enough.
  connect(kind_, &QComboBox::currentIndexChanged, this, &FragmentWindow::RenderFragmentPicture);
  AddLabel(settings, "透明标签3", "碎片地址：", {196, 26, 64, 16});
  fragmentBank_ = AddBankCombo(settings, "组合框_碎片地址", {260, 24, 132, 20});
  // Another fragment bank means other tiles, so the pixmaps are rebuilt before the picture that
  // uses them.
  connect(fragmentBank_, &QComboBox::currentIndexChanged, this, &FragmentWindow::Redraw);
  AddBankCombos(settings, {16, 52, 170, 16}, {16, 70, 170, 20}, {196, 52, 196, 16}, {196, 70, 196, 20});

  auto* bankGroup = AddGroup(this, "分组框3", "图库（提示：左键选择图块）", {8, 116, 401, 248});
  AddBankCanvas(bankGroup, {8, 20}, {8, 220, 160, 20}, [this] { DrawFragmentBankImage(); });

  list_ = Place(new QListWidget(this), "列表框1", {8, 372, 401, 276});
  // Mouse events of a list widget arrive at its viewport, not at the widget itself, so the filter
  // has to sit there.
  list_->viewport()->installEventFilter(this);

  AddPictureGroup("效果图片（提示：左键编辑调整图块位置  右键翻转图块）", {416, 8, 465, 464}, {40, 46});
  auto* codeGroup = AddCodeGroup({416, 480, 465, 168}, {8, 20, 449, 104}, {8, 132, 72, 26});
  AddViewButton(codeGroup, "按钮2", {88, 132, 88, 26});
  AddOkCancel({712, 658}, [this] { FragmentWindowOk(); });

  entryMenu_ = new QMenu(U("碎片菜单"), this);
  entryMenu_->setObjectName(U("碎片菜单"));
  deleteEntry_ = AddMenuItem(entryMenu_, "删除");
  connect(deleteEntry_, &QAction::triggered, this, &FragmentWindow::DeleteEntry);
  entryMenu_->addSeparator();
  connect(AddMenuItem(entryMenu_, "全部删除"), &QAction::triggered, this, &FragmentWindow::DeleteAllEntries);

  AddTileMenu("机体碎片菜单");
}

void FragmentWindow::FragmentWindowCreate() {
  OpenOnRobot();
  const RobotRecord& robot = state_.Robots[robot_];
  state_.FragmentBankTiles.clear();
  // Copies the grid cell by cell and fills a short record up with FF, so the render can read all
  // its cells without a size check.
  for (int i = 0; i < kPuzzleGridSize; ++i)
    state_.FragmentBankTiles.append(static_cast<std::size_t>(i) < robot.PuzzleCode.size() ? robot.PuzzleCode[i] : 0xFF);
  state_.FragmentData = robot.FragmentCode;
  SelectIndexQuietly(fragmentBank_, robot.Picture.FragmentAddress);
  // The picture banks only supply the backdrop here and cannot be changed in this window.
  bank1_->setEnabled(false);
  bank2_->setEnabled(false);
  state_.FragmentSelection = 0;
  // Must precede the render below, which takes its pixmaps from the lists filled here.
  DrawFragmentBankImage();
  RenderFragmentPicture();
}

int FragmentWindow::FragmentBank() const { return fragmentBank_->currentIndex(); }
int FragmentWindow::SelectedRow() const { return list_->currentRow(); }
// The list has one row more than there are entries. With three entries the rows are 0 to 2, and
// row 3 is the one for adding a tile.
bool FragmentWindow::LastRowSelected() const { return SelectedRow() == listed_; }
FragmentWindow::TileTarget FragmentWindow::Target() const {
  return {state_.FragmentSelection, FragmentBank(), FragmentBank() + 1};
}

void FragmentWindow::DrawFragmentBankImage() {
  banks_->RemoveAll();
  const int f = FragmentBank();
  const TileBank& tiles = state_.TileStore;
  // Three sets of 128 pixmaps: the robot's picture banks for the backdrop, the fragment banks in
  // the import colours for the bank grid, and the same fragment banks in the bright colours for
  // the picture.
  tiles.RenderTiles3x(8, 16, 0, state_.FragmentBankPictures, kImportColours[1], kImportColours[2], kImportColours[3],
                      bank1_->currentIndex(), bank2_->currentIndex());
  tiles.RenderTiles3x(8, 16, 0, state_.FragmentBankPictures2, kImportColours[1], kImportColours[2], kImportColours[3],
                      f, f + 1);
  tiles.RenderTiles3x(8, 16, 0, state_.FragmentTilePictures, kFragmentColours[0], kFragmentColours[1],
                      kFragmentColours[2], f, f + 1);
  backdrop_ = Pixmaps(state_.FragmentBankPictures);
  bankTiles_ = Pixmaps(state_.FragmentBankPictures2);
  fragmentTiles_ = Pixmaps(state_.FragmentTilePictures);
  DrawBankTiles(bankTiles_, kSlots, 16);
}

void FragmentWindow::RenderFragmentPicture() {
  picture_->RemoveAll();
  for (int y = 0; y < kVisibleCells; ++y) {
    for (int x = 0; x < kVisibleCells; ++x) {
      // FragmentBankTiles counts from 1, hence the + 1 on the 0-based cell y * 20 + x.
      const int v = state_.FragmentBankTiles[y * 20 + x + 1];
      // An empty cell is drawn with tile 0, since FF is a mark and no tile number.
      tile_->picture = PixmapAt(backdrop_, v == 0xFF ? 0 : v);
      picture_->AddCopy(*tile_, {24 * x, 24 * y}, QString::number(y * 20 + x));
    }
  }
  // Read before the rows are replaced, so the selection can be restored afterwards.
  const int remembered = std::max(SelectedRow(), 0);
  const FragmentList list = NormaliseFragment(state_.FragmentData);
  // The normalised code is stored back, so the row numbers passed to later edits match the entries
  // listed here.
  state_.FragmentData = list.code;
  listed_ = static_cast<int>(list.entries.size());
  QStringList rows;
  for (int k = 0; k < listed_; ++k) {
    const FragmentEntry& e = list.entries[k];
    // Flip 1 mirrors left to right, 2 top to bottom, and 3 both ways.
    const bool h = e.flip == 1 || e.flip == 3, v = e.flip == 2 || e.flip == 3;
    fragmentTile_->picture = QPixmap::fromImage(PixmapAt(fragmentTiles_, e.tile).toImage().mirrored(h, v));
    // Entries hold the row above the tile, so the enlarged y gets one more row of 3 pixels: an
    // entry at (112, 111) is drawn at (336, 336).
    picture_->AddCopy(*fragmentTile_, {3 * e.x, 3 * e.y + 3}, QString::number(k));
    rows << FromGbk(FragmentRowText(k, e));
  }
  rows << U("添加图块");
  SetRowsQuietly(list_, rows);
  // Keeps the selected row where possible. If row 2 of three entries was deleted, two remain and
  // row 2 is now the adding row; a larger remembered row is cut back to it.
  SelectRowQuietly(list_, std::min(remembered, listed_));

  DrawPictureGrid(Kind() >= 0);
  // Without a kind no code can be built, and the code box keeps its text.
  if (Kind() < 0) return;
  code_->setPlainText(QString::fromStdString(SpriteCodeText(state_.FragmentData, Kind())));
}

void FragmentWindow::Redraw() {
  DrawFragmentBankImage();
  RenderFragmentPicture();
}

void FragmentWindow::BankGridPressed(Qt::MouseButton button, QPoint position) {
  if (button != Qt::LeftButton && button != Qt::RightButton) return;
  const int column = position.x() / 24, row = position.y() / 24;
  // Limits the grid to 16 x 8 slots, so the selection stays within 0 to 127 and fits its byte. The
  // raw position is tested for negatives because division would round -5 to column 0.
  if (position.x() < 0 || position.y() < 0 || column >= 16 || row >= 8) return;
  state_.FragmentSelection = static_cast<std::uint8_t>(row * 16 + column);
  MoveBankMarker(column, row);
}

void FragmentWindow::PicturePressed(Qt::MouseButton button, QPoint position) {
  if (button == Qt::LeftButton) {
    // Passes both the selected row and the entry count, which together tell an existing entry from
    // the adding row.
    state_.FragmentData = PlaceFragmentTile(state_.FragmentData, SelectedRow(), listed_, position.x(), position.y(),
                                            state_.FragmentSelection);
  } else if (button == Qt::RightButton && !LastRowSelected()) {
    state_.FragmentData = TurnFragmentTile(state_.FragmentData, SelectedRow());
  } else {
    return;
  }
  RenderFragmentPicture();
}

bool FragmentWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == list_->viewport() &&
      (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease)) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::RightButton) {
      // The press selects the row under the pointer and the release opens the menu, so the menu
      // acts on the row that was clicked. A press below the rows leaves the selection alone.
      if (event->type() == QEvent::MouseButtonPress) {
        if (QListWidgetItem* item = list_->itemAt(mouse->position().toPoint())) list_->setCurrentItem(item);
      } else {
        ListMenu();
      }
      // Right-button events end here, so the list does not handle them a second time; other
      // buttons go on to the dialog's filter.
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void FragmentWindow::ListMenu() {
  // Deleting needs a real entry: neither the adding row nor the -1 of an empty selection.
  deleteEntry_->setEnabled(!LastRowSelected() && SelectedRow() >= 0);
  const platform::Point at = platform::Current().CursorPos();
  entryMenu_->popup({at.x, at.y});
}

void FragmentWindow::DeleteEntry() {
  if (LastRowSelected()) return;
  state_.FragmentData = RemoveFragmentTile(state_.FragmentData, SelectedRow());
  RenderFragmentPicture();
}

void FragmentWindow::DeleteAllEntries() {
  state_.FragmentData = kEmptyFragment;
  RenderFragmentPicture();
}

void FragmentWindow::MovePicture(PictureMove move) {
  // Without entries there is nothing to move, and the data and code box stay untouched.
  if (listed_ == 0) return;
  state_.FragmentData = MovedFragment(state_.FragmentData, Kind(), move);
  RenderFragmentPicture();
}

void FragmentWindow::ReadCode() {
  // The render that follows normalises what was read and, if a kind is chosen, writes it back, so
  // the box then shows the code actually held.
  state_.FragmentData = FragmentFromCodeText(CodeBoxText(code_->toPlainText()), Kind());
  RenderFragmentPicture();
}

void FragmentWindow::FragmentWindowOk() {
  RobotRecord& robot = state_.Robots[robot_];
  // Entries and kind are stored whatever the bank. With an odd bank the message appears, the
  // record keeps its former fragment address, and the dialog still closes as accepted.
  robot.FragmentCode = state_.FragmentData;
  StoreKind(robot);
  // Fragment tiles come in bank pairs that start on an even bank.
  if (FragmentBank() % 2 == 0)
    robot.Picture.FragmentAddress = static_cast<std::uint8_t>(FragmentBank());
  else
    platform::Current().MessageBox("请选择双数图库！", "信息：");
  accept();
}

bool OpenFragmentWindow(AppState& state, int robot, QWidget* parent) {
  // The window's constructor reads the robot's record at once, so an unknown number must be turned
  // away before it is built.
  if (!state.Robots.has(robot)) return false;
  FragmentWindow window(state, robot, parent);
  // exec() blocks until the dialog closes, so the window can live on the stack; the result is true
  // only after OK.
  return window.exec() == QDialog::Accepted;
}

}  // namespace zarq
