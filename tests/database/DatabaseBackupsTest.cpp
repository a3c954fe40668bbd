/*
 * Exercises the copy taken when the database editor opens and the copy put back on cancel, then
 * checks that the lists driving both are complete. The backup tests follow one path: load a state,
 * take backups, edit, restore, compare with a snapshot. The list tests run no editing at all; they
 * compare member addresses within one state object to see which tables the visitor functions
 * reach.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "StateMembers.h"
#include "TestDatabaseState.h"
#include "core/GbkCodec.h"
#include "database/DatabaseBackups.h"
#include "model/AppState.h"

using namespace zarq;

namespace {

// Changes every table 数据库 edits.
void EditEverything(AppState& s) {
  s.Robots[1].Name = Gbk("新机体");
  s.Robots[2].PuzzleCode[0] = 0x11;
  s.Robots.append(RobotRecord{});
  s.TileStore.WriteTiles(ByteSet(16, 0xAB), 0, 7);
  s.Persons[1].Stats.SpiritSet = {1, 2, 3};
  s.Weapons[1].Stats.Hit = 99;
  s.Items[1].Price = 777;
  s.Growth[1] = {0x12};
  s.Experience[1] = 424242;
  s.RangeCorrection[1][0] = 55;
  s.SystemTexts[1] = "X";
  s.Stages[1].Title.Banks = {1, 2, 3};
  s.ShopItems[1] = {9, 9, 9};
  s.SpiritCosts[0] = 200;
  s.DialogueStore.SystemDialogues[1] = "changed";
}

}  // namespace

TEST(DatabaseBackups, CancelPutsBackEveryTableButTheDialogue) {
  auto state = test::LoadDatabaseState();
  AppState& s = *state;
  // Set before the snapshot, so entry 1 exists for the edit to overwrite and the dialogue backup
  // has known content.
  s.DialogueStore.SystemDialogues = Array1<GbkText>{"a", "b"};
  const auto before = std::make_unique<AppState>(s);

  TakeDatabaseBackups(s);
  EditEverything(s);
  // Must be copied between the edit and the restore. Without it, a table that EditEverything
  // misses would equal its old value after the restore and pass without being tested.
  const auto edited = std::make_unique<AppState>(s);
  RestoreDatabaseBackups(s);

  int n = 0;
  // The visitor hands over pointers to members of differing types, hence the generic lambda. They
  // have no printable name, so a failure is traced by its running number.
  ForEachDatabaseBackup([&](auto table, auto) {
    SCOPED_TRACE("table " + std::to_string(++n) + " of the backups");
    EXPECT_FALSE(test::SameValue((*edited).*table, (*before).*table));  // the edit reached it
    EXPECT_TRUE(test::SameValue(s.*table, (*before).*table));
  });
  // Dialogue edits are undone by decoding the image again at the next opening.
  EXPECT_EQ(s.DialogueStore.SystemDialogues[1], "changed");
  // The dialogue is copied like the rest but not put back: the backup still holds "a" and "b"
  // while the live entry 1 reads "changed".
  EXPECT_EQ(s.DatabaseDialogueBackup, before->DialogueStore);
}

TEST(DatabaseBackups, BackupsAreDeepAndSurviveARestore) {
  auto state = test::LoadDatabaseState();
  AppState& s = *state;
  const Array1<RobotRecord> robots = s.Robots;
  const TileBank tiles = s.TileStore;
  TakeDatabaseBackups(s);
  EditEverything(s);
  // Compared while the live tables are edited: a backup sharing storage with them would show the
  // edits here.
  EXPECT_EQ(s.RobotsBackup, robots);
  EXPECT_EQ(s.TileStoreBackup, tiles);
  RestoreDatabaseBackups(s);
  // A second 取消 after more edits restores the same tables again.
  EditEverything(s);
  RestoreDatabaseBackups(s);
  EXPECT_EQ(s.Robots, robots);
  EXPECT_EQ(s.TileStore, tiles);
  // Restoring has to copy out of the backup. Had it moved or swapped the table, the second restore
  // would have nothing right to put back.
  EXPECT_EQ(s.RobotsBackup, robots);
}

TEST(DatabaseBackups, EachOpeningReplacesTheBackupsOfTheLastOne) {
  auto state = test::LoadDatabaseState();
  AppState& s = *state;
  TakeDatabaseBackups(s);
  s.Weapons[2].Name = Gbk("已确定");
  // The second call overwrites the first copy, so the restore returns to the name set in between,
  // not to the loaded one.
  TakeDatabaseBackups(s);
  s.Weapons[2].Name = Gbk("未确定");
  RestoreDatabaseBackups(s);
  EXPECT_EQ(s.Weapons[2].Name, Gbk("已确定"));
}

TEST(DatabaseBackups, GrowthTextsHoldTwoHexDigitsPerByte) {
  auto state = InitGlobals();
  state->Growth = Array1<ByteSet>{{0x0F, 0x1A}, {}, {0xFF}};
  // One stale entry against three growth sets: the rebuild must also resize the list. An empty set
  // still gets its own empty text, which keeps the indexes aligned.
  state->GrowthTexts = Array1<GbkText>{"stale"};
  RebuildGrowthTexts(*state);
  EXPECT_EQ(state->GrowthTexts, (Array1<GbkText>{"0F1A", "", "FF"}));
}

// Every member of the state is in exactly one list: what opening an image
// replaces, 数据库's copies, or the other members.
TEST(StateMembers, EveryMemberIsInOneList) {
  const auto state = InitGlobals();
  std::vector<const void*> named;
  // Pointers to members of different types cannot be compared with each other, so their addresses
  // in one object stand for them.
  test::ForEachMember([&](auto member) { named.push_back(&((*state).*member)); });
  std::vector<const void*> distinct = named;
  // std::unique drops only neighbouring equals, so the addresses are sorted first.
  std::sort(distinct.begin(), distinct.end());
  distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
  EXPECT_EQ(distinct.size(), named.size()) << "a member is named twice";
  // With duplicates ruled out above, equal counts mean no member is missing.
  EXPECT_EQ(named.size(), test::AggregateMemberCount<AppState>())
      << "a member of AppState is in none of the lists: ForEachLoadedTable, ForEachDatabaseBackup, ForEachOtherMember";
}

// A table an image gives is either put back by 数据库's 取消 or named as one it
// leaves alone, so none is forgotten in the backups.
TEST(StateMembers, EveryLoadedTableIsBackedUpOrNamedAsLeftAlone) {
  const auto state = InitGlobals();
  auto address = [&](auto member) -> const void* { return &((*state).*member); };
  int n = 0, decided = 0;
  ForEachLoadedTable([&](auto table) {
    ++n;
    int times = 0;
    // Each comparison adds 0 or 1, so a sum of 0 is a forgotten table and 2 is one named in both
    // lists.
    ForEachDatabaseBackup([&](auto restored, auto) { times += address(restored) == address(table); });
    test::ForEachTableDatabaseLeaves([&](auto left) { times += address(left) == address(table); });
    EXPECT_EQ(times, 1) << "loaded table " << n << " is not in exactly one of ForEachDatabaseBackup and "
                        << "ForEachTableDatabaseLeaves";
  });
  ForEachDatabaseBackup([&](auto, auto) { ++decided; });
  test::ForEachTableDatabaseLeaves([&](auto) { ++decided; });
  // Each loaded table accounts for one decision, so a surplus can only come from a listed table
  // that is not loaded.
  EXPECT_EQ(decided, n) << "a table that no image gives is named as backed up or left alone";
}
