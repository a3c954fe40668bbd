/*
 * Edits a stage's title picture settings in a modal dialog. The stage's title is unpacked into
 * text fields and three bank combos, and each bank is drawn as a numbered grid showing the codes
 * to type for its tiles. Changing a bank or the number box redraws all three grids from TileStore
 * without touching the stage. The field texts and bank choices are handed over together on 确定, so
 * cancelling has nothing to undo.
 */
#include "graphics/ui/TitlePuzzleWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/NesColours.h"
#include "core/ui/ObjectCanvas.h"
#include "core/ui/WidgetPolicy.h"
#include "graphics/TitleAssembly.h"
#include "graphics/ui/AssemblyControls.h"

namespace zarq {
namespace {

// Eight tiles of 24 pixels plus one pixel: 8 * 24 + 1 = 193.
constexpr int kCanvasSide = 193;
constexpr const char* kHint =
    "提示：\r\nX坐标为游戏游戏屏幕的X坐标\r\n（第一个图块显示的位置）\r\n\r\nY坐标为游戏游戏屏幕的Y坐标\r\n"
    "（第一个图块显示的位置）\r\n\r\n宽度为 第几个图块开始换行\r\n\r\n屏幕左上角为坐标0，0  \r\n每8像素+1";

}  // namespace

// The controls have to exist before TitlePuzzleCreate fills them. Stages[stage] is read during
// construction, so the stage must exist.
TitlePuzzleWindow::TitlePuzzleWindow(AppState& state, int stage, QWidget* parent)
    : QDialog(parent), state_(state), stage_(stage) {
  setObjectName(U("标题拼图"));
  setWindowTitle(U("标题拼图"));
  setModal(true);
  setFixedSize(611, 514);
  BuildControls();
  TitlePuzzleCreate();
}

void TitlePuzzleWindow::BuildControls() {
  AddLabel(this, "透明标签1", "标题X坐标：", {16, 16, 80, 20});
  x_ = AddEdit(this, "编辑框_标题x", {96, 14, 64, 22});
  AddLabel(this, "透明标签2", "标题Y坐标：", {16, 44, 80, 20});
  y_ = AddEdit(this, "编辑框_标题y", {96, 42, 64, 22});
  AddLabel(this, "透明标签3", "标题宽度：", {16, 72, 80, 20});
  width_ = AddEdit(this, "编辑框_标题宽", {96, 70, 64, 22});
  AddLabel(this, "透明标签4", "图块：", {16, 100, 60, 16});
  code_ = AddTextBox(this, "编辑框_拼图代码", {16, 118, 360, 112});
  QLabel* hint = AddLabel(this, "透明标签5", "", {392, 8, 211, 224});
  // The hint's line breaks are reduced to plain newlines before the label shows them.
  hint->setText(QString::fromUtf8(kHint).replace("\r\n", "\n"));
  hint->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  hint->setWordWrap(true);

  const char* labels[3] = {"图库地址1：", "图库地址2：", "图库地址："};
  const char* labelNames[3] = {"透明标签6", "透明标签7", "透明标签8"};
  const char* combos[3] = {"组合框_地址1", "组合框_地址2", "组合框_地址3"};
  const char* canvases[3] = {"动画框_图库图片1", "动画框_图库图片2", "动画框_图库图片3"};
  for (int i = 0; i < 3; ++i) {
    // Columns start at 8, 208 and 408; with a width of 193 the last one ends at 601, inside the
    // fixed window width of 611.
    const int left = 8 + 200 * i;
    // Label over combo over canvas: a bank item needs the column's whole width.
    AddLabel(this, labelNames[i], labels[i], {left, 236, kCanvasSide, 16});
    banks_[i] = AddBankCombo(this, combos[i], {left, 254, kCanvasSide, 20});
    // The slot redraws all three columns and uses templates created at the end of this method, so
    // no index change may reach it before building is finished.
    connect(banks_[i], &QComboBox::currentIndexChanged, this, &TitlePuzzleWindow::DrawTitleBanks);
    canvases_[i] = AddCanvas(this, canvases[i], left, 280, kCanvasSide, kCanvasSide);
  }
  numbers_ = Place(new QCheckBox(U("显示图块编号"), this), "选择框1", {8, 484, 160, 20});
  connect(numbers_, &QCheckBox::clicked, this, &TitlePuzzleWindow::DrawTitleBanks);

  auto* ok = AddButton(this, "按钮1", "确定", {440, 482, 76, 26});
  connect(ok, &QPushButton::clicked, this, &TitlePuzzleWindow::TitlePuzzleOk);
  auto* cancel = AddButton(this, "按钮2", "取消", {524, 482, 76, 26});
  // Connected straight to QDialog::reject because the dialog changes neither the stage nor
  // TileStore before 确定.
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  // One tile and one number template serve all three canvases; their picture is replaced before
  // each copy is added.
  tile_ = new CanvasTemplate(U("动画物体_图块"), {24, 24}, kTileLayer, this);
  number_ = new CanvasTemplate(U("动画物体_图块编号"), {24, 24}, kNumberLayer, this);
  grid_ = new CanvasTemplate(U("动画物体_网格"), {kCanvasSide, kCanvasSide}, kGridLayer, this);
  grid_->picture = GridOverlay(kCanvasSide, kCanvasSide);
}

// Loads the stage's title into the controls. The final explicit draw shows the chosen banks, so
// filling the combos does not have to trigger a redraw.
void TitlePuzzleWindow::TitlePuzzleCreate() {
  const TitleFields fields = TitleFieldsOf(state_.Stages[stage_].Title);
  for (int i = 0; i < 3; ++i) SelectIndexQuietly(banks_[i], fields.banks[i]);
  SetEditText(x_, QString::number(fields.x));
  SetEditText(y_, QString::number(fields.y));
  SetEditText(width_, QString::number(fields.width));
  code_->setPlainText(QString::fromStdString(fields.codeText));
  DrawTitleBanks();
}

// Clears and redraws all three banks, whichever control changed. Typed fields and codes are left
// alone.
void TitlePuzzleWindow::DrawTitleBanks() {
  for (int i = 0; i < 3; ++i) {
    ObjectCanvas* canvas = canvases_[i];
    canvas->RemoveAll();
    Array1<ByteSet> pictures;
    state_.TileStore.RenderTiles3x(8, 8, 0, pictures, kImportColours[1], kImportColours[2], kImportColours[3],
                                   banks_[i]->currentIndex());
    // The three banks cover consecutive code ranges: 0x40-0x7F, 0x80-0xBF and 0xC0-0xFF. Tile 10
    // of the second bank is therefore labelled as code 0x80 + 10 = 138.
    const int first = 0x40 * (i + 1);
    for (int t = 0; t < pictures.size(); ++t) {
      const QPoint at(24 * (t % 8), 24 * (t / 8));
      // pictures counts from 1 while t counts from 0 for the position and the code, hence t + 1.
      tile_->picture = PixmapFromPicture(pictures[t + 1]);
      canvas->AddCopy(*tile_, at, QString::number(t));
      if (numbers_->isChecked()) {
        number_->picture = NumberLabel(first + t);
        canvas->AddCopy(*number_, at, QString::number(t));
      }
    }
    canvas->AddCopy(*grid_, {0, 0}, U("动画物体_网格"));
  }
}

// Passes the raw field texts and the three bank indexes, in column order, to StoreTitleFields,
// which gets TileStore and the stage's title to work on. The dialog accepts without checking the
// texts itself.
void TitlePuzzleWindow::TitlePuzzleOk() {
  const std::array<int, 3> banks = {banks_[0]->currentIndex(), banks_[1]->currentIndex(), banks_[2]->currentIndex()};
  StoreTitleFields(state_.TileStore, state_.Stages[stage_].Title, banks, x_->text().toStdString(),
                   y_->text().toStdString(), width_->text().toStdString(), CodeBoxText(code_->toPlainText()));
  accept();
}

bool OpenTitlePuzzleWindow(AppState& state, int stage, QWidget* parent) {
  // Tested first because building the window already reads the stage.
  if (!state.Stages.has(stage)) return false;
  TitlePuzzleWindow window(state, stage, parent);
  return window.exec() == QDialog::Accepted;
}

}  // namespace zarq
