#include "text/ui/TextLibraryEditor.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include "core/HexText.h"
#include "core/ui/Controls.h"
#include "rom/TextRedecoding.h"
#include "text/ui/BoxText.h"

namespace zarq {
namespace {

QString Latin(const std::string& ascii) {
  return QString::fromLatin1(ascii.data(), static_cast<qsizetype>(ascii.size()));
}

// The marker: a red frame three pixels wide. Its inside is the canvas's
// transparent colour, so the selected glyph shows through it.
QImage MarkerPicture() {
  QImage picture(28, 28, QImage::Format_ARGB32);
  picture.fill(QColor(237, 28, 36));
  QPainter painter(&picture);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.fillRect(3, 3, 22, 22, Qt::transparent);
  return picture;
}

// A header of the grid: the caption's items drawn one per cell, centred on
// the cells' column (horizontal) or row (vertical). `first` is the centre of
// the first cell in the label's own coordinates.
class GridHeaderLabel : public QLabel {
 public:
  GridHeaderLabel(const QString& caption, Qt::Orientation orientation, int first, QWidget* parent)
      : QLabel(caption, parent), orientation_(orientation), first_(first) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const QStringList items = text().split(' ', Qt::SkipEmptyParts);
    for (int i = 0; i < items.size(); ++i) {
      const int centre = first_ + TextLibraryEditor::kCellSize * i;
      const QRect cell =
          orientation_ == Qt::Horizontal ? QRect(centre - 13, 0, 26, height()) : QRect(0, centre - 13, width(), 26);
      painter.drawText(cell, Qt::AlignCenter, items[i]);
    }
  }

 private:
  Qt::Orientation orientation_;
  int first_;
};

// The code map always gives a BMP; should one ever not decode, the cell
// shows what an unbound code shows.
QImage GlyphPicture(const ByteSet& bmp) {
  QImage picture;
  if (!picture.loadFromData(bmp.data(), static_cast<int>(bmp.size()), "BMP")) {
    picture = QImage(24, 24, QImage::Format_RGB32);
    picture.fill(Qt::black);
  }
  return picture;
}

}  // namespace

TextLibraryCanvas::TextLibraryCanvas(QWidget* parent) : QWidget(parent) {}

int TextLibraryCanvas::Add(const QString& name, const QImage& picture, QPoint pos, bool visible) {
  objects_.push_back({name, picture, pos, visible});
  update();
  return Count();
}

void TextLibraryCanvas::Clear() {
  objects_.clear();
  update();
}

int TextLibraryCanvas::Find(const QString& name) const {
  for (int i = 1; i <= Count(); ++i)
    if (At(i).name == name) return i;
  return 0;
}

void TextLibraryCanvas::Move(int number, QPoint pos) {
  objects_.at(static_cast<std::size_t>(number - 1)).pos = pos;
  update();
}

void TextLibraryCanvas::SetVisible(int number, bool visible) {
  objects_.at(static_cast<std::size_t>(number - 1)).visible = visible;
  update();
}

int TextLibraryCanvas::ObjectAt(QPoint point) const {
  for (int i = Count(); i >= 1; --i) {
    const Object& o = At(i);
    if (o.visible && QRect(o.pos, o.picture.size()).contains(point)) return i;
  }
  return 0;
}

void TextLibraryCanvas::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  for (const Object& o : objects_)
    if (o.visible) painter.drawImage(o.pos, o.picture);
}

void TextLibraryCanvas::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit ObjectPicked(ObjectAt(event->position().toPoint()));
}

const std::vector<TextLibraryEditor::Segment> TextLibraryEditor::kSegments = {
    {"C9段", "C9"}, {"CA段", "CA"}, {"CB段", "CB"}, {"D9段", "D9"}, {"DA段", "DA"}, {"DB段", "DB"},
};

TextLibraryEditor::TextLibraryEditor(AppState& state, QWidget* parent) : QDialog(parent), state_(state) {
  setObjectName(U("字库编辑"));
  setWindowTitle(U("字库编辑"));
  setFixedSize(636, 555);
  move(50, 50);

  auto* preview = AddGroup(this, "分组框1", "文字库预览", {0, 16, 456, 464});
  canvas_ = Place(new TextLibraryCanvas(preview), "动画框1", {32, 40, 420, 420});
  // The headers line up with the cells, so the column header spans the grid.
  const int firstCentre = 2 + kCellSize / 2;
  auto* columns = new GridHeaderLabel(U("00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F"), Qt::Horizontal,
                                      canvas_->x() + firstCentre - 24, preview);
  columns->setObjectName(U("透明标签2"));
  // 16 cells of 26 pixels are wider than 384: the header reaches to the last cell's right edge.
  columns->setGeometry(24, 24, canvas_->x() + 2 + 16 * kCellSize - 24, 16);
  auto* rows = new GridHeaderLabel(U("00  01  02  03  04  05  06  07  08  09  0A  0B  0C  0D  0E  0F"), Qt::Vertical,
                                   canvas_->y() + firstCentre - 48, preview);
  rows->setObjectName(U("透明标签1"));
  rows->setGeometry(8, 48, 24, 408);
  rows->setWordWrap(true);  // the narrow label stacks its items into a column
  // The object templates of the window definition: cells and marker are
  // copied from them, they never show themselves.
  auto* cellTemplate = Place(new QLabel(preview), "动画物体1", {176, 144, 26, 26});
  cellTemplate->hide();
  markerPicture_ = MarkerPicture();
  auto* markerTemplate = Place(new QLabel(preview), "动画物体2", {224, 280, 26, 26});
  markerTemplate->setPixmap(QPixmap::fromImage(markerPicture_));
  markerTemplate->hide();

  auto* change = AddGroup(this, "分组框2", "文字库修改", {472, 16, 152, 464});
  AddFittedLabel(change, "透明标签3", "文字段选择：", {24, 32});
  segment_ = AddCombo(change, "组合框1", {24, 56, 112, 20});
  AddFittedLabel(change, "透明标签4", "文字修改：", {24, 136});
  character_ = AddEdit(change, "编辑框1", {24, 160, 96, 32});
  AddFittedLabel(change, "透明标签5", "文字代码：", {24, 256});
  code_ = AddEdit(change, "编辑框2", {24, 280, 96, 32});
  AddFittedLabel(change, "透明标签6", "文字地址：", {24, 384});
  address_ = AddEdit(change, "编辑框3", {24, 408, 96, 32});
  // The code and address boxes only show the selection: a code typed there
  // would be read without any check and could bind a character to a wrong code.
  code_->setReadOnly(true);
  address_->setReadOnly(true);

  auto* ok = AddButton(this, "按钮1", "确定", {544, 496, 80, 24});

  connect(segment_, &QComboBox::currentIndexChanged, this, [this] { ShowTextLibraryEntry(); });
  connect(character_, &QLineEdit::textChanged, this, [this] { TextLibraryCharChanged(); });
  connect(canvas_, &TextLibraryCanvas::ObjectPicked, this, [this](int number) { TextLibraryCellPicked(number); });
  connect(ok, &QPushButton::clicked, this, [this] { TextLibraryClose(); });

  TextLibraryCreate();
}

void TextLibraryEditor::TextLibraryCreate() {
  {
    const QSignalBlocker quiet(segment_);
    for (const Segment& s : kSegments) segment_->addItem(U(s.caption));
    state_.TextLibraryCodeLow = "00";
    state_.TextLibraryUpdating = 0;
    segment_->setCurrentIndex(0);
  }
  ShowTextLibraryEntry();
}

void TextLibraryEditor::ShowTextLibraryEntry() {
  state_.TextLibraryUpdating = 0;
  DrawTextLibraryCodeTable();
  FillBoxes(Latin(state_.TextLibraryCodeHigh + state_.TextLibraryCodeLow));
  state_.TextLibraryUpdating = 1;
}

void TextLibraryEditor::DrawTextLibraryCodeTable() {
  const int index = segment_->currentIndex();
  state_.TextLibraryCodeHigh = kSegments.at(index >= 0 ? static_cast<std::size_t>(index) : 0).codeHigh;
  canvas_->Clear();
  int x = 2;
  int y = 2;
  for (int n = 0; n <= 255; ++n) {
    const std::string codeText = state_.TextLibraryCodeHigh + ToHexText(n);
    canvas_->Add(Latin(codeText), GlyphPicture(state_.FontTable.GlyphBitmap(codeText)), {x, y}, true);
    x += kCellSize;
    if (x == 2 + 16 * kCellSize) {
      x = 2;
      y += kCellSize;
    }
  }
  const int marker = canvas_->Add(U(kMarkerName), markerPicture_, {1, 1}, false);
  const int selected = canvas_->Find(Latin(state_.TextLibraryCodeHigh + state_.TextLibraryCodeLow));
  if (selected) canvas_->Move(marker, canvas_->At(selected).pos);
  canvas_->SetVisible(marker, true);
}

void TextLibraryEditor::TextLibraryCellPicked(int number) {
  if (number == 0 || canvas_->At(number).name == U(kMarkerName)) return;
  const TextLibraryCanvas::Object cell = canvas_->At(number);
  state_.TextLibraryCodeLow = cell.name.right(2).toStdString();
  state_.TextLibraryUpdating = 0;
  // A pick frames the cell from two pixels up and left, unlike a redraw.
  canvas_->Move(canvas_->Find(U(kMarkerName)), cell.pos - QPoint(2, 2));
  FillBoxes(cell.name);
  state_.TextLibraryUpdating = 1;
}

void TextLibraryEditor::FillBoxes(const QString& codeText) {
  code_->setText(codeText);
  const ByteSet code = HexTextToBytesFast(codeText.toStdString());
  character_->setText(ToBoxText(state_.FontTable.CodeToText(code)));
  address_->setText(Latin(ToHexText(state_.FontTable.GlyphPosition(code), true)));
}

void TextLibraryEditor::TextLibraryCharChanged() {
  if (state_.TextLibraryUpdating == 0 || character_->text().isEmpty()) return;
  // The whole box is the key: anything but one character of FontMap.ini,
  // and a code without a glyph position, is refused without a word.
  const std::optional<GbkText> character = FromBoxText(character_->text());
  if (!character) return;
  const ByteSet code = HexTextToBytesFast(code_->text().toStdString());
  if (!state_.FontTable.WriteGlyph(*character, code, state_.RomFile)) return;
  state_.FontTable.Rebind(*character, code);
  // The names and texts the other windows show read their bytes through the new map.
  RedecodeGameTexts(state_);
  ShowTextLibraryEntry();
}

void TextLibraryEditor::TextLibraryClose() { close(); }

void OpenTextLibraryEditor(AppState& state, QWidget* parent) {
  TextLibraryEditor editor(state, parent);
  editor.exec();
}

}  // namespace zarq
