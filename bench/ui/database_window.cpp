// Opening 数据库 as a user meets it: the first opening after 打开, chosen from
// the main window's 数据 menu. The dialogue is decoded, every page filled, the
// main window disabled, and both windows drawn.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>

#include "BenchImages.h"
#include "BenchShell.h"
#include "ScriptedPlatform.h"

namespace {

using namespace zarq;

ZARQ_FLOOR_BENCHMARK();

void BM_OpenDatabase(benchmark::State& state) {
  test::ScriptedScope scripted;
  const bench::ImageFile& file = bench::Image(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto shell = std::make_unique<bench::Shell>(file, scripted);
    state.ResumeTiming();
    shell->Choose("数据库");
    bench::ProcessUntilDrawn();
    state.PauseTiming();
    shell->database.close();  // 取消
    shell.reset();
    QApplication::processEvents();
    state.ResumeTiming();
  }
  bench::CountFloors(state);
}
ZARQ_IMAGE_BENCHMARK(BM_OpenDatabase);

}  // namespace
