// The pictures 导出机体 draws per robot and the tiles an upload converts: the
// main menu's export draws them for every robot while the window waits.
#include <benchmark/benchmark.h>

#include "TestGraphicsState.h"
#include "graphics/PictureExport.h"
#include "graphics/PictureImport.h"

static void BM_RenderRobotExport(benchmark::State& state) {
  auto app = zarq::test::MakeGraphicsState(1, 1, 1);
  zarq::RobotRecord& robot = app->Robots[1];
  // A full 16 x 16 picture and 128 fragment tiles, every one mirrored.
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) robot.PuzzleCode[x + 20 * y] = static_cast<std::uint8_t>((x + 16 * y) % 128);
  robot.FragmentCode.clear();
  for (int k = 0; k < 128; ++k)
    robot.FragmentCode.insert(robot.FragmentCode.end(),
                              {static_cast<std::uint8_t>(8 * (k % 16)), static_cast<std::uint8_t>(8 * (k / 16)),
                               static_cast<std::uint8_t>(k), static_cast<std::uint8_t>(k % 4)});
  for (auto _ : state) {
    const zarq::RobotExportPictures pictures = zarq::RenderRobotExport(*app, robot);
    benchmark::DoNotOptimize(pictures.effect.data());
  }
}
BENCHMARK(BM_RenderRobotExport);

static void BM_PlanLargeRobotUpload(benchmark::State& state) {
  const zarq::Bitmap picture =
      zarq::test::TilesPicture(16, 8, [](int k) { return zarq::test::TilePattern(k % 256, k % 64); });
  for (auto _ : state) {
    const zarq::RobotPictureImport plan = zarq::PlanRobotPictureImport(picture, 2, 0, true, true);
    benchmark::DoNotOptimize(plan.tiles.data());
  }
}
BENCHMARK(BM_PlanLargeRobotUpload);
