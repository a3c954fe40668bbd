/*
 * Builds the widgets and overlay pixmaps the assembly windows have in common. The Add functions
 * create a control under the given parent and return it for the window to connect; the pixmap
 * functions draw on a transparent or translucent ground, so that the tiles below stay visible.
 */
#include "graphics/ui/AssemblyControls.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>

#include "core/ui/ObjectCanvas.h"
#include "core/ui/WidgetPolicy.h"
#include "graphics/BankItems.h"

namespace zarq {

QStringList BankItems() {
  QStringList items;
  // One item per bank in numeric order, so a combo box's current index is the bank number itself.
  for (int b = 0; b < 256; ++b) items << FromGbk(BankItemText(b));
  return items;
}

QComboBox* AddBankCombo(QWidget* parent, const char* name, const QRect& geometry) {
  QComboBox* combo = AddCombo(parent, name, geometry, kLongDropDown);
  combo->view()->setMinimumWidth(150);  // the items are wider than the box
  SetItemsQuietly(combo, BankItems());
  return combo;
}

QComboBox* AddKindCombo(QWidget* parent, const QRect& geometry) {
  QComboBox* combo = AddCombo(parent, "组合框_机体类型", geometry);
  // The order fixes the kind numbers used throughout: 0 own small, 1 enemy small, 2 own large, 3
  // enemy large.
  SetItemsQuietly(combo, {U("我方小型机"), U("敌方小型机"), U("我方大型机"), U("敌方大型机")});
  return combo;
}

QAction* AddMenuItem(QMenu* menu, const char* name) {
  QAction* item = menu->addAction(U(name));
  item->setObjectName(U(name));
  return item;
}

MoveButtons AddMoveButtons(QWidget* parent, const QRect& picture) {
  const int side = 20;
  MoveButtons b;
  // QRect::bottom() and right() give the last pixel inside the rectangle, so + 3 leaves a gap of
  // two pixels, the same as - side - 2 does on the other sides. A picture from y = 46 with height
  // 384 ends at 429, and the lower button starts at 432.
  b.up = AddButton(parent, "按钮9", "向上移动", {picture.left(), picture.top() - side - 2, picture.width(), side});
  b.down = AddButton(parent, "按钮11", "向下移动", {picture.left(), picture.bottom() + 3, picture.width(), side});
  b.left =
      AddButton(parent, "按钮10", "向\n左\n移\n动", {picture.left() - side - 2, picture.top(), side, picture.height()});
  b.right = AddButton(parent, "按钮12", "向\n右\n移\n动", {picture.right() + 3, picture.top(), side, picture.height()});
  return b;
}

std::string CodeBoxText(const QString& text) {
  QString flat = text;
  for (QChar& c : flat)
    if (c == '\n' || c == '\r' || c == '\t') c = ' ';
  // Falls back to Latin-1 when the text has no GBK form; hex digits and blanks have the same bytes
  // in both.
  return ToGbk(flat).value_or(flat.toLatin1().toStdString());
}

QPixmap GridOverlay(int width, int height) {
  QPixmap picture(width, height);
  // A new QPixmap has undefined contents, so it must be cleared before lines are drawn on it.
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setPen(QColor(128, 128, 128));
  for (int x = 0; x < width; x += 24) p.drawLine(x, 0, x, height - 1);
  for (int y = 0; y < height; y += 24) p.drawLine(0, y, width - 1, y);
  return picture;
}

QPixmap NumberLabel(int number) {
  QPixmap picture(24, 24);
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  QFont font = p.font();
  font.setPixelSize(9);
  p.setFont(font);
  const QString text = QString::number(number, 16).toUpper();
  // A dark outline keeps the number readable on any tile.
  p.setPen(Qt::black);
  // Draws the text four times in black, shifted one pixel each way. The yellow text has to follow,
  // or the outline would cover it.
  for (const QPoint d : {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)})
    p.drawText(QRect(2, 1, 22, 12).translated(d), Qt::AlignLeft | Qt::AlignTop, text);
  p.setPen(Qt::yellow);
  p.drawText(QRect(2, 1, 22, 12), Qt::AlignLeft | Qt::AlignTop, text);
  return picture;
}

QPixmap SelectionFrame() {
  QPixmap picture(27, 27);
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setPen(QPen(Qt::red, 2));
  // The pen is two pixels wide and spreads to both sides of the outline, so the rectangle starts
  // at 1 to keep its outer half inside the pixmap.
  p.drawRect(1, 1, 24, 24);
  return picture;
}

QPixmap GuideLine(int width, int height) {
  QPixmap picture(width, height);
  // Alpha 160 of 255 lets the tiles show through. The same function serves both directions, as the
  // caller's width and height decide which.
  picture.fill(QColor(255, 64, 64, 160));
  return picture;
}

ObjectCanvas* AddCanvas(QWidget* parent, const char* name, int left, int top, int width, int height) {
  auto* canvas = new ObjectCanvas(parent);
  canvas->setObjectName(U(name));
  canvas->move(left, top);
  canvas->SetCanvasSize({width, height});
  canvas->setBackgroundBrush(Qt::black);
  return canvas;
}

}  // namespace zarq
