// Loading the item, text and event tables and deriving the stage rosters of a
// full-size image: 32 stages and 128 lists in each per-entry category.
#include <benchmark/benchmark.h>

#include "TestImageTables.h"
#include "model/AppState.h"
#include "rom/EventBlock.h"
#include "rom/StageUnits.h"
#include "rom/TableLoads.h"

namespace {

constexpr int kStages = 32;

zarq::test::TestImage FullImage() {
  zarq::test::TableImage t = zarq::test::TableImage::Sample(kStages, 128);
  zarq::test::TestImage image;
  zarq::test::PutTables(image, t);
  return image;
}

// Every pass loads into the same state, so from the second pass on the tables replace or meet
// those of the pass before.
void BM_LoadItemTextAndEventTables(benchmark::State& state) {
  const zarq::Array1<zarq::RomBank> banks = zarq::test::BanksOf(FullImage());
  auto s = zarq::InitGlobals();
  s->RomBanks = banks;
  s->Stages = zarq::Array1<zarq::StageRecord>(kStages);
  for (auto _ : state) {
    zarq::LoadItemTextAndEventTables(*s);
    benchmark::DoNotOptimize(s->EventScripts);
  }
}
BENCHMARK(BM_LoadItemTextAndEventTables)->Unit(benchmark::kMillisecond);

void BM_DeriveStageUnitLists(benchmark::State& state) {
  auto s = zarq::InitGlobals();
  s->RomBanks = zarq::test::BanksOf(FullImage());
  s->Stages = zarq::Array1<zarq::StageRecord>(kStages);
  // The derivation reads the event scripts and starting units, so both are loaded once here, ahead
  // of the timed loop.
  zarq::LoadItemTextAndEventTables(*s);
  zarq::LoadStartingUnits(*s);
  const zarq::Array1<zarq::GbkText> persons(200, "name"), robots(250, "name");
  // All 32 stages share one set of references; differences between their lists can come only from
  // the units and scripts.
  const zarq::Array1<zarq::StageUnitRefs> refs(kStages, {{1, 2, 3, 4, 5}, {0, 1, 2, 3}});
  for (auto _ : state)
    benchmark::DoNotOptimize(zarq::DeriveStageUnitLists(persons, robots, refs, s->StartingUnits, s->EventScripts));
}
BENCHMARK(BM_DeriveStageUnitLists)->Unit(benchmark::kMillisecond);

// The longest block there is: 499 lines with a branch on every other line.
void BM_DecodeFullEventBlock(benchmark::State& state) {
  zarq::RomBank bank;
  int p = 0x8000;
  for (int i = 0; i < 250; ++i) {
    // Each branch targets the byte just after its own four, low address byte first: at i = 0, p is
    // 0x8000 and 57 04 80 14 is written. The last group, at i = 249, starts at 0x83E4.
    const int next = p + 4;
    bank.Write(p, {0x57, static_cast<std::uint8_t>(next & 0xFF), static_cast<std::uint8_t>(next >> 8), 0x14});
    p = next;
  }
  for (auto _ : state) benchmark::DoNotOptimize(zarq::DecodeEventBlock(bank, 0x8000));
}
BENCHMARK(BM_DecodeFullEventBlock);

}  // namespace
