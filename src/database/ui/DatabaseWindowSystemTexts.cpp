// 数据库 page 4, 系统文字: the system dialogue texts; and the spirit commands'
// names and costs, edited from the person page's spirit list.
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "database/ui/DatabaseControls.h"
#include "database/ui/DatabaseWindow.h"
#include "database/ui/SpiritEditWindow.h"
#include "platform/Platform.h"
#include "rom/ShopDialogue.h"
#include "text/ui/BoxText.h"

namespace zarq {

using dbui::AddLabel;
using dbui::U;

namespace {
constexpr int kMaxSystemTexts = 255;
}  // namespace

void DatabaseWindow::BuildSystemTexts(QGroupBox* group) {
  systemDialogueList_ = dbui::Named(new QListWidget(group), "列表框_系统对话", {8, 20, 384, 400});
  connect(systemDialogueList_, &QListWidget::currentRowChanged, this, &DatabaseWindow::ShowSystemText);
  AddLabel(group, "标签_系统对话内容", "对话内容：", {8, 428, 120, 20});
  systemText_ = dbui::Named(new QPlainTextEdit(group), "编辑框_系统对话内容", {8, 450, 384, 84});
  connect(systemText_, &QPlainTextEdit::textChanged, this, &DatabaseWindow::SystemTextEdited);
  auto* add = dbui::Named(new QPushButton(U("添加"), group), "按钮16", {8, 540, 72, 28});
  connect(add, &QPushButton::clicked, this, &DatabaseWindow::AddSystemText);

  connect(spiritList_, &QListWidget::itemDoubleClicked, this, &DatabaseWindow::EditSpiritCommand);
}

void DatabaseWindow::SetSystemDialogueRow(int m) {
  const Array1<GbkText>& texts = state_.DialogueStore.SystemDialogues;
  if (!texts.has(m + 1)) return;
  const QString row = OneLineText(ToBoxText(SystemDialogueRowText(m, texts[m + 1])));
  if (QListWidgetItem* item = systemDialogueList_->item(m)) item->setText(row);
  if (m < systemDialogueCombo_->count()) systemDialogueCombo_->setItemText(m, row);
}

void DatabaseWindow::ShowSystemText() {
  const Array1<GbkText>& texts = state_.DialogueStore.SystemDialogues;
  const int m = systemDialogueList_->currentRow();
  SetMultiLineText(systemText_, texts.has(m + 1) ? texts[m + 1] : GbkText());
}

void DatabaseWindow::SystemTextEdited() {
  Array1<GbkText>& texts = state_.DialogueStore.SystemDialogues;
  const int m = systemDialogueList_->currentRow();
  const std::optional<GbkText> text = MultiLineText(systemText_);
  // Showing a text is no edit, and a character GBK lacks is not stored.
  if (!texts.has(m + 1) || !text || texts[m + 1] == *text ||
      systemText_->toPlainText() == MultiLineFromGbk(texts[m + 1]))
    return;
  texts[m + 1] = *text;
  SetSystemDialogueRow(m);
}

void DatabaseWindow::AddSystemText() {
  const int c = systemDialogueList_->count();
  if (c >= kMaxSystemTexts) return;
  Array1<GbkText>& texts = state_.DialogueStore.SystemDialogues;
  texts.append(GbkText());
  // The list shows every text, so this is text c.
  const QString row = ToBoxText(SystemDialogueRowText(texts.size() - 1, GbkText()));
  systemDialogueList_->addItem(row);
  systemDialogueCombo_->addItem(row);
}

void DatabaseWindow::EditSpiritCommand() {
  const int j = spiritList_->currentRow();
  if (j < 0) return;
  // Only a command whose name and cost the tables hold can be edited.
  if (!CanEditSpiritCommand(state_, j)) {
    platform::Current().MessageBox("不支持此项修改！", "提示", platform::Buttons::Ok, platform::Icon::Information);
    return;
  }
  SpiritEditWindow window(state_, j, this);
  window.exec();
  const int text = j + kFirstSpiritText;
  // Renaming the item is no change of its spirit mark.
  const QSignalBlocker quiet(spiritList_);
  if (QListWidgetItem* item = spiritList_->item(j))
    item->setText(FromGbk(state_.SystemTexts.has(text) ? state_.SystemTexts[text] : GbkText()));
}

}  // namespace zarq
