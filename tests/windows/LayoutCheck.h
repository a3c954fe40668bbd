#pragma once
// Looks at a window as a user would: every visible control lies inside its
// parent, covers none of its visible siblings and has room for its text.
#include <QString>
#include <QStringList>
#include <vector>

class QWidget;

namespace zarq::test {

enum class LayoutFaultKind {
  Outside,    // not wholly inside its parent
  OnFrame,    // reaches up onto the top line of its group box's frame
  Overlap,    // covers a visible sibling
  TextCut,    // its text (or a combo's longest item) is wider or higher than the room the style leaves it
  LineBreak,  // a list row or combo item holds a line break
};

struct LayoutFault {
  LayoutFaultKind kind;
  QString control;  // object name
  QString detail;   // what does not fit, in pixels
};

// The faults of the visible part of `window` (shown pages only). Controls
// without an object name (the parts Qt builds inside its own widgets) are
// not looked at, nor are group boxes where they overlap a sibling: a group
// box frames the controls laid over it.
std::vector<LayoutFault> CheckLayout(const QWidget* window);

const char* KindName(LayoutFaultKind kind);
QString Describe(const LayoutFault& fault);

}  // namespace zarq::test
