// The rows of the event lists and 粘贴.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "EventTestLists.h"
#include "core/GbkCodec.h"
#include "events/EventLists.h"
#include "model/AppState.h"

using namespace zarq;
using test::List;

namespace {

// Lets GBK rows be compared with UTF-8 literals; a row that is not valid GBK becomes a marker and
// fails visibly.
std::string Utf8(const GbkText& text) { return GbkToUtf8(text).value_or("<not GBK>"); }

// Two stages; stage 2 has a turn list only, the other categories one entry each.
std::unique_ptr<AppState> TwoStages() {
  auto s = InitGlobals();
  PersonRecord person;
  person.Name = Gbk("甲");
  s->Persons.append(person);
  EventScriptSet& e = s->EventScripts;
  // The two entries belong to stages 1 and 2, and the second is blank throughout. The operand 3 in
  // the first list is a row counted from 0.
  e.InterfaceEvents = {List({{0x03, 1}, {0x57, 3, 0}, {0xDF}}), List({})};
  // The empty line between 0x14 and the jump is a gap that must still count as a row.
  e.TurnEvents = {List({{0x00, 2}}), List({{0x14}, {}, {0x55, 0, 0}})};
  e.ImmediateEvents = {List({{0x1D}})};  // none for stage 2
  e.EnemyActionEvents = {List({{0x62}, {0xDF}})};
  return s;
}

}  // namespace

TEST(EventRows, NumberInThreeDecimalDigitsThenTheLine) {
  // Row numbers count from 0 and are padded to three digits.
  EXPECT_EQ(Utf8(EventRowText(0, Gbk("空事件"))), "000：空事件");
  EXPECT_EQ(Utf8(EventRowText(10, Gbk("事件结束"))), "010：事件结束");
  EXPECT_EQ(Utf8(EventRowText(100, "")), "100：");
  EXPECT_EQ(Utf8(EventRowText(499, Gbk("转至：012"))), "499：转至：012");
}

TEST(EventRows, EveryListShowsFiveHundredRows) {
  const auto s = TwoStages();
  const Array1<GbkText> rows = EventListRowTexts(*s, s->EventScripts.InterfaceEvents[1]);
  ASSERT_EQ(rows.size(), 500);
  // The array counts from 1 but the printed number from 0, so rows[1] shows 000 and rows[500]
  // shows 499.
  EXPECT_EQ(Utf8(rows[1]), "000：判断：甲 在队伍中？");
  EXPECT_EQ(Utf8(rows[2]), "001：是：转：003");
  EXPECT_EQ(Utf8(rows[3]), "002：事件结束");
  EXPECT_EQ(Utf8(rows[4]), "003：空事件");
  EXPECT_EQ(Utf8(rows[500]), "499：空事件");

  // A short list still gives 500 rows; a list holds no line past row 499.
  EventLines longer = List({{0x14}});
  EXPECT_THROW(longer[501] = {0xDF}, IndexError);
  const Array1<GbkText> shown = EventListRowTexts(*s, longer);
  ASSERT_EQ(shown.size(), 500);
  EXPECT_EQ(Utf8(shown[500]), "499：空事件");
  ASSERT_EQ(EventListRowTexts(*s, EventLines(3)).size(), 500);
}

TEST(EventRows, TheUsedRowsComeFirstAndTheRestShowTheEmptyEvent) {
  const auto s = TwoStages();
  EXPECT_EQ(Utf8(EmptyEventRowText(*s, 7)), "007：空事件");
  EXPECT_EQ(Utf8(EmptyEventRowText(*s, 499)), "499：空事件");
  // The four lists are one filled from the top, one with a gap, one blank and one full.
  const EventLines lists[] = {s->EventScripts.InterfaceEvents[1], s->EventScripts.TurnEvents[2], List({}),
                              EventLines(500, ByteSet{0x14})};
  // The used part ends at the last line that is not empty. The gap in the turn list is therefore
  // included, giving 3, and the blank list gives 0.
  const int lastUsed[] = {3, 3, 0, 500};
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    const Array1<GbkText> used = EventListUsedRowTexts(*s, lists[k]);
    ASSERT_EQ(used.size(), lastUsed[k]);
    const Array1<GbkText> all = EventListRowTexts(*s, lists[k]);
    ASSERT_EQ(all.size(), 500);
    // Ties the two functions together: the full rows must equal the used rows followed by
    // EmptyEventRowText for the rest. The used rows can therefore stand in for the full list
    // without changing what is shown.
    for (int r = 1; r <= 500; ++r) EXPECT_EQ(all[r], r <= used.size() ? used[r] : EmptyEventRowText(*s, r - 1)) << r;
  }
  EXPECT_EQ(Utf8(EventListUsedRowTexts(*s, s->EventScripts.TurnEvents[2])[2]), "001：空事件");  // a gap
}

TEST(StageRows, TheThreeListsOfTheSelectedStage) {
  const auto s = TwoStages();
  // The stage number, counted from 1, picks the same entry in the interface, turn and immediate
  // categories.
  const StageEventRows first = StageEventListRows(*s, 1);
  EXPECT_EQ(Utf8(first.interfaceRows[1]), "000：判断：甲 在队伍中？");
  EXPECT_EQ(Utf8(first.turnRows[1]), "000：判断：第2回合？");
  EXPECT_EQ(Utf8(first.immediateRows[1]), "000：地图炮攻击？");

  const StageEventRows second = StageEventListRows(*s, 2);
  EXPECT_EQ(Utf8(second.interfaceRows[1]), "000：空事件");
  EXPECT_EQ(Utf8(second.turnRows[3]), "002：转至：000");
  ASSERT_EQ(second.immediateRows.size(), 500);
  // Stage 2 has no immediate list, which shows as 500 empty events and is not an error.
  for (const GbkText& row : second.immediateRows) EXPECT_NE(Utf8(row).find("：空事件"), std::string::npos);

  // Stage 0 has no entry either, and its lists still come back with 500 rows.
  const StageEventRows none = StageEventListRows(*s, 0);
  EXPECT_EQ(none.turnRows.size(), 500);
}

TEST(FindEventList, ByCategoryAndEntry) {
  const auto s = TwoStages();
  // The result points into the state and is not a copy, so writing through it would change the
  // script set. A category outside the range or a missing entry gives null.
  EXPECT_EQ(FindEventList(*s, 5, 1), &s->EventScripts.EnemyActionEvents[1]);
  EXPECT_EQ(FindEventList(*s, 3, 2), nullptr);
  EXPECT_EQ(FindEventList(*s, 0, 1), nullptr);
  EXPECT_EQ(FindEventList(*s, 8, 1), nullptr);
}

TEST(PasteEventLine, OverwritesOneRowAndKeepsJumpsAsCopied) {
  auto s = TwoStages();
  s->EventClipboard = {0x57, 0x02, 0x00};
  const EventScriptSet before = s->EventScripts;
  ASSERT_TRUE(PasteEventLine(*s, 2, 2, 1));
  EventScriptSet expected = before;
  expected.TurnEvents[2][2] = {0x57, 0x02, 0x00};
  // Comparing the whole set shows that no other list was touched.
  EXPECT_EQ(s->EventScripts, expected);
  EXPECT_EQ(s->EventClipboard, (ByteSet{0x57, 0x02, 0x00}));

  // Again changes nothing more; onto the last row keeps 500 rows.
  ASSERT_TRUE(PasteEventLine(*s, 2, 2, 1));
  EXPECT_EQ(s->EventScripts, expected);
  ASSERT_TRUE(PasteEventLine(*s, 5, 1, 499));
  expected.EnemyActionEvents[1][500] = {0x57, 0x02, 0x00};
  EXPECT_EQ(s->EventScripts, expected);
  EXPECT_EQ(s->EventScripts.EnemyActionEvents[1].size(), 500);
}

TEST(PasteEventLine, AnEmptyClipboardEmptiesTheRow) {
  auto s = TwoStages();
  s->EventClipboard.clear();
  ASSERT_TRUE(PasteEventLine(*s, 1, 1, 0));
  EXPECT_TRUE(s->EventScripts.InterfaceEvents[1][1].empty());
  EXPECT_EQ(s->EventScripts.InterfaceEvents[1][2], (ByteSet{0x57, 3, 0}));
}

TEST(PasteEventLine, NothingChangesWithoutAListOrRow) {
  auto s = TwoStages();
  s->EventClipboard = {0xDF};
  const EventScriptSet before = s->EventScripts;
  // Each case lacks one thing: categories 0 and 8 do not exist, entry 2 is missing in categories 3
  // and 4, entries start at 1, and rows run from 0 to 499.
  for (const auto& [category, entry, row] : std::vector<std::tuple<int, int, int>>{
           {0, 1, 0}, {8, 1, 0}, {3, 2, 0}, {4, 2, 0}, {1, 0, 0}, {1, 1, -1}, {1, 1, 500}})
    EXPECT_FALSE(PasteEventLine(*s, category, entry, row)) << category << " " << entry << " " << row;
  EXPECT_EQ(s->EventScripts, before);
}
