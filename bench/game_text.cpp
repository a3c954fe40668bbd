// The dialogue is decoded afresh each time 数据库 or 剧情事件 opens, and every
// packer encodes its texts again; both walk every game code of the banks.
#include <benchmark/benchmark.h>

#include "ScriptedPlatform.h"
#include "TestImageDialogue.h"
#include "core/GbkCodec.h"
#include "model/AppState.h"
#include "text/DialogueReader.h"
#include "text/GameText.h"

namespace {

// Banks 8 and 9 full of story texts, bank 7 of battle entries with two variants.
zarq::test::DialogueImageSpec DenseDialogues() {
  const std::uint16_t codes[] = {0xC900, 0xC901, 0xC942, 0xCA10, 0xD905, 0xDB2D};
  auto text = [&](int seed) {
    zarq::ByteSet t;
    for (int i = 0; i < 20; ++i) {
      const zarq::ByteSet c = zarq::test::Code(codes[(seed + i) % 6]);
      t.insert(t.end(), c.begin(), c.end());
    }
    return t;
  };
  zarq::test::DialogueImageSpec spec;
  for (int segment : {3, 4}) {
    spec.story[segment].table = 0x8010;
    for (int i = 0; i < 350; ++i) spec.story[segment].texts.push_back(text(i));
  }
  spec.battle[4].table = 0x8100;
  for (int i = 0; i < 150; ++i) spec.battle[4].entries.push_back({zarq::test::BattleForm::F8, {text(i), text(i + 1)}});
  return spec;
}

}  // namespace

static void BM_LoadTexts16(benchmark::State& state) {
  zarq::test::ScriptedScope scripted;
  zarq::test::TempDir dir;
  auto app = zarq::InitGlobals();
  zarq::test::TestImage image;
  zarq::test::PutDialogues(image, DenseDialogues());
  zarq::test::OpenTestImage(*app, image, zarq::test::SampleFont(), dir.Path());
  for (auto _ : state) zarq::LoadTexts16(*app);
}
BENCHMARK(BM_LoadTexts16)->Unit(benchmark::kMillisecond);

static void BM_EncodeGameText(benchmark::State& state) {
  zarq::test::ScriptedScope scripted;
  zarq::test::TempDir dir;
  auto app = zarq::InitGlobals();
  zarq::test::OpenTestImage(*app, zarq::test::TestImage(), zarq::test::SampleFont(), dir.Path());
  zarq::GbkText text;
  for (int i = 0; i < 10; ++i) text += zarq::Gbk("\r\n【005甲乙丙丁戊己】\r\n*012AB:");
  for (auto _ : state) benchmark::DoNotOptimize(zarq::EncodeGameText(app->FontTable, text));
}
BENCHMARK(BM_EncodeGameText);
