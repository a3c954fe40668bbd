/*
 * Checks how an uploaded picture becomes tiles plus a robot grid, fragment entries, an icon or a
 * portrait side. The plan tests give a Bitmap, a kind, a tile offset and a compression flag to the
 * planners and read either a refusal or the numbered result, with no state involved. The file
 * tests write a BMP into a temporary folder, import it into an AppState and look at the tile
 * banks, the record and the message. A refusal must be settled before anything is written, so
 * refused imports are compared with a state from before.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "NonRegularFiles.h"
#include "ScriptedPlatform.h"
#include "TestGraphicsState.h"
#include "core/Bmp.h"
#include "core/NesColours.h"
#include "graphics/PictureImport.h"

using namespace zarq;
using test::StoredTile;
using test::TilePattern;

namespace {

// Tile k of a test picture: never blank.
ByteSet Numbered(int k) { return TilePattern(200, k % 64); }

// A picture whose blocks are blank where `blank(k)` holds.
Bitmap PictureWithBlanks(int across, int down, const std::function<bool(int)>& blank) {
  // A blank block is 16 zero bytes. Numbered repeats after 64 blocks, so block 64 has the same
  // bytes as block 0.
  return test::TilesPicture(across, down, [&](int k) { return blank(k) ? ByteSet(16, 0) : Numbered(k); });
}

int FilledCells(const ByteSet& grid) {
  // FF marks an empty cell, because 0 is a valid tile number.
  return static_cast<int>(std::count_if(grid.begin(), grid.end(), [](std::uint8_t v) { return v != 0xFF; }));
}

const UploadMessage kTooManyRobotTiles{"上传机体的图块数量大于图库图块最大数量", "错误", platform::Icon::Error};
const UploadMessage kTooManyFragmentTiles{"上传碎片的图块数量大于图库图块最大数量", "错误", platform::Icon::Error};

}  // namespace

TEST(PictureImport, SizesAreCheckedWidthFirstThenHeightThenSize) {
  struct Case {
    int width;
    int height;
    const char* message;
  };
  // A null message means that the size is accepted. 140 is too large and also no multiple of 8
  // (17.5 tiles), and the multiple is what gets reported, so the limit of 128 is tested last.
  const Case cases[] = {{128, 128, nullptr},
                        {8, 8, nullptr},
                        {136, 8, "上传的图片像素过大"},
                        {8, 136, "上传的图片像素过大"},
                        {12, 13, "上传的图片宽度必须为8的倍数"},
                        {16, 13, "上传的图片高度必须为8的倍数"},
                        {140, 136, "上传的图片宽度必须为8的倍数"}};
  for (const Case& c : cases) {
    const std::optional<UploadMessage> m = CheckUploadSize(Bitmap(c.width, c.height));
    if (!c.message) {
      EXPECT_FALSE(m) << c.width << "x" << c.height;
      continue;
    }
    ASSERT_TRUE(m) << c.width << "x" << c.height;
    EXPECT_EQ(*m, (UploadMessage{c.message, "提示", platform::Icon::None}));
  }
}

TEST(PictureImport, UncompressedTheWholeRectangleMustFitBehindTheOffset) {
  // The square has 64 tiles, exactly what kind 0 can hold, so offset 1 is already too much. Kinds
  // 2 and 3 hold 128: 64 + 64 fits, 65 + 64 does not.
  const Bitmap square = PictureWithBlanks(8, 8, [](int) { return false; });
  EXPECT_FALSE(PlanRobotPictureImport(square, 0, 0, false, false).refusal);
  EXPECT_EQ(PlanRobotPictureImport(square, 0, 1, false, false).refusal, kTooManyRobotTiles);
  EXPECT_FALSE(PlanRobotPictureImport(square, 2, 64, false, false).refusal);
  EXPECT_EQ(PlanRobotPictureImport(square, 3, 65, false, false).refusal, kTooManyRobotTiles);
  // Without a kind nothing fits, and uncompressed this gives the message about too many tiles.
  EXPECT_EQ(PlanRobotPictureImport(square, -1, 0, false, false).refusal, kTooManyRobotTiles);
  // Uncompressed, 128 x 128 pixels count as 256 tiles even when blank. Compressed, the same blank
  // picture stores none and fits.
  EXPECT_EQ(PlanRobotPictureImport(Bitmap(128, 128), 2, 0, false, false).refusal, kTooManyRobotTiles);
  EXPECT_EQ(PlanRobotPictureImport(Bitmap(128, 128), 2, 0, true, false).refusal, std::nullopt);
}

TEST(PictureImport, UncompressedEveryCellIsNumberedBlankOrNot) {
  const Bitmap picture = PictureWithBlanks(4, 3, [](int k) { return k == 1 || k == 6; });
  const RobotPictureImport plan = PlanRobotPictureImport(picture, 0, 5, false, false);
  ASSERT_FALSE(plan.refusal);
  // The grid is 20 x 20 cells whatever the picture's size, and cells outside the picture hold FF.
  ASSERT_EQ(plan.grid.size(), 400u);
  EXPECT_EQ(FilledCells(plan.grid), 12);
  EXPECT_EQ(plan.tiles, PictureToTiles(picture));
  // Own small robot: columns 0-3, rows 13-15, numbered from the offset.
  for (int k = 0; k < 12; ++k) EXPECT_EQ(plan.grid[20 * (13 + k / 4) + k % 4], 5 + k) << k;

  // The same picture as an enemy stands against column 16.
  const RobotPictureImport enemy = PlanRobotPictureImport(picture, 1, 0, false, false);
  // An enemy picture four tiles wide starts at column 16 - 4 = 12. Its bottom row is row 15, as
  // for an own robot.
  for (int k = 0; k < 12; ++k) EXPECT_EQ(enemy.grid[20 * (13 + k / 4) + 12 + k % 4], k) << k;
  EXPECT_EQ(FilledCells(enemy.grid), 12);
}

TEST(PictureImport, CompressedBlankTilesStayEmptyAndTheNumbersRunOn) {
  const Bitmap picture = PictureWithBlanks(4, 3, [](int k) { return k == 1 || k == 6; });
  const RobotPictureImport plan = PlanRobotPictureImport(picture, 3, 2, true, false);
  ASSERT_FALSE(plan.refusal);
  EXPECT_EQ(FilledCells(plan.grid), 10);
  // Block 0 takes the offset, 2. Block 1 is blank and takes no number, so block 2 gets 3.
  EXPECT_EQ(plan.grid[20 * 13 + 12], 2);
  EXPECT_EQ(plan.grid[20 * 13 + 13], 0xFF);
  EXPECT_EQ(plan.grid[20 * 13 + 14], 3);
  EXPECT_EQ(plan.grid[20 * 14 + 14], 0xFF);  // block 6
  // Nine stored blocks come before block 11, since 1 and 6 are blank, which gives 2 + 9 = 11.
  EXPECT_EQ(plan.grid[20 * 15 + 15], 11);
  EXPECT_EQ(plan.tiles.size(), 10u * 16);
  // The tiles are packed without gaps, so the second one is block 2.
  EXPECT_EQ(ByteSet(plan.tiles.begin() + 16, plan.tiles.begin() + 32), Numbered(2));
}

TEST(PictureImport, CompressedTheSecondBanksFirstTileCanStayBlank) {
  // Five rows of 16 blocks stand on grid rows 11 to 15, so block 64 is the first cell of row 15.
  const Bitmap picture = PictureWithBlanks(16, 5, [](int k) { return k >= 66; });  // 66 stored tiles
  // The last argument keeps number 64, the first tile of the second bank, free and blank.
  const RobotPictureImport yes = PlanRobotPictureImport(picture, 2, 0, true, true);
  ASSERT_FALSE(yes.refusal);
  EXPECT_EQ(yes.grid[20 * 14 + 15], 63);  // the 64th stored tile
  // Number 64 is passed over, so block 64 becomes 65 and the 66 stored tiles take up 67 places.
  EXPECT_EQ(yes.grid[20 * 15 + 0], 65);
  EXPECT_EQ(yes.grid[20 * 15 + 1], 66);
  ASSERT_EQ(yes.tiles.size(), 67u * 16);
  EXPECT_EQ(ByteSet(yes.tiles.begin() + 64 * 16, yes.tiles.begin() + 65 * 16), ByteSet(16, 0));
  EXPECT_EQ(ByteSet(yes.tiles.begin() + 65 * 16, yes.tiles.begin() + 66 * 16), Numbered(64));

  const RobotPictureImport no = PlanRobotPictureImport(picture, 2, 0, true, false);
  // Without the reserved tile the numbers run on from 63 to 64.
  EXPECT_EQ(no.grid[20 * 15 + 0], 64);
  EXPECT_EQ(no.tiles.size(), 66u * 16);
}

TEST(PictureImport, CompressedOnlyStoredTilesCountAndAKindIsNeeded) {
  // 65 tiles of which one is blank fit a small robot's 64.
  const Bitmap picture = PictureWithBlanks(13, 5, [](int k) { return k == 30; });
  // 13 * 5 = 65 blocks less one blank are 64 tiles. That fills the bank from offset 0, so offset 1
  // is refused.
  EXPECT_FALSE(PlanRobotPictureImport(picture, 1, 0, true, false).refusal);
  EXPECT_EQ(PlanRobotPictureImport(picture, 1, 1, true, false).refusal, kTooManyRobotTiles);
  // Compressed, a missing kind has a message of its own, unlike the uncompressed case.
  EXPECT_EQ(PlanRobotPictureImport(picture, -1, 0, true, false).refusal,
            (UploadMessage{"类型错误！", "错误", platform::Icon::Warning}));
}

TEST(PictureImport, FragmentsRestOnTheBottomOfTheArea) {
  const Bitmap picture = PictureWithBlanks(2, 3, [](int) { return false; });
  const FragmentImport own = PlanFragmentImport(picture, 0, 4, false);
  ASSERT_FALSE(own.refusal);
  // The tile rows have Y 103, 111 and 119. An entry is drawn one row below its Y, so the last one
  // covers rows 120 to 127, the bottom of the area.
  EXPECT_EQ(own.entries, (ByteSet{0, 103, 4, 0, 8, 103, 5, 0, 0, 111, 6, 0, 8, 111, 7, 0, 0, 119, 8, 0, 8, 119, 9, 0}));
  EXPECT_EQ(own.tiles, PictureToTiles(picture));
  const FragmentImport enemy = PlanFragmentImport(picture, 3, 0, false);
  // Eight bytes are one row of two entries. Against the right edge, 16 pixels of width start at
  // 128 - 16 = 112.
  for (std::size_t i = 0; i < enemy.entries.size(); i += 8) {
    EXPECT_EQ(enemy.entries[i], 112);
    EXPECT_EQ(enemy.entries[i + 4], 120);
  }
  // A picture 128 pixels high starts on row FF.
  EXPECT_EQ(PlanFragmentImport(Bitmap(8, 128), 0, 0, false).entries[1], 0xFF);
}

TEST(PictureImport, FragmentsHave128TilesForEveryKind) {
  // 16 * 8 = 128 tiles with the odd ones blank: uncompressed all 128 count, compressed 64.
  const Bitmap full = PictureWithBlanks(16, 8, [](int k) { return k % 2 == 1; });
  for (int kind = 0; kind < 4; ++kind) {
    EXPECT_FALSE(PlanFragmentImport(full, kind, 0, false).refusal) << kind;
    EXPECT_EQ(PlanFragmentImport(full, kind, 1, false).refusal, kTooManyFragmentTiles) << kind;
  }
  const FragmentImport compressed = PlanFragmentImport(full, 1, 64, true);
  ASSERT_FALSE(compressed.refusal);
  EXPECT_EQ(compressed.entries.size(), 64u * 4);
  // The last of 64 stored tiles gets 64 + 63 = 127, the highest number a bank pair has, so offset
  // 65 is refused.
  EXPECT_EQ(compressed.entries[4 * 63 + 2], 127);
  EXPECT_EQ(PlanFragmentImport(full, 1, 65, true).refusal, kTooManyFragmentTiles);
  // A missing kind gives the message about too many tiles here even when compressed, unlike a
  // robot picture.
  EXPECT_EQ(PlanFragmentImport(full, -1, 0, true).refusal, kTooManyFragmentTiles);
}

TEST(PictureImport, IconsLieInOneOfTheStagesThreeIconBanks) {
  auto state = test::MakeGraphicsState();
  RobotRecord robot = state->Robots[1];
  struct Case {
    int icon;
    std::optional<IconPlace> place;
  };
  // The top two bits choose one of three banks and the lower six the first tile. An icon needs
  // four tiles in a row, so 3C hex (60) is the last start that fits and 3D would run past tile 63.
  // From C0 on there is no bank.
  const Case cases[] = {{0x00, IconPlace{0x20, 0}}, {0x3C, IconPlace{0x20, 60}}, {0x44, IconPlace{0x21, 4}},
                        {0x45, IconPlace{0x21, 5}}, {0xBC, IconPlace{0x22, 60}}, {0x3D, std::nullopt},
                        {0x7F, std::nullopt},       {0xC0, std::nullopt},        {0xFF, std::nullopt}};
  for (const Case& c : cases) {
    robot.Stats.Icon = static_cast<std::uint8_t>(c.icon);
    EXPECT_EQ(RobotIconPlace(*state, robot), c.place) << c.icon;
  }
  robot.Stats.Icon = 4;
  // Stage numbers 0 and 3 have no stage to take banks from, so even a valid icon byte has no
  // place.
  robot.IconStage = 0;
  EXPECT_EQ(RobotIconPlace(*state, robot), std::nullopt);
  robot.IconStage = 3;
  EXPECT_EQ(RobotIconPlace(*state, robot), std::nullopt);
  robot.IconStage = 2;
  // Icon 4 points into the first bank, yet a stage with a bank list of {1, 2} gives no place.
  state->Stages[2].Icons.IconBanks = {1, 2};
  EXPECT_EQ(RobotIconPlace(*state, robot), std::nullopt);
}

struct ImportFileTest : ::testing::Test {
  test::ScriptedScope s;
  test::TempDir dir;
  std::unique_ptr<AppState> state = test::MakeGraphicsState();

  std::string Picture(const std::string& name, const Bitmap& picture) { return test::WritePicture(dir, name, picture); }
  // Exactly one message is expected, so a test that runs several refusals clears the list between
  // them.
  void ExpectOneMessage(const UploadMessage& m) {
    ASSERT_EQ(s.ui.messages.size(), 1u);
    EXPECT_EQ(s.ui.messages[0].text, m.text);
    EXPECT_EQ(s.ui.messages[0].title, m.title);
    EXPECT_EQ(s.ui.messages[0].icon, m.icon);
  }
};

TEST_F(ImportFileTest, ARobotPictureGoesIntoTheBanksAndTheGrid) {
  const Bitmap picture = PictureWithBlanks(9, 8, [](int) { return false; });  // 72 tiles
  // Kind 2 spreads its tiles over two banks that need not be neighbours, here 50 and 60.
  RobotUploadControls controls{.kind = 2, .bank1 = 50, .bank2 = 60, .offsetText = "3", .compressed = false};
  ASSERT_TRUE(ImportRobotPictureFile(*state, 3, controls, false, Picture("big.bmp", picture)));
  EXPECT_TRUE(s.ui.messages.empty());
  EXPECT_EQ(StoredTile(state->TileStore, 50, 2), TilePattern(50, 2));
  EXPECT_EQ(StoredTile(state->TileStore, 50, 3), Numbered(0));
  // From offset 3, bank 50 takes 61 tiles, blocks 0 to 60, and block 61 begins bank 60. The tiles
  // on both sides of the written range must keep their patterns.
  EXPECT_EQ(StoredTile(state->TileStore, 50, 63), Numbered(60));
  EXPECT_EQ(StoredTile(state->TileStore, 60, 0), Numbered(61));
  EXPECT_EQ(StoredTile(state->TileStore, 60, 10), Numbered(71));
  EXPECT_EQ(StoredTile(state->TileStore, 60, 11), TilePattern(60, 11));
  EXPECT_EQ(state->Robots[3].PuzzleCode, PlanRobotPictureImport(picture, 2, 3, false, false).grid);
}

TEST_F(ImportFileTest, ARefusedPictureChangesNothing) {
  // MakeGraphicsState builds equal states, so a second one can stand for the state before the
  // import.
  const std::unique_ptr<AppState> before = test::MakeGraphicsState();
  const Bitmap wide = PictureWithBlanks(9, 8, [](int) { return false; });
  struct Case {
    std::string path;
    RobotUploadControls controls;
    UploadMessage message;
  };
  std::vector<Case> cases = {
      {Picture("wide.bmp", wide), {.kind = 0, .bank1 = 50, .bank2 = 51}, kTooManyRobotTiles},
      {Picture("odd.bmp", Bitmap(12, 8)), {.kind = 0}, {"上传的图片宽度必须为8的倍数", "提示", platform::Icon::None}},
      {(dir / "none.bmp").string(),
       {.kind = 0},
       {"上传的图片无法读取，请选择未压缩的BMP图片", "提示", platform::Icon::None}},
      {dir.Path().string(), {.kind = 0}, {"上传的图片无法读取，请选择未压缩的BMP图片", "提示", platform::Icon::None}},
      // A bank that does not exist: the write is refused whole.
      {Picture("ok.bmp", wide),
       {.kind = 2, .bank1 = 255, .bank2 = 256, .offsetText = "30"},
       {"图块无法写入所选的图库", "错误", platform::Icon::Error}},
  };
  // The file starts with the BMP mark but ends after five bytes. It gets the same message as a
  // missing file.
  test::WriteBytes(dir / "broken.bmp", {'B', 'M', 1, 2, 3});
  cases.push_back({(dir / "broken.bmp").string(), {.kind = 0}, cases[2].message});
  // Not read at all, so nothing waits for a FIFO's writer or fills memory from /dev/zero.
  for (const test::NonRegularFile& f : test::MakeNonRegularFiles(dir.Path(), "special", (std::size_t{32} << 20) + 1))
    cases.push_back({f.path.string(), {.kind = 0}, cases[2].message});
  // The cases share one state, and it is compared after each of them, so the first import to leave
  // a trace is named by its path.
  for (const Case& c : cases) {
    s.ui.messages.clear();
    EXPECT_FALSE(ImportRobotPictureFile(*state, 1, c.controls, false, c.path)) << c.path;
    ExpectOneMessage(c.message);
    EXPECT_EQ(state->TileStore, before->TileStore) << c.path;
    EXPECT_EQ(state->Robots, before->Robots) << c.path;
  }
}

TEST_F(ImportFileTest, AFragmentGoesIntoItsBankPair) {
  const Bitmap picture = PictureWithBlanks(3, 1, [](int k) { return k == 1; });
  // The offset text is hexadecimal: 3f is 63, the last tile of bank 70, so the second stored tile
  // falls into bank 71.
  FragmentUploadControls controls{.kind = 1, .fragmentBank = 70, .offsetText = "3f", .compressed = true};
  ASSERT_TRUE(ImportFragmentFile(*state, 2, controls, Picture("f.bmp", picture)));
  EXPECT_EQ(StoredTile(state->TileStore, 70, 63), Numbered(0));
  EXPECT_EQ(StoredTile(state->TileStore, 71, 0), Numbered(2));
  // Three tiles against the right edge start at 128 - 24 = 104. The blank middle one, at 112, gets
  // neither an entry nor a number.
  EXPECT_EQ(state->Robots[2].FragmentCode, (ByteSet{104, 119, 0x3F, 0, 120, 119, 0x40, 0}));

  const AppState before = *state;
  // 7F hex is 127, and two stored tiles would need 129 places of the 128.
  controls.offsetText = "7F";
  EXPECT_FALSE(ImportFragmentFile(*state, 2, controls, Picture("f.bmp", picture)));
  ExpectOneMessage(kTooManyFragmentTiles);
  EXPECT_EQ(state->TileStore, before.TileStore);
  EXPECT_EQ(state->Robots, before.Robots);
}

// 组合框_碎片地址 keeps showing an odd bank that the record refused; tiles
// written there would land beside the fragment's own pair.
TEST_F(ImportFileTest, AFragmentIsNotWrittenIntoAnOddBankPair) {
  const AppState before = *state;
  const Bitmap picture = PictureWithBlanks(2, 1, [](int) { return false; });
  // 255 is odd as well and gets the same message as 7, so the parity is judged before the tiles
  // are placed.
  for (const int bank : {7, 255}) {
    s.ui.messages.clear();
    FragmentUploadControls controls{.kind = 0, .fragmentBank = bank, .offsetText = "0"};
    EXPECT_FALSE(ImportFragmentFile(*state, 2, controls, Picture("f.bmp", picture))) << bank;
    ExpectOneMessage({"请选择双数图库！", "信息：", platform::Icon::None});
    EXPECT_EQ(state->TileStore, before.TileStore) << bank;
    EXPECT_EQ(state->Robots, before.Robots) << bank;
  }
}

TEST_F(ImportFileTest, AnIconIsFourTilesOfItsIconBank) {
  const Bitmap icon = PictureWithBlanks(2, 2, [](int) { return false; });
  state->Robots[1].Stats.Icon = 0x45;
  ASSERT_TRUE(ImportRobotIconFile(*state, 1, Picture("icon.bmp", icon)));
  // 45 hex is 64 + 5: tiles 5 to 8 of bank 21 hex. Tile 9 just behind them must stay.
  for (int k = 0; k < 4; ++k) EXPECT_EQ(StoredTile(state->TileStore, 0x21, 5 + k), Numbered(k)) << k;
  EXPECT_EQ(StoredTile(state->TileStore, 0x21, 9), TilePattern(0x21, 9));
  EXPECT_TRUE(s.ui.messages.empty());
}

TEST_F(ImportFileTest, AnIconWithoutAPlaceOrOfTheWrongSizeIsRefused) {
  const AppState before = *state;
  EXPECT_FALSE(ImportRobotIconFile(*state, 1, Picture("tall.bmp", Bitmap(16, 17))));
  ExpectOneMessage({"上传的图片不是标准图标图片", "提示", platform::Icon::None});
  s.ui.messages.clear();
  state->Robots[1].Stats.Icon = 0xC0;
  EXPECT_FALSE(ImportRobotIconFile(*state, 1, Picture("icon.bmp", Bitmap(16, 16))));
  ExpectOneMessage({"机体图标不在图标图库之内，图片未写入", "错误", platform::Icon::Error});
  // Just the tile store is compared, because the test itself changed the icon byte in state.
  EXPECT_EQ(state->TileStore, before.TileStore);
}

TEST_F(ImportFileTest, APortraitSideIsSixteenTilesFromItsAddress) {
  const Bitmap portrait = PictureWithBlanks(4, 4, [](int) { return false; });
  ASSERT_TRUE(ImportPortraitFile(*state, 12, 2, Picture("face.bmp", portrait)));  // 头像3
  // Side 2 begins at tile 2 * 16 = 32 and ends at 47, so tiles 31 and 48 must keep their patterns.
  for (int k = 0; k < 16; ++k) EXPECT_EQ(StoredTile(state->TileStore, 12, 32 + k), Numbered(k)) << k;
  EXPECT_EQ(StoredTile(state->TileStore, 12, 31), TilePattern(12, 31));
  EXPECT_EQ(StoredTile(state->TileStore, 12, 48), TilePattern(12, 48));

  // Taken after the first import has written its tiles, so it shows that the two refusals below
  // add nothing.
  const TileBank before = state->TileStore;
  EXPECT_FALSE(ImportPortraitFile(*state, 12, 0, Picture("thin.bmp", Bitmap(31, 32))));
  ExpectOneMessage({"上传的图片不是标准头像图片", "提示", platform::Icon::None});
  s.ui.messages.clear();
  // A side of -1 would start in front of the bank. The picture has the right size, so the refusal
  // comes from the write.
  EXPECT_FALSE(ImportPortraitFile(*state, 12, -1, Picture("face.bmp", portrait)));
  ExpectOneMessage({"图块无法写入所选的图库", "错误", platform::Icon::Error});
  EXPECT_EQ(state->TileStore, before);
}
