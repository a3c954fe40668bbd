/*
 * Keeps a list of picture objects beside the scene items that draw them, and turns mouse events
 * into signals about those objects. Lookups and hit tests read the list alone, while moves and
 * picture changes write both, so the two must stay in step. The mouse handlers map the pointer to
 * scene coordinates and ask the list for the topmost object there.
 */
#include "core/ui/ObjectCanvas.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QMouseEvent>
#include <algorithm>

namespace zarq {

CanvasTemplate::CanvasTemplate(const QString& name, QSize size_, int layer_, QObject* parent)
    : QObject(parent), size(size_), layer(layer_) {
  setObjectName(name);
}

ObjectCanvas::ObjectCanvas(QWidget* parent) : QGraphicsView(parent), scene_(new QGraphicsScene(this)) {
  setScene(scene_);
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setMouseTracking(true);
  // Mouse events reach a graphics view through its viewport; without tracking there, moves could
  // arrive only while a button is down.
  viewport()->setMouseTracking(true);
  SetCanvasSize(size());
}

ObjectCanvas::~ObjectCanvas() = default;

void ObjectCanvas::RemoveAll() {
  // This deletes the pixmap items, so the pointers in entries_ must go with them. nextId_ runs on,
  // so an id from before the clearing finds nothing later.
  scene_->clear();
  entries_.clear();
  hovered_ = 0;
  held_ = 0;
}

int ObjectCanvas::AddCopy(const CanvasTemplate& from, QPoint position, const QString& name) {
  Entry entry;
  // The values follow the order of CanvasObject's fields; a change there must be made here too.
  entry.object = {nextId_++, name, from.kind, from.layer, position, from.size, from.picture};
  entry.item = scene_->addPixmap(from.picture);
  entry.item->setPos(position);
  // Qt draws items of equal Z in the order they were added, which agrees with the tie rule in
  // ObjectAt.
  entry.item->setZValue(from.layer);
  entries_.push_back(std::move(entry));
  return entries_.back().object.id;
}

const ObjectCanvas::Entry* ObjectCanvas::Find(int id) const {
  // Ids grow with the order of creation, so the list is sorted by id.
  auto it = std::lower_bound(entries_.begin(), entries_.end(), id,
                             [](const Entry& e, int value) { return e.object.id < value; });
  // lower_bound may stop at a larger id: with ids 5 and 6 left, a search for 2 lands on 5, hence
  // the comparison.
  return it != entries_.end() && it->object.id == id ? &*it : nullptr;
}

std::optional<int> ObjectCanvas::FindByName(const QString& name) const {
  const Entry* top = nullptr;
  for (const Entry& e : entries_)
    if (e.object.name == name && (!top || e.object.layer >= top->object.layer)) top = &e;
  return top ? std::optional<int>(top->object.id) : std::nullopt;
}

std::optional<CanvasObject> ObjectCanvas::Object(int id) const {
  const Entry* e = Find(id);
  return e ? std::optional<CanvasObject>(e->object) : std::nullopt;
}

bool ObjectCanvas::Move(int id, QPoint position) {
  Entry* e = Find(id);
  if (!e) return false;
  e->object.position = position;
  e->item->setPos(position);
  return true;
}

bool ObjectCanvas::SetPicture(int id, const QPixmap& picture) {
  Entry* e = Find(id);
  if (!e) return false;
  e->object.picture = picture;
  e->item->setPixmap(picture);
  return true;
}

std::optional<int> ObjectCanvas::ObjectAt(QPoint position) const {
  const Entry* top = nullptr;
  for (const Entry& e : entries_) {
    // The stored size decides, not the picture, so transparent pixels count as well. At x = 10
    // with width 16, an object covers 10 to 25.
    if (!QRect(e.object.position, e.object.size).contains(position)) continue;
    // With >= a later copy wins a tie: of layers 2, 1, 2 the third is taken.
    if (!top || e.object.layer >= top->object.layer) top = &e;
  }
  return top ? std::optional<int>(top->object.id) : std::nullopt;
}

std::vector<CanvasObject> ObjectCanvas::Objects() const {
  std::vector<CanvasObject> out;
  out.reserve(entries_.size());
  for (const Entry& e : entries_) out.push_back(e.object);
  return out;
}

void ObjectCanvas::SetCanvasSize(QSize size) {
  resize(size);
  // A fixed rectangle keeps the origin in place; otherwise Qt would derive it from the items.
  scene_->setSceneRect(0, 0, size.width(), size.height());
}

void ObjectCanvas::mousePressEvent(QMouseEvent* event) {
  const QPoint at = mapToScene(event->position().toPoint()).toPoint();
  const std::optional<int> id = ObjectAt(at);
  // Set before the signals, so their handlers can already ask HeldObject. A left press on empty
  // canvas stores 0.
  if (event->button() == Qt::LeftButton) held_ = id.value_or(0);
  emit ButtonPressed(event->button(), at);
  // The handler of the press may have rebuilt the canvas.
  if (id && Find(*id)) emit ObjectPressed(*id, event->button(), at);
  event->accept();
}

void ObjectCanvas::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) held_ = 0;
  emit ButtonReleased(event->button(), mapToScene(event->position().toPoint()).toPoint());
  event->accept();
}

void ObjectCanvas::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = mapToScene(event->position().toPoint()).toPoint();
  const int id = ObjectAt(at).value_or(0);
  if (id != hovered_) {
    // Stored before the signal, so that a handler calling RemoveAll keeps its reset. Leaving for
    // empty canvas stores 0, and coming back reports the object again.
    hovered_ = id;
    if (id) emit ObjectEntered(id);
  }
  emit PointerMoved(at, id);
  event->accept();
}

}  // namespace zarq
