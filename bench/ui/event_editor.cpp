// Opening 事件编辑 as a user meets it: the first opening after 打开, chosen as
// 剧情事件 from the main window's 数据 menu. The dialogue is decoded, the
// window built over the scripts of the first stage and drawn; the timing stops
// inside the window's modal loop, once it is shown, and 取消 closes it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <memory>

#include "BenchImages.h"
#include "BenchShell.h"
#include "ScriptedPlatform.h"

namespace {

using namespace zarq;

ZARQ_FLOOR_BENCHMARK();

void BM_OpenEventEditor(benchmark::State& state) {
  test::ScriptedScope scripted;
  const bench::ImageFile& file = bench::Image(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto shell = std::make_unique<bench::Shell>(file, scripted);
    // Runs in the window's modal loop, which has shown the window by then.
    bool shown = false;
    QTimer::singleShot(0, [&] {
      bench::ProcessUntilDrawn();
      state.PauseTiming();
      if (auto* editor = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        shown = true;
        editor->reject();
      }
    });
    state.ResumeTiming();
    shell->Choose("剧情事件");
    shell.reset();
    QApplication::processEvents();
    state.ResumeTiming();
    if (!shown) {
      state.SkipWithError("剧情事件 opened no window");
      break;
    }
  }
  bench::CountFloors(state);
}
ZARQ_IMAGE_BENCHMARK(BM_OpenEventEditor);

}  // namespace
