// Opening 数据库 as the user waits for it: the dialogue decoded, every page
// filled and the window drawn for the first time. The window is built once,
// as the editor builds it, and hidden again between runs.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>

#include "BenchImages.h"
#include "ScriptedPlatform.h"
#include "database/ui/DatabaseWindow.h"

namespace {

using namespace zarq;

void BM_OpenDatabase(benchmark::State& state) {
  test::ScriptedScope scripted;
  const auto app = bench::Image(state.range(0)).Open();
  QWidget main;
  DatabaseWindow db(*app);
  db.SetMainWindow(&main);
  main.show();
  const auto open = [&] {
    db.OpenDatabaseMenu();
    QApplication::processEvents();
  };
  const auto close = [&] {
    db.hide();
    main.setEnabled(true);
    QApplication::processEvents();
  };
  open();  // the first window of a run also loads the fonts
  close();
  for (auto _ : state) {
    open();
    state.PauseTiming();
    close();
    state.ResumeTiming();
  }
  bench::CountFloors(state);
}
ZARQ_IMAGE_BENCHMARK(BM_OpenDatabase);

BENCHMARK(bench::BM_Floor)->Unit(benchmark::kMillisecond);

}  // namespace
