/*
 * Builds a fixed-size dialog for one spirit command, fills its two boxes from the shared state,
 * and writes them back when 确定 is pressed. Until then the edits live in the boxes alone.
 */
#include "database/ui/SpiritEditWindow.h"

#include <QLineEdit>
#include <QPushButton>

#include "database/FieldValues.h"
#include "database/ui/DatabaseControls.h"

namespace zarq {

using dbui::AddLabel;
using dbui::U;

SpiritEditWindow::SpiritEditWindow(AppState& state, int command, QWidget* parent)
    : QDialog(parent), state_(state), command_(command) {
  setObjectName(U("精神修改"));
  setWindowTitle(U("精神修改"));
  setFixedSize(256, 112);
  AddLabel(this, "标签1", "精神名称：", {8, 12, 80, 20});
  name_ = dbui::Named(new QLineEdit(this), "编辑框1", {88, 10, 160, 24});
  AddLabel(this, "标签2", "精神消耗：", {8, 44, 80, 20});
  cost_ = dbui::Named(new QLineEdit(this), "编辑框2", {88, 42, 160, 24});
  auto* ok = dbui::Named(new QPushButton(U("确定"), this), "按钮1", {96, 78, 72, 24});
  auto* cancel = dbui::Named(new QPushButton(U("取消"), this), "按钮2", {176, 78, 72, 24});
  connect(ok, &QPushButton::clicked, this, &SpiritEditWindow::SpiritEditOk);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  // SpiritEditCreate.
  const int text = command_ + kFirstSpiritText;
  // The command number is offset into the system texts: command 3 reads element 17 + 3 = 20. An
  // absent element gives an empty box.
  SetEditText(name_, FromGbk(state_.SystemTexts.has(text) ? state_.SystemTexts[text] : GbkText()));
  // A negative command becomes a huge unsigned value here, so the size test below also rejects it
  // and the box shows 0.
  const auto at = static_cast<std::size_t>(command_);
  SetEditText(cost_, QString::number(at < state_.SpiritCosts.size() ? state_.SpiritCosts[at] : 0));
}

void SpiritEditWindow::SpiritEditOk() {
  const int text = command_ + kFirstSpiritText;
  // Converted before either table is touched, so a refused name leaves the cost unstored too and
  // the dialog open.
  const std::optional<GbkText> name = dbui::BoxGbk(name_);
  // A name with a character GBK lacks is refused rather than stored altered.
  if (!name) return;
  // The tables are never lengthened for a command they do not hold.
  if (CanEditSpiritCommand(state_, command_)) {
    state_.SystemTexts[text] = *name;
    state_.SpiritCosts[static_cast<std::size_t>(command_)] = TextByte(cost_->text().toStdString());
  }
  accept();
}

}  // namespace zarq
