/*
 * Collects the side, pilot, robot, level, action and member number of a unit configuration and
 * stores them in the stage. The constructor builds the combo boxes, fills them from the state and
 * the stage, and selects the preset for the current cell or selection. Changing the side switches
 * between the two groups of controls and rebuilds the action list. Choice gathers the indexes, and
 * the dialog closes as accepted only if storing them succeeds.
 */
#include "mapedit/ui/UnitConfigDialog.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "core/ui/Controls.h"

namespace zarq {
namespace {

// The dialog's combo boxes are all 20 pixels high.
QComboBox* AddCombo(QWidget* parent, const char* name, int left, int top, int width) {
  // The qualifier is needed because an unqualified call would stop at this function and not find
  // the shared helper outside the unnamed namespace.
  return zarq::AddCombo(parent, name, {left, top, width, 20});
}

}  // namespace

UnitConfigDialog::UnitConfigDialog(AppState& state, StageRecord& stage, QWidget* parent)
    : QDialog(parent), state_(state), stage_(stage) {
  setObjectName(U("配置设置"));
  setWindowTitle(U("配置设置"));
  setModal(true);
  setFixedSize(341, 335);
  BuildControls();
  UnitConfigDialogCreate();
}

void UnitConfigDialog::BuildControls() {
  QGroupBox* typeGroup = AddGroup(this, "分组框1", "选择类型", {8, 8, 320, 56});
  AddLabel(typeGroup, "透明标签1", "类型：", {16, 26, 36, 16});
  type_ = AddCombo(typeGroup, "组合框_类型", 56, 24, 160);
  // The item index serves as the side number that UnitConfigTypeChanged compares with kOwnSide, so
  // the order of these items must stay.
  type_->addItems({U("敌方配置"), U("我方配置"), U("NPC配置")});
  // Connected after the items are added, since the first one selects itself and the handler uses
  // info_ and memberGroup_, which are still null here.
  connect(type_, &QComboBox::currentIndexChanged, this, &UnitConfigDialog::UnitConfigTypeChanged);

  info_ = AddGroup(this, "分组框2", "配置信息", {8, 72, 320, 136});
  AddLabel(info_, "透明标签2", "机师：", {16, 26, 36, 16});
  pilot_ = AddCombo(info_, "组合框_机师", 16, 48, 144);
  AddLabel(info_, "透明标签3", "机体：", {168, 24, 36, 16});
  robot_ = AddCombo(info_, "组合框_机体", 168, 46, 144);
  AddLabel(info_, "透明标签4", "等级：", {16, 80, 36, 16});
  level_ = AddCombo(info_, "组合框_等级", 16, 102, 144);
  AddLabel(info_, "透明标签5", "行动：", {168, 80, 36, 16});
  action_ = AddCombo(info_, "组合框_行动", 168, 102, 144);

  memberGroup_ = AddGroup(this, "分组框3", "我方队员编号", {8, 216, 320, 56});
  member_ = AddCombo(memberGroup_, "组合框_编号", 8, 18, 296);

  auto* ok = AddButton(this, "按钮_确定", "确定", {160, 280, 80, 24});
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &UnitConfigDialog::ApplyUnitConfiguration);
  auto* cancel = AddButton(this, "按钮_取消", "取消", {248, 280, 80, 24});
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void UnitConfigDialog::UnitConfigDialogCreate() {
  SetItemsQuietly(pilot_, Items(UnitPilotItems(state_)));
  SetItemsQuietly(robot_, Items(UnitRobotItems(state_)));
  SetItemsQuietly(level_, Items(UnitLevelItems(state_)));
  SetItemsQuietly(member_, Items(UnitMemberItems(stage_)));
  const UnitConfigChoice preset = PresetUnitConfigChoice(state_, stage_);
  SelectIndexQuietly(type_, preset.side);
  // Must run before the action is selected below: it rebuilds the action list for the preset side
  // and resets the choice to the first item.
  UnitConfigTypeChanged();
  // A stored byte that no item shows leaves its combo without a selection.
  SelectIndexQuietly(pilot_, preset.pilot);
  SelectIndexQuietly(robot_, preset.robot);
  SelectIndexQuietly(level_, preset.level);
  SelectIndexQuietly(action_, preset.action);
  SelectIndexQuietly(member_, preset.member);
}

void UnitConfigDialog::UnitConfigTypeChanged() {
  const int side = type_->currentIndex();
  // An own unit is described by its member number alone, the other sides by pilot, robot, level
  // and action, so just one group is enabled at a time.
  info_->setEnabled(side != kOwnSide);
  memberGroup_->setEnabled(side == kOwnSide);
  // Action names depend on the side, so an action chosen earlier is dropped whenever the side
  // changes.
  SetItemsQuietly(action_, Items(UnitActionItems(UnitActionNames(state_, side))));
  SelectIndexQuietly(action_, 0);
}

UnitConfigChoice UnitConfigDialog::Choice() const {
  // Filled by position, all six being plain indexes. A combo without a selection contributes -1.
  return {type_->currentIndex(),  pilot_->currentIndex(),  robot_->currentIndex(),
          level_->currentIndex(), action_->currentIndex(), member_->currentIndex()};
}

void UnitConfigDialog::ApplyUnitConfiguration() {
  // If the choice is refused, the dialog stays open with the selections intact.
  if (zarq::ApplyUnitConfiguration(state_, stage_, Choice())) accept();
}

}  // namespace zarq
