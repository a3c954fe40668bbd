/*
 * Checks how stages, tile sets and shops are read from a ROM image into AppState, and how title
 * pictures are drawn. Most tests build an image in memory, overwrite a pointer word or a record in
 * it, run the fixture's Load and compare the state's arrays with the spec behind the image.
 * Addresses lie in a 16 KB bank seen at $8000 to $BFFF, so records laid against $BFFF show what a
 * cut record gives. The spec's vectors count from 0 and the state's arrays from 1, hence the many
 * c - 1. Where one pointer is broken, a neighbouring stage or shop is usually checked too, to show
 * that the damage stays local.
 */
#include <gtest/gtest.h>

#include "ScriptedPlatform.h"
#include "TestImage.h"
#include "TestImageStages.h"
#include "core/NesColours.h"
#include "model/AppState.h"
#include "rom/RomImage.h"
#include "rom/Stages.h"

using namespace zarq;

namespace {

// The members are built in this order, so the scripted platform is in place before InitGlobals
// runs and outlives the state.
struct StagesFixture : ::testing::Test {
  test::ScriptedScope ui;
  std::unique_ptr<AppState> state = InitGlobals();
  test::TempDir dir;

  // Reuses the fixture's state, so a test that loads several images also relies on each load
  // replacing the one before. The ASSERT macros leave only this helper when they fail; the calling
  // test goes on, and needs its own ASSERT on an array's size before it indexes into it.
  void Load(const test::TestImage& img) {
    test::WriteTestConfig(dir.Path());
    state->ConfigDir = dir.Path();
    MemoryFile file;
    file.Open(img.Bytes());
    ASSERT_TRUE(ReadRomImage(*state, std::move(file)));
    ASSERT_TRUE(LoadStages(*state));
  }
  // Counts the messages with exactly this text and, on the way, checks the title and icon of each
  // one that matches. Other messages are passed over, so a test that wants silence has to look at
  // the list itself.
  int Shown(const std::string& text) const {
    int n = 0;
    for (const auto& m : ui.ui.messages) {
      if (m.text != text) continue;
      EXPECT_EQ(m.title, "信息：");
      EXPECT_EQ(m.icon, platform::Icon::Information);
      ++n;
    }
    return n;
  }
};

// A bank-1 map table at $9000 whose words all point at `block`, placed at `first`.
test::TestImage MapTableImage(int first, const ByteSet& block, int words) {
  // The block is written after the words, so where the two overlap the block wins.
  test::TestImage img;
  img.PutWord(1, 0x8002, 0x9000);
  for (int k = 0; k < words; ++k) img.PutWord(1, 0x9000 + 2 * k, first);
  img.Put(1, first, block);
  return img;
}

// A tile picture (BMP) as rows of 0x00BBGGRR pixels, top row first.
std::vector<std::vector<int>> Pixels(const ByteSet& bmp) {
  // BMP header fields are little-endian: the pixel data offset is at 10, the width at 18 and the
  // height at 22.
  auto le = [&](std::size_t at) { return bmp[at] | bmp[at + 1] << 8 | bmp[at + 2] << 16 | bmp[at + 3] << 24; };
  const int w = le(18), h = le(22), offset = le(10);
  // A negative height marks a picture stored top row first; a positive one is stored bottom row
  // first and has to be flipped below.
  const int rows = h < 0 ? -h : h;
  // BMP rows are padded to a multiple of 4 bytes: 5 pixels take 15 bytes and are stored in 16,
  // while 16 pixels take 48 and need no padding.
  const int stride = (w * 3 + 3) / 4 * 4;
  std::vector<std::vector<int>> out(rows, std::vector<int>(w));
  for (int y = 0; y < rows; ++y) {
    const int fileRow = h < 0 ? y : rows - 1 - y;
    for (int x = 0; x < w; ++x) {
      const std::size_t p = offset + fileRow * stride + x * 3;
      // The file holds blue, green, red; swapping them here gives the order in which
      // NesColourToRgb values can be compared directly.
      out[y][x] = bmp[p + 2] | bmp[p + 1] << 8 | bmp[p] << 16;
    }
  }
  return out;
}

std::pair<int, int> BmpSize(const ByteSet& bmp) {
  // The height field ends at byte 25, so anything shorter, such as the empty result of a refused
  // picture, counts as 0 by 0.
  if (bmp.size() < 26) return {0, 0};
  auto le = [&](std::size_t at) { return bmp[at] | bmp[at + 1] << 8 | bmp[at + 2] << 16 | bmp[at + 3] << 24; };
  const int h = le(22);
  return {le(18), h < 0 ? -h : h};
}

// Every tile of the block a different, busy pattern, so that a picture drawn
// from a wrong tile, or not drawn at all, shows.
void FillBlockWithPatterns(test::TestImage& img, int block) {
  for (int t = 0; t < 64; ++t) {
    ByteSet tile(16);
    // The step of 13 per tile keeps the 64 tiles of a block apart: their first bytes differ, since
    // t * 13 does not repeat modulo 256 for t below 64.
    for (int i = 0; i < 16; ++i) tile[i] = static_cast<std::uint8_t>(block * 7 + t * 13 + i * 29 + 1);
    img.PutTile(block, t, tile);
  }
}

}  // namespace

// The high nibble is the run length less one and the low nibble the tile: 0x3A gives 3 + 1 = 4
// cells of tile 10, and 0xF0 gives 16 cells of tile 0. A byte therefore yields at least one cell.
TEST(DecodeMapRleByte, RunsOfOneToSixteenCells) {
  struct Case {
    std::uint8_t b;
    ByteSet want;
  };
  for (const Case& c :
       {Case{0x3A, ByteSet(4, 10)}, Case{0x05, ByteSet{5}}, Case{0xF0, ByteSet(16, 0)}, Case{0xFF, ByteSet(16, 15)}}) {
    EXPECT_EQ(DecodeMapRleByte(c.b), c.want) << std::hex << int(c.b);
  }
}

TEST_F(StagesFixture, TheStandardImageReadsBackAsBuilt) {
  const test::StageImageSpec spec = test::StageImageSpec::Standard(32);
  Load(test::MakeStageImage(spec));
  ASSERT_EQ(state->Stages.size(), 32);
  for (int c = 1; c <= 32; ++c) {
    StageRecord got = state->Stages[c];
    // The expected stage carries no rendered picture, so the bitmap is taken out of the comparison
    // and only its size is checked, from the untouched record.
    got.Title.Bitmap.clear();
    EXPECT_EQ(got, test::ExpectedStage(spec.stages[c - 1])) << "stage " << c;
    // Six tiles across, 8 pixels each, at zoom 2 make 96; two tile rows at the same zoom make 32.
    EXPECT_EQ(BmpSize(state->Stages[c].Title.Bitmap.Bytes()), std::make_pair(8 * 6 * 2, 32));
  }
  ASSERT_EQ(state->TileSetPictures.size(), 4);
  for (int s = 1; s <= 4; ++s) {
    TileAttributeTable got = state->TileSetPictures[s];
    EXPECT_EQ(got.Pictures.size(), 16);
    got.Pictures.clear();
    EXPECT_EQ(got, test::ExpectedTileSet(spec.tileSets[s - 1])) << "tile set " << s;
  }
  for (int n = 1; n <= 16; ++n) EXPECT_EQ(state->ShopItems[n], spec.shops[n - 1]) << "shop " << n;
  EXPECT_TRUE(ui.ui.messages.empty());
}

// The first two bytes are width and height, and whole run bytes are decoded until at least width *
// height cells exist. For 3 by 2, 0x41 gives five cells and 0x22 three more, so eight are kept
// instead of six. With 0x51 the six cells are complete and 0x77 is not read; a width of 0 needs no
// cells, so its 0x21 is not read either.
TEST_F(StagesFixture, MapCodeRunsPastTheMapAreKept) {
  struct Case {
    ByteSet block;
    ByteSet cells;
  };
  for (const Case& c :
       {Case{{3, 2, 0x21, 0x22}, {1, 1, 1, 2, 2, 2}}, Case{{3, 2, 0x41, 0x22}, {1, 1, 1, 1, 1, 2, 2, 2}},
        Case{{3, 2, 0x51, 0x77}, {1, 1, 1, 1, 1, 1}}, Case{{0, 5, 0x21}, {}}}) {
    Load(MapTableImage(0x9040, c.block, 32));
    ASSERT_EQ(state->Stages.size(), 32);
    EXPECT_EQ(state->Stages[1].Map.Cells, c.cells);
    EXPECT_EQ(state->Stages[1].Map.Width, c.block[0]);
    EXPECT_EQ(state->Stages[1].Map.Height, c.block[1]);
  }
}

TEST_F(StagesFixture, MapCodeRunningPastTheBankFillsTheMapWithTile0) {
  // The block fills $BFFD to $BFFF exactly. Its single run byte 0x33 gives four cells of tile 3,
  // and the other twelve of the 4 by 4 map have no data left to come from.
  Load(MapTableImage(0xBFFD, {4, 4, 0x33}, 1));
  ASSERT_EQ(state->Stages.size(), 1);
  ByteSet want(16, 0);
  std::fill_n(want.begin(), 4, 3);
  EXPECT_EQ(state->Stages[1].Map.Cells, want);
}

TEST_F(StagesFixture, TheStageCountComesFromTheMapTable) {
  // The words from $9000 up to just before the first map at $9040.
  Load(MapTableImage(0x9040, {1, 1, 0x00}, 32));
  EXPECT_EQ(state->Stages.size(), 32);

  test::TestImage zeroWord = MapTableImage(0x9040, {1, 1, 0x00}, 32);
  // $9010 is word (0x9010 - 0x9000) / 2 = 8 counted from 0, so eight stages stand before the zero
  // word.
  zeroWord.PutWord(1, 0x9010, 0);
  Load(zeroWord);
  EXPECT_EQ(state->Stages.size(), 8);

  test::TestImage notBank = MapTableImage(0x9040, {1, 1, 0x00}, 32);
  // 0x1234 lies outside $8000 to $BFFF and ends the table like a zero word does; $9006 is the
  // fourth word, which leaves three stages.
  notBank.PutWord(1, 0x9006, 0x1234);
  Load(notBank);
  EXPECT_EQ(state->Stages.size(), 3);

  // A first map below the table: 32 words at most.
  Load(MapTableImage(0x8800, {1, 1, 0x00}, 60));
  EXPECT_EQ(state->Stages.size(), 32);

  // A first map far above the table still gives no more than 32 stages.
  Load(MapTableImage(0xA000, {1, 1, 0x00}, 0x800));
  // Here 0x800 words fill $9000 to $9FFF right up to the first map, so the limit alone stops the
  // count.
  EXPECT_EQ(state->Stages.size(), 32);

  // An image without a map table still loads. The tile sets and shops do not depend on the stage
  // count and keep their fixed numbers of slots.
  test::TestImage none;
  Load(none);
  EXPECT_EQ(state->Stages.size(), 0);
  EXPECT_EQ(state->TileSetPictures.size(), 4);
  EXPECT_EQ(state->ShopItems.size(), 16);
}

TEST_F(StagesFixture, EachStageFindsItsTileSetByItsBlock) {
  test::StageImageSpec spec = test::StageImageSpec::Standard(6);
  // The sets are handed out as 1, 0, 3, 2, 1, 0, which differs from c % 4 at every stage, so a
  // loader that went by the stage number instead of comparing blocks would fail.
  for (int c = 0; c < 6; ++c) spec.stages[c].tileSet = (5 - c) % 4;
  Load(test::MakeStageImage(spec));
  for (int c = 1; c <= 6; ++c) EXPECT_EQ(state->Stages[c].TileSet, (6 - c) % 4);
}

TEST_F(StagesFixture, AnUnmatchedTileSetCostsOnlyItsStage) {
  test::TestImage img = test::MakeStageImage(6);
  // The word at $8004 points at the table with one tile set pointer per stage; it is stored low
  // byte first.
  const int table = img.At(1, 0x8004) | img.At(1, 0x8005) << 8;
  // Stage 3's word points at a block equal to none, stage 5's is 0.
  img.PutWord(1, table + 2 * 2, 0xB000);
  img.Put(1, 0xB000, ByteSet(84, 0x99));
  img.PutWord(1, table + 2 * 4, 0);
  Load(img);
  ASSERT_EQ(state->Stages.size(), 6);
  const test::StageImageSpec spec = test::StageImageSpec::Standard(6);
  for (int c : {1, 2, 4, 6}) EXPECT_EQ(state->Stages[c].TileSet, spec.stages[c - 1].tileSet);
  // An unmatched stage holds 0, which is also the number of the first tile set, so the value alone
  // does not tell the two apart.
  EXPECT_EQ(state->Stages[3].TileSet, 0);
  EXPECT_EQ(state->Stages[5].TileSet, 0);
  // The later steps still read every stage.
  for (int c = 1; c <= 6; ++c) {
    StageRecord got = state->Stages[c];
    got.Title.Bitmap.clear();
    // The tile set is levelled out so that the comparison covers everything else in the record,
    // for the two unmatched stages as well.
    got.TileSet = spec.stages[c - 1].tileSet;
    EXPECT_EQ(got, test::ExpectedStage(spec.stages[c - 1])) << "stage " << c;
  }
  // Two stages go wrong, but the message is expected once for the whole load.
  EXPECT_EQ(Shown("位图出错！"), 1);
}

TEST_F(StagesFixture, ABadColourCodeIsReportedOnceAndKeptAsRead) {
  test::StageImageSpec spec = test::StageImageSpec::Standard(2);
  // 0x12 is 00 01 00 10 and 0x56 is 01 01 01 10 in pairs of bits. They mix values, whereas 0x00,
  // 0x55, 0xAA and 0xFF repeat one value four times. Putting them in two different sets shows that
  // the message is not repeated per set.
  spec.tileSets[1].colourCodes[3] = 0x12;
  spec.tileSets[2].colourCodes[0] = 0x56;
  Load(test::MakeStageImage(spec));
  EXPECT_EQ(Shown("颜色表数据不正确"), 1);
  ASSERT_EQ(state->TileSetPictures.size(), 4);
  EXPECT_EQ(state->TileSetPictures[2].ColourCodes[3], 0x12);
  // The blocks are still read as they are, which is what lets stage 2 find its set by comparison
  // further down.
  EXPECT_EQ(state->TileSetPictures[3].Block, spec.tileSets[2].Block());
  EXPECT_EQ(state->TileSetPictures[2].Pictures.size(), 16);
  EXPECT_EQ(state->Stages.size(), 2);
  EXPECT_EQ(state->Stages[2].TileSet, 1);
}

TEST_F(StagesFixture, TileSetPicturesUseTheirColourTables) {
  test::StageImageSpec spec = test::StageImageSpec::Standard(1);
  spec.tileSets[0].colourCodes = {0x00, 0x55, 0xAA, 0xFF, 0x12, 0x00, 0x00, 0x00,
                                  0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
  spec.tileSets[0].colours55 = {0x01, 0x02, 0x03};
  test::TestImage img = test::MakeStageImage(spec);
  // Every row of every tile of the set's graphics runs through the pixel values 0, 1, 2, 3 twice.
  const int bank = spec.tileSets[0].chrBank;
  // The first 8 bytes are the low bits of the pixels and the next 8 the high bits: 0x55 is
  // 01010101 and 0x33 is 00110011, which together read 0, 1, 2, 3, 0, 1, 2, 3 across a row.
  ByteSet tile(8, 0x55);
  tile.resize(16, 0x33);
  for (int t = 0; t < 20; ++t) img.PutTile(bank, t, tile);
  Load(img);
  struct Case {
    int picture;
    const char* colours[3];
  };
  const Array1<TilePicture>& pictures = state->TileSetPictures[1].Pictures;
  for (const Case& c : {Case{1, {"0F", "00", "10"}}, Case{2, {"01", "02", "03"}}, Case{3, {"0F", "19", "29"}},
                        Case{4, {"0F", "17", "27"}}, Case{5, {"0F", "00", "10"}}}) {  // 5: the fallback of a bad code
    SCOPED_TRACE(c.picture);
    // Pixel value 0 is black whatever the colour table; the three table colours belong to values 1
    // to 3.
    const int want[4] = {0, NesColourToRgb(c.colours[0]), NesColourToRgb(c.colours[1]), NesColourToRgb(c.colours[2])};
    const auto got = Pixels(pictures[c.picture].Bytes());
    ASSERT_EQ(got.size(), 16u);
    for (int y = 0; y < 16; ++y) {
      ASSERT_EQ(got[y].size(), 16u);
      // The pictures are drawn at one screen pixel per tile pixel, so the colour repeats every
      // four columns and is the same in each row.
      for (int x = 0; x < 16; ++x) EXPECT_EQ(got[y][x], want[x % 4]) << x << "," << y;
    }
  }
}

TEST_F(StagesFixture, MapIconsAreReadAsTheyAre) {
  test::TestImage img = test::MakeStageImage(3);
  const int table = img.At(1, 0x8006) | img.At(1, 0x8007) << 8;
  // The second word belongs to stage 2. Without a pointer its icon data becomes zeros of the full
  // length, not empty arrays, and stage 3 keeps its own.
  img.PutWord(1, table + 2, 0);
  Load(img);
  EXPECT_EQ(state->Stages[2].Icons.LeadBytes, ByteSet(16, 0));
  EXPECT_EQ(state->Stages[2].Icons.IconBanks, ByteSet(3, 0));
  EXPECT_EQ(state->Stages[3].Icons.IconBanks, test::StageImageSpec::Standard(3).stages[2].iconBanks);
}

// Bytes up to the first FF are skipped, which is why 0x12, 0x34 leave no trace. Then come three
// lists, each closed by FF: enemies and NPCs with 6 bytes a unit, own units with 4. In the second
// case the two FF in a row close the enemies and an empty NPC list, so 7, 8, 9, 0 is an own unit.
TEST_F(StagesFixture, UnitRecords) {
  using L = std::vector<ByteSet>;
  const ByteSet e1 = {1, 2, 3, 4, 5, 6}, o1 = {7, 8, 9, 0};
  struct Case {
    ByteSet record;
    L enemy, npc, own;
  };
  for (const Case& c : {
           Case{{0xFF, 0xFF, 0xFF, 0xFF}, {}, {}, {}},
           Case{{0xFF, 1, 2, 3, 4, 5, 6, 0xFF, 0xFF, 7, 8, 9, 0, 0xFF}, {e1}, {}, {o1}},
           Case{{0x12, 0x34, 0xFF, 1, 2, 3, 4, 5, 6, 0xFF, 1, 2, 3, 4, 5, 6, 0xFF, 0xFF}, {e1}, {e1}, {}},
       }) {
    test::TestImage img = test::MakeStageImage(2);
    const int table = img.At(1, 0x8008) | img.At(1, 0x8009) << 8;
    img.PutWord(1, table, 0xB000);
    img.Put(1, 0xB000, c.record);
    Load(img);
    EXPECT_EQ(state->Stages[1].Units.Enemy.vector(), c.enemy);
    EXPECT_EQ(state->Stages[1].Units.Npc.vector(), c.npc);
    EXPECT_EQ(state->Stages[1].Units.Own.vector(), c.own);
  }
}

TEST_F(StagesFixture, ABrokenUnitPointerSkipsOnlyItsStage) {
  const test::StageImageSpec spec = test::StageImageSpec::Standard(4);
  // No pointer, one below the bank, and $C000, the first address behind it.
  for (int bad : {0x0000, 0x1234, 0xC000}) {
    test::TestImage img = test::MakeStageImage(spec);
    const int table = img.At(1, 0x8008) | img.At(1, 0x8009) << 8;
    img.PutWord(1, table + 2, bad);
    Load(img);
    EXPECT_EQ(state->Stages[2].Units, StageUnits{});
    for (int c : {1, 3, 4}) EXPECT_EQ(state->Stages[c].Units, test::ExpectedStage(spec.stages[c - 1]).Units);
  }
}

TEST_F(StagesFixture, AUnitRecordCutByTheBankEndKeepsWhatWasRead) {
  test::TestImage img = test::MakeStageImage(2);
  const int table = img.At(1, 0x8008) | img.At(1, 0x8009) << 8;
  img.PutWord(1, table, 0xBFF0);
  // After the FF at $BFF0 the two whole units take $BFF1 to $BFFC. The three bytes left up to
  // $BFFF are half a unit and are dropped, and no own units follow.
  img.Put(1, 0xBFF0, {0xFF, 1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6, 9, 9, 9});
  Load(img);
  ASSERT_EQ(state->Stages[1].Units.Enemy.size(), 2);
  EXPECT_TRUE(state->Stages[1].Units.Own.empty());
  EXPECT_EQ(state->Stages[2].Units, test::ExpectedStage(test::StageImageSpec::Standard(2).stages[1]).Units);
}

// An event here is four bytes, and a run ends at an event starting with FF or at the bank's end.
// Where no event can be read the list still gets one entry, the marker of four FF. So the two
// whole events at $BFF8 stand without a marker, but the two lone bytes at $BFFE give only the
// marker.
TEST_F(StagesFixture, MapEventRuns) {
  using L = std::vector<ByteSet>;
  const ByteSet marker = {0xFF, 0xFF, 0xFF, 0xFF};
  struct Case {
    int pointer;
    ByteSet run;
    L want;
  };
  for (const Case& c : {
           Case{0xB000, {3, 4, 0xFF, 0xF2, 5, 6, 0xFF, 1, 0xFF, 0, 0, 0}, {{3, 4, 0xFF, 0xF2}, {5, 6, 0xFF, 1}}},
           Case{0xB000, {0x20, 1, 2, 3}, {marker}},  // exactly 20: the marker too
           Case{0xB000, {0x21, 1, 2, 3}, {marker}},
           Case{0x0000, {}, {marker}},
           Case{0xBFF8, {1, 1, 0xFF, 1, 2, 2, 0xFF, 2}, {{1, 1, 0xFF, 1}, {2, 2, 0xFF, 2}}},  // the bank ends
           Case{0xBFFE, {1, 1}, {marker}},
       }) {
    test::TestImage img = test::MakeStageImage(2);
    // The operand at $987E points at the run of stage 1; the second stage's run must stay as
    // built.
    img.PutWord(5, 0x987E, c.pointer);
    if (!c.run.empty()) img.Put(5, c.pointer, c.run);
    Load(img);
    EXPECT_EQ(state->Stages[1].MapEvents.vector(), c.want) << std::hex << c.pointer;
    EXPECT_EQ(state->Stages[2].MapEvents.size(), 2);
  }
}

// The reader looks for a second FE, takes three position bytes behind it, then codes up to FF or
// FE. F9 stands for a rising run: F9 03 20 gives 3 + 1 = 4 codes, 0x20 to 0x23. An FF or the
// bank's end before the position is complete leaves the title empty, while a cut behind it keeps
// the codes read so far.
TEST_F(StagesFixture, TitleRecords) {
  struct Case {
    int pointer;
    ByteSet record;
    ByteSet position, code;
  };
  for (const Case& c : {
           Case{0xB000,
                {0xFE, 0x01, 0xFE, 4, 5, 3, 0x10, 0x11, 0xF9, 0x03, 0x20, 0xFF},
                {4, 5, 3},
                {0x10, 0x11, 0x20, 0x21, 0x22, 0x23}},
           Case{0xB000, {0xFE, 0x01, 0x02, 0xFE, 1, 2, 3, 0x07, 0xFE}, {1, 2, 3}, {0x07}},
           Case{0xB000, {0xFE, 0x01, 0x02, 0xFF, 1, 2, 3}, {}, {}},  // no second FE
           Case{0x0000, {}, {}, {}},
           Case{0xBFF8, {0xFE, 0x01, 0xFE, 1, 2, 3, 0x05, 0xF9}, {1, 2, 3}, {0x05}},  // F9 cut by the bank end
           Case{0xBFFA, {0xFE, 0x01, 0x02, 0x03, 0x04, 0x05}, {}, {}},                // runs out looking for FE
           Case{0xBFFC, {0xFE, 0x01, 0xFE, 0x01}, {}, {}},                            // no room for the position
       }) {
    test::TestImage img = test::MakeStageImage(2);
    img.PutWord(5, 0xA101, c.pointer);
    if (!c.record.empty()) img.Put(5, c.pointer, c.record);
    Load(img);
    const StageTitlePicture& title = state->Stages[1].Title;
    EXPECT_EQ(title.Position, c.position) << std::hex << c.pointer;
    EXPECT_EQ(title.Code, c.code) << std::hex << c.pointer;
    // Without a position there is no width to draw with, so no picture may appear either.
    if (c.position.empty()) {
      EXPECT_TRUE(title.Bitmap.Bytes().empty());
    }
    EXPECT_EQ(state->Stages[2].Title.Code, test::StageImageSpec::Standard(2).stages[1].titleCode);
  }
}

TEST_F(StagesFixture, TitleBanksFollowTheirOperand) {
  test::TestImage img = test::MakeStageImage(3);
  // The loader has to take the table's address from the word at $952F. Each stage owns three bytes
  // there, so stage 3 starts at 0xB100 + 3 * 2 and gets 7, 8, 9.
  img.PutWord(5, 0x952F, 0xB100);
  img.Put(5, 0xB100, {1, 2, 3, 4, 5, 6, 7, 8, 9});
  Load(img);
  EXPECT_EQ(state->Stages[1].Title.Banks, (ByteSet{1, 2, 3}));
  EXPECT_EQ(state->Stages[3].Title.Banks, (ByteSet{7, 8, 9}));
}

// The picture is width * 8 * zoom by 16 * zoom, two tile rows whatever the number of codes: width
// 3 at zoom 2 gives 48 by 32, even with seven codes.
TEST(RenderTitlePicture, ItsSizeComesFromTheWidth) {
  TileBank tiles;
  MemoryFile file(test::TestImage().Bytes());
  tiles.Load(file);
  const ByteSet banks = {0x12, 0x34, 0x56};
  struct Case {
    int width, zoom;
    std::pair<int, int> size;
  };
  for (const Case& c : {Case{3, 2, {48, 32}}, Case{3, 1, {24, 16}}, Case{1, 4, {32, 64}}, Case{32, 2, {512, 32}}}) {
    EXPECT_EQ(BmpSize(RenderTitlePicture(tiles, c.width, {1, 2, 3, 4, 5, 6, 7}, banks, c.zoom)), c.size);
  }
  // A width of 0 and zooms of 0 and 5 give no picture, whereas missing codes and banks still give
  // one of the full size.
  EXPECT_TRUE(RenderTitlePicture(tiles, 0, {1}, banks, 2).empty());
  EXPECT_TRUE(RenderTitlePicture(tiles, 3, {1}, banks, 5).empty());
  EXPECT_TRUE(RenderTitlePicture(tiles, 3, {1}, banks, 0).empty());
  EXPECT_EQ(BmpSize(RenderTitlePicture(tiles, 2, {}, {}, 1)), std::make_pair(16, 16));
}

// The top two bits of a code choose the block and the low six the tile. 0x41 is 01 000001, block
// 0x70 tile 1; 0xC0 is 11 000000, block 0x72 tile 0. Codes below 0x40 come from block 0x6D, which
// is not among the three banks passed in.
TEST_F(StagesFixture, TitleCodesPickTheirTilesFromTheFourBlocks) {
  test::TestImage img = test::MakeStageImage(1);
  for (int block : {0x6D, 0x70, 0x71, 0x72}) FillBlockWithPatterns(img, block);
  Load(img);
  const int c1 = NesColourToRgb("30"), c2 = NesColourToRgb("10"), c3 = NesColourToRgb("00");
  // Draws the expected tile on its own through the tile store, at the same zoom and colours as the
  // title.
  auto tile = [&](int bank, int t) {
    Array1<ByteSet> one;
    state->TileStore.RenderTiles(2, 1, 1, t, one, c1, c2, c3, bank);
    return Pixels(one[1]);
  };
  // Width 3: codes 1-3 in the top row, 4-6 in the bottom row, a seventh not shown.
  const ByteSet codes = {0x41, 0x05, 0xC0, 0x80, 0x3F, 0xFF, 0x07};
  const auto picture = Pixels(RenderTitlePicture(state->TileStore, 3, codes, {0x70, 0x71, 0x72}, 2));
  ASSERT_EQ(picture.size(), 32u);
  const std::vector<std::vector<int>> want[6] = {tile(0x70, 1), tile(0x6D, 5),  tile(0x72, 0),
                                                 tile(0x71, 0), tile(0x6D, 63), tile(0x72, 63)};
  // Code i sits in column i % 3 of row i / 3, in cells of 16 pixels: code 4 starts at x 16, y 16.
  for (int i = 0; i < 6; ++i)
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x)
        EXPECT_EQ(picture[(i / 3) * 16 + y][(i % 3) * 16 + x], want[i][y][x])
            << "code " << i << " at " << x << "," << y;
}

// The fourth byte is the number of items that follow, so a record is 4 + n bytes long: with 0x02
// the items are 7 and 9, and 0x55 is left alone. A first byte of 0, a pointer outside the bank or
// items past $BFFF give the fallback record instead, so a shop is not left empty.
TEST_F(StagesFixture, ShopRecords) {
  struct Case {
    int pointer;
    ByteSet record;
    ByteSet want;
  };
  const ByteSet fallback = {0x01, 0x0F, 0x30, 0x01, 0x00};
  for (const Case& c : {
           Case{0xB000, {0x02, 0x0F, 0x31, 0x02, 0x07, 0x09, 0x55}, {0x02, 0x0F, 0x31, 0x02, 0x07, 0x09}},
           Case{0xB000, {0x00, 0x0F, 0x31, 0x01, 0x07}, fallback}, Case{0x0000, {}, fallback},
           Case{0x1234, {}, fallback},
           Case{0xBFF8, {0x02, 0x0F, 0x31, 0x04, 1, 2, 3, 4}, {0x02, 0x0F, 0x31, 0x04, 1, 2, 3, 4}},  // ends at $BFFF
           Case{0xBFFB, {0x02, 0x0F, 0x31, 0x04, 1}, fallback},  // its items run past the bank
       }) {
    test::TestImage img = test::MakeStageImage(1);
    // The sixth word of the table is the pointer of shop 6; shop 7 is checked below as the
    // untouched neighbour.
    img.PutWord(5, 0x9743 + 2 * 5, c.pointer);
    if (!c.record.empty()) img.Put(5, c.pointer, c.record);
    Load(img);
    ASSERT_EQ(state->ShopItems.size(), 16);
    EXPECT_EQ(state->ShopItems[6], c.want) << std::hex << c.pointer;
    EXPECT_EQ(state->ShopItems[7], test::StageImageSpec::Standard(1).shops[6]);
  }
}
