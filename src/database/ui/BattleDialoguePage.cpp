/*
 * Edits battle dialogue through a chain of choices: a block, an entry in it, and one of the
 * variants joined in that entry's text. Each step quietly refills the control after it and then
 * calls the next step itself, ending at the text box. Typing runs the other way, from the box
 * straight into the block's table in the shared state and back into the labels of the two rows
 * concerned. The page keeps no copy of the texts, so each step looks them up by the current
 * selections.
 */
#include "database/ui/BattleDialoguePage.h"

#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSignalBlocker>

#include "core/ListText.h"
#include "core/ui/Controls.h"
#include "database/BattleDialogueChoice.h"
#include "database/TableEdits.h"
#include "packing/DialoguePackers.h"
#include "text/ui/BoxText.h"

namespace zarq {

namespace {

// The number is the list row, from 0, while the tables count from 1: row 0 stands for element 1.
QString NumberedRow(int n, const GbkText& text) {
  return QString::fromStdString(ThreeDigits(n)) + U("：") + OneLineText(ToBoxText(text));
}

}  // namespace

BattleDialoguePage::BattleDialoguePage(AppState& state, QWidget* window, QWidget* page, int pageTop)
    : DatabasePage(state, window, page, pageTop) {
  QGroupBox* blocks = AddGroup("分组框18", "对话段选择", 8, 32, 248, 576);
  battleBlock_ = AddCombo(blocks, "组合框_战斗对话", {8, 20, 232, 24});
  for (const GbkText& item : BattleBlockItems()) battleBlock_->addItem(FromGbk(item));
  // Connected after the items are in, because the first item added to an empty combo changes its
  // index from -1 to 0 and would run the handler while the lists are still null.
  connect(battleBlock_, &QComboBox::currentIndexChanged, this, &BattleDialoguePage::FillBattleDialogueLists);
  battleEntries_ = Place(new QListWidget(blocks), "列表框_战斗对话", {8, 52, 232, 516});
  connect(battleEntries_, &QListWidget::currentRowChanged, this, &BattleDialoguePage::ShowBattleDialogueEntry);

  QGroupBox* edit = AddGroup("分组框17", "文字编辑", 264, 32, 768, 576);
  battleVariants_ = Place(new QListWidget(edit), "列表框_指针对话", {8, 20, 752, 380});
  connect(battleVariants_, &QListWidget::currentRowChanged, this, &BattleDialoguePage::ShowPointerDialogue);
  AddLabel(edit, "标签_战斗对话内容", "对话内容：", {8, 412, 120, 20});
  battleText_ = AddTextBox(edit, "编辑框_战斗对话内容", {8, 436, 752, 132});
  connect(battleText_, &QPlainTextEdit::textChanged, this, &BattleDialoguePage::StoreBattleDialogueText);
}

// The chosen block starts afresh at every opening.
void BattleDialoguePage::FillLists() { SelectIndexQuietly(battleBlock_, 0); }

void BattleDialoguePage::Fill() { FillBattleDialogueLists(); }

// Points into the state's own table, so writing through it is the edit itself. With nothing chosen
// the index -1 asks for block 0; a number the table lacks gives null, which each caller has to
// test.
Array1<GbkText>* BattleDialoguePage::ChosenBattleBlock() {
  const int block = battleBlock_->currentIndex();
  Array1<Array1<GbkText>>& blocks = state_.DialogueStore.BattleDialogues;
  return blocks.has(block + 1) ? &blocks[block + 1] : nullptr;
}

void BattleDialoguePage::FillBattleDialogueLists() {
  QStringList rows;
  if (const Array1<GbkText>* texts = ChosenBattleBlock())
    for (int e = 0; e < texts->size(); ++e) rows << NumberedRow(e, (*texts)[e + 1]);
  SetRowsQuietly(battleEntries_, rows);
  // A quiet selection runs no handler, hence the direct call that follows. A block without entries
  // selects row -1, which empties the variants and the text box too.
  SelectRowQuietly(battleEntries_, rows.isEmpty() ? -1 : 0);
  ShowBattleDialogueEntry();
}

void BattleDialoguePage::ShowBattleDialogueEntry() {
  QStringList rows;
  const Array1<GbkText>* texts = ChosenBattleBlock();
  const int entry = battleEntries_->currentRow() + 1;
  if (texts && texts->has(entry)) {
    std::vector<GbkText> variants = SplitDialogueVariants((*texts)[entry]);
    // An empty entry still has its one variant to type into.
    if (variants.empty()) variants.emplace_back();
    for (std::size_t v = 0; v < variants.size(); ++v) rows << NumberedRow(static_cast<int>(v), variants[v]);
  }
  SetRowsQuietly(battleVariants_, rows);
  SelectRowQuietly(battleVariants_, rows.isEmpty() ? -1 : 0);
  ShowPointerDialogue();
}

// Splits the entry again instead of keeping the variants from the last fill, so the box shows what
// the table holds now. Without a valid entry and variant the box is emptied.
void BattleDialoguePage::ShowPointerDialogue() {
  const Array1<GbkText>* texts = ChosenBattleBlock();
  const int entry = battleEntries_->currentRow() + 1;
  const int variant = battleVariants_->currentRow();
  GbkText shown;
  if (texts && texts->has(entry) && variant >= 0) {
    const std::vector<GbkText> variants = SplitDialogueVariants((*texts)[entry]);
    if (variant < static_cast<int>(variants.size())) shown = variants[static_cast<std::size_t>(variant)];
  }
  SetMultiLineText(battleText_, shown);
}

// Runs on each change of the box, including changes the program makes, so it first has to tell
// typing from showing. Without a chosen entry or variant, or when the box yields no text, the
// table keeps its old value.
void BattleDialoguePage::StoreBattleDialogueText() {
  Array1<GbkText>* texts = ChosenBattleBlock();
  const int entry = battleEntries_->currentRow() + 1;
  const int variant = battleVariants_->currentRow();
  const std::optional<GbkText> text = MultiLineText(battleText_);
  if (!texts || !texts->has(entry) || variant < 0 || !text) return;
  const std::vector<GbkText> variants = SplitDialogueVariants((*texts)[entry]);
  // Showing a variant is no edit: an entry only changes when its text does.
  if (variant < static_cast<int>(variants.size()) &&
      (variants[static_cast<std::size_t>(variant)] == *text ||
       battleText_->toPlainText() == MultiLineFromGbk(variants[static_cast<std::size_t>(variant)])))
    return;
  // The variants share one stored text, so changing one means rebuilding the whole entry.
  const GbkText rebuilt = ReplaceDialogueVariant((*texts)[entry], variant, *text);
  (*texts)[entry] = rebuilt;
  // Only the two labels are rewritten. Refilling the lists here would reset the selections while
  // the user is typing.
  if (QListWidgetItem* row = battleVariants_->item(variant)) row->setText(NumberedRow(variant, *text));
  if (QListWidgetItem* row = battleEntries_->item(entry - 1)) row->setText(NumberedRow(entry - 1, rebuilt));
}

}  // namespace zarq
