#pragma once
#include <QWidget>
#include <functional>

#include "core/AppState.h"

namespace zarq {

// The first window: links, the update check and the way into the editor.
class StartWindow : public QWidget {
  Q_OBJECT
 public:
  explicit StartWindow(AppState& state, QWidget* parent = nullptr);
  // What 进入修改器 opens once the update check let it through.
  void SetEnterEditor(std::function<void()> enter) { enter_ = std::move(enter); }
  void EnterEditor();

 private:
  AppState& state_;
  std::function<void()> enter_;
};

}  // namespace zarq
