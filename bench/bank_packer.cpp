// The engine's inner loop: full tables of entries compared with every earlier
// one, as the largest packers run them.
#include <benchmark/benchmark.h>

#include "packing/BankPacker.h"

static void BM_PackFullBank(benchmark::State& state) {
  zarq::RomBank element;
  element.SetWord(0x8002, 0x8010);
  const zarq::Overflow why = zarq::Overflow::Numbered("基准", "条后面数据");
  // Four tables of 255 entries of 24 bytes; every third entry repeats an earlier one.
  auto entry = [](int i) {
    const int key = i % 3 == 0 ? i / 3 : i;
    zarq::ByteSet bytes(24, static_cast<std::uint8_t>(key));
    bytes.back() = 0xFF;
    return bytes;
  };
  for (auto _ : state) {
    const int result = zarq::RunPacker([&] {
      zarq::BankPacker bank(element);
      bank.Table({.at = zarq::TableAt::Header(0x8002), .slot0 = zarq::Slot0::Zero, .overflow = why}, 255, entry);
      for (int t = 1; t <= 3; ++t)
        bank.Table({.at = zarq::TableAt::Chained(0x8002 + 2 * t), .overflow = why}, 255, entry);
      bank.Fill(zarq::FillEnd::ElementEnd);
      bank.Commit();
    });
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(BM_PackFullBank);
