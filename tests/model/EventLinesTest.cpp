// The lines of an event list: 500 of them, only the used ones stored.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "model/EventLines.h"

using namespace zarq;

namespace {

// What a list of 500 rows did before it stored only its used lines.
struct FullRows {
  // A plain model to compare with: it holds 500 rows at all times. Rows count from 0 here but from
  // 1 in EventLines, hence the i - 1 in the methods.
  std::vector<ByteSet> rows = std::vector<ByteSet>(kEventListLines);

  void Insert(int i, const ByteSet& line) {
    rows.insert(rows.begin() + (i - 1), line);
    // Drops the row pushed beyond 500, so the length stays the same.
    rows.pop_back();
  }
  void Remove(int i) {
    rows.erase(rows.begin() + (i - 1));
    // Fills the gap at the end with an empty row, again to keep 500.
    rows.emplace_back();
  }
  // Gives the number of the last row that is not empty, or 0 when there is none. Empty rows before
  // it count as used.
  int LastUsed() const {
    int used = 0;
    for (int r = 1; r <= kEventListLines; ++r)
      if (!rows[r - 1].empty()) used = r;
    return used;
  }
};

// Takes the list as const, so that reading it cannot store lines. It returns void because ASSERT
// needs that.
void ExpectSameLines(const EventLines& lines, const FullRows& full) {
  ASSERT_EQ(lines.size(), kEventListLines);
  for (int r = 1; r <= kEventListLines; ++r) ASSERT_EQ(lines[r], full.rows[r - 1]) << "line " << r;
  ASSERT_EQ(lines.LastUsedRow(), full.LastUsed());
  // UsedLines must end at the last line with content, even if empty lines are stored behind it.
  ASSERT_EQ(lines.UsedLines().size(), static_cast<std::size_t>(full.LastUsed()));
}

}  // namespace

TEST(EventLines, EveryLineReadsAndAnUnwrittenOneIsEmpty) {
  const EventLines none;
  EXPECT_EQ(none.size(), 500);
  EXPECT_EQ(none.LastUsedRow(), 0);
  EXPECT_TRUE(none.UsedLines().empty());
  for (int r : {1, 2, 250, 500}) {
    EXPECT_TRUE(none.has(r));
    EXPECT_TRUE(none[r].empty()) << r;
  }

  EventLines lines;
  lines[3] = {0x14};
  // Reads through a const reference on purpose. On the non-const list, operator[] is the writing
  // access and stores the lines up to the one named.
  const EventLines& read = lines;
  EXPECT_EQ(read[3], ByteSet{0x14});
  EXPECT_TRUE(read[2].empty());
  EXPECT_TRUE(read[4].empty());
  EXPECT_TRUE(read[500].empty());
  EXPECT_EQ(read.LastUsedRow(), 3);  // reading past it stored nothing

  int count = 0;
  // Iteration visits all 500 lines, including those that are not stored.
  for (const ByteSet& line : read) {
    ++count;
    EXPECT_EQ(line.empty(), count != 3) << count;
  }
  EXPECT_EQ(count, 500);
}

TEST(EventLines, WritingALineStoresTheLinesUpToIt) {
  EventLines lines;
  lines[7] = {0xDF};
  EXPECT_EQ(lines.LastUsedRow(), 7);
  ASSERT_EQ(lines.UsedLines().size(), 7u);
  EXPECT_EQ(lines.UsedLines()[6], ByteSet{0xDF});
  for (int r = 1; r < 7; ++r) EXPECT_TRUE(lines.UsedLines()[r - 1].empty()) << r;

  lines[500] = {0x14};
  EXPECT_EQ(lines.LastUsedRow(), 500);
  // Emptying the last lines brings the last used one back.
  lines[500].clear();
  EXPECT_EQ(lines.LastUsedRow(), 7);
  lines.Set(7, {});
  EXPECT_EQ(lines.LastUsedRow(), 0);
  EXPECT_EQ(lines, EventLines());

  // An empty line past the stored ones stores nothing; any other line is stored.
  EventLines set;
  set.Set(40, {});
  EXPECT_EQ(set.LastUsedRow(), 0);
  set.Set(40, {0x62});
  set.Set(2, {0x14});
  EXPECT_EQ(set.LastUsedRow(), 40);
  EXPECT_EQ(set[2], ByteSet{0x14});
  EXPECT_EQ(set[40], ByteSet{0x62});
}

TEST(EventLines, OnlyLinesOneToFiveHundredExist) {
  EventLines lines(2, {0x14});
  const EventLines& read = lines;
  // 0 and 501 are the first numbers outside either end.
  for (int bad : {0, -1, 501, 1000}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(read.has(bad));
    EXPECT_THROW(read[bad], IndexError);
    // The writing access has to refuse before it grows the list. The comparison after the loop
    // would show a line that was changed.
    EXPECT_THROW(lines[bad], IndexError);
    EXPECT_THROW(lines.Set(bad, {0x14}), IndexError);
    EXPECT_THROW(lines.insert(bad, {0x14}), IndexError);
    EXPECT_THROW(lines.remove(bad), IndexError);
  }
  EXPECT_EQ(lines, EventLines(2, {0x14}));  // the refused calls changed nothing

  EXPECT_THROW(EventLines(501), IndexError);
  EXPECT_THROW(EventLines(-1, {0x14}), IndexError);
  EXPECT_THROW(EventLines::FromLines(std::vector<ByteSet>(501, ByteSet{0x14})), IndexError);
  // 500 itself is still allowed.
  EXPECT_EQ(EventLines(500, {0x14}).LastUsedRow(), 500);
}

TEST(EventLines, ListsWithTheSameLinesAreEqualWhateverTheyStoreBehind) {
  EventLines stored;
  stored[1] = {0x14};
  stored[300] = {};  // stores empty lines 2-300
  // The two empty lines at the end must not count, so this list has one used line.
  const EventLines written = EventLines::FromLines({{0x14}, {}, {}});

  struct Case {
    const char* name;
    EventLines a, b;
    bool equal;
  } cases[] = {
      {"trailing empty lines stored or not", stored, EventLines(1, {0x14}), true},
      {"read from trailing empty lines", written, EventLines(1, {0x14}), true},
      {"empty lines only", EventLines(500), EventLines(), true},
      {"a line more", EventLines(2, {0x14}), EventLines(1, {0x14}), false},
      {"another line", EventLines(1, {0x14}), EventLines(1, {0x15}), false},
      {"a gap before the line", EventLines::FromLines({{}, {0x14}}), EventLines(1, {0x14}), false},
      {"the last line", EventLines(500, {0x14}), EventLines(499, {0x14}), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.a == c.b, c.equal) << c.name;
    // Compared both ways round, because either side may be the one that stores more lines.
    EXPECT_EQ(c.b == c.a, c.equal) << c.name;
  }
  EXPECT_EQ(written.LastUsedRow(), 1);
  const EventLines copy = stored;
  EXPECT_EQ(copy, stored);
}

TEST(EventLines, InsertDropsLineFiveHundredAndRemoveClosesWithAnEmptyOne) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, ByteSet>> lines;
    bool insert;
    // A negative number inserts an empty line at the positive row: -1 means row 1 and -500 means
    // row 500. The sign has no use in the remove cases.
    int at;
  } cases[] = {
      {"insert before the first line", {{1, {0x14}}, {2, {0xDF}}}, true, 1},
      {"insert inside", {{1, {0x14}}, {2, {0x15}}, {3, {0xDF}}}, true, 2},
      {"insert past the stored lines", {{1, {0x14}}}, true, 9},
      {"insert an empty line inside", {{1, {0x14}}, {2, {0xDF}}}, true, -1},
      {"insert at 500 drops the old line 500", {{499, {0x14}}, {500, {0xDF}}}, true, 500},
      {"insert at 1 pushes line 500 off", {{1, {0x14}}, {500, {0xDF}}}, true, 1},
      {"insert behind the last used line leaves the list", {{1, {0x14}}}, true, -500},
      {"remove the first line", {{1, {0x14}}, {2, {0xDF}}}, false, 1},
      {"remove the last used line", {{1, {0x14}}, {5, {0xDF}}}, false, 5},
      {"remove an empty line between", {{1, {0x14}}, {3, {0xDF}}}, false, 2},
      {"remove past the stored lines", {{1, {0x14}}}, false, 300},
      {"remove line 500", {{1, {0x14}}, {500, {0xDF}}}, false, 500},
      {"remove line 499 of a full list", {{499, {0x14}}, {500, {0xDF}}}, false, 499},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EventLines lines;
    FullRows full;
    // Fills the list and the model with the same lines, so that any later difference comes from
    // the edit under test.
    for (const auto& [r, line] : c.lines) {
      lines[r] = line;
      full.rows[r - 1] = line;
    }
    const int at = c.at < 0 ? -c.at : c.at;
    const ByteSet added = c.at < 0 ? ByteSet{} : ByteSet{0x62};
    if (c.insert) {
      lines.insert(at, added);
      full.Insert(at, added);
    } else {
      lines.remove(at);
      full.Remove(at);
    }
    ExpectSameLines(lines, full);
  }
}

TEST(EventLinesProperty, EditsMatchAListOfFiveHundredRows) {
  // A fixed seed makes a failing round repeatable with the same standard library.
  std::mt19937 rng(20240611);
  const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE(round);
    EventLines lines;
    FullRows full;
    for (int step = 0; step < 300; ++step) {
      // Lines near the end as often as anywhere else, to reach line 500.
      const int at = pick(0, 1) ? pick(1, kEventListLines) : pick(kEventListLines - 5, kEventListLines);
      // One line in four is empty, so that used lines also vanish and the last used row moves
      // back. The step is cut to a byte, so step 256 writes 0 again.
      const ByteSet line = pick(0, 3) ? ByteSet{0x5C, static_cast<std::uint8_t>(step)} : ByteSet{};
      switch (pick(0, 3)) {
        case 0:
          // The model does the same here as in the Set case, but this access may store an empty
          // line where Set would store nothing. Both must read alike.
          lines[at] = line;
          full.rows[at - 1] = line;
          break;
        case 1:
          lines.Set(at, line);
          full.rows[at - 1] = line;
          break;
        case 2:
          lines.insert(at, line);
          full.Insert(at, line);
          break;
        case 3:
          lines.remove(at);
          full.Remove(at);
          break;
      }
      // An ASSERT inside the helper only leaves the helper. The wrapper ends the test at the first
      // step that differs, before later edits blur the cause.
      ASSERT_NO_FATAL_FAILURE(ExpectSameLines(lines, full)) << "step " << step;
    }
    EventLines rebuilt;
    // Rebuilds the list from the model, row by row. It may store fewer lines than the edited one
    // and must still be equal to it.
    for (int r = 1; r <= kEventListLines; ++r) rebuilt.Set(r, full.rows[r - 1]);
    EXPECT_EQ(lines, rebuilt);
    EXPECT_EQ(EventLines::FromLines(full.rows), lines);
  }
}
