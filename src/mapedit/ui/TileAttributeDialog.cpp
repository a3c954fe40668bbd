/*
 * Edits one map tile's colour table, defence, sea flag and three movement corrections, together
 * with the first colour table of its tile set. The constructor builds the controls, prepares the
 * working copy in state_.TileAttributes and fills the controls from it. Colour choices go into the
 * state at once, and LoadTileAttributes then repaints the swatches and the preview. Defence, sea
 * flag and movement stay in their controls until 确定 hands them to ApplyTileAttributes. The tile
 * number is copied from state_.SelectedMapTile at construction, so it must be set beforehand.
 */
#include "mapedit/ui/TileAttributeDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include "core/NesColours.h"
#include "core/ui/Controls.h"
#include "mapedit/TileAttributes.h"
#include "model/ui/PalettePicker.h"

namespace zarq {
namespace {

// The position in this list is the value passed on when the dialog is confirmed: 0 is 不能移动, 1 is
// 不补正, and 补正3格 is 4. Reordering the items would therefore change what is stored.
constexpr const char* kMoveItems[kMoveCorrectionItems] = {
    "不能移动", "不补正",  "补正1格",  "补正2格",  "补正3格",  "补正4格",  "补正5格",  "补正6格", "补正7格",
    "补正8格",  "补正9格", "补正10格", "补正11格", "补正格12", "补正13格", "补正14格", "补正15格"};

QComboBox* AddMoveCombo(QWidget* parent, const char* name, int left, int top) {
  QComboBox* combo = AddCombo(parent, name, {left, top, 88, 20});
  combo->addItems(Items(kMoveItems));
  return combo;
}

}  // namespace

TileAttributeDialog::TileAttributeDialog(AppState& state, int tileSet, QWidget* parent)
    : QDialog(parent), state_(state), tileSet_(tileSet), tile_(state.SelectedMapTile) {
  setObjectName(U("地图属性编辑"));
  setWindowTitle(U("地图属性编辑"));
  setModal(true);
  setFixedSize(391, 262);
  BuildControls();
  TileAttributeDialogCreate();
}

void TileAttributeDialog::BuildControls() {
  auto* tileGroup = AddGroup(this, "分组框2", "图块属性", {0, 8, 208, 192});
  AddFittedLabel(tileGroup, "透明标签1", "颜色表：", {16, 16});
  colourTable_ = AddCombo(tileGroup, "组合框_颜色表", {16, 40, 72, 20});
  colourTable_->addItems({U("背景色"), U("颜色表1"), U("颜色表2"), U("颜色表3")});
  // Connected only after the items are added. Adding the first item selects it and emits this
  // signal, and the handler would then reach swatches and a preview that do not exist yet.
  connect(colourTable_, &QComboBox::currentIndexChanged, this, &TileAttributeDialog::ColourTableChosen);
  AddFittedLabel(tileGroup, "透明标签2", "防御补正：", {112, 16});
  defence_ = AddEdit(tileGroup, "编辑框_防御补正", {112, 40, 40, 20});
  connect(defence_, &QLineEdit::textChanged, this, &TileAttributeDialog::DefenceEdited);
  AddFittedLabel(tileGroup, "标签3", "%", {155, 37});
  sea_ = new QCheckBox(U("海"), tileGroup);
  sea_->setObjectName(U("选择框_海"));
  sea_->move(168, 40);
  AddFittedLabel(tileGroup, "透明标签3", "机动补正(空)：", {16, 72});
  air_ = AddMoveCombo(tileGroup, "组合框_机动补正_空", 16, 96);
  AddFittedLabel(tileGroup, "透明标签4", "机动补正(陆)：", {112, 72});
  land_ = AddMoveCombo(tileGroup, "组合框_机动补正_陆", 112, 96);
  AddFittedLabel(tileGroup, "透明标签5", "机动补正(海)：", {16, 128});
  seaMove_ = AddMoveCombo(tileGroup, "组合框_机动补正_海", 16, 152);
  preview_ = Place(new QLabel(tileGroup), "图片框_当前图块", {128, 136, 40, 40});
  preview_->setAlignment(Qt::AlignCenter);

  auto* colourGroup = AddGroup(this, "分组框1", "颜色表(仅支持修改颜色表1)", {216, 8, 168, 192});
  AddFittedLabel(colourGroup, "标签2", "颜色表1：", {8, 40});
  AddFittedLabel(colourGroup, "标签9", "颜色表2：\n(公用)", {8, 88});
  AddFittedLabel(colourGroup, "标签1", "颜色表3：\n(公用)", {8, 144});
  const int swatchTops[3] = {24, 80, 136};
  const int codeTops[3] = {48, 104, 160};
  for (int table = 0; table < 3; ++table) {
    for (int c = 0; c < 3; ++c) {
      // The object name ends in the table number and then the colour number, both from 1: table 0
      // with c = 2 gives "13".
      const QString suffix = QString::number(table + 1) + QString::number(c + 1);
      auto* swatch = new QLabel(colourGroup);
      swatch->setObjectName(U("标签_颜色") + suffix);
      swatch->setGeometry(64 + 32 * c, swatchTops[table], 26, 26);
      // Without this the label would not paint its Window palette colour, which is how
      // LoadTileAttributes shows the swatch.
      swatch->setAutoFillBackground(true);
      swatch->setFrameStyle(QFrame::Box | QFrame::Plain);
      // Only the swatches of table 1 react to clicks. Tables 2 and 3 are marked 公用 and are shown
      // for reference.
      if (table == 0) swatch->installEventFilter(this);
      swatches_[table][c] = swatch;
      auto* code = new QLineEdit(colourGroup);
      code->setObjectName(U("编辑框_颜色") + suffix);
      code->setGeometry(64 + 32 * c, codeTops[table], 26, 24);
      code->setReadOnly(true);  // shows codes only; the swatches pick them
      codes_[table][c] = code;
    }
  }

  auto* ok = AddButton(this, "按钮1", "确定", {232, 208, 72, 24});
  connect(ok, &QPushButton::clicked, this, &TileAttributeDialog::TileAttributeDialogOk);
  auto* cancel = AddButton(this, "按钮2", "取消", {312, 208, 72, 24});
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TileAttributeDialog::TileAttributeDialogCreate() {
  // If editing cannot begin, the working copy is emptied so that values from an earlier edit do
  // not show up here.
  if (!BeginTileAttributeEdit(state_, tileSet_)) state_.TileAttributes = {};
  const TileAttributeView view = ViewTileAttributes(state_, tile_);
  SelectIndexQuietly(colourTable_, view.colourTable);
  SelectIndexQuietly(air_, view.air);
  defence_->setText(QString::number(view.defence));
  sea_->setChecked(view.sea);
  SelectIndexQuietly(land_, view.land);
  SelectIndexQuietly(seaMove_, view.seaMove);
  LoadTileAttributes();
}

void TileAttributeDialog::LoadTileAttributes() {
  const TileAttributeTable& set = state_.TileAttributes;
  // Table 1 is taken from the working copy, the other two from fixed offsets in the file, so only
  // the first row follows edits made in this dialog.
  const std::array<ColourTriple, 3> tables = {TileColours(state_, set, 0x55),
                                              FileColourTriple(state_, kColourTable2Offset),
                                              FileColourTriple(state_, kColourTable3Offset)};
  for (int table = 0; table < 3; ++table) {
    for (int c = 0; c < 3; ++c) {
      const std::string& code = tables[table][c];
      codes_[table][c]->setText(QString::fromStdString(code));
      // Works on a copy of the palette, so that only the Window colour changes and the other roles
      // keep their values.
      QPalette palette = swatches_[table][c]->palette();
      palette.setColor(QPalette::Window, ScreenColour(NesColourToRgb(code)));
      swatches_[table][c]->setPalette(palette);
    }
  }
  state_.CurrentTilePicture = RenderTilePreview(state_, tile_);
  preview_->setPixmap(PixmapFromPicture(state_.CurrentTilePicture));
}

bool TileAttributeDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    for (int c = 0; c < 3; ++c) {
      // Swatch indexes run from 0 and colour numbers from 1, so the middle swatch, c = 1, picks
      // colour 2.
      if (watched == swatches_[0][c]) {
        PickTileSetColour(c + 1);
        return true;
      }
    }
  }
  return QDialog::eventFilter(watched, event);
}

void TileAttributeDialog::PickTileSetColour(int which) {
  const GbkText code = PickPaletteColour(state_, this);
  // An empty code means that no colour was picked, and the table is left as it was.
  if (code.empty()) return;
  SetTileSetColour(state_, which, code);
  LoadTileAttributes();
}

void TileAttributeDialog::ColourTableChosen(int index) {
  SetTileColourTable(state_, tile_, index);
  LoadTileAttributes();
}

void TileAttributeDialog::DefenceEdited() {
  // The sea bit has its own box, so the number stops at 127.
  const std::string text = defence_->text().toStdString();
  const int value = DefenceCorrection(text);
  // Rewrites the box only at the limit: "200" becomes "127". setText emits textChanged and runs
  // this method again, but the text then equals the number and the recursion ends. Smaller values
  // are left as typed, so entry is not disturbed.
  if (value == kMaxDefenceCorrection && text != std::to_string(value)) defence_->setText(QString::number(value));
}

void TileAttributeDialog::TileAttributeDialogOk() {
  // The braces fill the fields by position: defence, sea flag, then air, land and sea movement.
  // The last three are plain indexes, so swapping them would still compile. The colour table is
  // absent because ColourTableChosen has already recorded it.
  ApplyTileAttributes(state_, tileSet_, tile_,
                      {defence_->text().toStdString(), sea_->isChecked(), air_->currentIndex(), land_->currentIndex(),
                       seaMove_->currentIndex()});
  accept();
}

}  // namespace zarq
