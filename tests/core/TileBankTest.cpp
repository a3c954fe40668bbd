#include <gtest/gtest.h>

#include "PrintBitmap.h"
#include "TestImage.h"
#include "core/Bmp.h"
#include "core/TileBank.h"
#include "model/AppState.h"

using namespace zarq;

namespace {

const int kC1 = 0x0000FF, kC2 = 0x00FF00, kC3 = 0xFF0000;

// Graphics byte i of the image; differs between neighbouring banks and tiles.
std::uint8_t Pattern(std::size_t i) { return static_cast<std::uint8_t>(i * 7 + i / 1024 * 13 + 1); }

ByteSet PatternImage() {
  test::TestImage img;
  for (std::size_t i = 0; i < test::TestImage::kChrSize; ++i) img.Bytes()[test::TestImage::kChrOffset + i] = Pattern(i);
  return img.Bytes();
}

TileBank Loaded(ByteSet image = PatternImage()) {
  MemoryFile file(std::move(image));
  TileBank tiles;
  EXPECT_TRUE(tiles.Load(file));
  return tiles;
}

ByteSet TileOf(const TileBank& t, int bank, int tile) {
  const ByteSet& b = t.Bank(bank);
  return ByteSet(b.begin() + tile * 16, b.begin() + tile * 16 + 16);
}

Bitmap Picture(const ByteSet& bmp) {
  const BmpReadResult r = DecodeBmp(bmp);
  EXPECT_TRUE(r) << BmpErrorText(r.error);
  return r ? *r.picture : Bitmap();
}

// The value (0-3) each colour of a rendering stands for.
int ValueOf(int colour) { return colour == kC1 ? 1 : colour == kC2 ? 2 : colour == kC3 ? 3 : colour == 0 ? 0 : -1; }

}  // namespace

TEST(TileBank, LoadTakesTheGraphicsBehindThePrgBanks) {
  const ByteSet image = PatternImage();
  const TileBank tiles = Loaded(image);
  ASSERT_EQ(tiles.BankCount(), 256);
  EXPECT_EQ(tiles.Data(), ByteSet(image.end() - 262144, image.end()));
  EXPECT_EQ(tiles.Bank(1), ByteSet(image.begin() + 0x40010 + 0x400, image.begin() + 0x40010 + 0x800));
  EXPECT_TRUE(TileBank().Data().empty());
  EXPECT_EQ(TileBank().BankCount(), 0);
}

TEST(TileBank, LoadOfAShortFileLeavesShortAndEmptyBanks) {
  ByteSet image = PatternImage();
  image.resize(0x40010 + 0x400 * 2 + 100);
  const TileBank tiles = Loaded(image);
  ASSERT_EQ(tiles.BankCount(), 256);
  EXPECT_EQ(tiles.Bank(1).size(), 0x400u);
  EXPECT_EQ(tiles.Bank(2).size(), 100u);
  EXPECT_TRUE(tiles.Bank(3).empty());
  EXPECT_EQ(tiles.Data(), ByteSet(image.begin() + 0x40010, image.end()));
  // Loading again replaces everything.
  TileBank again = tiles;
  MemoryFile full(PatternImage());
  again.Load(full);
  EXPECT_EQ(again.Data().size(), 262144u);
}

TEST(TileBank, PixelsComeFromBothPlanes) {
  struct Case {
    std::string what;
    ByteSet tile;
    std::function<int(int, int)> value;
  };
  ByteSet topLeft(16, 0), bottomRight(16, 0), mixed(16, 0);
  topLeft[0] = 0x80;
  bottomRight[15] = 0x01;
  mixed[3] = 0x24;   // row 3: columns 2 and 5 in plane 0
  mixed[11] = 0x21;  // row 3: columns 2 and 7 in plane 1
  const std::vector<Case> cases = {
      {"zeros", ByteSet(16, 0), [](int, int) { return 0; }},
      {"plane 0",
       [] {
         ByteSet t(8, 0xFF);
         t.resize(16, 0);
         return t;
       }(),
       [](int, int) { return 1; }},
      {"plane 1",
       [] {
         ByteSet t(8, 0);
         t.resize(16, 0xFF);
         return t;
       }(),
       [](int, int) { return 2; }},
      {"both", ByteSet(16, 0xFF), [](int, int) { return 3; }},
      {"top left", topLeft, [](int x, int y) { return x == 0 && y == 0 ? 1 : 0; }},
      {"bottom right", bottomRight, [](int x, int y) { return x == 7 && y == 7 ? 2 : 0; }},
      {"mixed", mixed, [](int x, int y) { return y != 3   ? 0
                                                 : x == 2 ? 3
                                                 : x == 5 ? 1
                                                 : x == 7 ? 2
                                                          : 0; }},
  };
  for (const Case& c : cases) {
    const Bitmap p = TileBank::RenderTile(c.tile, 1, kC1, kC2, kC3);
    ASSERT_EQ(p.Width(), 8);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) EXPECT_EQ(ValueOf(p.Pixel(x, y)), c.value(x, y)) << c.what << " " << x << "," << y;
  }
}

TEST(TileBank, EveryZoomGivesBlocksOfOneColour) {
  const TileBank tiles = Loaded();
  const Bitmap one = TileBank::RenderTile(TileOf(tiles, 9, 17), 1, kC1, kC2, kC3);
  using Render = void (TileBank::*)(int, int, int, Array1<ByteSet>&, int, int, int, int, std::optional<int>,
                                    std::optional<int>, std::optional<int>) const;
  const Render renders[] = {&TileBank::RenderTiles1x, &TileBank::RenderTiles2x, &TileBank::RenderTiles3x,
                            &TileBank::RenderTiles4x};
  for (int z = 1; z <= 4; ++z) {
    Array1<ByteSet> pictures{ByteSet{1, 2, 3}};  // discarded
    (tiles.*renders[z - 1])(1, 1, 17, pictures, kC1, kC2, kC3, 9, std::nullopt, std::nullopt, std::nullopt);
    ASSERT_EQ(pictures.size(), 1);
    const Bitmap p = Picture(pictures[1]);
    ASSERT_EQ(p.Width(), 8 * z);
    ASSERT_EQ(p.Height(), 8 * z);
    for (int y = 0; y < 8 * z; ++y)
      for (int x = 0; x < 8 * z; ++x) EXPECT_EQ(p.Pixel(x, y), one.Pixel(x / z, y / z)) << z;
  }
  Array1<ByteSet> pictures{ByteSet{1}};
  tiles.RenderTiles(5, 1, 1, 0, pictures, kC1, kC2, kC3, 0);
  EXPECT_TRUE(pictures.empty());
  tiles.RenderTiles(0, 1, 1, 0, pictures, kC1, kC2, kC3, 0);
  EXPECT_TRUE(pictures.empty());
}

TEST(TileBank, RenderingRunsOnAcrossTheBanksGiven) {
  const TileBank tiles = Loaded();
  const auto expectTiles = [&](const Array1<ByteSet>& pictures, const std::vector<std::pair<int, int>>& want) {
    ASSERT_EQ(pictures.size(), static_cast<int>(want.size()));
    for (int k = 0; k < pictures.size(); ++k) {
      const auto [bank, tile] = want[k];
      const Bitmap expected =
          bank < 0 ? Bitmap(8, 8) : TileBank::RenderTile(TileOf(tiles, bank, tile), 1, kC1, kC2, kC3);
      EXPECT_EQ(Picture(pictures[k + 1]), expected) << "picture " << k;
    }
  };
  Array1<ByteSet> pictures;
  // 4 x 4 from tile 60 of banks 40, 41: tiles 60-63 of bank 40, 0-11 of bank 41.
  tiles.RenderTiles1x(4, 4, 60, pictures, kC1, kC2, kC3, 40, 41);
  std::vector<std::pair<int, int>> want;
  for (int t = 60; t < 64; ++t) want.push_back({40, t});
  for (int t = 0; t < 12; ++t) want.push_back({41, t});
  expectTiles(pictures, want);
  // Tile-set previews take 256 tiles of four banks.
  tiles.RenderTiles1x(16, 16, 0, pictures, kC1, kC2, kC3, 7, 3, 200, 255);
  ASSERT_EQ(pictures.size(), 256);
  expectTiles(Array1<ByteSet>{pictures[65], pictures[129], pictures[256]}, {{3, 0}, {200, 0}, {255, 63}});
  // A bank left out adds no tiles; the next one given follows at once.
  tiles.RenderTiles1x(2, 1, 63, pictures, kC1, kC2, kC3, 5, std::nullopt, 9);
  expectTiles(pictures, {{5, 63}, {9, 0}});
  // Only the product of across and down counts.
  tiles.RenderTiles2x(3, 2, 0, pictures, kC1, kC2, kC3, 1);
  EXPECT_EQ(pictures.size(), 6);
  for (auto [across, down] : {std::pair{0, 5}, {5, 0}, {0, 0}, {-1, 3}}) {
    tiles.RenderTiles1x(across, down, 0, pictures, kC1, kC2, kC3, 1);
    EXPECT_TRUE(pictures.empty());
  }
  // Tiles beyond the run, before it, or of a bank that does not exist are black.
  tiles.RenderTiles1x(2, 1, 63, pictures, kC1, kC2, kC3, 5);
  expectTiles(pictures, {{5, 63}, {-1, 0}});
  tiles.RenderTiles1x(2, 1, -1, pictures, kC1, kC2, kC3, 5);
  expectTiles(pictures, {{-1, 0}, {5, 0}});
  tiles.RenderTiles1x(1, 1, 0, pictures, kC1, kC2, kC3, 256, -1);
  expectTiles(pictures, {{-1, 0}});
  TileBank().RenderTiles1x(1, 1, 0, pictures, kC1, kC2, kC3, 0);
  expectTiles(pictures, {{-1, 0}});
}

TEST(TileBank, RenderRunTileIsOnePictureOfRenderTiles) {
  const TileBank tiles = Loaded();
  Array1<ByteSet> pictures;
  for (int zoom = 1; zoom <= 4; ++zoom) {
    tiles.RenderTiles(zoom, 16, 16, -3, pictures, kC1, kC2, kC3, 7, std::nullopt, 200, 256);
    ASSERT_EQ(pictures.size(), 256);
    for (int k = 0; k < 256; ++k) {
      EXPECT_EQ(EncodeBmp(tiles.RenderRunTile(zoom, k - 3, kC1, kC2, kC3, 7, std::nullopt, 200, 256)), pictures[k + 1])
          << zoom << " " << k;
    }
  }
  EXPECT_EQ(tiles.RenderRunTile(1, 64, kC1, kC2, kC3, 5, 9),
            TileBank::RenderTile(TileOf(tiles, 9, 0), 1, kC1, kC2, kC3));
  EXPECT_TRUE(tiles.RenderRunTile(0, 0, kC1, kC2, kC3, 5).Empty());
  EXPECT_TRUE(tiles.RenderRunTile(5, 0, kC1, kC2, kC3, 5).Empty());
}

TEST(TileBank, TilesOfAShortBankRenderBlackWhereBytesAreMissing) {
  ByteSet image = PatternImage();
  image.resize(0x40010 + 16 + 11);  // bank 0: tile 0 whole, tile 1 with 11 bytes
  for (std::size_t i = 0x40010; i < image.size(); ++i) image[i] = 0xFF;
  const TileBank tiles = Loaded(image);
  Array1<ByteSet> pictures;
  tiles.RenderTiles1x(3, 1, 0, pictures, kC1, kC2, kC3, 0);
  ASSERT_EQ(pictures.size(), 3);
  EXPECT_EQ(Picture(pictures[1]), Bitmap(8, 8, kC3));
  const Bitmap partial = Picture(pictures[2]);  // plane 1 holds rows 0-2 only
  for (int y = 0; y < 8; ++y) EXPECT_EQ(partial.Pixel(4, y), y < 3 ? kC3 : 0) << y;
  EXPECT_EQ(Picture(pictures[3]), Bitmap(8, 8));
}

TEST(TileBank, RenderBlockPutsFourTilesInReadingOrder) {
  const TileBank tiles = Loaded();
  for (int z = 1; z <= 4; ++z) {
    const Bitmap block = Picture(tiles.RenderBlock(12, 20, z, kC1, kC2, kC3));
    ASSERT_EQ(block.Width(), 16 * z);
    ASSERT_EQ(block.Height(), 16 * z);
    for (int k = 0; k < 4; ++k) {
      const Bitmap tile = TileBank::RenderTile(TileOf(tiles, 12, 20 + k), z, kC1, kC2, kC3);
      EXPECT_EQ(block.Region(8 * z * (k % 2), 8 * z * (k / 2), 8 * z, 8 * z), tile) << z << " " << k;
    }
  }
  EXPECT_EQ(Picture(tiles.RenderBlock(12, 20, std::nullopt, kC1, kC2, kC3)).Width(), 16);
  EXPECT_EQ(Picture(tiles.RenderBlock(12, 20, 4, kC1, kC2, kC3)).Width(), 64);
  EXPECT_TRUE(tiles.RenderBlock(12, 20, 5, kC1, kC2, kC3).empty());
  EXPECT_TRUE(tiles.RenderBlock(12, 20, 0, kC1, kC2, kC3).empty());
  // Tiles past the end of the bank are black, not taken from the next one.
  const Bitmap edge = Picture(tiles.RenderBlock(12, 62, 1, kC1, kC2, kC3));
  EXPECT_EQ(edge.Region(0, 8, 16, 8), Bitmap(16, 8));
}

TEST(TileBank, WriteTilesIntoABankPair) {
  struct Case {
    std::string what;
    std::size_t count;
    int firstTile;
    int bank;
    std::optional<int> next;
    bool ok;
    std::size_t firstAt;  // where bank 10 receives bytes
    std::size_t inFirst;  // how many
    std::size_t inNext;   // bytes at the start of bank 20 or (tiles 64+) at secondAt
    std::size_t secondAt;
  };
  const std::vector<Case> cases = {
      {"16 at tile 63", 16, 63, 10, 20, true, 1008, 16, 0, 0},
      {"16 at tile 63, no next bank", 16, 63, 10, std::nullopt, true, 1008, 16, 0, 0},
      {"32 at tile 63", 32, 63, 10, 20, true, 1008, 16, 16, 0},
      {"2048 at tile 0", 2048, 0, 10, 20, true, 0, 1024, 1024, 0},
      {"2049 at tile 0", 2049, 0, 10, 20, false, 0, 0, 0, 0},
      {"1040 at tile 1", 1040, 1, 10, 20, true, 16, 1008, 32, 0},
      {"empty", 0, 5, 10, 20, true, 0, 0, 0, 0},
      {"32 at tile 63, no next bank", 32, 63, 10, std::nullopt, false, 0, 0, 0, 0},
      {"1025 at tile 0, no next bank", 1025, 0, 10, std::nullopt, false, 0, 0, 0, 0},
      {"tile 64 is the next bank's first", 48, 64, 10, 20, true, 0, 0, 48, 0},
      {"tile 100", 16, 100, 10, 20, true, 0, 0, 16, 576},
      {"1024 at tile 64", 1024, 64, 10, 20, true, 0, 0, 1024, 0},
      {"1025 at tile 64", 1025, 64, 10, 20, false, 0, 0, 0, 0},
      {"17 at tile 127", 17, 127, 10, 20, false, 0, 0, 0, 0},
      {"tile 64, no next bank", 16, 64, 10, std::nullopt, false, 0, 0, 0, 0},
      {"tile 128", 16, 128, 10, 20, false, 0, 0, 0, 0},
      {"tile 192", 64, 192, 10, 20, false, 0, 0, 0, 0},
      {"tile -1", 16, -1, 10, 20, false, 0, 0, 0, 0},
      {"bank 256", 16, 0, 256, 20, false, 0, 0, 0, 0},
      {"bank -1", 16, 0, -1, 20, false, 0, 0, 0, 0},
      {"unneeded next bank -1", 64, 0, 10, -1, true, 0, 64, 0, 0},
      {"needed next bank 256", 1040, 0, 10, 256, false, 0, 0, 0, 0},
  };
  const TileBank original = Loaded();
  for (const Case& c : cases) {
    TileBank tiles = original;
    ByteSet bytes(c.count);
    for (std::size_t i = 0; i < c.count; ++i) bytes[i] = static_cast<std::uint8_t>(~Pattern(i * 3));
    EXPECT_EQ(tiles.WriteTiles(bytes, c.firstTile, c.bank, c.next), c.ok) << c.what;
    ByteSet want10 = original.Bank(10), want20 = original.Bank(20);
    std::copy(bytes.begin(), bytes.begin() + c.inFirst, want10.begin() + c.firstAt);
    std::copy(bytes.begin() + c.inFirst, bytes.begin() + c.inFirst + c.inNext, want20.begin() + c.secondAt);
    EXPECT_EQ(tiles.Bank(10), want10) << c.what;
    EXPECT_EQ(tiles.Bank(20), want20) << c.what;
    // Nothing else moves, and every bank keeps its size.
    TileBank rest = tiles;
    rest.WriteTiles(original.Bank(10), 0, 10);
    rest.WriteTiles(original.Bank(20), 0, 20);
    EXPECT_EQ(rest, original) << c.what;
  }
  TileBank empty;
  EXPECT_FALSE(empty.WriteTiles(ByteSet(16, 1), 0, 0, 1));
  EXPECT_EQ(empty.BankCount(), 0);
}

TEST(TileBank, WriteTilesStaysInsideShortBanks) {
  ByteSet image = PatternImage();
  image.resize(0x40010 + 0x400 + 40);  // bank 1 holds 40 bytes
  TileBank tiles = Loaded(image);
  const TileBank before = tiles;
  EXPECT_FALSE(tiles.WriteTiles(ByteSet(48, 1), 0, 1));
  EXPECT_FALSE(tiles.WriteTiles(ByteSet(16, 1), 3, 1));
  EXPECT_FALSE(tiles.WriteTiles(ByteSet(1065, 1), 0, 0, 1));
  EXPECT_FALSE(tiles.WriteTiles(ByteSet(16, 1), 70, 0, 1));
  EXPECT_EQ(tiles, before);
  EXPECT_TRUE(tiles.WriteTiles(ByteSet(1064, 1), 0, 0, 1));
  EXPECT_EQ(tiles.Bank(1), ByteSet(40, 1));
}

TEST(TileBank, BackupCopiesAreIndependent) {
  auto state = InitGlobals();
  MemoryFile file(PatternImage());
  state->TileStore.Load(file);
  state->TileStoreBackup = state->TileStore;
  const ByteSet saved = state->TileStore.Data();
  ASSERT_TRUE(state->TileStore.WriteTiles(ByteSet(64, 0xAB), 10, 3));
  EXPECT_NE(state->TileStore.Data(), saved);
  EXPECT_EQ(state->TileStoreBackup.Data(), saved);
  // The backup is written on its own, too.
  state->PuzzleTileStoreBackup = state->TileStoreBackup;
  state->PuzzleTileStoreBackup.WriteTiles(ByteSet(16, 0xCD), 0, 0);
  EXPECT_EQ(state->TileStoreBackup.Data(), saved);
  // Cancelling puts the backup back.
  state->TileStore = state->TileStoreBackup;
  EXPECT_EQ(state->TileStore.Data(), saved);
}

TEST(TileBank, DrawTileDrawsTheTilesPictureInPlaceCutAtTheEdges) {
  const TileBank tiles = Loaded();
  const ByteSet tile = TileOf(tiles, 3, 5);
  struct Case {
    int zoom, x, y;
    std::size_t length;
  };
  for (const Case& c : {Case{1, 0, 0, 16}, Case{2, 5, 3, 16}, Case{3, -7, 4, 16}, Case{4, 20, -9, 16},
                        Case{2, 30, 30, 16}, Case{1, 3, 2, 11}, Case{2, -40, 0, 16}}) {
    // Over a picture that is not black, so that the tile's black pixels show too.
    Bitmap want(40, 36, 0x123456), got(40, 36, 0x123456);
    want.Draw(TileBank::RenderTile(tile.data(), c.length, c.zoom, kC1, kC2, kC3), c.x, c.y);
    TileBank::DrawTile(got, c.x, c.y, tile.data(), c.length, c.zoom, kC1, kC2, kC3);
    EXPECT_EQ(got, want) << c.zoom << " at " << c.x << "," << c.y;
  }
  Bitmap untouched(8, 8, 0x123456);
  TileBank::DrawTile(untouched, 0, 0, tile.data(), 16, 5, kC1, kC2, kC3);
  EXPECT_EQ(untouched, Bitmap(8, 8, 0x123456));
}
