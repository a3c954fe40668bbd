// 打开 as the user waits for it: the whole file read from disk and every table
// loaded, into a fresh state and into one that holds an image already.
#include <benchmark/benchmark.h>

#include "BenchImages.h"
#include "ScriptedPlatform.h"

namespace {

using namespace zarq;

ZARQ_FLOOR_BENCHMARK();

void BM_OpenImage(benchmark::State& state) {
  test::ScriptedScope scripted;
  const bench::ImageFile& file = bench::Image(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto app = InitGlobals();
    state.ResumeTiming();
    if (!LoadRom(*app, file.rom, file.config).ok) state.SkipWithError("the image was refused");
    state.PauseTiming();
    app.reset();
    state.ResumeTiming();
  }
  bench::CountFloors(state);
}
ZARQ_IMAGE_BENCHMARK(BM_OpenImage);

void BM_OpenSecondImage(benchmark::State& state) {
  test::ScriptedScope scripted;
  const bench::ImageFile& file = bench::Image(state.range(0));
  const auto app = file.Open();
  for (auto _ : state)
    if (!LoadRom(*app, file.rom, file.config).ok) state.SkipWithError("the image was refused");
  bench::CountFloors(state);
}
ZARQ_IMAGE_BENCHMARK(BM_OpenSecondImage);

}  // namespace
