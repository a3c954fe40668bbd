#pragma once
// The event editor's edits without its window: inserting, replacing, deleting
// and clearing lines with the jump operands renumbered, the two copy buffers,
// the persuasion records, the story texts, the additions and the backups.
//
// A list keeps exactly 500 lines through every edit here, so every line of it
// is shown, renumbered and packed; an insertion that would push a command past
// row 499 is refused instead of dropping it.
#include "core/Types.h"
#include "model/EventScriptSet.h"

namespace zarq {

struct AppState;

// Where an edit acts: category 1-7, its stage or entry (1-based) and the row
// (0-based) of that entry's list.
struct EventSpot {
  int category = 0;
  int entry = 0;
  int row = -1;
};

// The list of `category` for `entry`, or null when there is none.
EventLines* EditableEventList(AppState& state, int category, int entry);

// Insertion modes: 插入(接上) passes the new line over for jumps to the
// selected row, 插入(接下) (any other value) sends them to it.
constexpr int kInsertAbove = 1;
constexpr int kInsertBelow = 0;

enum class InsertOutcome {
  Inserted,
  NoPlace,   // no such list or row; nothing changed
  ListFull,  // row 499 holds a command; nothing changed
};

// Puts `command` on the spot's row; that line and those below move down one,
// the empty last line drops off. Jumps to rows from the selected one on
// (above) or behind it (below) are raised by one.
InsertOutcome InsertEventCommand(AppState& state, const EventSpot& spot, const ByteSet& command, int mode);

// The line at the spot becomes `command`; nothing else moves or is renumbered.
bool ReplaceEventLine(AppState& state, const EventSpot& spot, const ByteSet& command);

// Removes the spot's line, the lines below move up and an empty line closes
// the list; jumps behind the row are lowered by one, a jump to it then
// reaches the line that followed it.
bool DeleteEventLines(AppState& state, const EventSpot& spot);

// The entry's list becomes a lone DF on row 0 and 499 empty rows.
bool ClearEventCategory(AppState& state, int category, int entry);

// EventCopyBuffer := the spot's whole list, EventClipboard := its line.
bool CopyEventLines(AppState& state, const EventSpot& spot);
// The entry's list becomes a copy of EventCopyBuffer, jumps as copied.
bool PasteAllEventLines(AppState& state, int category, int entry);

// Jump operands t >= `from` of rows 0-499 move by `delta`; operands the
// loader could not resolve keep their image address.
void ShiftJumpTargets(EventLines& lines, int from, int delta);

// The entry rows of the editor's lists: n in three decimal digits, "：", the name.
GbkText EntryRowText(int n, const GbkText& name);

// Persuasion record of entry `n`: {stage - 1, persuader, persuaded}.
// Its label: the entry row of n named "第<stage>关<persuader>劝降<persuaded>";
// a person byte that names no person shows as two hex digits.
GbkText PersuasionLabel(const AppState& state, int n);
// The combo rows a record selects: the stage's row and each person's row,
// -1 where the byte names no stage or person.
struct PersuasionRows {
  int stage = -1;
  int persuader = -1;
  int persuaded = -1;
};
PersuasionRows PersuasionComboRows(const AppState& state, int n);
// Stores {stage row, persuader row + 1, persuaded row + 1} as entry n's
// record; a row of -1 keeps that byte of the old record.
bool StorePersuasionRecord(AppState& state, int n, const PersuasionRows& rows);

// Story segments of 组合框_剧情: the first seven of the dialogue store (02-0B).
constexpr int kEditorStorySegments = 7;
constexpr int kMaxStoryTexts = 255;
// The segment's name on the combo box ("02" ... "0B").
const char* StorySegmentName(int segment);
// StoryTexts := a copy of segment `segment` (1-7) of DialogueStore.
void FillStoryTexts(AppState& state, int segment);
// The segment of DialogueStore := a copy of StoryTexts.
void StoreStoryText(AppState& state, int segment);
// Appends an empty text to StoryTexts and stores it, unless it holds 255.
bool AddStoryText(AppState& state, int segment);

constexpr int kMaxEditorStages = 32;
constexpr int kMaxActions = 255;
// A 1 x 1 stage of tile 1 with the last stage's icons and starting units, and
// an empty list in each of categories 1-3; false with 32 stages.
bool AddStage(AppState& state);
// A new empty list in category 4 or 5; false with 255 lists.
bool AddOwnAction(AppState& state);
bool AddEnemyAction(AppState& state);

// The eight copies the editor takes when it opens, and 取消 puts back.
void TakeEventEditorBackups(AppState& state);
void RestoreEventEditorBackups(AppState& state);

}  // namespace zarq
