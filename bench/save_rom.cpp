// 保存: the packers that saving runs and the whole file image built from the
// tables, on the whole synthetic image (32 stages, 40 robots with their
// pictures); and the whole of 保存 as the user waits for it, the file and the
// name lists written to disk, on the typical and the heavy image.
#include <benchmark/benchmark.h>

#include "BenchImages.h"
#include "ScriptedPlatform.h"
#include "TestImage.h"
#include "TestImagePacking.h"
#include "TestImageStages.h"
#include "mapedit/SaveRom.h"
#include "model/AppState.h"
#include "rom/LoadRom.h"

ZARQ_FLOOR_BENCHMARK();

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

static void BM_SaveRom(benchmark::State& state) {
  zarq::test::ScriptedScope scripted;
  const zarq::bench::ImageFile& file = zarq::bench::Image(state.range(0));
  const auto app = file.Open();
  for (auto _ : state) {
    const zarq::SaveRomResult saved = zarq::SaveRom(*app);
    if (!saved.imageWritten || !saved.nameListsWritten) state.SkipWithError("the image was not saved");
  }
  if (!scripted.ui.messages.empty()) state.SkipWithError(scripted.ui.messages.front().text.c_str());
  zarq::bench::CountFloors(state);
}
ZARQ_IMAGE_BENCHMARK(BM_SaveRom);
