// The event editor's edits of its lists and tables, without the window.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "EventTestLists.h"
#include "core/GbkCodec.h"
#include "events/EventEditing.h"
#include "model/AppState.h"
#include "rom/EventBlock.h"

using namespace zarq;
using test::List;

namespace {

// Lets the row and label texts be compared with the UTF-8 literals in these tests. Invalid GBK
// becomes a marker that matches no expectation. Edits of the lists themselves are compared as
// command bytes, without this step.
std::string Utf8(const GbkText& text) { return GbkToUtf8(text).value_or("<not GBK>"); }

// Jumps of every kind, each aiming at the row its comment names.
EventLines JumpList() {
  // Jump operands count rows from 0 while EventLines counts lines from 1, so row r is line r + 1.
  // In list order the targets are 0, 2, 3, 5, 1, 6, the baseline for the expected values of the
  // insertion and deletion cases. Backward, forward and self jumps are mixed, with and without the
  // 0x80 bit in the opcode.
  return List({
      {0x55, 0, 0},  // row 0 -> 0
      {0x57, 2, 0},  // row 1 -> 2
      {0x14},        // row 2
      {0xD7, 3, 0},  // row 3 -> 3
      {0x58, 5, 0},  // row 4 -> 5
      {0xD8, 1, 0},  // row 5 -> 1
      {0xD5, 6, 0},  // row 6 -> 6
      {0xDF},        // row 7
  });
}

std::unique_ptr<AppState> StateWith(const EventLines& lines) {
  auto s = InitGlobals();
  // The list under test is entry 2, hence the spots {kOwn, 2, row}. Entry 1 stays blank, and entry
  // 3 does not exist, which the refusal tests rely on.
  s->EventScripts.OwnActionEvents = {EmptyEventLines(), lines};
  return s;
}

// The jump operands of rows 0-6 of JumpList after an edit, by where the
// jump now stands.
std::vector<int> Targets(const EventLines& lines) {
  // Collected in list order, so a jump that was deleted makes the result shorter instead of
  // leaving a hole.
  std::vector<int> out;
  for (const ByteSet& line : lines)
    if (IsIndexJumpLine(line)) out.push_back(JumpOperand(line));
  return out;
}

constexpr int kOwn = kOwnActionEventsCategory;

}  // namespace

// Insertion

struct InsertCase {
  // Both modes put the command on the selected row and push the old line down. They differ in one
  // point: whether a jump to that row follows the old line or reaches the new command.
  int mode;
  // Counted from 0, so the new command is expected at line row + 1.
  int row;
  std::vector<int> targets;  // of the six jumps, in list order
};

class InsertRenumbering : public ::testing::TestWithParam<InsertCase> {};

TEST_P(InsertRenumbering, JumpsKeepTheirLinesByTheModesRule) {
  const InsertCase& c = GetParam();
  auto s = StateWith(JumpList());
  // 0x62 is not a jump, so the list still holds six jumps for Targets to compare.
  ASSERT_EQ(InsertEventCommand(*s, {kOwn, 2, c.row}, {0x62}, c.mode), InsertOutcome::Inserted);
  const EventLines& lines = s->EventScripts.OwnActionEvents[2];
  ASSERT_EQ(lines.size(), 500);
  EXPECT_EQ(lines[c.row + 1], ByteSet{0x62});
  EXPECT_EQ(Targets(lines), c.targets);
  // Everything else moved down by one and nothing else changed.
  EventLines expected = JumpList();
  // Built by a plain insertion without renumbering. That is why jump lines are left out of the
  // comparison below; their operands were checked through Targets.
  expected.insert(c.row + 1, {0x62});  // line 500 drops off
  for (int r = 1; r <= 500; ++r)
    if (!IsIndexJumpLine(expected[r])) {
      EXPECT_EQ(lines[r], expected[r]) << "row " << r - 1;
    }
}

// Starting from 0, 2, 3, 5, 1, 6, an insertion at row 3 raises 5 and 6 to 6 and 7 in both modes,
// while the operand 3 becomes 4 just for kInsertAbove.
INSTANTIATE_TEST_SUITE_P(
    Modes, InsertRenumbering,
    ::testing::Values(
        // 插入(接上) at row 0 shifts every jump; 插入(接下) all but those to row 0.
        InsertCase{kInsertAbove, 0, {1, 3, 4, 6, 2, 7}}, InsertCase{kInsertBelow, 0, {0, 3, 4, 6, 2, 7}},
        // A jump to the selected row 3: above gives it 4, below leaves it at 3.
        InsertCase{kInsertAbove, 3, {0, 2, 4, 6, 1, 7}}, InsertCase{kInsertBelow, 3, {0, 2, 3, 6, 1, 7}},
        // Jumps to rows above the insertion keep their operands in both modes.
        InsertCase{kInsertAbove, 7, {0, 2, 3, 5, 1, 6}}, InsertCase{kInsertBelow, 7, {0, 2, 3, 5, 1, 6}},
        // Any mode but 1 is the lower one.
        InsertCase{5, 3, {0, 2, 3, 6, 1, 7}}));

TEST(InsertEventCommand, TheInsertedJumpIsRenumberedLikeTheOthers) {
  auto s = StateWith(JumpList());
  // The operand of the new command is given in the row numbers from before the insertion. Its
  // target 4 lies behind row 2 and becomes 5. The second insertion aims at the selected row
  // itself, so kInsertAbove turns 2 into 3.
  ASSERT_EQ(InsertEventCommand(*s, {kOwn, 2, 2}, {0x55, 4, 0}, kInsertBelow), InsertOutcome::Inserted);
  EXPECT_EQ(s->EventScripts.OwnActionEvents[2][3], (ByteSet{0x55, 5, 0}));
  ASSERT_EQ(InsertEventCommand(*s, {kOwn, 2, 2}, {0x55, 2, 0}, kInsertAbove), InsertOutcome::Inserted);
  EXPECT_EQ(s->EventScripts.OwnActionEvents[2][3], (ByteSet{0x55, 3, 0}));
}

TEST(InsertEventCommand, OnAnEmptyRowBelowTheCommandsNothingElseChanges) {
  auto s = StateWith(List({{0x14}, {0xDF}}));
  ASSERT_EQ(InsertEventCommand(*s, {kOwn, 2, 6}, {0x45}, kInsertAbove), InsertOutcome::Inserted);
  EXPECT_EQ(s->EventScripts.OwnActionEvents[2], List({{0x14}, {0xDF}, {}, {}, {}, {}, {0x45}}));

  auto blank = StateWith(EmptyEventLines());
  ASSERT_EQ(InsertEventCommand(*blank, {kOwn, 2, 499}, {0x45}, kInsertBelow), InsertOutcome::Inserted);
  EventLines expected = EmptyEventLines();
  expected[500] = {0x45};
  EXPECT_EQ(blank->EventScripts.OwnActionEvents[2], expected);
}

TEST(InsertEventCommand, AFullListIsRefusedUnchanged) {
  // Each of the 500 lines is in use, so an insertion would have to drop a command from the end.
  EventLines full(500, ByteSet{0x5C, 1});
  full[500] = {0xDF};
  // 0x01F3 is 499. A refusal that had already renumbered jumps would show here as a changed
  // operand.
  full[1] = {0x55, 0xF3, 0x01};  // to row 499
  auto s = StateWith(full);
  EXPECT_EQ(InsertEventCommand(*s, {kOwn, 2, 0}, {0x14}, kInsertAbove), InsertOutcome::ListFull);
  EXPECT_EQ(s->EventScripts.OwnActionEvents[2], full);

  // With row 499 empty the empty line is the one that drops off.
  full[500] = {};
  s = StateWith(full);
  ASSERT_EQ(InsertEventCommand(*s, {kOwn, 2, 0}, {0x14}, kInsertAbove), InsertOutcome::Inserted);
  const EventLines& lines = s->EventScripts.OwnActionEvents[2];
  ASSERT_EQ(lines.size(), 500);
  EXPECT_EQ(lines[1], ByteSet{0x14});
  // The line from row 498 has moved down to row 499, so no command was lost.
  EXPECT_EQ(lines[500], (ByteSet{0x5C, 1}));
}

TEST(InsertEventCommand, NoListNoRowOrNoCategoryChangesNothing) {
  auto s = StateWith(JumpList());
  // The whole script set is kept for comparison, so a change in some other list would be noticed
  // too.
  const EventScriptSet before = s->EventScripts;
  // Each spot fails in one part: entry 3 is missing, entry 0 is below the first, rows -1 and 500
  // lie outside 0 to 499, and categories 0 and 8 have no lists.
  for (const EventSpot spot : {EventSpot{kOwn, 3, 0}, EventSpot{kOwn, 0, 0}, EventSpot{kOwn, 2, -1},
                               EventSpot{kOwn, 2, 500}, EventSpot{0, 1, 0}, EventSpot{8, 1, 0}})
    EXPECT_EQ(InsertEventCommand(*s, spot, {0x14}, kInsertAbove), InsertOutcome::NoPlace)
        << spot.category << " " << spot.entry << " " << spot.row;
  EXPECT_EQ(s->EventScripts, before);
}

TEST(InsertEventCommand, UnresolvedJumpsKeepTheirImageAddress) {
  // With the mark as its fourth byte, 0x9010 is an address and not a row, so the insertion must
  // leave it alone. The ordinary jump beside it still goes from 1 to 2.
  auto s = StateWith(List({{0x55, 0x10, 0x90, kRawJumpMark}, {0x57, 1, 0}}));
  ASSERT_EQ(InsertEventCommand(*s, {kOwn, 2, 0}, {0x14}, kInsertAbove), InsertOutcome::Inserted);
  EXPECT_EQ(s->EventScripts.OwnActionEvents[2], List({{0x14}, {0x55, 0x10, 0x90, kRawJumpMark}, {0x57, 2, 0}}));
}

TEST(InsertEventCommand, AShortListIsFilledUpToFiveHundredLines) {
  auto s = StateWith(EventLines(3));
  ASSERT_EQ(InsertEventCommand(*s, {kOwn, 2, 10}, {0x14}, kInsertAbove), InsertOutcome::Inserted);
  EXPECT_EQ(s->EventScripts.OwnActionEvents[2].size(), 500);
  EXPECT_EQ(s->EventScripts.OwnActionEvents[2][11], ByteSet{0x14});
}

// Deletion and clearing

TEST(DeleteEventLines, RowZeroLowersEveryOperandAboveZero) {
  // The jump to row 0 stays at 0, because lowering it would give -1. The jump to row 3 becomes 2
  // and still reaches 0xDF.
  auto s = StateWith(List({{0x14}, {0x57, 0, 0}, {0x55, 3, 0}, {0xDF}}));
  ASSERT_TRUE(DeleteEventLines(*s, {kOwn, 2, 0}));
  EXPECT_EQ(s->EventScripts.OwnActionEvents[2], List({{0x57, 0, 0}, {0x55, 2, 0}, {0xDF}}));
}

// Operands greater than the deleted row drop by one. Deleting row 2 turns 0, 2, 3, 5, 1, 6 into 0,
// 2, 2, 4, 1, 5. Row 1 is a jump itself, so its case expects five targets, and nothing aims past
// row 7, so that case keeps the baseline.
TEST(DeleteEventLines, LowersJumpsBehindTheRow) {
  struct Case {
    int row;
    std::vector<int> targets;
  };
  for (const Case& c : {Case{1, {0, 2, 4, 1, 5}},  // a jump to the deleted row now reaches the next one
                        Case{2, {0, 2, 2, 4, 1, 5}}, Case{7, {0, 2, 3, 5, 1, 6}}}) {
    SCOPED_TRACE(c.row);
    auto s = StateWith(JumpList());
    ASSERT_TRUE(DeleteEventLines(*s, {kOwn, 2, c.row}));
    const EventLines& lines = s->EventScripts.OwnActionEvents[2];
    ASSERT_EQ(lines.size(), 500);
    EXPECT_EQ(Targets(lines), c.targets);
    EventLines expected = JumpList();
    expected.remove(c.row + 1);  // an empty line 500 follows
    for (int r = 1; r <= 500; ++r)
      if (!IsIndexJumpLine(expected[r])) {
        EXPECT_EQ(lines[r], expected[r]) << "row " << r - 1;
      }
  }
}

TEST(DeleteEventLines, AnEmptyRowBetweenCommandsClosesUp) {
  // An empty row counts like any other: removing it moves the later lines up, and the jump to row
  // 3 becomes 2 to stay on 0xDF.
  auto s = StateWith(List({{0x57, 3, 0}, {}, {0x14}, {0xDF}}));
  ASSERT_TRUE(DeleteEventLines(*s, {kOwn, 2, 1}));
  EXPECT_EQ(s->EventScripts.OwnActionEvents[2], List({{0x57, 2, 0}, {0x14}, {0xDF}}));
}

TEST(DeleteEventLines, RowFourNinetyNineLeavesAnEmptyLastRow) {
  EventLines full(500, ByteSet{0x14});
  auto s = StateWith(full);
  // No line follows row 499, so nothing moves up and the freed place stays empty.
  ASSERT_TRUE(DeleteEventLines(*s, {kOwn, 2, 499}));
  full[500] = {};
  EXPECT_EQ(s->EventScripts.OwnActionEvents[2], full);
  EXPECT_FALSE(DeleteEventLines(*s, {kOwn, 2, 500}));
  EXPECT_FALSE(DeleteEventLines(*s, {kOwn, 9, 0}));
}

TEST(ClearEventCategory, LeavesALoneEventEndAndTheOtherListsAlone) {
  auto s = StateWith(JumpList());
  s->EventScripts.OwnActionEvents[1] = List({{0x62}});
  // The cleared list holds 0xDF on its first row and blanks below, which differs from the entirely
  // blank lists that new entries get.
  ASSERT_TRUE(ClearEventCategory(*s, kOwn, 2));
  EXPECT_EQ(s->EventScripts.OwnActionEvents[2], List({{0xDF}}));
  EXPECT_EQ(s->EventScripts.OwnActionEvents[1], List({{0x62}}));
  EXPECT_FALSE(ClearEventCategory(*s, kOwn, 3));
  EXPECT_FALSE(ClearEventCategory(*s, 0, 1));
}

// Copy buffers

TEST(CopyEventLines, FillsBothBuffersWithTheirOwnCopies) {
  auto s = StateWith(JumpList());
  // One call fills two buffers: EventClipboard gets the single line at the row, EventCopyBuffer
  // the complete list.
  ASSERT_TRUE(CopyEventLines(*s, {kOwn, 2, 1}));
  EXPECT_EQ(s->EventClipboard, (ByteSet{0x57, 2, 0}));
  EXPECT_EQ(s->EventCopyBuffer, JumpList());
  // Clearing the source shows that the buffer holds its own copy and not a reference to the list.
  ClearEventCategory(*s, kOwn, 2);
  EXPECT_EQ(s->EventCopyBuffer, JumpList());

  // Row 3 is empty after the clearing. Copying it empties the clipboard, and the buffer now takes
  // the cleared list.
  ASSERT_TRUE(CopyEventLines(*s, {kOwn, 2, 3}));
  EXPECT_TRUE(s->EventClipboard.empty());
  // A copy from a missing entry fails and leaves both buffers with what they held.
  EXPECT_FALSE(CopyEventLines(*s, {kOwn, 5, 0}));
  EXPECT_TRUE(s->EventClipboard.empty());
  EXPECT_EQ(s->EventCopyBuffer, List({{0xDF}}));
}

TEST(PasteAllEventLines, BringsTheListBackAsCopiedAnywhere) {
  auto s = StateWith(JumpList());
  ASSERT_TRUE(CopyEventLines(*s, {kOwn, 2, 0}));
  // This and the insertion below just make the list differ from the copy in both lines and jump
  // operands, so the paste has something to undo.
  DeleteEventLines(*s, {kOwn, 2, 0});
  InsertEventCommand(*s, {kOwn, 2, 4}, {0x45}, kInsertBelow);
  ASSERT_TRUE(PasteAllEventLines(*s, kOwn, 2));
  EXPECT_EQ(s->EventScripts.OwnActionEvents[2], JumpList());
  // Into another category, jumps as copied; pasting again gives the same.
  s->EventScripts.MapEventScripts = {EmptyEventLines()};
  ASSERT_TRUE(PasteAllEventLines(*s, kMapEventsCategory, 1));
  ASSERT_TRUE(PasteAllEventLines(*s, kMapEventsCategory, 1));
  EXPECT_EQ(s->EventScripts.MapEventScripts[1], JumpList());
  EXPECT_FALSE(PasteAllEventLines(*s, kMapEventsCategory, 2));
}

TEST(ReplaceEventLine, ChangesOneLineWithoutRenumbering) {
  auto s = StateWith(JumpList());
  // No line moves, so the new operand 7 is stored as given and the other jumps keep theirs.
  ASSERT_TRUE(ReplaceEventLine(*s, {kOwn, 2, 2}, {0x55, 7, 0}));
  EventLines expected = JumpList();
  expected[3] = {0x55, 7, 0};
  EXPECT_EQ(s->EventScripts.OwnActionEvents[2], expected);
  EXPECT_FALSE(ReplaceEventLine(*s, {kOwn, 2, 500}, {0x14}));
}

// Entry rows and persuasion records

TEST(EntryRowText, ThreeDigitsColonName) {
  // The number is padded to three digits and joined by a full-width colon; an empty name still
  // leaves both.
  EXPECT_EQ(Utf8(EntryRowText(1, Gbk("开始"))), "001：开始");
  EXPECT_EQ(Utf8(EntryRowText(32, "")), "032：");
  EXPECT_EQ(Utf8(EntryRowText(255, "X")), "255：X");
}

namespace {

std::unique_ptr<AppState> PersuasionState() {
  auto s = InitGlobals();
  // With 27 persons, the byte 0x1B is the last one that names somebody, and 0x30 names nobody.
  for (int i = 1; i <= 27; ++i) {
    PersonRecord p;
    p.Name = Gbk("人") + std::to_string(i);
    s->Persons.append(p);
  }
  // Five stages make 4 the highest valid stage byte, since that byte counts from 0.
  s->Stages = Array1<StageRecord>(5);
  s->EventScripts.PersuasionEvents = Array1<EventLines>(4, EmptyEventLines());
  // Each record is stage, persuader, persuaded. The last one is empty on purpose, to cover an
  // entry without any bytes.
  s->EventScripts.PersuasionRecords = {{0, 1, 2}, {4, 1, 0x1B}, {2, 0x30, 0}, {}};
  return s;
}

}  // namespace

// Record {4, 1, 0x1B} reads as stage 4 + 1 = 5, person 1 and person 27. Numbers without a person
// show as hex, and an empty record is labelled as if its bytes were zero.
TEST(PersuasionLabel, StageFromOneAndNamesOrHex) {
  auto s = PersuasionState();
  EXPECT_EQ(Utf8(PersuasionLabel(*s, 1)), "001：第1关人1劝降人2");
  EXPECT_EQ(Utf8(PersuasionLabel(*s, 2)), "002：第5关人1劝降人27");
  EXPECT_EQ(Utf8(PersuasionLabel(*s, 3)), "003：第3关30劝降00");
  EXPECT_EQ(Utf8(PersuasionLabel(*s, 4)), "004：第1关00劝降00");
}

// Rows count from 0 and persons from 1, so bytes {4, 1, 0x1B} give rows {4, 0, 26}. A byte that
// names nothing gives -1. Unlike the label, an empty or missing record gives -1 for the stage too,
// not stage 1.
TEST(PersuasionComboRows, RowsOfTheRecordOrNoneWhereItNamesNothing) {
  auto s = PersuasionState();
  const auto rows = [&](int n) {
    const PersuasionRows r = PersuasionComboRows(*s, n);
    return std::vector<int>{r.stage, r.persuader, r.persuaded};
  };
  EXPECT_EQ(rows(1), (std::vector<int>{0, 0, 1}));
  EXPECT_EQ(rows(2), (std::vector<int>{4, 0, 26}));
  EXPECT_EQ(rows(3), (std::vector<int>{2, -1, -1}));
  EXPECT_EQ(rows(4), (std::vector<int>{-1, -1, -1}));
  EXPECT_EQ(rows(5), (std::vector<int>{-1, -1, -1}));
  s->EventScripts.PersuasionRecords[1] = {5, 1, 1};  // stage 6 of 5
  // Each part is judged alone: the invalid stage gives -1 while both persons keep row 0.
  EXPECT_EQ(rows(1), (std::vector<int>{-1, 0, 0}));
}

TEST(StorePersuasionRecord, FromTheRowsKeepingBytesWithoutOne) {
  auto s = PersuasionState();
  // The reverse of PersuasionComboRows: the stage row is stored as it is and person rows plus 1,
  // so {2, 0, 1} becomes {2, 1, 2}.
  ASSERT_TRUE(StorePersuasionRecord(*s, 1, {2, 0, 1}));
  EXPECT_EQ(s->EventScripts.PersuasionRecords[1], (ByteSet{2, 1, 2}));
  EXPECT_EQ(Utf8(PersuasionLabel(*s, 1)), "001：第3关人1劝降人2");
  // Row -1 means no selection and keeps the stored byte. The record was {2, 0x30, 0}, so 0x30
  // survives while the stage becomes 1 and the persuaded person 4 + 1 = 5.
  ASSERT_TRUE(StorePersuasionRecord(*s, 3, {1, -1, 4}));
  EXPECT_EQ(s->EventScripts.PersuasionRecords[3], (ByteSet{1, 0x30, 5}));
  // There are no old bytes to keep in the empty record, so it is filled up to three zeros.
  ASSERT_TRUE(StorePersuasionRecord(*s, 4, {-1, -1, -1}));
  EXPECT_EQ(s->EventScripts.PersuasionRecords[4], (ByteSet{0, 0, 0}));
  EXPECT_FALSE(StorePersuasionRecord(*s, 5, {0, 0, 0}));
}

// Story texts

TEST(StoryTexts, WorkingCopyStoredBackIntoItsSegment) {
  auto s = InitGlobals();
  s->DialogueStore.StoryDialogues[3] = {Gbk("甲"), Gbk("乙")};
  // Copies the segment into StoryTexts. Edits there do not reach DialogueStore until
  // StoreStoryText writes them back, which the check on the old text 乙 shows.
  FillStoryTexts(*s, 3);
  EXPECT_EQ(s->StoryTexts, (Array1<GbkText>{Gbk("甲"), Gbk("乙")}));
  s->StoryTexts[2] = Gbk("丙");
  EXPECT_EQ(s->DialogueStore.StoryDialogues[3][2], Gbk("乙"));
  StoreStoryText(*s, 3);
  EXPECT_EQ(s->DialogueStore.StoryDialogues[3][2], Gbk("丙"));
  // The argument is a position and not the segment's own number: position 1 is 02 and position 7
  // is 0B.
  EXPECT_EQ(Utf8(StorySegmentName(1)), "02");
  EXPECT_EQ(Utf8(StorySegmentName(7)), "0B");
  EXPECT_THROW(FillStoryTexts(*s, 8), IndexError);
}

TEST(AddStoryText, AnEmptyTextUpTo255) {
  auto s = InitGlobals();
  // One below the limit, so the first addition succeeds and the second is refused with the size
  // unchanged.
  s->DialogueStore.StoryDialogues[1] = Array1<GbkText>(254);
  FillStoryTexts(*s, 1);
  ASSERT_TRUE(AddStoryText(*s, 1));
  EXPECT_EQ(s->DialogueStore.StoryDialogues[1].size(), 255);
  EXPECT_FALSE(AddStoryText(*s, 1));
  EXPECT_EQ(s->DialogueStore.StoryDialogues[1].size(), 255);
}

// Additions

TEST(AddStage, ASmallStageWithTheLastStagesIconsAndRoster) {
  auto s = InitGlobals();
  // Emptied first, so that each of the three lists grows in step with the stages added below.
  s->EventScripts.InterfaceEvents = s->EventScripts.TurnEvents = s->EventScripts.ImmediateEvents = {};
  for (int i = 1; i <= 31; ++i) {
    StageRecord st;
    // The bytes differ from stage to stage, so icons or a roster taken from any stage but the last
    // would fail the comparison.
    st.Icons.LeadBytes = ByteSet(16, static_cast<std::uint8_t>(i));
    st.Icons.IconBanks = {1, 2, static_cast<std::uint8_t>(i)};
    st.StartSlots[3].Person = static_cast<std::uint8_t>(i);
    // Enemy units and a title code are filled in to prove that the new stage does not inherit
    // them, unlike the icons and StartSlots.
    st.Units.Enemy.append(ByteSet(6, 1));
    st.Title.Code = {1, 2};
    s->Stages.append(st);
    for (int c = 1; c <= 3; ++c) s->EventScripts.Category(c).append(List({{0xDF}}));
  }
  ASSERT_TRUE(AddStage(*s));
  ASSERT_EQ(s->Stages.size(), 32);
  const StageRecord& added = s->Stages[32];
  // One tile by one, holding tile 1.
  EXPECT_EQ(added.Map, (StageMap{1, 1, {1}}));
  EXPECT_EQ(added.TileSet, 0);
  EXPECT_EQ(added.Icons, s->Stages[31].Icons);
  EXPECT_EQ(added.StartSlots, s->Stages[31].StartSlots);
  EXPECT_EQ(added.Units, StageUnits{});
  EXPECT_EQ(added.Title, StageTitlePicture{});
  // The new stage gets one map event made of four 0xFF bytes, not an empty list.
  EXPECT_EQ(added.MapEvents, (Array1<MapEvent>{{0xFF, 0xFF, 0xFF, 0xFF}}));
  // Categories 1 to 3 hold one list per stage, so adding a stage must extend them too. The new
  // lists are blank, without the 0xDF that the older ones have.
  for (int c = 1; c <= 3; ++c) {
    ASSERT_EQ(s->EventScripts.Category(c).size(), 32) << c;
    EXPECT_EQ(s->EventScripts.Category(c)[32], EmptyEventLines()) << c;
  }
  // 32 stages is the limit. The refusal must come before any list grows, or the lists would no
  // longer match the stages.
  EXPECT_FALSE(AddStage(*s));
  EXPECT_EQ(s->Stages.size(), 32);
  EXPECT_EQ(s->EventScripts.InterfaceEvents.size(), 32);
}

TEST(AddActions, EmptyListsUpTo255) {
  auto s = InitGlobals();
  // One below the limit of 255. The enemy list starts empty instead, covering the first addition.
  s->EventScripts.OwnActionEvents = Array1<EventLines>(254, List({{0x14}}));
  s->EventScripts.EnemyActionEvents = {};
  ASSERT_TRUE(AddOwnAction(*s));
  EXPECT_EQ(s->EventScripts.OwnActionEvents[255], EmptyEventLines());
  EXPECT_FALSE(AddOwnAction(*s));
  EXPECT_EQ(s->EventScripts.OwnActionEvents.size(), 255);
  ASSERT_TRUE(AddEnemyAction(*s));
  EXPECT_EQ(s->EventScripts.EnemyActionEvents.size(), 1);
}

// Backups

TEST(EventEditorBackups, RestoreEverythingTheEditorChangesAndKeepTheCopies) {
  auto s = PersuasionState();
  s->DialogueStore.StoryDialogues[1] = {Gbk("甲")};
  s->VictoryTexts = {Gbk("胜")};
  TakeEventEditorBackups(*s);
  // Built separately, so no edit below can reach it. It lacks the story and victory texts set
  // above, which is why those two are compared with literals.
  const auto before = PersuasionState();

  // From here on, one edit is made for each kind of table that the restore has to bring back.
  AddStage(*s);
  AddOwnAction(*s);
  ClearEventCategory(*s, kPersuasionEventsCategory, 1);
  StorePersuasionRecord(*s, 1, {3, 3, 3});
  s->DialogueStore.StoryDialogues[1][1] = Gbk("乙");
  s->VictoryTexts[1] = Gbk("败");
  // The chain writes the same text into one entry of four different name tables.
  s->StageTitles[1] = s->OwnActionNames[2] = s->EnemyActionNames[3] = s->MapEventNames[4] = "x";
  s->EventClipboard = {0x14};
  RestoreEventEditorBackups(*s);

  EXPECT_EQ(s->EventScripts, before->EventScripts);
  EXPECT_EQ(s->Stages, before->Stages);
  EXPECT_EQ(s->DialogueStore.StoryDialogues[1], (Array1<GbkText>{Gbk("甲")}));
  EXPECT_EQ(s->VictoryTexts, (Array1<GbkText>{Gbk("胜")}));
  EXPECT_EQ(s->StageTitles, before->StageTitles);
  EXPECT_EQ(s->OwnActionNames, before->OwnActionNames);
  EXPECT_EQ(s->EnemyActionNames, before->EnemyActionNames);
  EXPECT_EQ(s->MapEventNames, before->MapEventNames);
  EXPECT_EQ(s->EventClipboard, ByteSet{0x14});  // not a table of the editor

  // The backups stay: a second 取消 after more edits restores the same.
  AddStage(*s);
  // Works a second time just if the first restore copied from the backups and did not move them
  // out.
  RestoreEventEditorBackups(*s);
  EXPECT_EQ(s->Stages, before->Stages);
}

// Every jump still reaches the line it reached, over many random lists.

namespace {

// Takes a row from 0. The static empty line gives rows past the end something to refer to that
// outlives the call.
const ByteSet& LineAt(const EventLines& lines, int row) {
  static const ByteSet none;
  return lines.has(row + 1) ? lines[row + 1] : none;
}

// Up to 499 rows of commands, gaps and jumps to any row.
EventLines RandomList(std::mt19937& rng) {
  EventLines lines = EmptyEventLines();
  const int used = std::uniform_int_distribution<int>(0, 499)(rng);
  for (int r = 1; r <= used; ++r) {
    const int kind = std::uniform_int_distribution<int>(0, 9)(rng);
    // Of ten kinds, 0 and 1 leave a gap, 2 to 4 become jumps, and the rest become waiting
    // commands.
    if (kind < 2) continue;
    if (kind < 5) {
      ByteSet jump{kind == 2 ? std::uint8_t{0x55} : std::uint8_t{0xD8}, 0, 0};
      // Any row can be the target, including empty rows and the jump's own.
      SetJumpOperand(jump, std::uniform_int_distribution<int>(0, 499)(rng));
      lines[r] = jump;
    } else {
      lines[r] = {0x5C, static_cast<std::uint8_t>(r)};
    }
  }
  return lines;
}

}  // namespace

TEST(EventEditingProperty, InsertAndDeleteKeepEveryJumpOnItsLine) {
  // The fixed seed gives the same sequence on every run, so a failing round can be repeated.
  std::mt19937 rng(20240501);
  // Stands for the inserted line, which had no row before the edit.
  constexpr int kNew = -1;
  for (int round = 0; round < 100; ++round) {
    SCOPED_TRACE(round);
    const EventLines before = RandomList(rng);
    const int s = std::uniform_int_distribution<int>(0, 499)(rng);
    const int mode = round % 2 ? kInsertAbove : kInsertBelow;

    auto inserted = StateWith(before);
    ASSERT_EQ(InsertEventCommand(*inserted, {kOwn, 2, s}, {0x5E, 1}, mode), InsertOutcome::Inserted);
    const EventLines& in = inserted->EventScripts.OwnActionEvents[2];
    ASSERT_EQ(in.size(), 500);
    // Starts again from the untouched list, so the deletion is judged independently of the
    // insertion.
    auto deleted = StateWith(before);
    ASSERT_TRUE(DeleteEventLines(*deleted, {kOwn, 2, s}));
    const EventLines& out = deleted->EventScripts.OwnActionEvents[2];
    ASSERT_EQ(out.size(), 500);

    // Where each row of the edited list stood before.
    const auto beforeInsert = [&](int row) { return row < s ? row : row == s ? kNew : row - 1; };
    // Maps a row after the deletion to its old one: with s = 3, row 2 stays 2 and row 3 was row 4.
    const auto beforeDelete = [&](int row) { return row < s ? row : row + 1; };
    for (int r = 0; r < 500; ++r) {
      if (!IsIndexJumpLine(LineAt(before, r))) continue;
      const int t = JumpOperand(LineAt(before, r));
      // After an insertion: the old target, or the new line for a jump to it from below.
      if (const int ri = r < s ? r : r + 1; ri < 500) {
        // With s = 3 and a jump to row 3, kInsertAbove stores 4, which maps back to 3.
        // kInsertBelow leaves 3, which is the new line, so kNew is expected.
        EXPECT_EQ(beforeInsert(JumpOperand(LineAt(in, ri))), mode == kInsertBelow && t == s ? kNew : t) << r;
      }
      // After a deletion: the old target, or the line that followed the deleted one.
      if (r != s) {
        // With s = 3, a jump to row 5 now holds 4, which maps back to 5. A jump to row 3 keeps its
        // operand and reaches old row 4, which is s + 1. A jump on the deleted row is gone and is
        // not looked up.
        EXPECT_EQ(beforeDelete(JumpOperand(LineAt(out, r < s ? r : r - 1))), t == s ? s + 1 : t) << r;
      }
    }
  }
}
