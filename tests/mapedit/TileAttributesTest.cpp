/*
 * Checks the editing of a tile set's attributes against an image built from a known spec. The
 * fixture loads that image into a fresh AppState, and the edit tests then open a working copy with
 * BeginTileAttributeEdit. Colour choices change only this copy, state->TileAttributes, until
 * ApplyTileAttributes stores one tile's bytes in state->TileSetPictures and rebuilds the set's
 * Block. The tile set argument counts from 0 and TileSetPictures from 1, so argument 1 pairs with
 * TileSetPictures[2] and spec.tileSets[1].
 */
#include <gtest/gtest.h>

#include "ScriptedPlatform.h"
#include "TestImage.h"
#include "TestImageStages.h"
#include "core/NesColours.h"
#include "mapedit/TileAttributes.h"
#include "rom/LoadRom.h"

using namespace zarq;

namespace {

struct TileAttributes : ::testing::Test {
  test::ScriptedScope s;
  test::TempDir dir;
  // Members are built in this order and destroyed in reverse, so state is created and released
  // while the scripted platform is in place.
  std::unique_ptr<AppState> state = InitGlobals();
  test::StageImageSpec spec = test::StageImageSpec::Standard(3);

  void SetUp() override {
    const std::string config = (dir / "默认配置文件").string();
    test::WriteTestConfig(config);
    // Tile 4 of 位图B: colour table 1, defence 30 and sea, movements 0, 1 and 16.
    test::TileSetSpec& b = spec.tileSets[1];
    // Tiles count from 1 and these arrays from 0, so tile 4 is index 3.
    b.colourCodes[3] = 0x55;
    // The top bit is the sea flag and the low seven bits are the defence: 0x80 | 30 is 0x9E, read
    // back as sea and 30.
    b.defence[3] = 0x80 | 30;
    b.air[3] = 0;
    b.land[3] = 1;
    b.sea[3] = 16;
    ASSERT_TRUE(LoadRom(*state, test::MakeStageImage(spec).Bytes(), config).ok);
    // A fatal failure in SetUp keeps the test body from running, so the tests may index the four
    // sets without a check.
    ASSERT_EQ(state->TileSetPictures.size(), 4);
  }

  // Draws the expected picture from colours the caller names. The start index is 4 * (tile - 1),
  // so tile 4 starts at 12.
  ByteSet Render(const TileAttributeTable& set, int tile, const ByteSet& colours) {
    return state->TileStore.RenderBlock(set.ChrBank, 4 * (tile - 1), 1, NesColourToRgb(ToHex(colours[0])),
                                        NesColourToRgb(ToHex(colours[1])), NesColourToRgb(ToHex(colours[2])));
  }
  static std::string ToHex(std::uint8_t b) {
    static const char* digits = "0123456789ABCDEF";
    return {digits[b >> 4], digits[b & 15]};
  }
};

}  // namespace

TEST_F(TileAttributes, TheEditWorksOnACopyOfTheChosenTileSet) {
  ASSERT_TRUE(BeginTileAttributeEdit(*state, 1));
  EXPECT_EQ(state->TileAttributes, state->TileSetPictures[2]);
  const TileAttributeView view = ViewTileAttributes(*state, 4);
  EXPECT_EQ(view.colourTable, 1);
  EXPECT_EQ(view.defence, 30);
  EXPECT_TRUE(view.sea);
  EXPECT_EQ(view.air, 0);
  EXPECT_EQ(view.land, 1);
  EXPECT_EQ(view.seaMove, 16);
  // The standard tile sets hold movement bytes above 16, which no item shows.
  const TileAttributeView other = ViewTileAttributes(*state, 5);
  EXPECT_EQ(other.air, -1);
  EXPECT_EQ(other.land, -1);
  EXPECT_EQ(other.seaMove, -1);
  // Argument 4 would be TileSetPictures[5], past the four loaded sets.
  EXPECT_FALSE(BeginTileAttributeEdit(*state, 4));
}

TEST_F(TileAttributes, ColourTableItemsAndCodes) {
  // A code repeats the two-bit table index four times: index 2 is binary 10, which gives 10101010
  // or 0xAA. A byte of another pattern, such as 0x12, counts as table 0.
  const struct {
    std::uint8_t code;
    int index;
  } cases[] = {{0x00, 0}, {0x55, 1}, {0xAA, 2}, {0xFF, 3}, {0x12, 0}};
  for (const auto& c : cases) EXPECT_EQ(ColourTableIndex(c.code), c.index) << int(c.code);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(ColourTableIndex(ColourTableCode(i)), i);
  EXPECT_EQ(ColourTableCode(7), 0x00);
  EXPECT_EQ(ColourTableCode(-1), 0x00);
}

TEST_F(TileAttributes, ChoosingATableChangesOnlyTheWorkingCopy) {
  const Array1<TileAttributeTable> before = state->TileSetPictures;
  ASSERT_TRUE(BeginTileAttributeEdit(*state, 1));
  SetTileColourTable(*state, 4, 3);
  EXPECT_EQ(state->TileAttributes.ColourCodes[3], 0xFF);
  // Index 1 has no shared table, as it draws with the set's own Colours55. The shared tables for
  // indexes 0, 2 and 3 are therefore spec.colourTables[0], [1] and [2].
  EXPECT_EQ(RenderTilePreview(*state, 4), Render(state->TileAttributes, 4, spec.colourTables[2]));
  SetTileColourTable(*state, 4, 2);
  EXPECT_EQ(RenderTilePreview(*state, 4), Render(state->TileAttributes, 4, spec.colourTables[1]));
  SetTileColourTable(*state, 4, 0);
  EXPECT_EQ(RenderTilePreview(*state, 4), Render(state->TileAttributes, 4, spec.colourTables[0]));
  SetTileSetColour(*state, 2, "0F");
  // 取消 applies nothing; the next opening copies the tile set again.
  EXPECT_EQ(state->TileSetPictures, before);
  ASSERT_TRUE(BeginTileAttributeEdit(*state, 1));
  EXPECT_EQ(state->TileAttributes, before[2]);
}

TEST_F(TileAttributes, SharedTablesAreReadFromTheFile) {
  EXPECT_EQ(FileColourTriple(*state, kBackgroundColourOffset), (ColourTriple{"0F", "00", "10"}));
  EXPECT_EQ(FileColourTriple(*state, kColourTable2Offset), (ColourTriple{"0F", "19", "29"}));
  EXPECT_EQ(FileColourTriple(*state, kColourTable3Offset), (ColourTriple{"0F", "17", "27"}));
}

TEST_F(TileAttributes, DefenceCorrectionTakesLeadingDigitsUpTo127) {
  // Reading stops at the first character that is no digit, so "-5" and " 5" give 0. 127 is the
  // largest value that fits beside the sea bit, and the long run of nines must reach it without
  // overflowing.
  const struct {
    const char* text;
    int value;
  } cases[] = {{"", 0},      {"abc", 0},   {"20", 20},
               {"20x", 20},  {"007", 7},   {"127", 127},
               {"128", 127}, {"200", 127}, {"99999999999999", 127},
               {"-5", 0},    {" 5", 0}};
  for (const auto& c : cases) EXPECT_EQ(DefenceCorrection(c.text), c.value) << c.text;
}

TEST_F(TileAttributes, OkStoresTheTileBytesAndRebuildsTheBlock) {
  // The stored byte is the corrected defence plus 0x80 for sea: 20 is 0x14, or 0x94 with sea, and
  // 200 is cut to 127, so 0x7F or 0xFF.
  const struct {
    const char* defence;
    bool sea;
    std::uint8_t stored;
  } cases[] = {{"20", true, 0x94}, {"20", false, 0x14}, {"200", false, 0x7F}, {"200", true, 0xFF}, {"", true, 0x80}};
  for (const auto& c : cases) {
    ASSERT_TRUE(BeginTileAttributeEdit(*state, 1));
    ApplyTileAttributes(*state, 1, 4, {c.defence, c.sea, 2, 3, 4});
    const TileAttributeTable& set = state->TileSetPictures[2];
    EXPECT_EQ(set.DefenceBytes[3], c.stored) << c.defence;
    EXPECT_EQ(set.Block[16 + 4 - 1], c.stored) << c.defence;
  }
  const TileAttributeTable& set = state->TileSetPictures[2];
  // Block joins five rows of 16 bytes, one byte per tile, then three colours and the bank: 5 * 16
  // + 3 + 1 = 84. Tile 4's defence is thus at 16 + 4 - 1 = 19.
  ByteSet block = set.ColourCodes;
  for (const ByteSet* row : {&set.DefenceBytes, &set.AirMove, &set.LandMove, &set.SeaMove, &set.Colours55})
    block.insert(block.end(), row->begin(), row->end());
  block.push_back(static_cast<std::uint8_t>(set.ChrBank));
  EXPECT_EQ(set.Block, block);
  ASSERT_EQ(set.Block.size(), 84u);
  EXPECT_EQ(set.Block[32 + 4 - 1], 2);
  EXPECT_EQ(set.Block[48 + 4 - 1], 3);
  EXPECT_EQ(set.Block[64 + 4 - 1], 4);
  EXPECT_EQ(set.Block[83], 0x41);
  EXPECT_EQ(state->TileAttributes, set);
  // The other tile sets are untouched.
  EXPECT_EQ(state->TileSetPictures[1].Block, test::ExpectedTileSet(spec.tileSets[0]).Block);
}

TEST_F(TileAttributes, AMovementByteWithoutItemIsKeptUnlessPicked) {
  ASSERT_TRUE(BeginTileAttributeEdit(*state, 1));
  ApplyTileAttributes(*state, 1, 5, {"0", false, -1, 7, -1});
  const TileAttributeTable& set = state->TileSetPictures[2];
  EXPECT_EQ(set.AirMove[4], spec.tileSets[1].air[4]);
  EXPECT_EQ(set.LandMove[4], 7);
  EXPECT_EQ(set.SeaMove[4], spec.tileSets[1].sea[4]);
  // Proves the premise: a byte up to 16 would have an item of its own, and the test would not
  // cover the case.
  EXPECT_GT(set.AirMove[4], 16);
}

TEST_F(TileAttributes, ColourTableOneLandsInTheBlockAndRedrawsItsTiles) {
  const ByteSet tile4Before = state->TileSetPictures[2].Pictures[4].Bytes();
  ASSERT_TRUE(BeginTileAttributeEdit(*state, 1));
  SetTileSetColour(*state, 1, "0F");
  SetTileSetColour(*state, 2, "");  // the picker closed without a choice
  SetTileSetColour(*state, 3, "2A");
  ApplyTileAttributes(*state, 1, 4, {"30", true, 0, 1, 16});
  const TileAttributeTable& set = state->TileSetPictures[2];
  // The empty choice leaves the middle colour at its loaded 0x16.
  EXPECT_EQ(set.Colours55, (ByteSet{0x0F, 0x16, 0x2A}));
  EXPECT_EQ(ByteSet(set.Block.begin() + 80, set.Block.begin() + 83), (ByteSet{0x0F, 0x16, 0x2A}));
  ASSERT_EQ(set.Pictures.size(), 16);
  for (int t = 1; t <= 16; ++t) {
    const std::uint8_t code = set.ColourCodes[t - 1];
    const ByteSet colours = code == 0x55   ? set.Colours55
                            : code == 0xAA ? spec.colourTables[1]
                            : code == 0xFF ? spec.colourTables[2]
                                           : spec.colourTables[0];
    EXPECT_EQ(set.Pictures[t], Render(set, t, colours)) << t;
  }
  // Tile 4 has code 0x55, so the new colours must show in its picture. The loop alone would also
  // pass if they made no visible difference.
  EXPECT_NE(set.Pictures[4], tile4Before);
}
