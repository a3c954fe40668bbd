#pragma once
// What the benchmarks of whole steps share: the typical and the heavy test
// image on disk with their configuration folder, and the floor, the least any
// step that opens or saves an image can cost: reading a file of the image's
// size with one read, copying it and summing its bytes.
//
// Each whole-step benchmark takes the image size as its argument (0 typical,
// 1 heavy) and reports its time in floors as the counter "floors" (printed
// with an "s", as Google Benchmark marks an inverted rate), so the ratio reads
// in one run; BM_Floor, run first in the same program, shows the floor itself.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

#include "TestImage.h"
#include "TestImageHeavy.h"
#include "model/AppState.h"
#include "rom/LoadRom.h"

namespace zarq::bench {

inline test::HeavyImageSpec ImageSpec(std::int64_t heavy) {
  return heavy ? test::HeavyImageSpec::Heavy() : test::HeavyImageSpec::Typical();
}

// The image written as "game.nes" beside its "默认配置文件" folder.
struct ImageFile {
  test::TempDir dir;
  test::TestImage image;
  std::filesystem::path rom;
  std::string config;

  explicit ImageFile(std::int64_t heavy) : image(test::MakeHeavyImage(ImageSpec(heavy))) {
    rom = dir / "game.nes";
    const std::filesystem::path folder = dir / "默认配置文件";
    test::WriteHeavyImageConfig(folder);
    const std::u8string u8 = folder.u8string();
    config.assign(u8.begin(), u8.end());
    image.WriteFile(rom);
  }

  // A fresh state with the file opened as 打开 opens it.
  std::unique_ptr<AppState> Open() const {
    auto state = InitGlobals();
    if (!LoadRom(*state, rom, config).ok) throw std::runtime_error("the benchmark image was refused");
    return state;
  }
};

// The floor itself: a fresh buffer, as a load gets one, read from the file
// with one read, copied and summed.
inline std::uint64_t ReadCopySum(const std::filesystem::path& path) {
  ByteSet bytes(static_cast<std::size_t>(std::filesystem::file_size(path)));
  std::ifstream in(path, std::ios::binary);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  const ByteSet copy = bytes;
  benchmark::DoNotOptimize(copy.data());
  return std::accumulate(copy.begin(), copy.end(), std::uint64_t{0});
}

// Both images, built once per program.
struct Images {
  ImageFile typical{0};
  ImageFile heavy{1};
};

inline const Images& BuiltImages() {
  static const Images images;
  return images;
}
inline const ImageFile& Image(std::int64_t heavy) { return heavy ? BuiltImages().heavy : BuiltImages().typical; }

// The mean time of an iteration of BM_Floor in this program, or 0 before it ran.
inline double& FloorSeconds() {
  static double seconds = 0;
  return seconds;
}

// Labels the run with its image size and reports its time per iteration
// divided by the floor, once BM_Floor has run.
inline void CountFloors(benchmark::State& state) {
  state.SetLabel(state.range(0) ? "heavy" : "typical");
  if (FloorSeconds() > 0)
    state.counters["floors"] =
        benchmark::Counter(FloorSeconds(), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The floor for an image file of either size (both are 0x80010 bytes), timed
// as the steps are, in real time per iteration.
inline void BM_Floor(benchmark::State& state) {
  const std::filesystem::path& rom = Image(0).rom;  // the images are built outside the timing
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) benchmark::DoNotOptimize(ReadCopySum(rom));
  FloorSeconds() = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                   static_cast<double>(state.iterations());
}

}  // namespace zarq::bench

// Registers the floor; every whole-step program registers it first, so that
// it runs before any window is built (some of Qt's work behind a window slows
// everything down for a while) and its steps can be read in floors.
#define ZARQ_FLOOR_BENCHMARK() BENCHMARK(zarq::bench::BM_Floor)->UseRealTime()->Unit(benchmark::kMillisecond)

// Registers a whole-step benchmark for the typical and the heavy image.
#define ZARQ_IMAGE_BENCHMARK(fn) \
  BENCHMARK(fn)->ArgName("heavy")->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond)
