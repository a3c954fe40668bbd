/*
 * Lets the user choose either a shop or a map event for one map cell and adds the choice to the
 * stage. The constructor builds the controls, fills the three combo boxes and starts with the shop
 * kind selected; the radio buttons then decide which combos are enabled. Confirming turns the
 * combo indexes into an entry for state_.MapUnitCell, so that cell must be set before the dialog
 * is confirmed. The stage is held by reference and must outlive the dialog.
 */
#include "mapedit/ui/ShopDialog.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "core/ui/Controls.h"
#include "mapedit/MapEvents.h"

namespace zarq {
namespace {

QComboBox* AddRow(QWidget* parent, const char* labelName, const char* caption, const char* comboName, int top) {
  AddLabel(parent, labelName, caption, {8, top, 60, 24});
  QComboBox* combo = AddCombo(parent, comboName, {72, top, 184, 24});
  combo->setMaxVisibleItems(20);
  return combo;
}

}  // namespace

ShopDialog::ShopDialog(AppState& state, StageRecord& stage, QWidget* parent)
    : QDialog(parent), state_(state), stage_(stage) {
  setObjectName(U("商店设置"));
  setWindowTitle(U("商店设置"));
  setModal(true);
  setFixedSize(276, 216);
  BuildControls();
  ShopDialogCreate();
}

void ShopDialog::BuildControls() {
  person_ = AddRow(this, "透明标签1", "限定人物：", "组合框1", 24);
  shop_ = AddRow(this, "透明标签2", "商店选择：", "组合框2", 72);
  event_ = AddRow(this, "透明标签3", "地图事件：", "组合框3", 120);
  shopKind_ = Place(new QRadioButton(U("商店"), this), "单选框1", {8, 160, 56, 24});
  eventKind_ = Place(new QRadioButton(U("事件"), this), "单选框2", {72, 160, 56, 24});
  // One connection is enough: radio buttons with the same parent exclude each other, so choosing
  // 事件 switches this one off and also emits its toggled signal.
  connect(shopKind_, &QRadioButton::toggled, this, &ShopDialog::KindChosen);
  auto* ok = AddButton(this, "按钮1", "确定", {128, 160, 64, 24});
  connect(ok, &QPushButton::clicked, this, &ShopDialog::ShopDialogOk);
  auto* cancel = AddButton(this, "按钮2", "取消", {200, 160, 64, 24});
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void ShopDialog::ShopDialogCreate() {
  SetItemsQuietly(person_, Items(ShopPersonItems(state_)));
  SetItemsQuietly(shop_, Items(ShopChoiceItems()));
  SetItemsQuietly(event_, Items(MapEventItems(state_)));
  for (QComboBox* combo : {person_, shop_, event_}) SelectIndexQuietly(combo, 0);
  shopKind_->setChecked(true);
  KindChosen();
}

void ShopDialog::KindChosen() {
  const bool shop = shopKind_->isChecked();
  person_->setEnabled(shop);
  shop_->setEnabled(shop);
  event_->setEnabled(!shop);
}

void ShopDialog::ShopDialogOk() {
  if (shopKind_->isChecked()) {
    AddMapEvent(stage_, ShopEntry(state_.MapUnitCell, person_->currentIndex(), shop_->currentIndex()));
  } else if (event_->currentIndex() >= 0) {
    // An empty event list leaves the index at -1. Nothing is added then, but the dialog still
    // closes as accepted.
    AddMapEvent(stage_, EventEntry(state_.MapUnitCell, event_->currentIndex()));
  }
  accept();
}

}  // namespace zarq
