// Tile rendering runs for every map cell, tile-set preview and robot picture;
// the BMP codec for every picture handed between them.
#include <benchmark/benchmark.h>

#include "core/Bmp.h"
#include "core/NesColours.h"
#include "core/TileBank.h"

namespace {

zarq::TileBank Store() {
  zarq::ByteSet image(zarq::TileBank::kFileOffset + 256 * 0x400);
  // The i / 97 term shifts the pattern every 97 bytes; without it the data would repeat every 256
  // bytes and many tiles would be identical.
  for (std::size_t i = 0; i < image.size(); ++i) image[i] = static_cast<std::uint8_t>(i * 31 + i / 97);
  zarq::MemoryFile file(std::move(image));
  zarq::TileBank store;
  store.Load(file);
  return store;
}

void BM_RenderTileSetPreview(benchmark::State& state) {
  const zarq::TileBank store = Store();
  // Kept outside the loop, so each iteration renders into the array the previous one filled.
  zarq::Array1<zarq::ByteSet> pictures;
  for (auto _ : state) {
    store.RenderTiles1x(16, 16, 0, pictures, 0x00FF00, 0xFF0000, 0xFFFFFF, 1, 2, 3, 4);
    benchmark::DoNotOptimize(pictures);
  }
}
BENCHMARK(BM_RenderTileSetPreview);

void BM_RenderMapBlock(benchmark::State& state) {
  const zarq::TileBank store = Store();
  int tile = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(store.RenderBlock(7, tile, 1, 0x00FF00, 0xFF0000, 0xFFFFFF));
    // Walks 0, 4, ... 60 and back to 0, so sixteen different blocks are rendered in turn rather
    // than one.
    tile = (tile + 4) % 64;
  }
}
BENCHMARK(BM_RenderMapBlock);

void BM_ImportRobotPicture(benchmark::State& state) {
  zarq::Bitmap picture(128, 128);
  // The XOR pattern uses all four import colours and changes colour at every pixel along a row.
  // Encoding happens once, so only reading the BMP and turning it into tiles is timed.
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 128; ++x) picture.SetPixel(x, y, zarq::kImportColours[(x ^ y) & 3]);
  const zarq::ByteSet file = zarq::EncodeBmp(picture);
  for (auto _ : state) benchmark::DoNotOptimize(zarq::PictureToTiles(zarq::BitmapFromBmp(file)));
}
BENCHMARK(BM_ImportRobotPicture);

}  // namespace
