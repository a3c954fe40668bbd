#include "core/ui/PalettePicker.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <algorithm>

#include "core/HexText.h"
#include "core/NesColours.h"
#include "core/ui/Controls.h"
#include "platform/Platform.h"

namespace zarq {
namespace {

constexpr int kCell = 32;
constexpr int kMargin = 8;

}  // namespace

// The labels were numbered in the order they were drawn, not by colour.
const std::array<int, 64> PalettePicker::kCellLabelOfCode = {
    2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 61, 16,  // 00-0F
    17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 62, 31,  // 10-1F
    32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 63, 46,  // 20-2F
    47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 64, 1,   // 30-3F
};

PalettePicker::PalettePicker(AppState& state, QWidget* owner) : QDialog(owner), state_(state) {
  setObjectName(QString::fromUtf8("调色板选择"));
  setWindowTitle(QString::fromUtf8("调色板选择"));
  setModal(true);
  // The client area holds the grid with its margins; the frame makes up the outer size.
  setFixedSize(2 * kMargin + 16 * kCell, 2 * kMargin + 4 * kCell);
  for (int code = 0; code < 64; ++code) {
    auto* cell = new QLabel(this);
    cell->setObjectName(QString::fromUtf8("标签_色盘") + QString::number(kCellLabelOfCode[code]));
    cell->setProperty("tag", code + 1);
    cell->setGeometry(kMargin + kCell * (code % 16), kMargin + kCell * (code / 16), kCell, kCell);
    cell->setAlignment(Qt::AlignCenter);
    cell->setFrameStyle(QFrame::Box | QFrame::Plain);
    cell->setAutoFillBackground(true);
    cell->installEventFilter(this);
    cells_[code] = cell;
  }
  PlacePaletteAtCursor();
}

void PalettePicker::PlacePaletteAtCursor() {
  const platform::Point pointer = platform::Current().CursorPos();
  QPoint at(pointer.x - kOuterWidth / 2, pointer.y - kOuterHeight / 2);
  // Centred on the pointer, then moved just enough that every cell can be reached.
  if (const platform::Rect area = platform::Current().AvailableScreenArea(pointer); !area.empty()) {
    at.setX(std::max(area.x, std::min(at.x(), area.x + area.width - kOuterWidth)));
    at.setY(std::max(area.y, std::min(at.y(), area.y + area.height - kOuterHeight)));
  }
  move(at);
  for (QLabel* cell : cells_) {
    const int code = cell->property("tag").toInt() - 1;
    const std::string text = ToHexText(code);
    const QColor colour = ScreenColour(NesColourToRgb(text));
    QPalette palette = cell->palette();
    palette.setColor(QPalette::Window, colour);
    // Dark text on light colours, light text on dark ones.
    palette.setColor(QPalette::WindowText, colour.lightness() > 128 ? Qt::black : Qt::white);
    cell->setPalette(palette);
    cell->setText(QString::fromStdString(text));
  }
}

bool PalettePicker::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    const QVariant tag = watched->property("tag");
    if (tag.isValid()) {
      PaletteCellClick(tag.toInt() - 1);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void PalettePicker::PaletteCellClick(int code) {
  // The pause below keeps events flowing; a second press must not pick again.
  if (picked_) return;
  picked_ = true;
  state_.PaletteChoice = ToHexText(code);
  platform::Current().Pause(200);
  accept();
}

GbkText PickPaletteColour(AppState& state, QWidget* owner) {
  state.PaletteChoice.clear();
  PalettePicker picker(state, owner);
  picker.exec();
  return state.PaletteChoice;
}

}  // namespace zarq
