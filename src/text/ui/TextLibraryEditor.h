#pragma once
#include <QDialog>
#include <QImage>
#include <QWidget>
#include <vector>

#include "model/AppState.h"

class QComboBox;
class QLineEdit;

namespace zarq {

// A panel of numbered picture objects (1-based, in the order they were
// added, later ones on top). Clicking it reports the topmost visible object
// under the pointer, or 0 when there is none.
class TextLibraryCanvas : public QWidget {
  Q_OBJECT
 public:
  struct Object {
    QString name;
    QImage picture;
    QPoint pos;
    bool visible = true;
  };

  explicit TextLibraryCanvas(QWidget* parent = nullptr);

  int Add(const QString& name, const QImage& picture, QPoint pos, bool visible);
  void Clear();
  int Count() const { return static_cast<int>(objects_.size()); }
  const Object& At(int number) const { return objects_.at(static_cast<std::size_t>(number - 1)); }
  // The first object of that name, or 0.
  int Find(const QString& name) const;
  void Move(int number, QPoint pos);
  void SetVisible(int number, bool visible);
  int ObjectAt(QPoint point) const;

 signals:
  void ObjectPicked(int number);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  std::vector<Object> objects_;
};

// 字库编辑: the 256 codes of one segment of the two-byte codes as glyph
// pictures; typing a character binds it to the selected code, writing its
// FontMap glyph into `RomFile`, rebinding `FontTable` and reading the kept game
// texts again through it at once. There is no undo: closing the window keeps
// every binding made.
class TextLibraryEditor : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kCellSize = 26;
  static constexpr const char* kMarkerName = "选择物体";

  explicit TextLibraryEditor(AppState& state, QWidget* parent = nullptr);

  // The segments of 组合框1, in order: item text and first code byte.
  struct Segment {
    const char* caption;
    const char* codeHigh;
  };
  static const std::vector<Segment> kSegments;

 private:
  void TextLibraryCreate();
  void ShowTextLibraryEntry();
  void DrawTextLibraryCodeTable();
  void TextLibraryCellPicked(int number);
  void TextLibraryCharChanged();
  void TextLibraryClose();
  // 编辑框2, 编辑框1 and 编辑框3 for the code `codeText` (four hex digits).
  void FillBoxes(const QString& codeText);

  AppState& state_;
  QComboBox* segment_ = nullptr;         // 组合框1
  QLineEdit* character_ = nullptr;       // 编辑框1
  QLineEdit* code_ = nullptr;            // 编辑框2
  QLineEdit* address_ = nullptr;         // 编辑框3
  TextLibraryCanvas* canvas_ = nullptr;  // 动画框1
  QImage markerPicture_;
};

// The main window's 文字库 item: opens 字库编辑 modally over `parent`.
void OpenTextLibraryEditor(AppState& state, QWidget* parent);

}  // namespace zarq
