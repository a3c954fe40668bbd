#pragma once
// Controls and pictures the assembly windows share: the bank and kind combo
// boxes, the move buttons around the picture, and the grid overlays, number
// labels, selection frames and guide lines of their tile canvases.
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QStringList>
#include <string>

#include "core/ui/Controls.h"

class QAction;
class QMenu;

namespace zarq {

class CanvasTemplate;
class ObjectCanvas;

// The 256 bank items "[00]000：40010" … "[FF]255：7FC10".
QStringList BankItems();
QComboBox* AddBankCombo(QWidget* parent, const char* name, const QRect& geometry);
// 组合框_机体类型 with the four picture kinds.
QComboBox* AddKindCombo(QWidget* parent, const QRect& geometry);

QAction* AddMenuItem(QMenu* menu, const char* name);

// 按钮9 "向上移动" above the picture, 按钮11 "向下移动" below it and the tall
// 按钮10 and 按钮12 left and right of it, captions one character a line.
struct MoveButtons {
  QPushButton* up;
  QPushButton* down;
  QPushButton* left;
  QPushButton* right;
};
MoveButtons AddMoveButtons(QWidget* parent, const QRect& picture);

// A multi-line code box's text as the hex readers take it: line breaks and
// tabs count as blanks.
std::string CodeBoxText(const QString& text);

// Lines every 24 pixels over a width x height canvas.
QPixmap GridOverlay(int width, int height);
// A tile's number in hex over a 24 x 24 cell.
QPixmap NumberLabel(int number);
// The 27 x 27 frame around a chosen cell.
QPixmap SelectionFrame();
QPixmap GuideLine(int width, int height);

// A canvas of `width` x `height` pixels at (left, top) of `parent`.
ObjectCanvas* AddCanvas(QWidget* parent, const char* name, int left, int top, int width, int height);

// Canvas layers, bottom up.
enum CanvasLayer {
  kTileLayer = 1,
  kFragmentLayer = 2,
  kNumberLayer = 3,
  kGridLayer = 4,
  kGuideLayer = 5,
  kMarkerLayer = 6
};

}  // namespace zarq
