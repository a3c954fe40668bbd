// The strict codec at the window edge: every text a window shows passes
// through it once, and every edited box on its way back. The text set is what
// 数据库 and 事件编辑 show of an image: names, system, victory and dialogue texts.
#include <benchmark/benchmark.h>

#include <vector>

#include "BenchImages.h"
#include "ScriptedPlatform.h"
#include "core/GbkCodec.h"
#include "text/DialogueReader.h"

namespace {

using namespace zarq;

std::vector<GbkText> ShownTexts(std::int64_t heavy) {
  test::ScriptedScope scripted;
  const auto app = bench::Image(heavy).Open();
  LoadTexts16(*app);
  std::vector<GbkText> texts;
  for (const PersonRecord& p : app->Persons) texts.insert(texts.end(), {p.Name, p.BattleName});
  for (const RobotRecord& r : app->Robots) texts.push_back(r.Name);
  for (const WeaponRecord& w : app->Weapons) texts.push_back(w.Name);
  texts.insert(texts.end(), app->SystemTexts.begin(), app->SystemTexts.end());
  texts.insert(texts.end(), app->VictoryTexts.begin(), app->VictoryTexts.end());
  const DialogueSet& store = app->DialogueStore;
  for (const auto& block : store.StoryDialogues) texts.insert(texts.end(), block.begin(), block.end());
  for (const auto& block : store.BattleDialogues) texts.insert(texts.end(), block.begin(), block.end());
  texts.insert(texts.end(), store.SystemDialogues.begin(), store.SystemDialogues.end());
  return texts;
}

void BM_GbkToUtf8(benchmark::State& state) {
  const std::vector<GbkText> texts = ShownTexts(state.range(0));
  for (auto _ : state)
    for (const GbkText& text : texts) benchmark::DoNotOptimize(GbkToUtf8(text));
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
  state.SetLabel(state.range(0) ? "heavy" : "typical");
}
BENCHMARK(BM_GbkToUtf8)->ArgName("heavy")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_Utf8ToGbk(benchmark::State& state) {
  std::vector<std::string> texts;
  for (const GbkText& text : ShownTexts(state.range(0))) texts.push_back(*GbkToUtf8(text));
  for (auto _ : state)
    for (const std::string& text : texts) benchmark::DoNotOptimize(Utf8ToGbk(text));
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
  state.SetLabel(state.range(0) ? "heavy" : "typical");
}
BENCHMARK(BM_Utf8ToGbk)->ArgName("heavy")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
