#include "graphics/ui/FragmentWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>

#include "core/NesColours.h"
#include "core/ui/ObjectCanvas.h"
#include "core/ui/WidgetPolicy.h"
#include "graphics/FragmentAssembly.h"
#include "graphics/TileEditing.h"
#include "graphics/ui/AssemblyControls.h"
#include "platform/Platform.h"
#include "rom/PuzzleCode.h"

namespace zarq {
namespace {

constexpr int kBankCanvasWidth = 385;
constexpr int kBankCanvasHeight = 193;
constexpr int kPictureCanvasSide = 385;
constexpr int kSlots = 128;
// The fragment tiles stand out from the picture in red, yellow and magenta.
constexpr int kFragmentColours[3] = {0x0000FF, 0x00FFFF, 0xFF00FF};

std::vector<QPixmap> Pixmaps(const Array1<ByteSet>& pictures) {
  std::vector<QPixmap> out;
  for (const ByteSet& picture : pictures) out.push_back(PixmapFromPicture(picture));
  return out;
}

QPixmap At(const std::vector<QPixmap>& pictures, int i) {
  return i >= 0 && static_cast<std::size_t>(i) < pictures.size() ? pictures[i] : QPixmap();
}

}  // namespace

FragmentWindow::FragmentWindow(AppState& state, int robot, QWidget* parent)
    : QDialog(parent), state_(state), robot_(robot) {
  setObjectName(U("碎片拼图"));
  setWindowTitle(U("碎片拼图"));
  setModal(true);
  setFixedSize(889, 697);
  BuildControls();
  BuildTemplates();
  FragmentWindowCreate();
}

void FragmentWindow::BuildControls() {
  // A bank combo is as wide as its items, so the two picture banks stand
  // side by side with their labels above them.
  auto* settings = AddGroup(this, "分组框1", "参考设置", {8, 8, 401, 100});
  kind_ = AddKindCombo(settings, {16, 24, 170, 20});
  connect(kind_, &QComboBox::currentIndexChanged, this, &FragmentWindow::RenderFragmentPicture);
  AddLabel(settings, "透明标签3", "碎片地址：", {196, 26, 64, 16});
  fragmentBank_ = AddBankCombo(settings, "组合框_碎片地址", {260, 24, 132, 20});
  connect(fragmentBank_, &QComboBox::currentIndexChanged, this, &FragmentWindow::Redraw);
  AddLabel(settings, "透明标签1", "图库地址1：", {16, 52, 170, 16});
  bank1_ = AddBankCombo(settings, "组合框_图库地址1", {16, 70, 170, 20});
  AddLabel(settings, "透明标签2", "图库地址2：", {196, 52, 196, 16});
  bank2_ = AddBankCombo(settings, "组合框_图库地址2", {196, 70, 196, 20});

  auto* bankGroup = AddGroup(this, "分组框3", "图库（提示：左键选择图块）", {8, 116, 401, 248});
  banks_ = AddCanvas(bankGroup, "动画框_图库图片1", 8, 20, kBankCanvasWidth, kBankCanvasHeight);
  connect(banks_, &ObjectCanvas::ButtonPressed, this, &FragmentWindow::BankGridPressed);
  connect(banks_, &ObjectCanvas::ButtonReleased, this, &FragmentWindow::BankGridReleased);
  numbers_ = Place(new QCheckBox(U("显示图块编号"), bankGroup), "选择框1", {8, 220, 160, 20});
  connect(numbers_, &QCheckBox::clicked, this, &FragmentWindow::DrawFragmentBankImage);

  list_ = Place(new QListWidget(this), "列表框1", {8, 372, 401, 276});
  list_->viewport()->installEventFilter(this);

  auto* pictureGroup =
      AddGroup(this, "分组框4", "效果图片（提示：左键编辑调整图块位置  右键翻转图块）", {416, 8, 465, 464});
  picture_ = AddCanvas(pictureGroup, "动画框_效果图片", 40, 46, kPictureCanvasSide, kPictureCanvasSide);
  connect(picture_, &ObjectCanvas::ButtonPressed, this, &FragmentWindow::PicturePressed);
  const MoveButtons moves = AddMoveButtons(pictureGroup, {40, 46, kPictureCanvasSide, kPictureCanvasSide});
  connect(moves.up, &QPushButton::clicked, this, [this] { MoveFragment(PictureMove::Up); });
  connect(moves.down, &QPushButton::clicked, this, [this] { MoveFragment(PictureMove::Down); });
  connect(moves.left, &QPushButton::clicked, this, [this] { MoveFragment(PictureMove::Left); });
  connect(moves.right, &QPushButton::clicked, this, [this] { MoveFragment(PictureMove::Right); });

  auto* codeGroup = AddGroup(this, "分组框2", "代码编辑", {416, 480, 465, 168});
  code_ = Place(new QPlainTextEdit(codeGroup), "编辑框1", {8, 20, 449, 104});
  auto* clear = AddButton(codeGroup, "按钮1", "清除", {8, 132, 72, 26});
  connect(clear, &QPushButton::clicked, this, [this] {
    code_->clear();
    ViewCode();
  });
  auto* view = AddButton(codeGroup, "按钮2", "查看效果", {88, 132, 88, 26});
  connect(view, &QPushButton::clicked, this, &FragmentWindow::ViewCode);

  auto* ok = AddButton(this, "按钮7", "确定", {712, 658, 80, 28});
  connect(ok, &QPushButton::clicked, this, &FragmentWindow::FragmentWindowOk);
  auto* cancel = AddButton(this, "按钮8", "取消", {800, 658, 80, 28});
  connect(cancel, &QPushButton::clicked, this, &FragmentWindow::FragmentWindowCancel);

  entryMenu_ = new QMenu(U("碎片菜单"), this);
  entryMenu_->setObjectName(U("碎片菜单"));
  deleteEntry_ = AddMenuItem(entryMenu_, "删除");
  connect(deleteEntry_, &QAction::triggered, this, &FragmentWindow::DeleteEntry);
  entryMenu_->addSeparator();
  connect(AddMenuItem(entryMenu_, "全部删除"), &QAction::triggered, this, &FragmentWindow::DeleteAllEntries);

  tileMenu_ = new QMenu(U("机体碎片菜单"), this);
  tileMenu_->setObjectName(U("机体碎片菜单"));
  connect(AddMenuItem(tileMenu_, "复制图块"), &QAction::triggered, this, &FragmentWindow::CopyTile);
  paste_ = AddMenuItem(tileMenu_, "粘贴图块");
  connect(paste_, &QAction::triggered, this, &FragmentWindow::PasteTile);
  tileMenu_->addSeparator();
  connect(AddMenuItem(tileMenu_, "删除图块"), &QAction::triggered, this, &FragmentWindow::DeleteTile);
  connect(AddMenuItem(tileMenu_, "清空图库"), &QAction::triggered, this, &FragmentWindow::ClearBank);
}

void FragmentWindow::BuildTemplates() {
  tile_ = new CanvasTemplate(U("动画物体_图块"), {24, 24}, kTileLayer, this);
  fragmentTile_ = new CanvasTemplate(U("动画物体_碎片图块"), {24, 24}, kFragmentLayer, this);
  number_ = new CanvasTemplate(U("动画物体_图块编号"), {24, 24}, kNumberLayer, this);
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

void FragmentWindow::FragmentWindowCreate() {
  state_.FragmentTileStoreBackup = state_.TileStore;
  const RobotRecord& robot = state_.Robots[robot_];
  state_.FragmentBankTiles.clear();
  for (int i = 0; i < kPuzzleGridSize; ++i)
    state_.FragmentBankTiles.append(static_cast<std::size_t>(i) < robot.PuzzleCode.size() ? robot.PuzzleCode[i] : 0xFF);
  state_.FragmentData = robot.FragmentCode;
  SelectIndexQuietly(kind_, robot.Picture.Kind <= 3 ? robot.Picture.Kind : -1);
  SelectIndexQuietly(bank1_, robot.Picture.PictureAddress1);
  SelectIndexQuietly(bank2_, robot.Picture.PictureAddress2);
  SelectIndexQuietly(fragmentBank_, robot.Picture.FragmentAddress);
  bank1_->setEnabled(false);
  bank2_->setEnabled(false);
  paste_->setEnabled(false);
  state_.FragmentSelection = 0;
  DrawFragmentBankImage();
  RenderFragmentPicture();
}

int FragmentWindow::Kind() const { return kind_->currentIndex(); }
int FragmentWindow::FragmentBank() const { return fragmentBank_->currentIndex(); }
int FragmentWindow::SelectedRow() const { return list_->currentRow(); }
bool FragmentWindow::LastRowSelected() const { return SelectedRow() == listed_; }

void FragmentWindow::DrawFragmentBankImage() {
  banks_->RemoveAll();
  const int f = FragmentBank();
  const TileBank& tiles = state_.TileStore;
  tiles.RenderTiles3x(8, 16, 0, state_.FragmentBankPictures, kImportColours[1], kImportColours[2], kImportColours[3],
                      bank1_->currentIndex(), bank2_->currentIndex());
  tiles.RenderTiles3x(8, 16, 0, state_.FragmentBankPictures2, kImportColours[1], kImportColours[2], kImportColours[3],
                      f, f + 1);
  tiles.RenderTiles3x(8, 16, 0, state_.FragmentTilePictures, kFragmentColours[0], kFragmentColours[1],
                      kFragmentColours[2], f, f + 1);
  backdrop_ = Pixmaps(state_.FragmentBankPictures);
  bankTiles_ = Pixmaps(state_.FragmentBankPictures2);
  fragmentTiles_ = Pixmaps(state_.FragmentTilePictures);
  for (int i = 0; i < kSlots; ++i) {
    const QPoint at(24 * (i % 16), 24 * (i / 16));
    tile_->picture = At(bankTiles_, i);
    banks_->AddCopy(*tile_, at, QString::number(i));
    if (numbers_->isChecked()) {
      number_->picture = NumberLabel(i);
      banks_->AddCopy(*number_, at, QString::number(i));
    }
  }
  banks_->AddCopy(*bankGrid_, {0, 0}, U("动画物体_图库网格"));
  banks_->AddCopy(*marker_, {-1, -1}, U("选择图块"));
}

void FragmentWindow::RenderFragmentPicture() {
  picture_->RemoveAll();
  for (int y = 0; y < kVisibleCells; ++y) {
    for (int x = 0; x < kVisibleCells; ++x) {
      const int v = state_.FragmentBankTiles[y * 20 + x + 1];
      tile_->picture = At(backdrop_, v == 0xFF ? 0 : v);
      picture_->AddCopy(*tile_, {24 * x, 24 * y}, QString::number(y * 20 + x));
    }
  }
  const int remembered = std::max(SelectedRow(), 0);
  const FragmentList list = NormaliseFragment(state_.FragmentData);
  state_.FragmentData = list.code;
  listed_ = static_cast<int>(list.entries.size());
  QStringList rows;
  for (int k = 0; k < listed_; ++k) {
    const FragmentEntry& e = list.entries[k];
    const bool h = e.flip == 1 || e.flip == 3, v = e.flip == 2 || e.flip == 3;
    fragmentTile_->picture = QPixmap::fromImage(At(fragmentTiles_, e.tile).toImage().mirrored(h, v));
    picture_->AddCopy(*fragmentTile_, {3 * e.x, 3 * e.y + 3}, QString::number(k));
    rows << FromGbk(FragmentRowText(k, e));
  }
  rows << U("添加图块");
  SetRowsQuietly(list_, rows);
  SelectRowQuietly(list_, std::min(remembered, listed_));

  picture_->AddCopy(*pictureGrid_, {0, 0}, U("动画物体_效果网格"));
  if (Kind() < 0) return;
  const GuideLines lines = PictureGuideLines(Kind());
  if (lines.horizontal) picture_->AddCopy(*across_, {0, kGuideLineY}, U("动画物体_机体范围横"));
  if (lines.verticalX) picture_->AddCopy(*down_, {*lines.verticalX, 0}, U("动画物体_机体范围竖"));
  code_->setPlainText(QString::fromStdString(SpriteCodeText(state_.FragmentData, Kind())));
}

void FragmentWindow::Redraw() {
  DrawFragmentBankImage();
  RenderFragmentPicture();
}

void FragmentWindow::BankGridPressed(Qt::MouseButton button, QPoint position) {
  if (button != Qt::LeftButton && button != Qt::RightButton) return;
  const int column = position.x() / 24, row = position.y() / 24;
  if (position.x() < 0 || position.y() < 0 || column >= 16 || row >= 8) return;
  state_.FragmentSelection = static_cast<std::uint8_t>(row * 16 + column);
  if (const std::optional<int> marker = banks_->FindByName(U("选择图块")))
    banks_->Move(*marker, {24 * column - 1, 24 * row - 1});
}

void FragmentWindow::BankGridReleased(Qt::MouseButton button, QPoint) {
  if (button != Qt::RightButton) return;
  const platform::Point at = platform::Current().CursorPos();
  tileMenu_->popup({at.x, at.y});
}

void FragmentWindow::PicturePressed(Qt::MouseButton button, QPoint position) {
  if (button == Qt::LeftButton) {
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
  if (watched == list_->viewport() && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease)) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::RightButton) {
      if (event->type() == QEvent::MouseButtonPress) {
        if (QListWidgetItem* item = list_->itemAt(mouse->position().toPoint())) list_->setCurrentItem(item);
      } else {
        ListMenu();
      }
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void FragmentWindow::ListMenu() {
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

void FragmentWindow::MoveFragment(PictureMove move) {
  if (listed_ == 0) return;
  state_.FragmentData = MovedFragment(state_.FragmentData, Kind(), move);
  RenderFragmentPicture();
}

void FragmentWindow::ViewCode() {
  state_.FragmentData = FragmentFromCodeText(CodeBoxText(code_->toPlainText()), Kind());
  RenderFragmentPicture();
}

void FragmentWindow::CopyTile() {
  const int f = FragmentBank();
  state_.FragmentTileClipboard = {CopyPairTile(state_.TileStore, state_.FragmentSelection, f, f + 1)};
  paste_->setEnabled(true);
}

void FragmentWindow::PasteTile() {
  if (state_.FragmentTileClipboard.empty()) return;
  const int f = FragmentBank();
  PastePairTile(state_.TileStore, state_.FragmentTileClipboard[1], state_.FragmentSelection, f, f + 1);
  Redraw();
}

void FragmentWindow::DeleteTile() {
  const int f = FragmentBank();
  DeletePairTile(state_.TileStore, state_.FragmentSelection, f, f + 1);
  Redraw();
}

void FragmentWindow::ClearBank() {
  const int f = FragmentBank();
  ClearPairBank(state_.TileStore, state_.FragmentSelection, f, f + 1);
  Redraw();
}

void FragmentWindow::FragmentWindowOk() {
  RobotRecord& robot = state_.Robots[robot_];
  robot.FragmentCode = state_.FragmentData;
  if (Kind() >= 0) robot.Picture.Kind = static_cast<std::uint8_t>(Kind());
  // Fragment tiles come in bank pairs that start on an even bank.
  if (FragmentBank() % 2 == 0)
    robot.Picture.FragmentAddress = static_cast<std::uint8_t>(FragmentBank());
  else
    platform::Current().MessageBox("请选择双数图库！", "信息：");
  accept();
}

void FragmentWindow::FragmentWindowCancel() {
  state_.TileStore = state_.FragmentTileStoreBackup;
  QDialog::reject();
}

void FragmentWindow::reject() { FragmentWindowCancel(); }

bool OpenFragmentWindow(AppState& state, int robot, QWidget* parent) {
  if (!state.Robots.has(robot)) return false;
  FragmentWindow window(state, robot, parent);
  return window.exec() == QDialog::Accepted;
}

}  // namespace zarq
