// 数据库 page 4: the growth patterns level by level and the experience table,
// with 最大值 for the number of levels.
#include <QGroupBox>
#include <QPushButton>
#include <QTreeWidget>
#include <algorithm>

#include "database/FieldValues.h"
#include "database/TableEdits.h"
#include "database/ui/DatabaseControls.h"
#include "database/ui/DatabaseWindow.h"
#include "database/ui/MaxValueWindow.h"
#include "mapedit/ListText.h"

namespace zarq {

using dbui::AddLabel;
using dbui::U;

namespace {

// Highest growth value a level can be given here; typing 20 turns the box into 15.
constexpr int kGrowthCap = 15;

QTreeWidget* AddTable(QGroupBox* group, const char* name, const QStringList& columns, const QRect& at) {
  auto* table = dbui::Named(new QTreeWidget(group), name, at);
  table->setColumnCount(static_cast<int>(columns.size()));
  table->setHeaderLabels(columns);
  // The rows are all top-level items, so no space is kept for expand marks.
  table->setRootIsDecorated(false);
  return table;
}

QString Even(int n) { return QString::fromStdString(EvenDigits(n)); }

// Gives the row counted from 0, or -1 without a current item. Callers add 1 to get the level, so
// level 0 stands for no selection.
int SelectedRow(QTreeWidget* table) {
  QTreeWidgetItem* row = table->currentItem();
  return row ? table->indexOfTopLevelItem(row) : -1;
}

// The blocker keeps the table's currentItemChanged handler from running, so the edit boxes do not
// follow this selection by themselves. ChangeLevelCount calls both Show methods for that reason.
void SelectFirstRowQuietly(QTreeWidget* table) {
  const QSignalBlocker quiet(table);
  if (table->topLevelItemCount() > 0) table->setCurrentItem(table->topLevelItem(0));
}

}  // namespace

void DatabaseWindow::BuildGrowth(QGroupBox* group) {
  growthRows_ = dbui::Named(new QComboBox(group), "组合框_成长", {8, 20, 184, 24});
  connect(growthRows_, &QComboBox::currentIndexChanged, this, &DatabaseWindow::FillGrowthTable);
  growthTable_ = AddTable(group, "超级列表框_成长", {U("等级"), U("成长数值")}, {8, 52, 184, 440});
  connect(growthTable_, &QTreeWidget::currentItemChanged, this, &DatabaseWindow::ShowGrowthRow);
  AddLabel(group, "标签_成长数值", "成长数值：", {8, 504, 72, 20});
  growthValue_ = dbui::Named(new QLineEdit(group), "编辑框_成长数值", {80, 502, 112, 24});
  connect(growthValue_, &QLineEdit::textChanged, this, &DatabaseWindow::GrowthValueEdited);
}

void DatabaseWindow::BuildExperience(QGroupBox* group) {
  experienceTable_ =
      AddTable(group, "超级列表框_经验", {U("等级"), U("总经验"), U("升级还需")}, {8, 20, 184, 440});
  connect(experienceTable_, &QTreeWidget::currentItemChanged, this, &DatabaseWindow::ShowExperienceRow);
  AddLabel(group, "标签_总经验", "总经验：", {8, 472, 72, 20});
  totalExperience_ = dbui::Named(new QLineEdit(group), "编辑框_总经验", {80, 470, 112, 24});
  // Totals are shown but not typed. They change by way of the amount still needed, from which
  // ExperienceEdited brings the table up to date.
  totalExperience_->setReadOnly(true);
  AddLabel(group, "标签_经验修改", "升级还需：", {8, 504, 72, 20});
  experienceNeeded_ = dbui::Named(new QLineEdit(group), "编辑框_经验修改", {80, 502, 112, 24});
  connect(experienceNeeded_, &QLineEdit::textChanged, this, &DatabaseWindow::ExperienceEdited);
  auto* levels = dbui::Named(new QPushButton(U("更改等级上限"), group), "按钮15", {8, 540, 184, 28});
  connect(levels, &QPushButton::clicked, this, &DatabaseWindow::ChangeLevelCount);
}

// The number of rows comes from the experience table, not from the pattern, so a changed level
// count means filling this table again too.
void DatabaseWindow::FillGrowthTable() {
  // Clearing and refilling would otherwise move the current item and run ShowGrowthRow on a
  // half-built table.
  const QSignalBlocker quiet(growthTable_);
  growthTable_->clear();
  const int p = growthRows_->currentIndex() + 1;
  // Without a matching pattern the rows are still built, with values read from an empty text.
  const GbkText pattern = state_.GrowthTexts.has(p) ? state_.GrowthTexts[p] : GbkText();
  for (int i = 1; i <= state_.Experience.size(); ++i)
    new QTreeWidgetItem(growthTable_, {Even(i), Even(GrowthValue(pattern, i))});
  SelectFirstRowQuietly(growthTable_);
}

void DatabaseWindow::ShowGrowthRow() {
  const QTreeWidgetItem* row = growthTable_->currentItem();
  // TableEditReady is shared by the growth and experience boxes. While it is 0 their handlers
  // return at once, so showing a row is not taken for typing and written back.
  state_.TableEditReady = 0;
  SetEditText(growthValue_, row ? row->text(1) : QString());
  state_.TableEditReady = 1;
}

void DatabaseWindow::GrowthValueEdited() {
  if (state_.TableEditReady == 0) return;
  const QString text = growthValue_->text();
  // The early returns rely on the corrected text running this handler again, and that second run
  // stores the value.
  if (text.isEmpty()) return SetEditText(growthValue_, U("0"));
  if (LeadingNumber(text.toStdString()) > kGrowthCap) return SetEditText(growthValue_, QString::number(kGrowthCap));
  // A negative number is stored as 0, so the stored value stays within 0-15.
  const int v = static_cast<int>(std::max(0LL, LeadingNumber(text.toStdString())));
  const int p = growthRows_->currentIndex() + 1;
  const int row = SelectedRow(growthTable_);
  if (!state_.GrowthTexts.has(p) || row < 0) return;
  // The visible row and the pattern text are updated together; the pattern counts levels from 1,
  // hence row + 1 in the next call.
  growthTable_->topLevelItem(row)->setText(1, Even(v));
  SetGrowthValue(state_.GrowthTexts[p], row + 1, v);
}

// Rewrites the cells without removing items, so the selected level stays selected while its value
// is typed. Both limits are tested because the table may still have the old number of rows after
// the level count has changed.
void DatabaseWindow::RewriteExperienceRows() {
  for (int i = 1; i <= experienceTable_->topLevelItemCount() && i <= state_.Experience.size(); ++i) {
    QTreeWidgetItem* row = experienceTable_->topLevelItem(i - 1);
    row->setText(1, QString::number(TotalExperienceAt(state_.Experience, i)));
    row->setText(2, QString::number(ExperienceNeededAt(state_.Experience, i)));
  }
}

void DatabaseWindow::FillExperienceTable() {
  const QSignalBlocker quiet(experienceTable_);
  experienceTable_->clear();
  // The two empty columns are filled by RewriteExperienceRows, which needs the rows to be there
  // first.
  for (int i = 1; i <= state_.Experience.size(); ++i) new QTreeWidgetItem(experienceTable_, {Even(i), {}, {}});
  RewriteExperienceRows();
  SelectFirstRowQuietly(experienceTable_);
}

void DatabaseWindow::ShowExperienceRow() {
  const int level = SelectedRow(experienceTable_) + 1;
  state_.TableEditReady = 0;
  // Without a selected row the level is 0 and both boxes are emptied.
  SetEditText(totalExperience_, level > 0 ? QString::number(TotalExperienceAt(state_.Experience, level)) : QString());
  SetEditText(experienceNeeded_, level > 0 ? QString::number(ExperienceNeededAt(state_.Experience, level)) : QString());
  state_.TableEditReady = 1;
}

void DatabaseWindow::ExperienceEdited() {
  if (state_.TableEditReady == 0) return;
  // The box takes 0-65535; its corrected text runs this handler again.
  const LimitedNumber needed = ReadLimitedNumber(experienceNeeded_->text().toStdString(), kExperienceCap);
  if (needed.boxText) return SetEditText(experienceNeeded_, QString::fromStdString(*needed.boxText));
  const int level = SelectedRow(experienceTable_) + 1;
  if (!state_.Experience.has(level)) return;
  // The edit is applied as a difference: if a level needs 100 and 150 is typed, the delta is 50;
  // typing 80 gives -20.
  const int delta = needed.value - ExperienceNeededAt(state_.Experience, level);
  state_.TableEditReady = 0;
  ApplyExperienceDelta(state_.Experience, level, delta);
  // Every row is rewritten, not just the edited one, because a total can depend on the levels
  // before it.
  RewriteExperienceRows();
  state_.TableEditReady = 1;
}

void DatabaseWindow::ChangeLevelCount() {
  MaxValueWindow window(state_, this);
  window.exec();
  // Done however the window was closed. Both tables depend on the level count, and they are filled
  // with signals blocked, so the edit boxes are refreshed after them.
  FillExperienceTable();
  FillGrowthTable();
  ShowGrowthRow();
  ShowExperienceRow();
}

}  // namespace zarq
