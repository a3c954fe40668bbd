/*
 * Looks up widgets, menu actions and canvas objects for the window tests and sends mouse clicks to
 * a canvas. A missing widget or action is reported as a test failure and returned as null.
 */
#pragma once
// Finding controls and canvas objects of the graphics windows, and pressing
// on their canvases.
#include <QAction>
#include <QMenu>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "core/ui/ObjectCanvas.h"

namespace zarq::test {

template <typename W>
W* Child(QWidget* window, const char* name) {
  W* w = window->findChild<W*>(QString::fromUtf8(name));
  // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that returns a
  // value.
  EXPECT_NE(w, nullptr) << name;
  return w;
}

inline QAction* MenuAction(QWidget* window, const char* menu, const char* item) {
  for (QAction* a : Child<QMenu>(window, menu)->actions())
    if (a->objectName() == QString::fromUtf8(item)) return a;
  ADD_FAILURE() << item;
  return nullptr;
}

inline void Press(ObjectCanvas* canvas, Qt::MouseButton button, QPoint at) {
  // The position is in viewport coordinates, since the viewport receives the mouse events.
  QTest::mousePress(canvas->viewport(), button, {}, at);
  QTest::mouseRelease(canvas->viewport(), button, {}, at);
}

// Returns copies in canvas order, so a result stays usable after a redraw.
inline std::vector<CanvasObject> OfLayer(const ObjectCanvas* canvas, int layer) {
  std::vector<CanvasObject> out;
  for (const CanvasObject& o : canvas->Objects())
    if (o.layer == layer) out.push_back(o);
  return out;
}

inline std::optional<CanvasObject> Named(const ObjectCanvas* canvas, const char* name) {
  // A missing name gives an empty result without a failure.
  const std::optional<int> id = canvas->FindByName(QString::fromUtf8(name));
  return id ? canvas->Object(*id) : std::nullopt;
}

}  // namespace zarq::test
