#pragma once
#include <QDialog>

#include "model/AppState.h"

class QComboBox;
class QRadioButton;

namespace zarq {

// 商店设置: appends a shop or a map event at `MapUnitCell` to `stage`'s
// `MapEvents` on 确定. The opener redraws the map and the marks after it
// closes either way.
class ShopDialog : public QDialog {
  Q_OBJECT
 public:
  ShopDialog(AppState& state, StageRecord& stage, QWidget* parent = nullptr);

 private:
  void BuildControls();
  void ShopDialogCreate();
  void KindChosen();
  void ShopDialogOk();

  AppState& state_;
  StageRecord& stage_;
  QComboBox* person_ = nullptr;
  QComboBox* shop_ = nullptr;
  QComboBox* event_ = nullptr;
  QRadioButton* shopKind_ = nullptr;
  QRadioButton* eventKind_ = nullptr;
};

}  // namespace zarq
