#pragma once
#include <QDialog>

#include "mapedit/UnitConfigs.h"
#include "model/AppState.h"

class QComboBox;
class QGroupBox;

namespace zarq {

// 配置设置: adds the configuration at `MapUnitCell` when `MapUnitSelection`
// is empty, else changes the one it names, in `stage` (the current stage).
// Accepted when a configuration was stored; the opener redraws the map.
class UnitConfigDialog : public QDialog {
  Q_OBJECT
 public:
  UnitConfigDialog(AppState& state, StageRecord& stage, QWidget* parent = nullptr);

  // What the combos say now.
  UnitConfigChoice Choice() const;

 private:
  void BuildControls();
  void UnitConfigDialogCreate();
  void UnitConfigTypeChanged();
  void ApplyUnitConfiguration();

  AppState& state_;
  StageRecord& stage_;
  QComboBox* type_ = nullptr;
  QGroupBox* info_ = nullptr;
  QGroupBox* memberGroup_ = nullptr;
  QComboBox* pilot_ = nullptr;
  QComboBox* robot_ = nullptr;
  QComboBox* level_ = nullptr;
  QComboBox* action_ = nullptr;
  QComboBox* member_ = nullptr;
};

}  // namespace zarq
