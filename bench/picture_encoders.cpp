// Every save encodes the picture and the fragment picture of each robot.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "RandomPictures.h"
#include "packing/PuzzleEncoder.h"
#include "packing/SpriteEncoder.h"

namespace {

constexpr int kRobots = 300;

struct Robot {
  zarq::ByteSet grid;
  zarq::ByteSet fragments;
  int kind;
};

// A table of synthetic robots: pictures of the four shapes inside the window's
// 16 x 16 cells, 1 to 40 fragment tiles.
const std::vector<Robot>& Robots() {
  static const std::vector<Robot> robots = [] {
    zarq::test::RandomPictures random(300);
    std::vector<Robot> out;
    for (int i = 0; i < kRobots; ++i) {
      const int kind = random.Between(0, 3);
      out.push_back(
          {random.Grid(zarq::test::kPictureShapes[i % 4]), random.FragmentEntries(random.Between(1, 40)), kind});
    }
    return out;
  }();
  return robots;
}

void BM_BuildPuzzleCodeAllRobots(benchmark::State& state) {
  for (auto _ : state)
    for (const Robot& r : Robots()) benchmark::DoNotOptimize(zarq::BuildPuzzleCode(r.grid, r.kind));
  state.SetItemsProcessed(state.iterations() * kRobots);
}
BENCHMARK(BM_BuildPuzzleCodeAllRobots);

void BM_BuildRobotSpriteDataAllRobots(benchmark::State& state) {
  for (auto _ : state)
    for (const Robot& r : Robots()) benchmark::DoNotOptimize(zarq::BuildRobotSpriteData(r.fragments, r.kind));
  state.SetItemsProcessed(state.iterations() * kRobots);
}
BENCHMARK(BM_BuildRobotSpriteDataAllRobots);

// Grids anywhere in the 20 x 20 cells with any values, where the run rules
// often loop or misdraw and the simple code is used.
void BM_BuildPuzzleCodeWildGrids(benchmark::State& state) {
  static const std::vector<zarq::ByteSet> grids = [] {
    zarq::test::RandomPictures random(20);
    std::vector<zarq::ByteSet> out;
    for (int i = 0; i < kRobots; ++i)
      out.push_back(i % 2 ? random.WildGrid() : random.Grid(zarq::test::kPictureShapes[i / 2 % 4], 20));
    return out;
  }();
  for (auto _ : state)
    for (const auto& g : grids) benchmark::DoNotOptimize(zarq::BuildPuzzleCode(g, 0));
  state.SetItemsProcessed(state.iterations() * kRobots);
}
BENCHMARK(BM_BuildPuzzleCodeWildGrids);

// The pictures on which the run rules never end: one that restarts itself
// forever and one whose run passes the row end; both get the simple code.
void BM_BuildPuzzleCodeRulesGiveUp(benchmark::State& state) {
  zarq::ByteSet restarts(400, 0xFF), acrossRowEnd(400, 0xFF);
  for (int i = 0; i < 12; ++i) restarts[(7 + i / 6) * 20 + 4 + i % 6] = static_cast<std::uint8_t>(1 + i);
  restarts[9 * 20 + 3] = 0x0D;
  for (int i = 0; i < 25; ++i) acrossRowEnd[3 * 20 + 10 + i] = static_cast<std::uint8_t>(0x10 + i);
  for (auto _ : state) {
    benchmark::DoNotOptimize(zarq::BuildPuzzleCode(restarts, 0));
    benchmark::DoNotOptimize(zarq::BuildPuzzleCode(acrossRowEnd, 0));
  }
}
BENCHMARK(BM_BuildPuzzleCodeRulesGiveUp);

// Every cell filled: one tile everywhere, each row one tile, tiles counting
// up, and any tiles; against the same pictures in the upper half only.
void BM_BuildPuzzleCodeFullGrids(benchmark::State& state) {
  static const std::vector<zarq::ByteSet> grids = [] {
    zarq::test::RandomPictures random(7);
    std::vector<zarq::ByteSet> out(4, zarq::ByteSet(400));
    for (int i = 0; i < 400; ++i) {
      out[0][i] = 0x05;
      out[1][i] = static_cast<std::uint8_t>(i / 20);
      out[2][i] = static_cast<std::uint8_t>(i % 128);
      out[3][i] = static_cast<std::uint8_t>(random.Between(0, 0x7F));
    }
    return out;
  }();
  const int cells = static_cast<int>(state.range(0));
  std::vector<zarq::ByteSet> pictures;
  for (zarq::ByteSet g : grids) {
    std::fill(g.begin() + cells, g.end(), 0xFF);
    pictures.push_back(g);
  }
  for (auto _ : state)
    for (const auto& g : pictures) benchmark::DoNotOptimize(zarq::BuildPuzzleCode(g, 0));
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(pictures.size()));
}
BENCHMARK(BM_BuildPuzzleCodeFullGrids)->ArgName("cells")->Arg(200)->Arg(400);

}  // namespace
