#pragma once
// A canvas of numbered picture objects (the stage map, the icon views): each
// object is a copy of a template, with its own position and name, and the
// picture, kind and layer the template held when the copy was made.
#include <QGraphicsView>
#include <QObject>
#include <QPixmap>
#include <QPoint>
#include <QSize>
#include <optional>
#include <utility>
#include <vector>

class QGraphicsPixmapItem;
class QGraphicsScene;

namespace zarq {

// A hidden object of a window that canvases copy.
class CanvasTemplate : public QObject {
  Q_OBJECT
 public:
  CanvasTemplate(const QString& name, QSize size, int layer, QObject* parent);

  QSize size;
  int layer = 1;
  int kind = 0;
  QPixmap picture;
};

struct CanvasObject {
  int id = 0;
  QString name;
  int kind = 0;
  int layer = 0;
  QPoint position;
  QSize size;
  QPixmap picture;
};

class ObjectCanvas : public QGraphicsView {
  Q_OBJECT
 public:
  explicit ObjectCanvas(QWidget* parent = nullptr);
  ~ObjectCanvas() override;

  void RemoveAll();
  // The new object's id; ids are never given out twice.
  int AddCopy(const CanvasTemplate& from, QPoint position, const QString& name);
  // The topmost object of that name.
  std::optional<int> FindByName(const QString& name) const;
  std::optional<CanvasObject> Object(int id) const;
  bool Move(int id, QPoint position);
  // The copy shows another picture; its template keeps its own.
  bool SetPicture(int id, const QPixmap& picture);
  // The topmost object covering the point: higher layers lie above lower
  // ones, and within a layer the later copy lies above.
  std::optional<int> ObjectAt(QPoint position) const;
  // Every object in the order they were made.
  std::vector<CanvasObject> Objects() const;
  // The control takes exactly this size, its drawing area starting at (0, 0).
  void SetCanvasSize(QSize size);
  // The object the left button went down on while it is still held, or 0.
  int HeldObject() const { return held_; }

 signals:
  // Any button going down or up on the canvas, with or without an object;
  // a press is reported before its ObjectPressed.
  void ButtonPressed(Qt::MouseButton button, QPoint position);
  void ButtonReleased(Qt::MouseButton button, QPoint position);
  void ObjectPressed(int id, Qt::MouseButton button, QPoint position);
  // `id` is 0 when no object lies under the pointer.
  void PointerMoved(QPoint position, int id);
  void ObjectEntered(int id);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  // The second press of a double-click is a press like the first.
  void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }

 private:
  struct Entry {
    CanvasObject object;
    QGraphicsPixmapItem* item = nullptr;
  };
  const Entry* Find(int id) const;
  Entry* Find(int id) { return const_cast<Entry*>(std::as_const(*this).Find(id)); }

  QGraphicsScene* scene_;
  std::vector<Entry> entries_;
  int nextId_ = 1;
  int hovered_ = 0;
  int held_ = 0;
};

}  // namespace zarq
