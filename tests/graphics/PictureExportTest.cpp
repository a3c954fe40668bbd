/*
 * Checks the export of robots and portraits as BMP files, from the cleaned names through the
 * rendered pictures to the files on disk. The render tests change a record in a prepared AppState,
 * render it in memory and compare 8 x 8 blocks with the fixture's tile patterns. The file tests
 * run a whole export into a temporary folder and compare the names, the bytes, the returned
 * failures and the single message shown. ImportPixel and ShowsTile tie the two halves together:
 * they expect the colours that the upload code reads back, so the exported pictures can be
 * uploaded again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "ScriptedPlatform.h"
#include "TestGraphicsState.h"
#include "core/Bmp.h"
#include "core/GbkCodec.h"
#include "core/NesColours.h"
#include "graphics/PictureExport.h"
#include "graphics/PictureImport.h"
#include "rom/Persons.h"

using namespace zarq;
using test::BmpPixel;
using test::StoredTile;
using test::TilePattern;

namespace {

namespace fs = std::filesystem;

// Colour 0 is what BmpPixel yields where nothing is drawn, and also what pixel value 0 shows.
constexpr int kBlack = 0;

// Pixel (x, y) of tile `tile` drawn in the import colours.
int ImportPixel(const ByteSet& tile, int x, int y) {
  // A tile is 16 bytes in two planes: byte y holds the low bits of row y and byte 8 + y the high
  // bits, with the leftmost pixel in bit 7. If bit 7 is clear in the first and set in the second,
  // pixel 0 has value 2.
  const int value = ((tile[y] >> (7 - x)) & 1) | (((tile[8 + y] >> (7 - x)) & 1) << 1);
  return kImportColours[value];
}

// Whether the 8 x 8 block at (left, top) of a BMP shows the tile, mirrored as asked.
bool ShowsTile(const ByteSet& bmp, int left, int top, const ByteSet& tile, bool leftRight = false,
               bool topBottom = false) {
  // Mirroring changes the place read in the BMP, not the tile: with leftRight, tile column 0 is
  // expected at left + 7.
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      if (BmpPixel(bmp, left + (leftRight ? 7 - x : x), top + (topBottom ? 7 - y : y)) != ImportPixel(tile, x, y))
        return false;
  return true;
}

bool AllBlack(const ByteSet& bmp) {
  for (int y = 0; y < test::BmpHeight(bmp); ++y)
    for (int x = 0; x < test::BmpWidth(bmp); ++x)
      if (BmpPixel(bmp, x, y) != kBlack) return false;
  return true;
}

// Goes through u8string so that the text is UTF-8 whatever narrow encoding the platform uses, and
// can be compared with the literals here.
std::string Utf8(const fs::path& p) {
  const std::u8string s = p.u8string();
  return std::string(s.begin(), s.end());
}

// A set, because directory_iterator gives no fixed order.
std::set<std::string> Names(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(Utf8(entry.path().filename()));
  return names;
}

}  // namespace

TEST(ExportNames, NamesBecomeSafePathComponents) {
  const std::pair<GbkText, std::string> cases[] = {
      {Gbk("机体A"), "机体A"},
      {"A/B", "A_B"},
      {"A\\B", "A_B"},
      {std::string("A\0B", 3), "A_B"},
      {"A\tB\x7F", "A_B_"},
      {"", "_"},
      {".", "_"},
      {"..", "_"},
      {"...", "..."},
      {"\x81", "_"},                              // a lead byte without its second byte
      {Gbk("甲") + "\xFF" + Gbk("乙"), "甲_乙"},  // a byte GBK has no character for
  };
  // An empty name, "." and ".." do not name an entry of their own inside a folder, so they become
  // "_", while "..." is an ordinary name and stays. The replacement works per GBK character, so a
  // two-byte character is kept whole.
  for (const auto& [name, safe] : cases) EXPECT_EQ(SafePathComponent(name), safe);
  EXPECT_EQ(RecordFolderName(7, "ABC"), "007：ABC");
  // Behind the number ".." is no longer a whole path component and may stay. In the next case the
  // slashes are what has to go.
  EXPECT_EQ(RecordFolderName(12, ".."), "012：..");
  EXPECT_EQ(RecordFolderName(3, "a/../b"), "003：a_.._b");
  EXPECT_EQ(PartFileName(Gbk("机体"), "效果"), "机体[效果].bmp");
  EXPECT_EQ(PartFileName("x/y", "图标1"), "x_y[图标1].bmp");
}

// The member robot refers into state, so state must be declared first to be constructed first.
// Tests change the record through robot and render it from state.
struct RobotExportTest : ::testing::Test {
  std::unique_ptr<AppState> state = test::MakeGraphicsState();
  RobotRecord& robot = state->Robots[1];
  RobotExportTest() {
    // The grid is indexed as column + 20 * row. Values from 40 hex on mean the second bank, so 41
    // hex is 64 + 1, tile 1 of bank 11.
    robot.PuzzleCode[0] = 0x05;           // (0, 0): tile 5 of bank 10
    robot.PuzzleCode[1 + 20 * 2] = 0x41;  // (1, 2): tile 1 of bank 11
    // Three entries of X, Y, tile and flip. Tile 42 hex is 64 + 2, hence tile 2 of bank 13, while
    // tiles 5 and 3 come from bank 12.
    robot.FragmentCode = {0x10, 0x20, 0x05, 0x01, 0x30, 0x00, 0x42, 0x02, 0x50, 0x50, 0x03, 0x03};
  }
};

TEST_F(RobotExportTest, ThePicturesAreComplete24BitFiles) {
  const RobotExportPictures p = RenderRobotExport(*state, robot);
  for (const ByteSet* file : {&p.effect, &p.picture, &p.fragment}) {
    // A 54-byte header and three bytes per pixel: 54 + 128 * 128 * 3 = 49206. An icon of 16 x 16
    // gives 54 + 768 = 822.
    EXPECT_EQ(file->size(), 49206u);
    EXPECT_EQ(test::BmpWidth(*file), 128);
    EXPECT_EQ(test::BmpHeight(*file), 128);
  }
  // The icons are optional, and dereferencing an empty one is undefined, so the test must stop
  // here if either is absent.
  ASSERT_TRUE(p.sideIcon && p.importIcon);
  EXPECT_EQ(p.sideIcon->size(), 822u);
  EXPECT_EQ(p.importIcon->size(), 822u);
}

TEST_F(RobotExportTest, TheGridShowsTileZeroInEmptyCells) {
  const ByteSet picture = RenderRobotExport(*state, robot).picture;
  EXPECT_TRUE(ShowsTile(picture, 0, 0, TilePattern(10, 5)));
  // Cell (1, 2) begins at pixel (8, 16). The 128 pixels show 16 of the 20 cells in a grid row, so
  // (120, 120) is cell (15, 15).
  EXPECT_TRUE(ShowsTile(picture, 8, 16, TilePattern(11, 1)));
  EXPECT_TRUE(ShowsTile(picture, 8, 0, TilePattern(10, 0)));
  EXPECT_TRUE(ShowsTile(picture, 120, 120, TilePattern(10, 0)));
}

// As with NES sprites, Y is the row above the tile: Y 20 hex draws from row 21 hex.
TEST_F(RobotExportTest, FragmentTilesStandOneRowBelowTheirYAndAreMirroredByTheirFlip) {
  const ByteSet fragment = RenderRobotExport(*state, robot).fragment;
  EXPECT_TRUE(ShowsTile(fragment, 0x10, 0x21, TilePattern(12, 5), true, false));
  EXPECT_TRUE(ShowsTile(fragment, 0x30, 0x01, TilePattern(13, 2), false, true));
  EXPECT_TRUE(ShowsTile(fragment, 0x50, 0x51, TilePattern(12, 3), true, true));
  EXPECT_EQ(BmpPixel(fragment, 0, 0), kBlack);
  EXPECT_EQ(BmpPixel(fragment, 127, 127), kBlack);
}

TEST_F(RobotExportTest, TheEffectDrawsTheFragmentWholeOverTheGridInTheRecordColours) {
  // X 7C leaves 128 - 124 = 4 columns, and Y 7C, drawn from row 7D, leaves 3 rows. The entry with
  // Y FF must not wrap round to row 0, where it would cover the grid tile checked below.
  robot.FragmentCode = {0x00, 0xFF, 0x07, 0x00, 0x7C, 0x7C, 0x07, 0x00};  // off the bottom; clipped at the right
  const ByteSet effect = RenderRobotExport(*state, robot).effect;
  // Index 0 is black for the grid and the fragment alike, and the record's colour codes fill 1 to
  // 3.
  const int grid[4] = {0, NesColourToRgb("0F"), NesColourToRgb("16"), NesColourToRgb("30")};
  const int fragment[4] = {0, NesColourToRgb("21"), NesColourToRgb("27"), 0};  // code 40 matches no colour
  const ByteSet gridTile = TilePattern(10, 5), fragmentTile = TilePattern(12, 7);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      const int value = ((gridTile[y] >> (7 - x)) & 1) | (((gridTile[8 + y] >> (7 - x)) & 1) << 1);
      EXPECT_EQ(BmpPixel(effect, x, y), grid[value]);
    }
  }
  // The fragment tile's black covers the grid below it.
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 4; ++x) {
      const int value = ((fragmentTile[y] >> (7 - x)) & 1) | (((fragmentTile[8 + y] >> (7 - x)) & 1) << 1);
      EXPECT_EQ(BmpPixel(effect, 0x7C + x, 0x7D + y), fragment[value]) << x << "," << y;
    }
  }
}

TEST_F(RobotExportTest, AnEmptyFragmentDrawsNothing) {
  // No bytes, an entry 00 01 00 00 and a lone entry of tile 0 all mean the empty picture, so tile
  // 0 is not drawn for them.
  for (const ByteSet& code : {ByteSet{}, ByteSet{0x00, 0x01, 0x00, 0x00}, ByteSet{0x00, 0x70, 0x00, 0x00}}) {
    robot.FragmentCode = code;
    EXPECT_TRUE(AllBlack(RenderRobotExport(*state, robot).fragment));
  }
  // Ten bytes are two entries.
  robot.FragmentCode = {0x00, 0x00, 0x01, 0x00, 0x08, 0x00, 0x02, 0x00, 0x10, 0x00};
  const ByteSet fragment = RenderRobotExport(*state, robot).fragment;
  // X and Y are 0 here, but tile 1 keeps the entry from ending the list. The last two bytes, 10
  // 00, do not fill an entry, so column 10 hex stays black.
  EXPECT_TRUE(ShowsTile(fragment, 0, 1, TilePattern(12, 1)));
  EXPECT_TRUE(ShowsTile(fragment, 8, 1, TilePattern(12, 2)));
  EXPECT_EQ(BmpPixel(fragment, 0x10, 1), kBlack);
}

TEST_F(RobotExportTest, IconsTakeTheSideOrTheImportColours) {
  // The top two bits of 44 hex are 01 and select the second icon bank, 21 hex; the lower six give
  // tile 4.
  robot.Stats.Icon = 0x44;
  for (const auto& [kind, colours] :
       {std::pair{3, std::array{"37", "27", "16"}}, std::pair{2, std::array{"30", "21", "02"}},
        std::pair{1, std::array{"37", "27", "16"}}, std::pair{0, std::array{"30", "21", "02"}}}) {
    robot.Picture.Kind = static_cast<std::uint8_t>(kind);
    const RobotExportPictures p = RenderRobotExport(*state, robot);
    const int side[4] = {0, NesColourToRgb(colours[0]), NesColourToRgb(colours[1]), NesColourToRgb(colours[2])};
    // Kinds 1 and 3 share one set of colours, kinds 0 and 2 the other.
    EXPECT_EQ(*p.sideIcon, state->TileStore.RenderBlock(0x21, 4, 1, side[1], side[2], side[3])) << kind;
  }
  const RobotExportPictures p = RenderRobotExport(*state, robot);
  // The four tiles run left to right and then down, and the import colours do not depend on the
  // kind.
  EXPECT_TRUE(ShowsTile(*p.importIcon, 0, 0, TilePattern(0x21, 4)));
  EXPECT_TRUE(ShowsTile(*p.importIcon, 8, 0, TilePattern(0x21, 5)));
  EXPECT_TRUE(ShowsTile(*p.importIcon, 0, 8, TilePattern(0x21, 6)));
  EXPECT_TRUE(ShowsTile(*p.importIcon, 8, 8, TilePattern(0x21, 7)));
  // The top bits 11 ask for a fourth icon bank, which a stage does not have, so there is no icon
  // to render.
  robot.Stats.Icon = 0xC0;
  EXPECT_FALSE(RenderRobotExport(*state, robot).sideIcon);
}

// The round trip needs four import colours that can be told apart again, so that pixel values 0 to
// 3 survive. The effect and the side icon are drawn in other colours and are left out.
TEST_F(RobotExportTest, TheImportColourFilesUploadBackToTheSameTiles) {
  const RobotExportPictures p = RenderRobotExport(*state, robot);
  const Bitmap picture = BitmapFromBmp(p.picture);
  EXPECT_EQ(BitmapToTiles(picture.Region(0, 0, 8, 8)), TilePattern(10, 5));
  EXPECT_EQ(BitmapToTiles(picture.Region(8, 16, 8, 8)), TilePattern(11, 1));
  // The fragment's entry 2 is mirrored top-bottom: its rows come back in reverse.
  const ByteSet upright = TilePattern(13, 2);
  ByteSet flipped(16);
  // The rows are reversed within each plane, not across the 16 bytes: byte 0 takes byte 7, and
  // byte 8 takes byte 15.
  for (int y = 0; y < 8; ++y) flipped[y] = upright[7 - y], flipped[8 + y] = upright[15 - y];
  EXPECT_EQ(BitmapToTiles(BitmapFromBmp(p.fragment).Region(0x30, 0x01, 8, 8)), flipped);
  // The fixture's icon begins at tile 0 of bank 20 hex, so tiles 0 to 3 must come back in that
  // order.
  EXPECT_EQ(PictureToTiles(BitmapFromBmp(*p.importIcon)), [&] {
    ByteSet four;
    for (int k = 0; k < 4; ++k) {
      const ByteSet t = TilePattern(0x20, k);
      four.insert(four.end(), t.begin(), t.end());
    }
    return four;
  }());
}

TEST(PortraitExport, TheSidesAreDrawnFromTheirBankPairsInTheImportColours) {
  auto state = test::MakeGraphicsState();
  // This is a copy, so the changes below do not reach the record in state, whose BackAddress is
  // compared near the end.
  PersonPortrait portrait = state->Persons[1].Portrait;
  portrait.BackAddress = 0x40;  // raised to C0 for the export only
  // The back is read from the bank as given, even or odd: banks 30 and 31 both show their own
  // tiles 0 to 15.
  for (const int bank : {30, 31}) {
    portrait.BackBank = static_cast<std::uint8_t>(bank);
    const PortraitExportPictures p = RenderPortraitExport(state->TileStore, portrait);
    EXPECT_EQ(p.back.size(), 54u + 32 * 32 * 3);
    for (int k = 0; k < 16; ++k)
      EXPECT_TRUE(ShowsTile(p.back, 8 * (k % 4), 8 * (k / 4), TilePattern(bank, k))) << bank << " " << k;
  }
  // For the front, bank 40 with address C0 leads to bank 41, the second of its pair, starting at
  // tile 0.
  portrait.FrontBank = 40;
  portrait.FrontAddress = 0xC0;
  const PortraitExportPictures p = RenderPortraitExport(state->TileStore, portrait);
  EXPECT_TRUE(ShowsTile(p.front, 0, 0, TilePattern(41, 0)));
  EXPECT_TRUE(ShowsTile(p.front, 24, 24, TilePattern(41, 15)));
  // A combined picture that exists is passed on unchanged, although the banks in this copy no
  // longer match the record's.
  EXPECT_EQ(p.effect, portrait.EffectPicture);
  EXPECT_EQ(state->Persons[1].Portrait.BackAddress, 0xC0);

  // A person without pictures gets the combined picture drawn.
  portrait.EffectPicture.clear();
  // RenderPortrait stores its result in the portrait it is given, so it works on a second copy and
  // leaves portrait without a picture for the export to fill.
  PersonPortrait drawn = portrait;
  RenderPortrait(state->TileStore, drawn);
  EXPECT_EQ(RenderPortraitExport(state->TileStore, portrait).effect, drawn.EffectPicture);
}

// The path in folder is built from dir, so dir has to be declared first. The folder does not exist
// yet when a test starts, and creating it is part of the export.
struct ExportFilesTest : ::testing::Test {
  test::ScriptedScope s;
  test::TempDir dir;
  std::unique_ptr<AppState> state = test::MakeGraphicsState(3, 3);
  std::string folder = Utf8(dir.Path() / fs::path(u8"导出"));

  // A whole export shows one message, however many records it covers. The size is asserted first
  // because messages[0] needs an element.
  void ExpectDone() {
    ASSERT_EQ(s.ui.messages.size(), 1u);
    EXPECT_EQ(s.ui.messages[0].text, "导出完成！！！");
    EXPECT_EQ(s.ui.messages[0].title, "信息：");
  }
};

TEST_F(ExportFilesTest, EveryRobotGetsItsFolderOfFiveFiles) {
  state->Robots[1].Name = "A";
  state->Robots[2].Name = "B";
  state->Robots[3].Name = "C";
  std::vector<std::pair<int, GbkText>> progress;
  const std::vector<std::string> failures =
      ExportRobots(*state, folder, 1, 3, [&](int n, const GbkText& name) { progress.emplace_back(n, name); });
  EXPECT_TRUE(failures.empty());
  ExpectDone();
  // The callback gets the record number and the stored name, once per robot and in ascending
  // order.
  EXPECT_EQ(progress, (std::vector<std::pair<int, GbkText>>{{1, "A"}, {2, "B"}, {3, "C"}}));
  // The path is built from char8_t text because a plain std::string would be taken in the
  // platform's narrow encoding.
  EXPECT_EQ(Names(fs::path(std::u8string(folder.begin(), folder.end()))),
            (std::set<std::string>{"001：A", "002：B", "003：C"}));
  const fs::path a = dir.Path() / fs::path(u8"导出") / fs::path(u8"001：A");
  EXPECT_EQ(Names(a),
            (std::set<std::string>{"A[效果].bmp", "A[机体].bmp", "A[碎片].bmp", "A[图标1].bmp", "A[图标2].bmp"}));
  // Rendering the same record again gives the same bytes, so the files can be compared whole.
  const RobotExportPictures expected = RenderRobotExport(*state, state->Robots[1]);
  EXPECT_EQ(test::ReadBytes(a / fs::path(u8"A[效果].bmp")), expected.effect);
  EXPECT_EQ(test::ReadBytes(a / fs::path(u8"A[机体].bmp")), expected.picture);
  EXPECT_EQ(test::ReadBytes(a / fs::path(u8"A[碎片].bmp")), expected.fragment);
  EXPECT_EQ(test::ReadBytes(a / fs::path(u8"A[图标1].bmp")), *expected.sideIcon);
  EXPECT_EQ(test::ReadBytes(a / fs::path(u8"A[图标2].bmp")), *expected.importIcon);
}

TEST_F(ExportFilesTest, OneRecordAndNamesThatAreNoPlainFileNames) {
  state->Robots[2].Name = "../x";
  state->Robots[2].Stats.Icon = 0xC0;  // no icon place: no icon files
  ExportRobots(*state, folder, 2, 2);
  ExpectDone();
  const fs::path root = dir.Path() / fs::path(u8"导出");
  EXPECT_EQ(Names(root), (std::set<std::string>{"002：.._x"}));
  EXPECT_EQ(Names(root / fs::path(u8"002：.._x")),
            (std::set<std::string>{".._x[效果].bmp", ".._x[机体].bmp", ".._x[碎片].bmp"}));
  // A name of "../x" used as a path would lead out of the robot's own folder, so nothing may stand
  // beside the export folder.
  EXPECT_EQ(Names(dir.Path()), (std::set<std::string>{"导出"}));
}

TEST_F(ExportFilesTest, PersonsOfOneNameGetSeparateFolders) {
  // The number in front keeps the two folders apart, while the file names inside carry the name
  // alone. Person 3 keeps the fixture's name.
  state->Persons[1].Name = state->Persons[2].Name = Gbk("同名");
  ExportPortraits(*state, folder, 1, 3);
  ExpectDone();
  const fs::path root = dir.Path() / fs::path(u8"导出");
  EXPECT_EQ(Names(root), (std::set<std::string>{"001：同名", "002：同名", "003：人物3"}));
  const fs::path first = root / fs::path(u8"001：同名");
  EXPECT_EQ(Names(first), (std::set<std::string>{"同名[背面].bmp", "同名[正面].bmp", "同名[效果].bmp"}));
  const PortraitExportPictures expected = RenderPortraitExport(state->TileStore, state->Persons[1].Portrait);
  EXPECT_EQ(test::ReadBytes(first / fs::path(u8"同名[背面].bmp")), expected.back);
  EXPECT_EQ(test::ReadBytes(first / fs::path(u8"同名[正面].bmp")), expected.front);
  EXPECT_EQ(test::ReadBytes(first / fs::path(u8"同名[效果].bmp")), state->Persons[1].Portrait.EffectPicture);
}

TEST_F(ExportFilesTest, WhatCannotBeWrittenIsReportedAndTheRestIsWritten) {
  fs::create_directories(dir.Path() / fs::path(u8"导出"));
  test::WriteBytes(dir.Path() / fs::path(u8"导出") / fs::path(u8"002：机体2"), {1});  // a file where a folder goes
  const std::vector<std::string> failures = ExportRobots(*state, folder, 1, 3);
  // The blocked folder counts as one failure, not as one for each of its files, and the export
  // goes on to robot 3.
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0], folder + "/002：机体2");
  ASSERT_EQ(s.ui.messages.size(), 1u);
  EXPECT_EQ(s.ui.messages[0].text, "导出未完成，以下文件夹或文件无法写入：\r\n" + folder + "/002：机体2");
  EXPECT_EQ(s.ui.messages[0].title, "错误");
  EXPECT_EQ(s.ui.messages[0].icon, platform::Icon::Error);
  EXPECT_EQ(Names(dir.Path() / fs::path(u8"导出") / fs::path(u8"003：机体3")).size(), 5u);
}

TEST_F(ExportFilesTest, AnExportFolderThatCannotBeMadeIsReported) {
  test::WriteBytes(dir.Path() / fs::path(u8"导出"), {1});
  const std::vector<std::string> failures = ExportPortraits(*state, folder, 1, 3);
  // Without the export folder no person is tried separately: three were asked for, but one path is
  // reported.
  EXPECT_EQ(failures, std::vector<std::string>{folder});
  ASSERT_EQ(s.ui.messages.size(), 1u);
  EXPECT_EQ(s.ui.messages[0].text, "导出未完成，以下文件夹或文件无法写入：\r\n" + folder);
}

TEST_F(ExportFilesTest, ALongListOfFailuresIsCut) {
  const fs::path root = dir.Path() / fs::path(u8"导出");
  fs::create_directories(root);
  // Nine copies bring the fixture's three robots to 12. Their equal names do not clash, as the
  // folder name includes the number.
  for (int i = 4; i <= 12; ++i) state->Robots.append(state->Robots[1]);
  std::vector<std::string> expected;
  for (int r = 1; r <= 12; ++r) {
    const std::string name = RecordFolderName(r, state->Robots[r].Name);
    test::WriteBytes(root / fs::path(std::u8string(name.begin(), name.end())), {1});
    expected.push_back(folder + "/" + name);
  }
  // The returned list stays complete. The message alone is cut, to the first ten paths and a last
  // line giving the total of 12.
  EXPECT_EQ(ExportRobots(*state, folder, 1, 12), expected);
  std::string text = "导出未完成，以下文件夹或文件无法写入：";
  for (int i = 0; i < 10; ++i) text += "\r\n" + expected[i];
  text += "\r\n……共12处";
  ASSERT_EQ(s.ui.messages.size(), 1u);
  EXPECT_EQ(s.ui.messages[0].text, text);
}
