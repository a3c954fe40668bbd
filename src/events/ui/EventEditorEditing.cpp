// 事件编辑's edits: names and texts, persuasion records, story texts, the add
// buttons and the items of 事件菜单.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QSignalBlocker>

#include "cmdedit/ui/CommandChooser.h"
#include "cmdedit/ui/CommandParamDialog.h"
#include "core/ui/WidgetPolicy.h"
#include "events/EventLists.h"
#include "events/ui/EventEditorWindow.h"
#include "platform/Platform.h"
#include "text/ui/BoxText.h"

namespace zarq {

// Names and texts

void EventEditorWindow::StageTitleEdited() {
  // Text that ShowEntryText loads also fires textChanged. The flag keeps a mere selection from
  // being stored as an edit.
  if (showingEntry_) return;
  const int s = stageList_->currentRow() + 1;
  if (!state_.Stages.has(s) || !state_.StageTitles.has(s)) return;
  // A character without a GBK code is never stored.
  const std::optional<GbkText> title = ToGbk(stageTitle_->text());
  if (!title) return;
  state_.StageTitles[s] = *title;
  stageList_->item(s - 1)->setText(FromGbk(EntryRowText(s, *title)));
}

// The box holds several lines, so the text goes through FromBoxText. When it yields nothing, the
// last stored text stays. No list row shows this text, so none is renewed.
void EventEditorWindow::VictoryTextEdited() {
  if (showingEntry_) return;
  const int s = stageList_->currentRow() + 1;
  if (!state_.Stages.has(s) || !state_.VictoryTexts.has(s)) return;
  const std::optional<GbkText> text = FromBoxText(victoryText_->toPlainText());
  if (text) state_.VictoryTexts[s] = *text;
}

// Serves own actions, enemy actions and map events. Without a selection currentRow is -1, so s is
// 0 and item(-1) is null, which ends the edit before a name is written.
void EventEditorWindow::ActionNameEdited(int category) {
  if (showingEntry_) return;
  Array1<GbkText>& names = NameTable(category);
  QListWidget* list = OwnerList(category);
  const int s = list->currentRow() + 1;
  if (!list->item(s - 1) || !names.has(s)) return;
  const std::optional<GbkText> name = ToGbk(NameBox(category)->text());
  if (!name) return;
  names[s] = *name;
  list->item(s - 1)->setText(FromGbk(EntryRowText(s, *name)));
}

// Persuasion records

void EventEditorWindow::StorePersuasionRecord() {
  // Connected to all three combo boxes, and it stores all three rows whichever one changed. The
  // rows go over zero-based, while n counts entries from 1.
  const int n = persuasionList_->currentRow() + 1;
  if (!zarq::StorePersuasionRecord(
          state_, n, {persuasionStage_->currentIndex(), persuader_->currentIndex(), persuaded_->currentIndex()}))
    return;
  persuasionList_->item(n - 1)->setText(FromGbk(PersuasionLabel(state_, n)));
}

// Story texts

int EventEditorWindow::StorySegment() const { return storySegment_->currentIndex() + 1; }

// StoryTexts holds the texts of the chosen segment only, so it is filled again before the rows are
// made from it. Rows count from 0 and texts from 1: row 0 shows StoryTexts[1].
void EventEditorWindow::FillStoryDialogueList() {
  const int segment = StorySegment();
  if (segment < 1 || segment > kEditorStorySegments) return;
  FillStoryTexts(state_, segment);
  QStringList rows;
  for (int k = 0; k < state_.StoryTexts.size(); ++k)
    rows << OneLineText(ToBoxText(EventRowText(k, state_.StoryTexts[k + 1])));
  SetRowsQuietly(storyList_, rows);
  SelectRowQuietly(storyList_, rows.isEmpty() ? -1 : 0);
}

// A StoryEditReady of 1 means that the box is being filled from code. EditStoryText returns while
// it is set, so the loaded text is not stored back.
void EventEditorWindow::WriteStoryBox(const GbkText& text) {
  state_.StoryEditReady = 1;
  storyText_->setPlainText(ToBoxText(text));
  state_.StoryEditReady = 0;
}

// The list chooses its first row quietly, so the text box is written here and does not wait for
// SelectStoryText. An empty segment clears the box.
void EventEditorWindow::SelectStorySegment() {
  FillStoryDialogueList();
  const int k = storyList_->currentRow() + 1;
  WriteStoryBox(state_.StoryTexts.has(k) ? state_.StoryTexts[k] : GbkText());
}

void EventEditorWindow::SelectStoryText() {
  const int k = storyList_->currentRow() + 1;
  WriteStoryBox(state_.StoryTexts.has(k) ? state_.StoryTexts[k] : GbkText());
}

// An edit is stored twice: in the working list StoryTexts, then through StoreStoryText for the
// segment. Without the second step, the next FillStoryTexts would have no edit to bring back.
void EventEditorWindow::EditStoryText() {
  if (state_.StoryEditReady == 1) return;
  const int row = storyList_->currentRow();
  const int segment = StorySegment();
  if (!state_.StoryTexts.has(row + 1) || segment < 1 || segment > kEditorStorySegments) return;
  const std::optional<GbkText> text = FromBoxText(storyText_->toPlainText());
  if (!text) return;
  state_.StoryTexts[row + 1] = *text;
  StoreStoryText(state_, segment);
  storyList_->item(row)->setText(OneLineText(ToBoxText(EventRowText(row, *text))));
}

void EventEditorWindow::AddStoryTextClicked() {
  const int segment = StorySegment();
  if (storyList_->count() >= kMaxStoryTexts || segment < 1 || segment > kEditorStorySegments) return;
  // The row is added only after the text itself was, which keeps list rows and StoryTexts in step.
  if (zarq::AddStoryText(state_, segment)) storyList_->addItem(QString());
}

// Additions

void EventEditorWindow::AddStageClicked() {
  // The limit is tested first, so a full list never reaches AddStage. Afterwards Stages.size() is
  // the new stage's number: with 20 stages before, the new row is number 21.
  if (stageList_->count() >= kMaxEditorStages || !zarq::AddStage(state_)) return;
  const QString row = FromGbk(EntryRowText(state_.Stages.size(), GbkText()));
  stageList_->addItem(row);
  // The first item added to an empty combo box becomes current and emits currentIndexChanged,
  // which would run StorePersuasionRecord. The blocker prevents that.
  const QSignalBlocker quiet(persuasionStage_);
  persuasionStage_->addItem(row);
}

// Any category other than the own actions is taken as the enemy actions, and the two add buttons
// pass just these. The row number is worked out before the row goes in: 12 rows give number 13.
void EventEditorWindow::AddActionClicked(int category) {
  QListWidget* list = OwnerList(category);
  if (list->count() >= kMaxActions) return;
  const bool added = category == kOwnActionEventsCategory ? zarq::AddOwnAction(state_) : zarq::AddEnemyAction(state_);
  if (added) list->addItem(FromGbk(EntryRowText(list->count() + 1, GbkText())));
}

// 事件菜单

bool EventEditorWindow::eventFilter(QObject* watched, QEvent* event) {
  // A right press selects the row under the cursor and the release opens the menu, so the menu
  // acts on the row just clicked. Qt sends a double click in place of a second press, hence both
  // types.
  const bool press = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
  const bool release = event->type() == QEvent::MouseButtonRelease;
  if (press || release) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    for (int c = 1; c <= kEventCategories; ++c) {
      if (rowLists_[c - 1]->viewport() != watched || mouse->button() != Qt::RightButton) continue;
      if (press)
        SelectRowUnderCursor(c, mouse->position().toPoint());
      else
        ShowEventMenu(c);
      // The event ends here, so the list does not handle the right button a second time.
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// A click on no item leaves the current row as it was.
void EventEditorWindow::SelectRowUnderCursor(int category, QPoint position) {
  QListWidget* list = RowList(category);
  if (QListWidgetItem* item = list->itemAt(position)) list->setCurrentRow(list->row(item));
}

void EventEditorWindow::ShowEventMenu(int category) {
  // This has to come before CurrentSpot, which reads the category from here. The menu's handlers
  // find their list through the same field later on.
  state_.EventCategory = static_cast<std::uint8_t>(category);
  const EventSpot spot = CurrentSpot();
  // Without an entry there is no list for the items to act on.
  if (!FindEventList(state_, spot.category, spot.entry) || spot.row < 0) return;
  const ByteSet* line = CurrentLine();
  // Lines of fewer than two bytes cannot be edited. EditItem makes the same test before it opens
  // the dialog.
  editItem_->setEnabled(line && line->size() >= 2);
  const platform::Point at = platform::Current().CursorPos();
  eventMenu_->popup({at.x, at.y});
}

bool EventEditorWindow::InsertEventCommand(const ByteSet& command) {
  const EventSpot spot = CurrentSpot();
  // The insert mode is the one InsertItem stored before the chooser opened. The rows are redrawn
  // only when a command went in.
  switch (zarq::InsertEventCommand(state_, spot, command, state_.EventInsertMode)) {
    case InsertOutcome::Inserted: RedisplayCategory(spot.category); return true;
    case InsertOutcome::ListFull:
      platform::Current().MessageBox("事件列表已满：第499行已有指令，请先删除一行再插入。", "事件编辑",
                                     platform::Buttons::Ok, platform::Icon::Warning);
      return false;
    case InsertOutcome::NoPlace: return false;
  }
  return false;
}

bool EventEditorWindow::ReplaceEventLine(const ByteSet& command) {
  const EventSpot spot = CurrentSpot();
  if (!zarq::ReplaceEventLine(state_, spot, command)) return false;
  RedisplayCategory(spot.category);
  return true;
}

int EventEditorWindow::SelectedStage() const { return stageList_->currentRow() + 1; }

void EventEditorWindow::InsertItem(int mode) {
  state_.EventInsertMode = mode;
  if (const std::optional<ByteSet> command = ChooseAndEditNewCommand(state_, SelectedStage(), this))
    InsertEventCommand(*command);
}

void EventEditorWindow::EditItem() {
  const ByteSet* line = CurrentLine();
  if (!line || line->size() < 2) return;
  // A copy, because CurrentLine points into the event list and the dialog works on the same state.
  const ByteSet shown = *line;
  if (const std::optional<ByteSet> command = EditCommand(state_, SelectedStage(), shown, this))
    ReplaceEventLine(*command);
}

// Both copy items make the same CopyEventLines call; `all` only decides which of the two paste
// items is enabled, and the other one is disabled.
void EventEditorWindow::CopyItem(bool all) {
  if (!CopyEventLines(state_, CurrentSpot())) return;
  pasteItem_->setEnabled(!all);
  pasteAllItem_->setEnabled(all);
}

void EventEditorWindow::CutItem() {
  // The spot is taken once and used for copying, deleting and redrawing. Copying comes first, and
  // when it fails nothing is deleted.
  const EventSpot spot = CurrentSpot();
  if (!CopyEventLines(state_, spot)) return;
  DeleteEventLines(state_, spot);
  RedisplayCategory(spot.category);
  // A cut line is there to be pasted, as after 复制.
  pasteItem_->setEnabled(true);
  pasteAllItem_->setEnabled(false);
}

void EventEditorWindow::PasteItem() {
  const EventSpot spot = CurrentSpot();
  if (PasteEventLine(state_, spot.category, spot.entry, spot.row)) RedisplayCategory(spot.category);
}

void EventEditorWindow::PasteAllItem() {
  const EventSpot spot = CurrentSpot();
  if (PasteAllEventLines(state_, spot.category, spot.entry)) RedisplayCategory(spot.category);
}

void EventEditorWindow::DeleteItem() {
  const EventSpot spot = CurrentSpot();
  if (DeleteEventLines(state_, spot)) RedisplayCategory(spot.category);
}

void EventEditorWindow::ClearItem() {
  const EventSpot spot = CurrentSpot();
  if (ClearEventCategory(state_, spot.category, spot.entry)) RedisplayCategory(spot.category);
}

}  // namespace zarq
