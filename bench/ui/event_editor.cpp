// Opening 事件编辑 as the user waits for it: the dialogue decoded, the window
// built over the scripts of the first stage and drawn for the first time.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>

#include "BenchImages.h"
#include "ScriptedPlatform.h"
#include "events/ui/EventEditorWindow.h"
#include "text/DialogueReader.h"

namespace {

using namespace zarq;

void BM_OpenEventEditor(benchmark::State& state) {
  test::ScriptedScope scripted;
  const auto app = bench::Image(state.range(0)).Open();
  // What the 事件编辑 menu runs, shown without its modal loop.
  const auto open = [&] {
    LoadTexts16(*app);
    auto editor = std::make_unique<EventEditorWindow>(*app, nullptr);
    editor->show();
    QApplication::processEvents();
    return editor;
  };
  open().reset();  // the first window of a run also loads the fonts
  for (auto _ : state) {
    auto editor = open();
    state.PauseTiming();
    editor.reset();
    QApplication::processEvents();
    state.ResumeTiming();
  }
  bench::CountFloors(state);
}
ZARQ_IMAGE_BENCHMARK(BM_OpenEventEditor);

BENCHMARK(bench::BM_Floor)->Unit(benchmark::kMillisecond);

}  // namespace
