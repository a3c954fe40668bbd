/*
 * Carries out the event editor's changes directly on AppState. Line edits first resolve their spot
 * through SpotList, then change the list, and insertion and deletion finish by renumbering its
 * jumps. Spots and jump operands use 0-based rows while EventLines is indexed from 1, hence the
 * row + 1 in these methods. An edit that is refused returns before it has changed anything. Story
 * texts are worked on in state.StoryTexts and copied back as a whole segment, and the backups let
 * a whole session be undone.
 */
#include "events/EventEditing.h"

#include <string>
#include <utility>

#include "core/GbkCodec.h"
#include "core/HexText.h"
#include "model/AppState.h"
#include "rom/EventBlock.h"

namespace zarq {
namespace {

// The same byte that EventBlockBytes writes for a list without commands.
constexpr std::uint8_t kEventEnd = 0xDF;

// The list of a spot whose row is one of the 500 shown; null for no such list or row.
EventLines* SpotList(AppState& state, const EventSpot& spot) {
  EventLines* lines = EditableEventList(state, spot.category, spot.entry);
  if (!lines || spot.row < 0 || spot.row >= kEventListLines) return nullptr;
  return lines;
}

// Persuasion records may be shorter than three bytes; a missing byte counts as 0.
std::uint8_t ByteOf(const ByteSet& record, std::size_t i) { return i < record.size() ? record[i] : 0; }

GbkText PersonNameOrHex(const AppState& state, int p) {
  return state.Persons.has(p) ? state.Persons[p].Name : ToHexText(p);
}

}  // namespace

EventLines* EditableEventList(AppState& state, int category, int entry) {
  if (category < 1 || category > kEventCategories) return nullptr;
  Array1<EventLines>& lists = state.EventScripts.Category(category);
  return lists.has(entry) ? &lists[entry] : nullptr;
}

void ShiftJumpTargets(EventLines& lines, int from, int delta) {
  // Lines past the last used one are empty: no jumps there.
  const int rows = lines.LastUsedRow();
  for (int i = 1; i <= rows; ++i) {
    ByteSet& line = lines[i];
    if (!IsIndexJumpLine(line)) continue;
    const int t = JumpOperand(line);
    if (t >= from) SetJumpOperand(line, t + delta);
  }
}

InsertOutcome InsertEventCommand(AppState& state, const EventSpot& spot, const ByteSet& command, int mode) {
  EventLines* stored = SpotList(state, spot);
  if (!stored) return InsertOutcome::NoPlace;
  // The last shown row would be pushed out of sight and out of the image.
  if (stored->LastUsedRow() == kEventListLines) return InsertOutcome::ListFull;
  stored->insert(spot.row + 1, command);  // the empty line 500 drops off
  // For an insertion at row 10 the old line now stands at 11. In the above mode a jump to 10
  // becomes 11 and still reaches it; in the other mode it stays 10 and meets the new command. A
  // jump to 11 becomes 12 either way. Because this runs after the insertion, a jump inside the new
  // command is renumbered too, so its operand has to be given in the row numbers from before the
  // edit.
  ShiftJumpTargets(*stored, mode == kInsertAbove ? spot.row : spot.row + 1, +1);
  return InsertOutcome::Inserted;
}

bool ReplaceEventLine(AppState& state, const EventSpot& spot, const ByteSet& command) {
  EventLines* stored = SpotList(state, spot);
  if (!stored) return false;
  stored->Set(spot.row + 1, command);
  return true;
}

bool DeleteEventLines(AppState& state, const EventSpot& spot) {
  EventLines* stored = SpotList(state, spot);
  if (!stored) return false;
  stored->remove(spot.row + 1);  // an empty line 500 closes the list
  // After deleting row 5, a jump to 6 becomes 5 and a jump to 5 stays as it is. Starting at row +
  // 1 means that only targets of 1 or more are lowered, so no operand drops below 0.
  ShiftJumpTargets(*stored, spot.row + 1, -1);
  return true;
}

bool ClearEventCategory(AppState& state, int category, int entry) {
  EventLines* stored = EditableEventList(state, category, entry);
  if (!stored) return false;
  *stored = EventLines(1, {kEventEnd});
  return true;
}

bool CopyEventLines(AppState& state, const EventSpot& spot) {
  EventLines* stored = SpotList(state, spot);
  if (!stored) return false;
  state.EventCopyBuffer = *stored;
  state.EventClipboard = std::as_const(*stored)[spot.row + 1];
  return true;
}

// Jump operands are rows within their own list, so a list copied whole keeps its jumps consistent
// in whatever entry receives it.
bool PasteAllEventLines(AppState& state, int category, int entry) {
  EventLines* stored = EditableEventList(state, category, entry);
  if (!stored) return false;
  *stored = state.EventCopyBuffer;
  return true;
}

GbkText EntryRowText(int n, const GbkText& name) {
  std::string number = std::to_string(n);
  return PadHexText(number) + Gbk("：") + name;
}

GbkText PersuasionLabel(const AppState& state, int n) {
  // A missing record is read as three zero bytes, so a label is still produced. A record {4, 2, 7}
  // gives stage 5, person 2 as the persuader and person 7 as the persuaded.
  const ByteSet record =
      state.EventScripts.PersuasionRecords.has(n) ? state.EventScripts.PersuasionRecords[n] : ByteSet{};
  return EntryRowText(n, Gbk("第") + std::to_string(ByteOf(record, 0) + 1) + Gbk("关") +
                             PersonNameOrHex(state, ByteOf(record, 1)) + Gbk("劝降") +
                             PersonNameOrHex(state, ByteOf(record, 2)));
}

PersuasionRows PersuasionComboRows(const AppState& state, int n) {
  PersuasionRows rows;
  if (!state.EventScripts.PersuasionRecords.has(n)) return rows;
  const ByteSet& record = state.EventScripts.PersuasionRecords[n];
  // The stage byte is already a 0-based row, but person bytes count from 1: {4, 2, 7} selects rows
  // 4, 1 and 6. Each size test guards its own byte, so a short record still fills the rows it can.
  if (record.size() >= 1 && record[0] < state.Stages.size()) rows.stage = record[0];
  if (record.size() >= 2 && state.Persons.has(record[1])) rows.persuader = record[1] - 1;
  if (record.size() >= 3 && state.Persons.has(record[2])) rows.persuaded = record[2] - 1;
  return rows;
}

bool StorePersuasionRecord(AppState& state, int n, const PersuasionRows& rows) {
  if (!state.EventScripts.PersuasionRecords.has(n)) return false;
  ByteSet& record = state.EventScripts.PersuasionRecords[n];
  const ByteSet old = record;
  const auto pick = [&](int row, int offset, std::size_t i) {
    return row >= 0 ? static_cast<std::uint8_t>(row + offset) : ByteOf(old, i);
  };
  // The result has three bytes even if the old record was shorter. Rows {4, 1, -1} stored over {0,
  // 2, 7} give {4, 2, 7}: the last byte is kept.
  record = {pick(rows.stage, 0, 0), pick(rows.persuader, 1, 1), pick(rows.persuaded, 1, 2)};
  return true;
}

// FillStoryTexts and StoreStoryText call this just for its range check, so the throw has to come
// before they touch the dialogue store.
const char* StorySegmentName(int segment) {
  static constexpr const char* kNames[kEditorStorySegments] = {"02", "03", "06", "08", "09", "0A", "0B"};
  if (segment < 1 || segment > kEditorStorySegments) throw IndexError("story segment outside 1..7");
  return kNames[segment - 1];
}

void FillStoryTexts(AppState& state, int segment) {
  StorySegmentName(segment);  // checks the number
  state.StoryTexts = state.DialogueStore.StoryDialogues[segment];
}

// Replaces the whole segment, so StoryTexts must have been filled from this same segment;
// otherwise another segment's texts would overwrite it.
void StoreStoryText(AppState& state, int segment) {
  StorySegmentName(segment);
  state.DialogueStore.StoryDialogues[segment] = state.StoryTexts;
}

bool AddStoryText(AppState& state, int segment) {
  if (state.StoryTexts.size() >= kMaxStoryTexts) return false;
  state.StoryTexts.append(GbkText());
  StoreStoryText(state, segment);
  return true;
}

bool AddStage(AppState& state) {
  if (state.Stages.size() >= kMaxEditorStages) return false;
  StageRecord stage;
  stage.Map.Width = 1;
  stage.Map.Height = 1;
  stage.Map.Cells = {1};
  stage.TileSet = 0;
  if (!state.Stages.empty()) {
    // Array1 counts from 1, so size() is the index of the last stage. The reference is finished
    // with before the append below, which may move the records.
    const StageRecord& last = state.Stages[state.Stages.size()];
    stage.Icons = last.Icons;
    stage.StartSlots = last.StartSlots;
  }
  // No units: the lists the loader gives a stage whose unit record is empty.
  stage.MapEvents.append({0xFF, 0xFF, 0xFF, 0xFF});
  state.Stages.append(std::move(stage));
  // These lists are looked up by stage number, so they have to grow together with Stages: when
  // five stages have five lists in each category, stage 6 gets list 6.
  for (int c : {kInterfaceEventsCategory, kTurnEventsCategory, kImmediateEventsCategory})
    state.EventScripts.Category(c).append(EmptyEventLines());
  return true;
}

namespace {

bool AddActionList(Array1<EventLines>& lists) {
  if (lists.size() >= kMaxActions) return false;
  lists.append(EmptyEventLines());
  return true;
}

}  // namespace

bool AddOwnAction(AppState& state) { return AddActionList(state.EventScripts.OwnActionEvents); }
bool AddEnemyAction(AppState& state) { return AddActionList(state.EventScripts.EnemyActionEvents); }

namespace {

// A backup still equal to its table (the editor reopened after 取消 or an
// unchanged 确定) is kept: comparing the event lists' lines of every entry
// costs less than writing them all again.
template <typename Table>
void Back(Table& backup, const Table& table) {
  if (!(backup == table)) backup = table;
}

}  // namespace

// Each table saved here is matched by a line in RestoreEventEditorBackups. A table added to only
// one of the two would either keep its edits after a cancel or be overwritten with a stale copy.
void TakeEventEditorBackups(AppState& state) {
  Back(state.EventScriptsBackup, state.EventScripts);
  Back(state.StagesEventBackup, state.Stages);
  Back(state.DialogueEventBackup, state.DialogueStore);
  Back(state.VictoryTextsBackup, state.VictoryTexts);
  Back(state.StageTitlesBackup, state.StageTitles);
  Back(state.OwnActionNamesBackup, state.OwnActionNames);
  Back(state.EnemyActionNamesBackup, state.EnemyActionNames);
  Back(state.MapEventNamesBackup, state.MapEventNames);
}

// Copies rather than moves, so the backups stay equal to the tables and the next
// TakeEventEditorBackups finds nothing to copy.
void RestoreEventEditorBackups(AppState& state) {
  state.EventScripts = state.EventScriptsBackup;
  state.Stages = state.StagesEventBackup;
  state.DialogueStore = state.DialogueEventBackup;
  state.VictoryTexts = state.VictoryTextsBackup;
  state.StageTitles = state.StageTitlesBackup;
  state.OwnActionNames = state.OwnActionNamesBackup;
  state.EnemyActionNames = state.EnemyActionNamesBackup;
  state.MapEventNames = state.MapEventNamesBackup;
}

}  // namespace zarq
