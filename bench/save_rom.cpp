// 保存 without the disk: the packers that saving runs and the whole file
// image built from the tables, on the whole synthetic image (32 stages, 40
// robots with their pictures).
#include <benchmark/benchmark.h>

#include "TestImage.h"
#include "TestImagePacking.h"
#include "TestImageStages.h"
#include "model/AppState.h"
#include "mapedit/SaveRom.h"
#include "rom/LoadRom.h"

static void BM_SaveRomImage(benchmark::State& state) {
  zarq::test::TempDir dir;
  const std::string config = (dir / "默认配置文件").string();
  zarq::test::WriteTestConfig(config);
  const zarq::test::TestImage image = zarq::test::MakeFullImage(zarq::test::FullImageSpec::Standard());
  auto app = zarq::InitGlobals();
  if (!zarq::LoadRom(*app, image.Bytes(), config, (dir / "game.nes").string()).ok) {
    state.SkipWithError("the synthetic image did not load");
    return;
  }
  const std::vector<zarq::SavePacker> packers = zarq::DefaultSavePackers();
  for (auto _ : state) {
    for (const zarq::SavePacker& packer : packers) packer(*app);
    zarq::ByteSet saved = zarq::BuildSavedImage(*app, image.Bytes());
    benchmark::DoNotOptimize(saved.data());
  }
}
BENCHMARK(BM_SaveRomImage)->Unit(benchmark::kMillisecond);
