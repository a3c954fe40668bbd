#pragma once
#include <QWidget>
#include <functional>

#include "core/ui/UserSettings.h"
#include "model/AppState.h"

class QPushButton;

namespace zarq {

// The first window: credits, links, the update check and the way into the editor.
class StartWindow : public QWidget {
  Q_OBJECT
 public:
  explicit StartWindow(AppState& state, UserSettings settings = {}, QWidget* parent = nullptr);
  // Opens the editor's windows once the update check let the user through.
  void SetEnterEditor(std::function<void()> enter) { enter_ = std::move(enter); }
  // 按钮2: the update check, then the editor.
  void EnterEditor();

 protected:
  // Closing the window without entering the editor ends the program.
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildControls();
  void StartWindowCreate();
  void AddLinkButton(const char* name, const QString& text, const QRect& geometry, const QString& address);

  AppState& state_;
  const UserSettings settings_;
  std::function<void()> enter_;
  QPushButton* enterButton_ = nullptr;
  bool checking_ = false;
  bool entered_ = false;
};

}  // namespace zarq
