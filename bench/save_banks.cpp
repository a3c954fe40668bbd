// 保存's packing of a whole synthetic image: bank 1, then banks 4, 12, 15
// and 5, with every robot's picture encoded afresh.
#include <benchmark/benchmark.h>

#include <stdexcept>

#include "TestImagePacking.h"
#include "model/AppState.h"
#include "packing/PuzzleTitleShopPacker.h"
#include "packing/StageMapPacker.h"

namespace {

zarq::AppState& FullState() {
  static const std::unique_ptr<zarq::AppState> state =
      zarq::test::LoadImageState(zarq::test::MakeFullImage(zarq::test::FullImageSpec::Standard(32, 120, 60)));
  return *state;
}

// Packing is repeatable: the same tables give the same banks every time.
void BM_SaveStageMaps(benchmark::State& run) {
  zarq::AppState& state = FullState();
  for (auto _ : run)
    if (zarq::SaveStageMaps(state) != 1) throw std::runtime_error("bank 1 did not fit");
}
BENCHMARK(BM_SaveStageMaps);

void BM_SavePuzzleTitlesShops(benchmark::State& run) {
  zarq::AppState& state = FullState();
  for (auto _ : run)
    if (zarq::SavePuzzleTitlesShops(state) != 1) throw std::runtime_error("banks 4, 12, 15 and 5 did not fit");
}
BENCHMARK(BM_SavePuzzleTitlesShops);

void BM_SaveAllFiveBanks(benchmark::State& run) {
  zarq::AppState& state = FullState();
  for (auto _ : run) {
    const int packed = zarq::SaveStageMaps(state) + zarq::SavePuzzleTitlesShops(state);
    if (packed != 2) throw std::runtime_error("the banks did not fit");
  }
}
BENCHMARK(BM_SaveAllFiveBanks);

}  // namespace
