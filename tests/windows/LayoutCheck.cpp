/*
 * Measures the visible named controls of a window with Qt's own geometry, style and font metrics,
 * and collects what does not fit. CheckLayout wraps its result vector in Faults and hands it to
 * CheckChildren, which gathers the controls of one level, tests the place and text of each,
 * compares them in pairs and then recurses into each. The faults of a level therefore come before
 * those of the levels inside it. Nothing here shows or lays out a widget, so the window needs its
 * final geometry before the call.
 */
#include "LayoutCheck.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTreeWidget>
#include <algorithm>

namespace zarq::test {
namespace {

// Qt names the parts it builds itself "qt_..."; the program names all of its own.
bool OwnControl(const QWidget* w) {
  const QString name = w->objectName();
  return !name.isEmpty() && !name.startsWith(QStringLiteral("qt_"));
}

QString Size(int width, int height) { return QString::number(width) + "x" + QString::number(height); }

// A button's text as drawn: "&&" is an ampersand, a single "&" marks the shortcut.
QString WithoutMnemonic(QString text) {
  // "&&" is parked as a control character while the single "&" are removed: "A && &B" becomes "A
  // \x01 B" and then "A & B". Removing first would lose the doubled ones too.
  text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  text.remove('&');
  text.replace(QChar(1), '&');
  return text;
}

int LinesWidth(const QFontMetrics& fm, const QString& text) {
  int width = 0;
  // Lines are stacked when drawn, so the widest one decides, not their sum.
  for (const QString& line : text.split('\n')) width = std::max(width, fm.horizontalAdvance(line));
  return width;
}

struct Faults {
  // Refers to the caller's vector, which has to outlive this object.
  std::vector<LayoutFault>& out;
  void Add(LayoutFaultKind kind, const QWidget* w, const QString& detail) {
    out.push_back({kind, w->objectName(), detail});
  }
  // `needed` pixels of text in `room`.
  void Fit(const QWidget* w, const QString& text, int needed, int room) {
    // An exact fit passes: 60 needed of 60 is no fault, 61 is.
    if (needed > room)
      Add(LayoutFaultKind::TextCut, w,
          "\"" + text + "\" needs " + QString::number(needed) + " of " + QString::number(room));
  }
};

bool HasBreak(const QString& text) { return text.contains('\n') || text.contains('\r'); }

void CheckLabel(const QLabel* label, Faults& f) {
  const QString text = label->text();
  if (text.isEmpty() || !label->pixmap().isNull()) return;
  const QFontMetrics fm(label->font());
  // contentsRect() already leaves out the frame; the margin comes off all four sides on top of
  // that.
  QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
  int indent = label->indent();
  // A negative indent asks for QLabel's default, which applies to framed labels only. With an "x"
  // 8 pixels wide and no margin it is 4; a margin of 6 makes it -2, which the next line ignores.
  if (indent < 0 && label->frameWidth() > 0) indent = fm.horizontalAdvance('x') / 2 - label->margin();
  // The indent costs room at one edge, and a centred label has none. Only the width is compared
  // later, so it does not matter which edge is shortened here.
  if (indent > 0 && !(label->alignment() & Qt::AlignHCenter)) room.setWidth(room.width() - indent);
  if (label->wordWrap()) {
    // heightForWidth() takes the full width of the widget and includes margin and frame in its
    // answer, so it is compared with the full height and not with `room`.
    const int needed = label->heightForWidth(label->width());
    if (needed > label->height())
      f.Add(LayoutFaultKind::TextCut, label,
            "\"" + text + "\" wraps to a height of " + QString::number(needed) + " of " +
                QString::number(label->height()));
    return;
  }
  // Flags of 0 let line breaks count, giving the widest line and the height of all lines together.
  // A text both too wide and too high yields two faults.
  const QSize needed = fm.size(0, text);
  f.Fit(label, text, needed.width(), room.width());
  if (needed.height() > room.height())
    f.Add(LayoutFaultKind::TextCut, label,
          "\"" + text + "\" is " + QString::number(needed.height()) + " high in " + QString::number(room.height()));
}

void CheckButton(const QAbstractButton* button, Faults& f) {
  const QString text = WithoutMnemonic(button->text());
  if (text.isEmpty()) return;
  QStyleOptionButton option;
  option.initFrom(button);
  option.text = button->text();
  // The default serves each button that is neither a check box nor a radio button. Those two have
  // their own element because the indicator takes part of their width.
  QStyle::SubElement contents = QStyle::SE_PushButtonContents;
  if (qobject_cast<const QCheckBox*>(button)) contents = QStyle::SE_CheckBoxContents;
  if (qobject_cast<const QRadioButton*>(button)) contents = QStyle::SE_RadioButtonContents;
  const QRect room = button->style()->subElementRect(contents, &option, button);
  const QFontMetrics fm(button->font());
  f.Fit(button, text, LinesWidth(fm, text), room.width());
}

void CheckEdit(const QLineEdit* edit, Faults& f) {
  // The other echo modes do not show the text as it is stored, so its width would say nothing.
  if (edit->text().isEmpty() || edit->echoMode() != QLineEdit::Normal) return;
  QStyleOptionFrame option;
  option.initFrom(edit);
  option.rect = edit->rect();
  // initFrom() does not set the line width, and the style takes it off the contents; an edit
  // without a frame must pass 0.
  option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
  const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
  // The box keeps two pixels free on either side of its text.
  const int room = contents.width() - edit->textMargins().left() - edit->textMargins().right() - 4;
  // With contents 100 wide and no text margins, the text has 96 pixels.
  f.Fit(edit, edit->text(), QFontMetrics(edit->font()).horizontalAdvance(edit->text()), room);
}

void CheckCombo(const QComboBox* combo, Faults& f) {
  QStyleOptionComboBox option;
  option.initFrom(combo);
  // initFrom() knows only the general widget state; what is specific to a combo box has to be
  // filled in before the style is asked for the field.
  option.editable = combo->isEditable();
  option.frame = combo->hasFrame();
  const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
  const QFontMetrics fm(combo->font());
  // Each item shows in the box once chosen; the label is drawn a pixel inside the field.
  int widest = -1;
  for (int i = 0; i < combo->count(); ++i) {
    const QString item = combo->itemText(i);
    if (HasBreak(item)) f.Add(LayoutFaultKind::LineBreak, combo, "item " + QString::number(i) + " \"" + item + "\"");
    // -1 lets the first item in without a comparison, and on equal widths the earlier item stays.
    if (widest < 0 || fm.horizontalAdvance(item) > fm.horizontalAdvance(combo->itemText(widest))) widest = i;
  }
  // An empty combo leaves -1 and is skipped. Only the widest item is tested for room, so a combo
  // gives at most one cut text, but one line break fault per broken item.
  if (widest >= 0) {
    const QString item = combo->itemText(widest);
    f.Fit(combo, item, fm.horizontalAdvance(item), field.width() - 2);
  }
}

// The result is in the group's own coordinates, the same ones its direct children's geometry uses,
// so CheckChildren can compare the two.
QRect TitleRect(const QGroupBox* group) {
  QStyleOptionGroupBox option;
  option.initFrom(group);
  option.text = group->title();
  option.lineWidth = 1;
  option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
  option.textAlignment = group->alignment();
  return group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
}

// The row of the frame's top line: this style draws it right below the title.
int FrameLine(const QGroupBox* group) { return group->title().isEmpty() ? -1 : TitleRect(group).bottom() + 1; }

void CheckGroupTitle(const QGroupBox* group, Faults& f) {
  if (group->title().isEmpty()) return;
  const QRect label = TitleRect(group);
  // The space left of the title counts as needed too. A label starting at 8 and 50 wide has
  // right() 57, so 58 pixels are needed.
  f.Fit(group, group->title(), label.right() + 1, group->width());
}

void CheckRows(const QWidget* w, Faults& f) {
  if (const auto* list = qobject_cast<const QListWidget*>(w)) {
    for (int i = 0; i < list->count(); ++i)
      if (HasBreak(list->item(i)->text()))
        f.Add(LayoutFaultKind::LineBreak, w, "row " + QString::number(i) + " \"" + list->item(i)->text() + "\"");
  }
  if (const auto* tree = qobject_cast<const QTreeWidget*>(w)) {
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
      for (int c = 0; c < tree->columnCount(); ++c)
        if (HasBreak(tree->topLevelItem(i)->text(c)))
          f.Add(LayoutFaultKind::LineBreak, w,
                "row " + QString::number(i) + " column " + QString::number(c) + " \"" + tree->topLevelItem(i)->text(c) +
                    "\"");
  }
}

// The casts also accept subclasses, so a check box reaches CheckButton. A widget that matches none
// of them simply has no text to check.
void CheckText(const QWidget* w, Faults& f) {
  if (const auto* label = qobject_cast<const QLabel*>(w)) CheckLabel(label, f);
  if (const auto* button = qobject_cast<const QAbstractButton*>(w)) CheckButton(button, f);
  if (const auto* edit = qobject_cast<const QLineEdit*>(w)) CheckEdit(edit, f);
  if (const auto* combo = qobject_cast<const QComboBox*>(w)) CheckCombo(combo, f);
  if (const auto* group = qobject_cast<const QGroupBox*>(w)) CheckGroupTitle(group, f);
  CheckRows(w, f);
}

// The program's visible controls directly below `parent`, looking through
// the unnamed widgets Qt puts in between (a tab control's page stack).
void VisibleChildren(const QWidget* parent, const QWidget* window, std::vector<const QWidget*>& out) {
  for (const QObject* o : parent->children()) {
    const auto* w = qobject_cast<const QWidget*>(o);
    // Child dialogs have a parent but their own place on the screen, so they are left out.
    // Visibility is judged relative to `window`, which drops controls on hidden pages.
    if (!w || w->isWindow() || !w->isVisibleTo(window)) continue;
    if (OwnControl(w)) {
      // The search stops at a named control; its children are gathered when CheckChildren recurses
      // into it.
      out.push_back(w);
    } else if (!qobject_cast<const QComboBox*>(parent) && !qobject_cast<const QAbstractScrollArea*>(parent)) {
      VisibleChildren(w, window, out);
    }
  }
}

// The rectangle of `w` in the coordinates of `ancestor`.
QRect RectIn(const QWidget* w, const QWidget* ancestor) { return QRect(w->mapTo(ancestor, QPoint(0, 0)), w->size()); }

void CheckChildren(const QWidget* parent, const QWidget* window, Faults& f) {
  std::vector<const QWidget*> children;
  VisibleChildren(parent, window, children);
  for (const QWidget* w : children) {
    // A page of a tab control lies inside the page stack that Qt sizes.
    const QWidget* holder = w->parentWidget();
    const QRect box = w->geometry();
    // Touching the edge is allowed: in a holder 200 wide, a box at 150 may be 50 wide, while 60
    // would reach 210.
    if (!holder->rect().contains(box))
      f.Add(LayoutFaultKind::Outside, w,
            "at " + QString::number(box.x()) + "," + QString::number(box.y()) + " " + Size(box.width(), box.height()) +
                " in " + holder->objectName() + " of " + Size(holder->width(), holder->height()));
    if (const auto* group = qobject_cast<const QGroupBox*>(holder)) {
      // If the title ends at row 15 the line is 16: a child at 16 is reported, one at 17 passes.
      // An untitled group gives -1, so a top of 0 passes.
      const int line = FrameLine(group);
      if (box.top() <= line)
        f.Add(LayoutFaultKind::OnFrame, w,
              "top " + QString::number(box.top()) + " on or above the frame line of " + group->objectName() + " at " +
                  QString::number(line));
    }
    CheckText(w, f);
  }
  for (std::size_t i = 0; i < children.size(); ++i) {
    const QWidget* a = children[i];
    if (qobject_cast<const QGroupBox*>(a)) continue;
    // Starting at i + 1 visits each pair once; the fault carries the earlier control's name and
    // its detail the later one's.
    for (std::size_t j = i + 1; j < children.size(); ++j) {
      const QWidget* b = children[j];
      if (qobject_cast<const QGroupBox*>(b)) continue;
      // Two controls of one level can sit in different unnamed holders, so both are mapped to
      // `parent` before they are intersected.
      const QRect common = RectIn(a, parent).intersected(RectIn(b, parent));
      if (!common.isEmpty())
        f.Add(LayoutFaultKind::Overlap, a,
              "covers " + b->objectName() + " by " + Size(common.width(), common.height()));
    }
  }
  for (const QWidget* w : children) CheckChildren(w, window, f);
}

}  // namespace

// The window itself is not checked, only what lies below it. The faults hold names and text, no
// widget pointers, so they may outlive the window.
std::vector<LayoutFault> CheckLayout(const QWidget* window) {
  std::vector<LayoutFault> out;
  Faults f{out};
  CheckChildren(window, window, f);
  return out;
}

const char* KindName(LayoutFaultKind kind) {
  switch (kind) {
    case LayoutFaultKind::Outside: return "outside its parent";
    case LayoutFaultKind::Overlap: return "overlaps";
    case LayoutFaultKind::TextCut: return "text cut";
    case LayoutFaultKind::OnFrame: return "on its group's frame line";
    case LayoutFaultKind::LineBreak: return "line break in a one-line row";
  }
  return "";
}

// Gives for example "按钮1: overlaps, covers 按钮2 by 16x12".
QString Describe(const LayoutFault& fault) {
  return fault.control + ": " + QString::fromUtf8(KindName(fault.kind)) + ", " + fault.detail;
}

}  // namespace zarq::test
