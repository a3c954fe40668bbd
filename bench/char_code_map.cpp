// Opening an image builds the character map from the whole FontMap.ini, and
// every decoded text then costs one lookup per game code.
#include <benchmark/benchmark.h>

#include "TestImage.h"
#include "TestImageFont.h"
#include "core/CharCodeMap.h"
#include "core/ProgramFolder.h"

namespace {

// An image whose first font region holds the glyphs of the shipped map.
zarq::MemoryFile ImageWithShippedGlyphs(zarq::CharCodeMap& map) {
  zarq::MemoryFile empty(zarq::ByteSet(0x10, 0));
  map.Load(zarq::ProgramConfigDir(), empty);
  zarq::Array1<zarq::ByteSet> characters, glyphs;
  map.CharToGlyph().GetAll(characters, glyphs);
  zarq::test::TestImage image;
  int i = 1;
  for (int low = 0; low < 0x300 && i <= glyphs.size(); ++low) {
    if (low % 16 >= 14) continue;
    zarq::test::PutFontGlyph(image, {static_cast<std::uint8_t>(0xC9 + low / 256), static_cast<std::uint8_t>(low)},
                             glyphs[i++]);
  }
  return zarq::MemoryFile(image.Bytes());
}

}  // namespace

static void BM_CharCodeMapLoad(benchmark::State& state) {
  zarq::CharCodeMap map;
  zarq::MemoryFile rom = ImageWithShippedGlyphs(map);
  const std::string dir = zarq::ProgramConfigDir();
  for (auto _ : state) map.Load(dir, rom);
}
BENCHMARK(BM_CharCodeMapLoad)->Unit(benchmark::kMillisecond);

static void BM_CodeToText(benchmark::State& state) {
  zarq::CharCodeMap map;
  zarq::MemoryFile rom = ImageWithShippedGlyphs(map);
  map.Load(zarq::ProgramConfigDir(), rom);
  std::uint8_t low = 0;
  for (auto _ : state) benchmark::DoNotOptimize(map.CodeToText({0xC9, low++}));
}
BENCHMARK(BM_CodeToText);

static void BM_TextToCode(benchmark::State& state) {
  zarq::CharCodeMap map;
  zarq::MemoryFile rom = ImageWithShippedGlyphs(map);
  map.Load(zarq::ProgramConfigDir(), rom);
  const zarq::GbkText character = map.CodeToText({0xC9, 0x41});
  for (auto _ : state) benchmark::DoNotOptimize(map.TextToCode(character));
}
BENCHMARK(BM_TextToCode);
