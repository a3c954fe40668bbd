/*
 * Checks how a robot record becomes pictures: a 16 by 16 field of grid cells, a list of loose
 * fragments, and an icon. The tests share one patterned tile bank and change a few bytes of grid,
 * fragment or icon data in a known record. Expected pictures are rendered straight from the bank
 * through Tile or RenderBlock, so a wrong bank, tile, colour set or flip makes a test fail.
 * MirrorTile serves to build expected fragments and is also tested alone.
 */
#include <gtest/gtest.h>

#include "PrintBitmap.h"
#include "TestImage.h"
#include "core/Bmp.h"
#include "core/Helpers.h"
#include "core/HexText.h"
#include "core/NesColours.h"
#include "database/RobotDrawing.h"

using namespace zarq;

namespace {

// Every tile of every bank differs from the others.
TileBank PatternTiles() {
  test::TestImage image;
  // The bank term (i / 1024) and the tile term (i / 16) shift the pattern; i * 7 alone would
  // repeat every 256 bytes, that is every 16 tiles.
  for (std::size_t i = 0; i < test::TestImage::kChrSize; ++i)
    image.Bytes()[test::TestImage::kChrOffset + i] = static_cast<std::uint8_t>(i * 7 + i / 1024 * 13 + i / 16 * 5 + 1);
  MemoryFile file(image.Bytes());
  TileBank tiles;
  tiles.Load(file);
  return tiles;
}

int Rgb(std::uint8_t code) { return NesColourToRgb(ToHexText(code)); }

// Grid and fragment colours differ, as do banks 20, 21 and 30, so a mix-up shows in the picture.
// The 400 bytes of 0xFF are a 20 by 20 grid of empty cells.
RobotRecord Robot(int kind) {
  RobotRecord r;
  r.Picture.Kind = static_cast<std::uint8_t>(kind);
  r.Picture.Colour1 = 0x16, r.Picture.Colour2 = 0x2A, r.Picture.Colour3 = 0x30;
  r.Picture.Colour4 = 0x01, r.Picture.Colour5 = 0x11, r.Picture.Colour6 = 0x21;
  r.Picture.PictureAddress1 = 20, r.Picture.PictureAddress2 = 21, r.Picture.FragmentAddress = 30;
  r.PuzzleCode = ByteSet(400, 0xFF);
  return r;
}

// Tile `tile` of the run (bank1, bank2) as the drawing shows it.
Bitmap Tile(const TileBank& tiles, int tile, int bank1, int bank2, bool fragment, const RobotRecord& r) {
  const RobotPicture& p = r.Picture;
  return fragment ? tiles.RenderRunTile(2, tile, Rgb(p.Colour4), Rgb(p.Colour5), Rgb(p.Colour6), bank1, bank2)
                  : tiles.RenderRunTile(2, tile, Rgb(p.Colour1), Rgb(p.Colour2), Rgb(p.Colour3), bank1, bank2);
}

const TileBank& Tiles() {
  static const TileBank tiles = PatternTiles();
  return tiles;
}

}  // namespace

TEST(RobotDrawing, CellsCoverTheUpperLeft16By16OfTheGrid) {
  RobotRecord r = Robot(2);
  // GridIndex20 counts from one and PuzzleCode from zero, hence the - 1. 0x45 is 69, and 69 - 64
  // gives tile 5 of the second bank.
  r.PuzzleCode[GridIndex20(3, 2) - 1] = 0x45;
  r.PuzzleCode[GridIndex20(15, 15) - 1] = 0x07;
  r.PuzzleCode[GridIndex20(16, 0) - 1] = 0x01;  // beyond the shown columns
  const RobotDrawing d = ComposeRobotPicture(Tiles(), r, 2, true, false);
  EXPECT_TRUE(d.secondBank);
  ASSERT_EQ(d.cells.size(), 256u);
  EXPECT_TRUE(d.fragments.empty());
  for (int k = 0; k < 256; ++k) {
    EXPECT_EQ(d.cells[k].x, 16 * (k % 16));
    EXPECT_EQ(d.cells[k].y, 16 * (k / 16));
  }
  // A large robot takes tiles 64-127 from its second bank; empty cells show tile 0.
  EXPECT_EQ(d.cells[16 * 2 + 3].picture, Tile(Tiles(), 5, 21, 21, false, r));
  EXPECT_EQ(d.cells[16 * 15 + 15].picture, Tile(Tiles(), 7, 20, 21, false, r));
  EXPECT_EQ(d.cells[0].picture, Tile(Tiles(), 0, 20, 21, false, r));
  EXPECT_NE(d.cells[0].picture, d.cells[16 * 2 + 3].picture);
}

TEST(RobotDrawing, SmallKindsTakeTheSecondHalfOfTheirTilesFromBankZero) {
  RobotRecord r = Robot(0);
  r.PuzzleCode[GridIndex20(3, 2) - 1] = 0x45;
  r.PuzzleCode[GridIndex20(4, 2) - 1] = 0x05;
  for (int kind : {0, 1}) {
    const RobotDrawing d = ComposeRobotPicture(Tiles(), r, kind, true, true);
    EXPECT_FALSE(d.secondBank);
    // 0x45 and 0x05 both mean tile 5 of a bank: the first of bank 0, the second of the record's
    // own bank 20.
    EXPECT_EQ(d.cells[16 * 2 + 3].picture, Tile(Tiles(), 5, 0, 0, false, r)) << kind;
    EXPECT_EQ(d.cells[16 * 2 + 4].picture, Tile(Tiles(), 5, 20, 0, false, r)) << kind;
  }
}

TEST(RobotDrawing, AnEmptyGridShowsTile0Everywhere) {
  const RobotRecord r = Robot(1);
  const RobotDrawing d = ComposeRobotPicture(Tiles(), r, 1, true, false);
  ASSERT_EQ(d.cells.size(), 256u);
  for (const PlacedTile& cell : d.cells) EXPECT_EQ(cell.picture, Tile(Tiles(), 0, 20, 0, false, r));
}

TEST(RobotDrawing, FragmentsLieWhereTheirEntriesSayInTheirOwnColoursAndFlip) {
  RobotRecord r = Robot(3);
  // An entry is x, y, tile and flip. Positions are doubled and y gets 2 more: 0x10 gives 32, 0x20
  // gives 64 + 2 = 66, and the third entry's 5 and 6 give 10 and 14.
  r.FragmentCode = {0x10, 0x20, 0x03, 0x01,  //
                    0x00, 0x00, 0x50, 0x00,  //
                    0x05, 0x06, 0x04, 0x03,  //
                    0x09, 0x09};             // a partial entry is ignored
  const RobotDrawing d = ComposeRobotPicture(Tiles(), r, 3, false, true);
  EXPECT_TRUE(d.cells.empty());
  ASSERT_EQ(d.fragments.size(), 3u);
  EXPECT_EQ(d.fragments[0].x, 32);
  EXPECT_EQ(d.fragments[0].y, 66);
  EXPECT_EQ(d.fragments[0].picture, MirrorTile(Tile(Tiles(), 3, 30, 31, true, r), 1));
  // Tile 0x50 is 80, past the 64 tiles of bank 30, so it is tile 16 (0x10) of bank 31.
  EXPECT_EQ(d.fragments[1].picture, Tile(Tiles(), 0x50, 30, 31, true, r));
  EXPECT_EQ(d.fragments[1].picture, Tile(Tiles(), 0x10, 31, 31, true, r));
  EXPECT_EQ(d.fragments[2].x, 10);
  EXPECT_EQ(d.fragments[2].y, 14);
  EXPECT_EQ(d.fragments[2].picture, MirrorTile(Tile(Tiles(), 4, 30, 31, true, r), 3));
}

TEST(RobotDrawing, NothingIsDrawnWithBothPartsHidden) {
  RobotRecord r = Robot(0);
  r.FragmentCode = {0, 0, 0, 0};
  const RobotDrawing d = ComposeRobotPicture(Tiles(), r, 0, false, false);
  EXPECT_TRUE(d.cells.empty());
  EXPECT_TRUE(d.fragments.empty());
}

TEST(RobotDrawing, ValuesPastTheBanksDrawBlackWithoutFailing) {
  RobotRecord r = Robot(2);
  // The two banks hold tiles 0 to 127, so 0x80 is the first value past them and 0xFE the last
  // before the 0xFF of an empty cell.
  r.PuzzleCode[0] = 0x80;
  r.PuzzleCode[1] = 0xFE;
  r.PuzzleCode.resize(10);  // a short grid shows empty cells past its end
  r.FragmentCode = {0, 0, 0xC0, 7};
  r.Picture.FragmentAddress = 255;
  const RobotDrawing d = ComposeRobotPicture(Tiles(), r, 2, true, true);
  ASSERT_EQ(d.cells.size(), 256u);
  EXPECT_EQ(d.cells[0].picture, Bitmap(16, 16));
  EXPECT_EQ(d.cells[1].picture, Bitmap(16, 16));
  // Cell 200 is column 8 of row 12, beyond the ten bytes left, so it shows tile 0.
  EXPECT_EQ(d.cells[200].picture, Tile(Tiles(), 0, 20, 21, false, r));
  ASSERT_EQ(d.fragments.size(), 1u);
  EXPECT_EQ(d.fragments[0].picture, Bitmap(16, 16));
}

TEST(RobotDrawing, MirrorTurnsThePictureAboutEitherAxis) {
  // Width and height differ, so swapped axes would show. Mode 1 maps x to 2 - x, mode 2 maps y to
  // 1 - y and mode 3 does both; 0 and 7 change nothing.
  Bitmap p(3, 2);
  p.SetPixel(0, 0, 0x111111);
  p.SetPixel(2, 1, 0x222222);
  p.SetPixel(1, 0, 0x333333);
  const Bitmap lr = MirrorTile(p, 1), tb = MirrorTile(p, 2), both = MirrorTile(p, 3);
  EXPECT_EQ(lr.Pixel(2, 0), 0x111111);
  EXPECT_EQ(lr.Pixel(0, 1), 0x222222);
  EXPECT_EQ(tb.Pixel(0, 1), 0x111111);
  EXPECT_EQ(tb.Pixel(1, 1), 0x333333);
  EXPECT_EQ(both.Pixel(2, 1), 0x111111);
  EXPECT_EQ(both.Pixel(0, 0), 0x222222);
  EXPECT_EQ(MirrorTile(p, 0), p);
  EXPECT_EQ(MirrorTile(p, 7), p);
  EXPECT_EQ(MirrorTile(MirrorTile(p, 3), 3), p);
}

TEST(RobotDrawing, TheIconComesFromTheIconStagesBanksInTheSidesColours) {
  Array1<StageRecord> stages(2);
  stages[2].Icons.IconBanks = {20, 21, 22};
  RobotRecord r = Robot(0);
  r.IconStage = 2;
  struct Case {
    int icon;
    int bank;
    int tile;
  };
  // The upper two bits of the icon byte pick one of the stage's three banks, the lower six the
  // tile: 0x8C is 2 * 64 + 12, so bank 22, tile 12.
  for (const Case& c : {Case{0x04, 20, 4}, Case{0x41, 21, 1}, Case{0x8C, 22, 12}}) {
    r.Stats.Icon = static_cast<std::uint8_t>(c.icon);
    EXPECT_EQ(RobotIconPicture(Tiles(), stages, r, 0),
              Tiles().RenderBlock(c.bank, c.tile, 3, NesColourToRgb("30"), NesColourToRgb("21"), NesColourToRgb("02")))
        << c.icon;
    EXPECT_EQ(RobotIconPicture(Tiles(), stages, r, 3),
              Tiles().RenderBlock(c.bank, c.tile, 3, NesColourToRgb("37"), NesColourToRgb("27"), NesColourToRgb("16")))
        << c.icon;
  }
  const Bitmap icon = BitmapFromBmp(RobotIconPicture(Tiles(), stages, r, 2));
  EXPECT_EQ(icon.Width(), 48);
  EXPECT_EQ(icon.Height(), 48);
}

TEST(RobotDrawing, AnIconStageTheTablesLackDrawsNoIcon) {
  Array1<StageRecord> stages(1);
  stages[1].Icons.IconBanks = {1, 2};  // too short
  RobotRecord r = Robot(0);
  // Array1 counts from one, so stages 0 and 2 miss the one-element table on either side; stage 1
  // exists but lists two banks instead of three.
  for (int stage : {0, 1, 2}) {
    r.IconStage = static_cast<std::uint8_t>(stage);
    EXPECT_TRUE(RobotIconPicture(Tiles(), stages, r, 0).empty()) << stage;
  }
}
