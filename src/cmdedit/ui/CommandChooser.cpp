/*
 * Builds the tabbed command window from the group and button tables, then turns a click into the
 * bytes of a command. A button either yields its lone opcode at once or hands the opcode to the
 * parameter dialog through the shared state. Both ways fill the result before accepting, and the
 * free function at the end returns it.
 */
#include "cmdedit/ui/CommandChooser.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <map>

#include "cmdedit/ChooserButtons.h"
#include "cmdedit/ui/CommandParamDialog.h"
#include "core/ui/Controls.h"

namespace zarq {

CommandChooser::CommandChooser(AppState& state, int stage, QWidget* parent)
    : QDialog(parent), state_(state), stage_(stage) {
  setObjectName(U("事件指令"));
  setWindowTitle(U("事件指令"));
  setModal(true);
  CommandChooserCreate();
}

void CommandChooser::CommandChooserCreate() {
  auto* tab = new QTabWidget(this);
  tab->setObjectName(U("选择夹1"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tab);

  std::vector<QHBoxLayout*> pages;
  for (int p = 0; p < kChooserPages; ++p) {
    auto* page = new QWidget(tab);
    pages.push_back(new QHBoxLayout(page));
    tab->addTab(page, QString::number(p + 1));
  }
  std::map<std::string, QVBoxLayout*> groups;
  for (const ChooserGroup& g : ChooserGroups()) {
    auto* box = new QGroupBox(U(g.name), tab->widget(g.page));
    box->setObjectName(U(g.name));
    auto* column = new QVBoxLayout(box);
    column->setAlignment(Qt::AlignTop);
    pages[static_cast<std::size_t>(g.page)]->addWidget(box, 0, Qt::AlignTop);
    groups[g.name] = column;
  }
  for (const ChooserButton& b : ChooserButtons()) {
    // Groups are found by name, so the group loop must run first; a button naming an unknown group
    // makes `at` throw.
    QVBoxLayout* column = groups.at(b.group);
    auto* button = new QPushButton(U(ChooserCaption(b)), column->parentWidget());
    button->setObjectName(U(b.name));
    if (b.action == ChooserAction::Hidden) {
      button->hide();
      continue;
    }
    column->addWidget(button);
    // The lambda keeps a reference to the table entry, so the table must outlive this window.
    connect(button, &QPushButton::clicked, this, [this, &b] { ButtonClicked(b); });
  }
}

void CommandChooser::ButtonClicked(const ChooserButton& button) {
  switch (button.action) {
    case ChooserAction::Insert:
      command_ = ByteSet{button.opcode};
      accept();
      break;
    case ChooserAction::Open: {
      // Must precede the dialog's construction: with no existing command, the dialog picks its
      // page from this field.
      state_.EditedOpcode = button.opcode;
      CommandParamDialog dialog(state_, stage_, std::nullopt, this);
      // After a cancel neither branch accepts, so the chooser stays open for another choice.
      if (dialog.exec() == QDialog::Accepted && dialog.Command()) {
        command_ = dialog.Command();
        accept();
      }
      break;
    }
    case ChooserAction::Nothing:
    case ChooserAction::Hidden: break;
  }
}

std::optional<ByteSet> ChooseAndEditNewCommand(AppState& state, int stage, QWidget* parent) {
  CommandChooser chooser(state, stage, parent);
  if (chooser.exec() != QDialog::Accepted) return std::nullopt;
  return chooser.Command();
}

}  // namespace zarq
