/*
 * Checks how SaveStageMaps lays bank 1 out again from the stage tables. From the address in the
 * word at $8002 it places the maps, then the tile-set blocks, the icons and the unit lists, each
 * part a row of address slots with its data behind, and the starts of the later parts go into the
 * words at $8004, $8006 and $8008. A result of 1 means the bank was packed, 0 that a message was
 * shown and the bank kept its bytes. Reading a packed image back has to give the same tables.
 */
#include <gtest/gtest.h>

#include "ScriptedPlatform.h"
#include "TestImagePacking.h"
#include "TestImageStages.h"
#include "model/AppState.h"
#include "packing/StageMapPacker.h"
#include "rom/Stages.h"

using namespace zarq;

namespace {

const std::string kMapText = "保存地图数据:空间不足!\r\n错误原因:当前剩余空间不足以保存第";
const std::string kIconText = "保存关卡图标:空间不足!\r\n错误原因:当前剩余空间不足以保存第";
const std::string kTileSetText = "保存位图数据:空间不足!\r\n错误原因:当前剩余空间不足以保存后面的位图数据";

std::string MapMessage(int stage) { return kMapText + std::to_string(stage) + "关后面的地图数据"; }
// Unit entries that do not fit are reported with this text too, as the overflow cases below show.
std::string IconMessage(int stage) { return kIconText + std::to_string(stage) + "关后面的关卡图标数据"; }

ByteSet IconEntryOf(const StageRecord& s) {
  ByteSet e = s.Icons.LeadBytes;
  e.insert(e.end(), s.Icons.IconBanks.begin(), s.Icons.IconBanks.end());
  return e;
}

// Load replaces image and state together, because Reload needs the image the state came from. It
// also clears the messages, since several tests load more than once under one scope.
struct StageMapPacker : ::testing::Test {
  test::ScriptedScope ui;
  test::TestImage image;
  std::unique_ptr<AppState> state;

  void Load(const test::TestImage& img) {
    ui.ui.messages.clear();
    image = img;
    state = test::LoadImageState(image);
    ASSERT_TRUE(ui.ui.messages.empty());
  }
  void Load(int stages) { Load(test::MakeStageImage(stages)); }
  RomBank& Bank1() { return state->RomBanks[1]; }
  int Stages() const { return state->Stages.size(); }

  // Every byte of bank 1 from `from` on distinct from its neighbours, so a
  // byte the packer must leave alone is seen to keep its value.
  void Pattern(int from) {
    // The set low bit keeps the values nonzero, so a byte the packer clears is seen as well; $BFFF
    // gets F9.
    for (int a = from; a < RomBank::kEnd; ++a) Bank1().Set(a, static_cast<std::uint8_t>((a * 7) | 1));
  }

  // Sizes of the blocks as the packer lays them out (no two standard stages share).
  int MapsSize(int upTo) const {
    // The slots of all stages stand before the first entry, so they count in full even for a small
    // upTo. The 2 added per entry is the gap the packer skips behind it.
    int size = 2 * Stages();
    for (int i = 1; i <= upTo; ++i) size += static_cast<int>(StageMapEntry(state->Stages[i]).size()) + 2;
    return size;
  }
  int IconsSize(int upTo) const { return 2 * Stages() + 19 * upTo; }
  int UnitsSize(int upTo) const {
    int size = 2 * Stages();
    for (int i = 1; i <= upTo; ++i) size += static_cast<int>(StageUnitEntry(state->Stages[i]).size());
    return size;
  }

  void ExpectRefused(const std::string& message) {
    // A refusal has to leave bank 1 unchanged even when the parts before the failing one had
    // fitted. The messages must be empty on entry, as exactly one is expected afterwards.
    const RomBank before = Bank1();
    EXPECT_EQ(SaveStageMaps(*state), 0);
    EXPECT_EQ(Bank1(), before);
    ASSERT_EQ(ui.ui.messages.size(), 1u);
    EXPECT_EQ(ui.ui.messages[0].text, message);
    EXPECT_EQ(ui.ui.messages[0].title, "错误");
    EXPECT_EQ(ui.ui.messages[0].icon, platform::Icon::Warning);
  }
};

}  // namespace

TEST_F(StageMapPacker, EveryTableReadsBackAsLoaded) {
  for (int n : {1, 2, 20, 32}) {
    SCOPED_TRACE(n);
    Load(n);
    ASSERT_EQ(Stages(), n);
    ASSERT_EQ(SaveStageMaps(*state), 1);
    EXPECT_TRUE(ui.ui.messages.empty());
    const auto again = test::Reload(image, *state);
    EXPECT_EQ(again->Stages, state->Stages);
    EXPECT_EQ(again->TileSetPictures, state->TileSetPictures);
    EXPECT_TRUE(ui.ui.messages.empty());
  }
}

TEST_F(StageMapPacker, EditedStagesReadBackAsEdited) {
  Load(6);
  StageRecord& s = state->Stages[2];
  s.Map = {3, 2, {15, 15, 15, 0, 0, 7}};
  // Tile sets count from 0 and TileSetPictures from 1, so 3 selects the fourth picture.
  s.TileSet = 3;
  s.Icons.IconBanks = {0x11, 0x22, 0x33};
  s.Units.Enemy.clear();
  s.Units.Npc.clear();
  s.Units.Own = Array1<UnitConfig>{{2, 1, 0, 0}};
  state->TileSetPictures[2].Block[83] = 0x77;
  ASSERT_EQ(SaveStageMaps(*state), 1);
  const auto again = test::Reload(image, *state);
  EXPECT_EQ(again->Stages, state->Stages);
  ASSERT_EQ(again->TileSetPictures.size(), 4);
  EXPECT_EQ(again->TileSetPictures[2].Block, state->TileSetPictures[2].Block);
}

TEST_F(StageMapPacker, PackingTwiceGivesTheSameBank) {
  Load(32);
  ASSERT_EQ(SaveStageMaps(*state), 1);
  const RomBank first = Bank1();
  ASSERT_EQ(SaveStageMaps(*state), 1);
  EXPECT_EQ(Bank1(), first);
  // And again after opening the saved image.
  const auto again = test::Reload(image, *state);
  ASSERT_EQ(SaveStageMaps(*again), 1);
  EXPECT_EQ(again->RomBanks[1], first);
}

TEST_F(StageMapPacker, BankLayout) {
  Load(20);
  state->Stages[5].TileSet = 2;
  const int t = Bank1().Word(0x8002);
  // The tables are already decoded into state, so the old map data may be overwritten; starting
  // behind the map slots leaves the address words and game code below t intact.
  Pattern(t + 2 * Stages());
  const RomBank loaded = Bank1();
  ASSERT_EQ(SaveStageMaps(*state), 1);
  const RomBank& b = Bank1();

  EXPECT_EQ(b.Word(0x8002), t);
  // Maps: each entry at its slot, the two bytes behind it untouched.
  int at = t + 2 * Stages();
  for (int i = 1; i <= Stages(); ++i) {
    SCOPED_TRACE(i);
    const ByteSet entry = StageMapEntry(state->Stages[i]);
    EXPECT_EQ(b.Word(t + 2 * (i - 1)), at);
    EXPECT_EQ(b.Read(at, static_cast<int>(entry.size())), entry);
    at += static_cast<int>(entry.size());
    EXPECT_EQ(b.Read(at, 2), loaded.Read(at, 2));
    at += 2;
  }

  const int blocks = at;
  EXPECT_EQ(b.Word(0x8004), blocks);
  // Game code holds the address of the first tile-set slot in five places and that of the slot's
  // second byte in five more; they have to move with the block or the code would read the old
  // place.
  for (int p : {0x822A, 0x831E, 0x8556, 0x8F0F, 0x8F54}) EXPECT_EQ(b.Word(p), blocks) << std::hex << p;
  for (int p : {0x822F, 0x8323, 0x855B, 0x8F14, 0x8F5C}) EXPECT_EQ(b.Word(p), blocks + 1) << std::hex << p;
  for (int k = 0; k < 4; ++k) EXPECT_EQ(b.Read(blocks + 64 + 84 * k, 84), state->TileSetPictures[k + 1].Block) << k;
  for (int i = 1; i <= 32; ++i) {
    // The slot table has 32 slots whatever the stage count; those past the count point at the
    // first block.
    const int set = i <= Stages() ? state->Stages[i].TileSet : 0;
    EXPECT_EQ(b.Word(blocks + 2 * (i - 1)), blocks + 64 + 84 * set) << i;
  }
  EXPECT_EQ(b.Word(blocks + 2 * 4), blocks + 232);  // stage 5, tile set 2 (位图C)
  for (int i = 21; i <= 32; ++i) EXPECT_EQ(b.Word(blocks + 2 * (i - 1)), blocks + 64) << i;

  // 32 slots of 2 bytes and four blocks of 84 bytes: 64 + 336 = 400.
  const int icons = blocks + 400;
  EXPECT_EQ(b.Word(0x8006), icons);
  for (int i = 1; i <= Stages(); ++i) {
    EXPECT_EQ(b.Word(icons + 2 * (i - 1)), icons + 2 * Stages() + 19 * (i - 1));
    EXPECT_EQ(b.Read(icons + 2 * Stages() + 19 * (i - 1), 19), IconEntryOf(state->Stages[i]));
  }

  const int units = icons + IconsSize(Stages());
  EXPECT_EQ(b.Word(0x8008), units);
  int u = units + 2 * Stages();
  for (int i = 1; i <= Stages(); ++i) {
    const ByteSet entry = StageUnitEntry(state->Stages[i]);
    EXPECT_EQ(b.Word(units + 2 * (i - 1)), u);
    EXPECT_EQ(b.Read(u, static_cast<int>(entry.size())), entry);
    u += static_cast<int>(entry.size());
  }
  // Zero to $BFFE; the bank's last byte as loaded.
  for (int a = u; a < 0xBFFF; ++a) ASSERT_EQ(b.Get(a), 0) << std::hex << a;
  EXPECT_EQ(b.Get(0xBFFF), loaded.Get(0xBFFF));
  // Were this byte zero, the check above could not tell a kept byte from a cleared one.
  EXPECT_NE(loaded.Get(0xBFFF), 0);
}

TEST_F(StageMapPacker, EntryLayouts) {
  Load(3);
  StageRecord& s = state->Stages[1];
  s.Map = {1, 1, {5}};
  EXPECT_EQ(StageMapEntry(s), (ByteSet{0x01, 0x01, 0x05}));
  s.Map = {2, 2, {0, 0, 0, 0}};
  // The four equal cells become one byte with the run length less one in its high half and the
  // cell value in its low half: four zeros give 30, and the single 5 above gives 05.
  EXPECT_EQ(StageMapEntry(s), (ByteSet{0x02, 0x02, 0x30}));
  s.Units = {};
  // An opening FF, then one FF closing each of the enemy, NPC and own lists; empty lists leave
  // just these four marks.
  EXPECT_EQ(StageUnitEntry(s), (ByteSet{0xFF, 0xFF, 0xFF, 0xFF}));
  s.Units.Enemy = Array1<UnitConfig>{{1, 2, 3, 4, 5, 6}};
  s.Units.Own = Array1<UnitConfig>{{7, 8, 9, 0}};
  EXPECT_EQ(StageUnitEntry(s), (ByteSet{0xFF, 1, 2, 3, 4, 5, 6, 0xFF, 0xFF, 7, 8, 9, 0, 0xFF}));

  // A 1 by 1 map: the next entry starts five bytes later.
  state->Stages[1].Map = {1, 1, {5}};
  ASSERT_EQ(SaveStageMaps(*state), 1);
  const int t = Bank1().Word(0x8002);
  EXPECT_EQ(Bank1().Read(Bank1().Word(t), 3), (ByteSet{1, 1, 5}));
  EXPECT_EQ(Bank1().Word(t + 2), Bank1().Word(t) + 5);
}

TEST_F(StageMapPacker, EqualEntriesShareOneCopy) {
  Load(4);
  state->Stages[3].Map = state->Stages[1].Map;
  state->Stages[4].Icons = state->Stages[2].Icons;
  for (int i : {2, 3, 4}) state->Stages[i].Units = {};
  ASSERT_EQ(SaveStageMaps(*state), 1);
  const RomBank& b = Bank1();
  // Stage i has its slot at 2 * (i - 1), so + 2, + 4 and + 6 below are stages 2, 3 and 4.
  const int t = b.Word(0x8002), icons = b.Word(0x8006), units = b.Word(0x8008);
  EXPECT_EQ(b.Word(t + 4), b.Word(t));
  // No bytes skipped for the shared map: stage 4 follows stage 2 with its gap.
  EXPECT_EQ(b.Word(t + 6), b.Word(t + 2) + static_cast<int>(StageMapEntry(state->Stages[2]).size()) + 2);
  EXPECT_EQ(b.Word(icons + 6), b.Word(icons + 2));
  EXPECT_EQ(b.Word(units + 4), b.Word(units + 2));
  EXPECT_EQ(b.Word(units + 6), b.Word(units + 2));
  EXPECT_EQ(b.Read(b.Word(units + 2), 4), (ByteSet{0xFF, 0xFF, 0xFF, 0xFF}));
  const auto again = test::Reload(image, *state);
  EXPECT_EQ(again->Stages, state->Stages);
}

TEST_F(StageMapPacker, EachBlockReportsItsOverflowAndLeavesTheBankAsItWas) {
  // The map table is moved so that the named check meets $C000 exactly; one
  // byte more room passes it and the next check decides.
  struct Case {
    const char* what;
    int used;  // bytes from the map table to the failing cursor
    std::string message;
    std::string next;  // empty: the whole bank then fits
  };
  Load(10);
  // Both are distances from the map table: maps to the end of the maps, icons to the end of the
  // icon part, where the unit slots start.
  const int maps = MapsSize(10), icons = maps + 400 + IconsSize(10);
  // A cursor that reaches $C000 is already refused. Where message and next agree, the following
  // check reports with the same text: behind the 64 slot bytes the first tile-set block lacks
  // room, behind the icon slots the first 19-byte icon.
  const Case cases[] = {
      {"third map", MapsSize(3), MapMessage(3), MapMessage(4)},
      {"last map", maps, MapMessage(10), kTileSetText},
      {"stage slots", maps + 64, kTileSetText, kTileSetText},
      {"tile-set block 4", maps + 400, kTileSetText, IconMessage(1)},
      {"icon slots", maps + 400 + 2 * 10, IconMessage(1), IconMessage(1)},
      {"seventh icon", maps + 400 + IconsSize(7), IconMessage(7), IconMessage(8)},
      {"first unit entry", icons + UnitsSize(1), IconMessage(1), IconMessage(2)},
      {"last unit entry", icons + UnitsSize(10), IconMessage(10), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ui.ui.messages.clear();
    Bank1().SetWord(0x8002, RomBank::kEnd - c.used);
    ExpectRefused(c.message);

    ui.ui.messages.clear();
    // The named check now ends at $BFFF, which passes. After the last unit entry no check is left,
    // so the pack succeeds with the bank's last byte unused.
    Bank1().SetWord(0x8002, RomBank::kEnd - c.used - 1);
    if (c.next.empty()) {
      EXPECT_EQ(SaveStageMaps(*state), 1);
      EXPECT_TRUE(ui.ui.messages.empty());
    } else {
      ExpectRefused(c.next);
    }
  }
}

// The highest patched operand fills $8F5C and $8F5D, so a table at $8F5D would overlap it; $8002
// is where the table address itself stands. Such an address is reported as a map that does not
// fit, with stage 1 named.
TEST_F(StageMapPacker, RefusesATableAddressItCannotUse) {
  // Not a bank address, or inside the game code that holds the patched operands.
  for (int word : {0x0000, 0x7FFF, 0xC000, 0x8F5D, 0x8002}) {
    SCOPED_TRACE(word);
    Load(2);
    Bank1().SetWord(0x8002, word);
    ExpectRefused(MapMessage(1));
  }
  Load(2);
  // The limit itself is accepted, so the check must not exclude it.
  Bank1().SetWord(0x8002, kStageMapTableLowest);
  EXPECT_EQ(SaveStageMaps(*state), 1);
}

TEST_F(StageMapPacker, RefusesMoreThan32Stages) {
  Load(32);
  // A copy of stage 1 can share that stage's entries and needs little room; it is the count that
  // is refused, as the tile-set table has 32 slots.
  state->Stages.append(state->Stages[1]);
  ExpectRefused(MapMessage(33));
}
