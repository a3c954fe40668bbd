/*
 * Shows and edits four tables of the state: system texts, growth patterns, experience per level
 * and hit correction by distance. The constructor builds the controls empty; FillLists then loads
 * the selectors and Fill the tables and boxes, in that order, because Fill reads the selections.
 * Selecting a row copies its value into an edit box, and editing the box writes back to the state
 * and to the row. Because filling a box also fires its change signal, TableEditReady and
 * showingRecord_ mark such fills so that they are not taken for edits.
 */
#include "database/ui/OtherPage1.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <algorithm>

#include "core/ListText.h"
#include "core/ui/Controls.h"
#include "database/FieldValues.h"
#include "database/TableEdits.h"
#include "database/ui/MaxValueWindow.h"
#include "platform/Platform.h"
#include "rom/ShopDialogue.h"
#include "text/ui/BoxText.h"

namespace zarq {

namespace {

// The highest growth value the box accepts; a larger number is replaced by this one.
constexpr int kGrowthCap = 15;
// With this many rows in the list AddSystemText adds nothing.
constexpr int kMaxSystemTexts = 255;

QTreeWidget* AddTable(QGroupBox* group, const char* name, const QStringList& columns, const QRect& at) {
  auto* table = Place(new QTreeWidget(group), name, at);
  table->setColumnCount(static_cast<int>(columns.size()));
  table->setHeaderLabels(columns);
  table->setRootIsDecorated(false);
  return table;
}

QString Even(int n) { return QString::fromStdString(EvenDigits(n)); }

// Gives -1 without a current row, so callers that add 1 to get a level see 0 for no selection.
int SelectedRow(QTreeWidget* table) {
  QTreeWidgetItem* row = table->currentItem();
  return row ? table->indexOfTopLevelItem(row) : -1;
}

// Selecting the first row here does not run the table's currentItemChanged handler; Fill and
// ChangeLevelCount refresh the edit boxes themselves afterwards.
void SelectFirstRowQuietly(QTreeWidget* table) {
  const QSignalBlocker quiet(table);
  if (table->topLevelItemCount() > 0) table->setCurrentItem(table->topLevelItem(0));
}

}  // namespace

// Row m shows text m + 1, since the texts count from 1. OneLineText is applied because a text may
// span several lines while an entry takes one.
QStringList SystemDialogueRows(const AppState& state) {
  QStringList dialogues;
  const Array1<GbkText>& system = state.DialogueStore.SystemDialogues;
  for (int m = 0; m < system.size(); ++m) dialogues << OneLineText(ToBoxText(SystemDialogueRowText(m, system[m + 1])));
  return dialogues;
}

// systemDialogueCombo_ is not created by these builders, yet SetSystemDialogueRow and
// AddSystemText use it, so it must be set before a text is edited or added.
OtherPage1::OtherPage1(AppState& state, QWidget* window, QWidget* page, int pageTop)
    : DatabasePage(state, window, page, pageTop) {
  BuildSystemTexts(AddGroup("分组框20", "系统文字（谨慎修改）", 8, 32, 400, 576));
  BuildGrowth(AddGroup("分组框15", "成长方式", 416, 32, 200, 576));
  BuildExperience(AddGroup("分组框16", "升级经验", 624, 32, 200, 576));
  BuildRangeCorrection(AddGroup("分组框19", "武器距离命中补正", 832, 32, 200, 576));
}

// The labels count from 0 although the tables count from 1: three growth rows are listed as 0, 1
// and 2 and reached as items 1 to 3.
void OtherPage1::FillLists() {
  QStringList growth, range;
  for (int i = 1; i <= state_.Growth.size(); ++i) growth << QString::fromStdString(EvenDigits(i - 1));
  for (int i = 1; i <= state_.RangeCorrection.size(); ++i) range << QString::fromStdString(EvenDigits(i - 1));
  SetItemsQuietly(growthRows_, growth);
  SetItemsQuietly(rangeRows_, range);
  const QStringList dialogues = SystemDialogueRows(state_);
  SetRowsQuietly(systemDialogueList_, dialogues);
  // Row -1 leaves nothing selected when there are no texts.
  SelectRowQuietly(systemDialogueList_, dialogues.isEmpty() ? -1 : 0);
}

// Tables come before boxes: filling a table selects its first row, and the Show methods then read
// that selection.
void OtherPage1::Fill() {
  FillGrowthTable();
  FillExperienceTable();
  FillTerrainTable();
  ShowGrowthRow();
  ShowExperienceRow();
  ShowRangeCorrection();
  ShowSystemText();
}

void OtherPage1::BuildSystemTexts(QGroupBox* group) {
  systemDialogueList_ = Place(new QListWidget(group), "列表框_系统对话", {8, 20, 384, 400});
  connect(systemDialogueList_, &QListWidget::currentRowChanged, this, &OtherPage1::ShowSystemText);
  AddLabel(group, "标签_系统对话内容", "对话内容：", {8, 428, 120, 20});
  systemText_ = AddTextBox(group, "编辑框_系统对话内容", {8, 450, 384, 84});
  connect(systemText_, &QPlainTextEdit::textChanged, this, &OtherPage1::SystemTextEdited);
  auto* add = AddButton(group, "按钮16", "添加", {8, 540, 72, 28});
  connect(add, &QPushButton::clicked, this, &OtherPage1::AddSystemText);
}

// Refreshes the entry of text m + 1 in the list and in the combo box. The list item may be null
// and the combo box may be shorter, so both are checked.
void OtherPage1::SetSystemDialogueRow(int m) {
  const Array1<GbkText>& texts = state_.DialogueStore.SystemDialogues;
  if (!texts.has(m + 1)) return;
  const QString row = OneLineText(ToBoxText(SystemDialogueRowText(m, texts[m + 1])));
  if (QListWidgetItem* item = systemDialogueList_->item(m)) item->setText(row);
  if (m < systemDialogueCombo_->count()) systemDialogueCombo_->setItemText(m, row);
}

// Setting the box runs SystemTextEdited, which finds the text unchanged and stores nothing.
// Without a selected row the box is emptied.
void OtherPage1::ShowSystemText() {
  const Array1<GbkText>& texts = state_.DialogueStore.SystemDialogues;
  const int m = systemDialogueList_->currentRow();
  SetMultiLineText(systemText_, texts.has(m + 1) ? texts[m + 1] : GbkText());
}

// Compares twice: the encoded text with the stored one, then the box with the stored text as
// displayed. The second test protects a text whose displayed form does not encode back to the same
// bytes, which would otherwise be rewritten just by selecting it.
void OtherPage1::SystemTextEdited() {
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

void OtherPage1::AddSystemText() {
  const int c = systemDialogueList_->count();
  if (c >= kMaxSystemTexts) return;
  Array1<GbkText>& texts = state_.DialogueStore.SystemDialogues;
  // The row number is the new size less one: with five texts stored, the append makes six and the
  // new row is numbered 5, matching its place in the list.
  texts.append(GbkText());
  // The list shows every text, so this is text c.
  const QString row = ToBoxText(SystemDialogueRowText(texts.size() - 1, GbkText()));
  // The list and the combo box must get the entry together, as SetSystemDialogueRow later
  // addresses both by the same index.
  systemDialogueList_->addItem(row);
  systemDialogueCombo_->addItem(row);
}

void OtherPage1::BuildGrowth(QGroupBox* group) {
  growthRows_ = AddCombo(group, "组合框_成长", {8, 20, 184, 24});
  connect(growthRows_, &QComboBox::currentIndexChanged, this, &OtherPage1::FillGrowthTable);
  growthTable_ = AddTable(group, "超级列表框_成长", {U("等级"), U("成长数值")}, {8, 52, 184, 440});
  connect(growthTable_, &QTreeWidget::currentItemChanged, this, &OtherPage1::ShowGrowthRow);
  AddLabel(group, "标签_成长数值", "成长数值：", {8, 504, 72, 20});
  growthValue_ = AddEdit(group, "编辑框_成长数值", {80, 502, 112, 24});
  connect(growthValue_, &QLineEdit::textChanged, this, &OtherPage1::GrowthValueEdited);
}

void OtherPage1::BuildExperience(QGroupBox* group) {
  experienceTable_ = AddTable(group, "超级列表框_经验", {U("等级"), U("总经验"), U("升级还需")}, {8, 20, 184, 440});
  connect(experienceTable_, &QTreeWidget::currentItemChanged, this, &OtherPage1::ShowExperienceRow);
  AddLabel(group, "标签_总经验", "总经验：", {8, 472, 72, 20});
  totalExperience_ = AddEdit(group, "编辑框_总经验", {80, 470, 112, 24});
  // The total is for display; the experience is changed through the box for the amount still
  // needed.
  totalExperience_->setReadOnly(true);
  AddLabel(group, "标签_经验修改", "升级还需：", {8, 504, 72, 20});
  experienceNeeded_ = AddEdit(group, "编辑框_经验修改", {80, 502, 112, 24});
  connect(experienceNeeded_, &QLineEdit::textChanged, this, &OtherPage1::ExperienceEdited);
  auto* levels = AddButton(group, "按钮15", "更改等级上限", {8, 540, 184, 28});
  connect(levels, &QPushButton::clicked, this, &OtherPage1::ChangeLevelCount);
}

// Makes one row for each level in Experience, whatever the length of the pattern, so a change of
// the level count requires a rebuild. A growth row without a pattern is read as an empty text.
void OtherPage1::FillGrowthTable() {
  const QSignalBlocker quiet(growthTable_);
  growthTable_->clear();
  const int p = growthRows_->currentIndex() + 1;
  const GbkText pattern = state_.GrowthTexts.has(p) ? state_.GrowthTexts[p] : GbkText();
  for (int i = 1; i <= state_.Experience.size(); ++i)
    new QTreeWidgetItem(growthTable_, {Even(i), Even(GrowthValue(pattern, i))});
  SelectFirstRowQuietly(growthTable_);
}

// Clearing TableEditReady makes GrowthValueEdited ignore this fill. The flag lives in the state
// and is shared with the experience boxes, so it has to be set back to 1 before returning.
void OtherPage1::ShowGrowthRow() {
  const QTreeWidgetItem* row = growthTable_->currentItem();
  state_.TableEditReady = 0;
  SetEditText(growthValue_, row ? row->text(1) : QString());
  state_.TableEditReady = 1;
}

// Corrections work by re-entry: typing 20 sets the box to 15, which calls this handler again, and
// that inner call stores 15. An emptied box becomes 0 in the same way.
void OtherPage1::GrowthValueEdited() {
  if (state_.TableEditReady == 0) return;
  const QString text = growthValue_->text();
  if (text.isEmpty()) return SetEditText(growthValue_, U("0"));
  if (LeadingNumber(text.toStdString()) > kGrowthCap) return SetEditText(growthValue_, QString::number(kGrowthCap));
  // Negative numbers count as 0. The upper limit was checked above, so the result lies between 0
  // and 15 and fits an int.
  const int v = static_cast<int>(std::max(0LL, LeadingNumber(text.toStdString())));
  const int p = growthRows_->currentIndex() + 1;
  const int row = SelectedRow(growthTable_);
  if (!state_.GrowthTexts.has(p) || row < 0) return;
  // The row and the pattern are updated side by side, which avoids a rebuild that would move the
  // selection. Rows count from 0 and levels from 1, so row 0 changes level 1.
  growthTable_->topLevelItem(row)->setText(1, Even(v));
  SetGrowthValue(state_.GrowthTexts[p], row + 1, v);
}

// Rewrites the rows in place, so the selected level stays selected. The loop stops at the shorter
// of table and Experience, because the two can differ in length until the table is refilled.
void OtherPage1::RewriteExperienceRows() {
  for (int i = 1; i <= experienceTable_->topLevelItemCount() && i <= state_.Experience.size(); ++i) {
    QTreeWidgetItem* row = experienceTable_->topLevelItem(i - 1);
    row->setText(1, QString::number(TotalExperienceAt(state_.Experience, i)));
    row->setText(2, QString::number(ExperienceNeededAt(state_.Experience, i)));
  }
}

void OtherPage1::FillExperienceTable() {
  const QSignalBlocker quiet(experienceTable_);
  experienceTable_->clear();
  // Creates the rows with just the level; RewriteExperienceRows fills the other two columns and
  // needs the rows to exist.
  for (int i = 1; i <= state_.Experience.size(); ++i) new QTreeWidgetItem(experienceTable_, {Even(i), {}, {}});
  RewriteExperienceRows();
  SelectFirstRowQuietly(experienceTable_);
}

// Without a selected row the level is 0 and both boxes are emptied. TableEditReady is 0 meanwhile,
// so filling the second box is not taken for an edit.
void OtherPage1::ShowExperienceRow() {
  const int level = SelectedRow(experienceTable_) + 1;
  state_.TableEditReady = 0;
  SetEditText(totalExperience_, level > 0 ? QString::number(TotalExperienceAt(state_.Experience, level)) : QString());
  SetEditText(experienceNeeded_, level > 0 ? QString::number(ExperienceNeededAt(state_.Experience, level)) : QString());
  state_.TableEditReady = 1;
}

// Turns the typed amount into a difference from the stored one: if a level needs 100 and 130 is
// typed, 30 goes to ApplyExperienceDelta. The rows are then rewritten from the changed table, not
// from the box.
void OtherPage1::ExperienceEdited() {
  if (state_.TableEditReady == 0) return;
  // The box takes 0-65535; its corrected text runs this handler again.
  const LimitedNumber needed = ReadLimitedNumber(experienceNeeded_->text().toStdString(), kExperienceCap);
  if (needed.boxText) return SetEditText(experienceNeeded_, QString::fromStdString(*needed.boxText));
  const int level = SelectedRow(experienceTable_) + 1;
  // Also covers a missing selection, where the level is 0.
  if (!state_.Experience.has(level)) return;
  const int delta = needed.value - ExperienceNeededAt(state_.Experience, level);
  state_.TableEditReady = 0;
  ApplyExperienceDelta(state_.Experience, level, delta);
  RewriteExperienceRows();
  state_.TableEditReady = 1;
}

// Rebuilds both tables because each has one row per level. This happens after a cancel too, which
// returns the selection to the first level.
void OtherPage1::ChangeLevelCount() {
  MaxValueWindow window(state_, window_);
  window.exec();
  FillExperienceTable();
  FillGrowthTable();
  ShowGrowthRow();
  ShowExperienceRow();
}

void OtherPage1::BuildRangeCorrection(QGroupBox* group) {
  rangeRows_ = AddCombo(group, "组合框_地形", {8, 24, 184, 24});
  // FillTerrainTable blocks the table's signals, so the edit box has to be refreshed by a call of
  // its own after each change of the combo box.
  connect(rangeRows_, &QComboBox::currentIndexChanged, this, [this] {
    FillTerrainTable();
    // The box follows the distance the rebuilt table selects.
    ShowRangeCorrection();
  });
  rangeTable_ = Place(new QTreeWidget(group), "超级列表框_地形", {8, 56, 184, 400});
  rangeTable_->setColumnCount(2);
  rangeTable_->setHeaderLabels({U("距离"), U("命中补正")});
  rangeTable_->setRootIsDecorated(false);
  rangeTable_->setColumnWidth(0, 72);
  connect(rangeTable_, &QTreeWidget::currentItemChanged, this, &OtherPage1::ShowRangeCorrection);
  AddLabel(group, "标签_命中修改", "命中修改：", {8, 470, 72, 20});
  distanceHit_ = AddEdit(group, "编辑框_距离命中", {80, 468, 64, 24});
  AddLabel(group, "标签_百分号", "%", {148, 470, 16, 20});
  connect(distanceHit_, &QLineEdit::textChanged, this, &OtherPage1::DistanceHitEdited);
}

// Null when no row is chosen: index -1 asks for item 0. The result points into the state and is
// fetched again for each edit.
ByteSet* OtherPage1::SelectedRangeRow() {
  const int row = rangeRows_->currentIndex();
  return state_.RangeCorrection.has(row + 1) ? &state_.RangeCorrection[row + 1] : nullptr;
}

void OtherPage1::FillTerrainTable() {
  // Without the blocker, clearing and reselecting would run ShowRangeCorrection on a half-built
  // table.
  const QSignalBlocker quiet(rangeTable_);
  rangeTable_->clear();
  const ByteSet* row = SelectedRangeRow();
  if (!row) return;
  const ByteSet bytes = *row;
  // Byte d - 1 belongs to distance d: the first byte of the row is labelled as distance 1.
  for (std::size_t d = 1; d <= bytes.size(); ++d)
    new QTreeWidgetItem(rangeTable_,
                        {QString::fromStdString(EvenDigits(static_cast<int>(d))), QString::number(bytes[d - 1]) + "%"});
  if (rangeTable_->topLevelItemCount() > 0) rangeTable_->setCurrentItem(rangeTable_->topLevelItem(0));
}

// Leaves the box as it is when there is no row, no selected distance or no byte for it.
void OtherPage1::ShowRangeCorrection() {
  const ByteSet* row = SelectedRangeRow();
  QTreeWidgetItem* item = rangeTable_->currentItem();
  if (!row || !item) return;
  const std::size_t d = static_cast<std::size_t>(rangeTable_->indexOfTopLevelItem(item));
  if (d >= row->size()) return;
  // A byte above 100 shows as 100 and is kept until the box is edited.
  const std::string value = std::to_string((*row)[d]);
  // Shields the byte while the box is filled: one of 120 appears as 100 but stays 120, because
  // DistanceHitEdited returns while the flag is true. The previous value comes back at the end of
  // the function, on an early exit as well.
  const QScopedValueRollback showing(showingRecord_, true);
  SetEditText(distanceHit_, QString::fromStdString(ReadDistanceHit(value).boxText.value_or(value)));
}

// Writes one byte of the chosen row. A text that needs correcting, such as 150, is first replaced
// by 100 in the box, and the handler call this triggers does the storing.
void OtherPage1::DistanceHitEdited() {
  ByteSet* row = SelectedRangeRow();
  QTreeWidgetItem* item = rangeTable_->currentItem();
  // Without a chosen distance there is nothing to change.
  if (!row || !item || showingRecord_) return;
  const LimitedNumber hit = ReadDistanceHit(distanceHit_->text().toStdString());
  if (hit.boxText) {
    SetEditText(distanceHit_, QString::fromStdString(*hit.boxText));  // its own change stores the value
    return;
  }
  const std::size_t d = static_cast<std::size_t>(rangeTable_->indexOfTopLevelItem(item));
  if (d >= row->size()) return;
  (*row)[d] = static_cast<std::uint8_t>(hit.value);
  // Changes just this cell, so the table keeps its selection while the user types.
  item->setText(1, QString::number(hit.value) + "%");
}

}  // namespace zarq
