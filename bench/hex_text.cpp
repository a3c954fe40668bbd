// Bulk hex conversions run over whole banks and font regions.
#include <benchmark/benchmark.h>

#include "core/HexText.h"

// The 0x4000 bytes are built before the loop, so the time covers the conversion alone.
static void BM_BytesToHexTextFast(benchmark::State& state) {
  const zarq::ByteSet bank(0x4000, 0xA5);
  for (auto _ : state) benchmark::DoNotOptimize(zarq::BytesToHexTextFast(bank));
}
BENCHMARK(BM_BytesToHexTextFast);

// The opposite conversion makes the input, so the text has exactly the form BytesToHexTextFast
// writes.
static void BM_HexTextToBytesFast(benchmark::State& state) {
  const std::string text = zarq::BytesToHexTextFast(zarq::ByteSet(0x4000, 0x5A));
  for (auto _ : state) benchmark::DoNotOptimize(zarq::HexTextToBytesFast(text));
}
BENCHMARK(BM_HexTextToBytesFast);
