// The event editor's two heavy steps: filling the 关卡 page's three lists of
// 500 rows each, and packing every event script into banks 13 and 14.
#include <benchmark/benchmark.h>

#include <stdexcept>

#include "ScriptedPlatform.h"
#include "TestImageHeavy.h"
#include "core/GbkCodec.h"
#include "events/EventLists.h"
#include "events/EventScriptPacker.h"
#include "model/AppState.h"

namespace {

// 32 stages, the first with full lists of commands of many kinds, and 24
// entries in each of categories 4-7: about as much as bank 13 holds.
std::unique_ptr<zarq::AppState> BusyState() {
  auto s = zarq::InitGlobals();
  s->RomBanks = zarq::Array1<zarq::RomBank>(15);
  for (int p = 1; p <= 60; ++p) {
    zarq::PersonRecord person;
    person.Name = zarq::Gbk("人物");
    s->Persons.append(person);
  }
  s->DialogueStore.StoryDialogues[1] = zarq::Array1<zarq::GbkText>(200, zarq::Gbk("一段对话文字"));
  const zarq::ByteSet commands[] = {{0x13, 1, 2, 0, 0x10}, {0x41, 3, 0x02, 7}, {0x57, 4, 0}, {0x4A, 1, 2, 3, 4, 5, 6},
                                    {0x51, 0x85},          {0x59, 0xC3},       {0x1C, 4, 9}, {0x6D, 0x64, 0, 0x2C, 1}};
  const auto list = [&](int count) {
    zarq::EventLines lines = zarq::EmptyEventLines();
    for (int r = 1; r < count; ++r) lines[r] = commands[r % 8];
    lines[count] = {0xDF};
    return lines;
  };
  zarq::EventScriptSet& e = s->EventScripts;
  for (int c = 1; c <= zarq::kEventCategories; ++c) e.Category(c).clear();
  for (int stage = 1; stage <= 32; ++stage) {
    e.InterfaceEvents.append(list(stage == 1 ? 499 : 8));
    e.TurnEvents.append(list(stage == 1 ? 499 : 8));
    e.ImmediateEvents.append(list(stage == 1 ? 300 : 8));
  }
  for (int c = zarq::kOwnActionEventsCategory; c <= zarq::kMapEventsCategory; ++c)
    for (int k = 0; k < 24; ++k) e.Category(c).append(list(6));
  e.PersuasionRecords = zarq::Array1<zarq::ByteSet>(24, zarq::ByteSet{0, 1, 2});
  return s;
}

void BM_FillStageEventLists(benchmark::State& run) {
  const auto state = BusyState();
  for (auto _ : run) benchmark::DoNotOptimize(zarq::StageEventListRows(*state, 1));
}
BENCHMARK(BM_FillStageEventLists);

void BM_SaveStageEvents(benchmark::State& run) {
  const auto state = BusyState();
  for (auto _ : run)
    if (zarq::SaveStageEvents16(*state) != 1) throw std::runtime_error("the event scripts did not fit");
}
BENCHMARK(BM_SaveStageEvents);

}  // namespace

namespace {

// Every event script of the heavy image (496 lists) with 20, 40 and 80 lines
// in each stage's lists: the time follows the lines, not the lists' rows.
void BM_SaveImageEvents(benchmark::State& run) {
  zarq::test::ScriptedScope scripted;
  zarq::test::HeavyImageSpec spec;
  spec.stageEventLines = static_cast<int>(run.range(0));
  const auto state = zarq::test::LoadHeavyImageState(zarq::test::MakeHeavyImage(spec));
  int lines = 0;
  for (int c = 1; c <= zarq::kEventCategories; ++c)
    for (const zarq::EventLines& list : state->EventScripts.Category(c))
      for (const zarq::ByteSet& line : list) lines += !line.empty();
  for (auto _ : run)
    if (zarq::SaveStageEvents16(*state) != 1) throw std::runtime_error("the event scripts did not fit");
  run.SetItemsProcessed(run.iterations() * lines);
}
BENCHMARK(BM_SaveImageEvents)->ArgName("stageLines")->Arg(20)->Arg(40)->Arg(80);

}  // namespace
