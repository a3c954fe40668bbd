// The event editor's OK packs all six dialogue banks; every entry is compared
// with every earlier one of its table, and edited texts are encoded anew.
#include <benchmark/benchmark.h>

#include <stdexcept>

#include "ScriptedPlatform.h"
#include "TestImageDialogue.h"
#include "TestImageHeavy.h"
#include "model/AppState.h"
#include "packing/DialoguePackers.h"
#include "text/DialogueReader.h"

namespace {

// Every table filled with distinct texts of 41 bytes, as far as its bank allows.
zarq::test::DialogueImageSpec DenseDialogues() {
  const std::uint16_t codes[] = {0xC900, 0xC901, 0xC942, 0xCA10, 0xD905, 0xDB2D};
  // The first three bytes spell the seed in decimal digits, so seed 523 starts with 85 82 83
  // (hex). Two texts are therefore different whenever their seeds differ and stay below 1000; the
  // seeds used here end at 539.
  auto text = [&](int seed) {
    zarq::ByteSet t = {static_cast<std::uint8_t>(0x80 + seed / 100 % 10),
                       static_cast<std::uint8_t>(0x80 + seed / 10 % 10), static_cast<std::uint8_t>(0x80 + seed % 10)};
    for (int i = 0; i < 18; ++i) {
      // The seed also turns the starting code: seed 2 begins with 0xC942. Eighteen steps go round
      // the six codes three times, so every text holds the same codes equally often and only their
      // order and the digits vary.
      const zarq::ByteSet c = zarq::test::Code(codes[(seed + i) % 6]);
      t.insert(t.end(), c.begin(), c.end());
    }
    return t;
  };
  // Gives `count` texts with consecutive seeds from `first`, so no text repeats within one call.
  auto texts = [&](int count, int first) {
    std::vector<zarq::ByteSet> out;
    for (int i = 0; i < count; ++i) out.push_back(text(first + i));
    return out;
  };
  using zarq::test::BattleForm;
  zarq::test::DialogueImageSpec spec;
  const int storyCounts[] = {60, 60, 60, 300, 250, 80, 40};  // 02, 03, 06, 08, 09, 0A, 0B
  const int storyTables[] = {0xA000, 0xB000, 0xA000, 0x8010, 0x8010, 0x8010, 0x8010};
  // The seed ranges of the banks overlap (0 to 59 for the first, 10 to 69 for the second), so a
  // text can recur in another bank but not within one story table.
  for (int k = 0; k < 7; ++k) spec.story[k] = {storyTables[k], texts(storyCounts[k], 10 * k)};
  spec.system = {0x8700, texts(40, 500)};
  const int battleTables[] = {0x8100, 0x9000, 0x8100, 0x9000, 0xB000};
  for (int k = 0; k < 5; ++k) {
    spec.battle[k].table = battleTables[k];
    // Even entries are plain with one text, odd ones are F8 with two. With k = 0, entry 1 takes
    // seeds 1 and 2 and entry 2 takes seed 2, so an odd entry's second text is met again in the
    // entry after it.
    for (int i = 0; i < 40; ++i)
      spec.battle[k].entries.push_back(
          {i % 2 ? BattleForm::F8 : BattleForm::Plain, i % 2 ? texts(2, 100 * k + i) : texts(1, 100 * k + i)});
  }
  return spec;
}

// Runs the packers one after another on the same state. Any result but 1 throws, which ends the
// run, so a refused bank cannot pass for a fast one.
void PackAll(zarq::AppState& app) {
  for (auto pack : {zarq::SaveDialogues00To03, zarq::SaveDialogues04To07, zarq::SaveStorySegment08,
                    zarq::SaveStorySegment09, zarq::SaveStorySegment0A, zarq::SaveStory0BAndSystem0F})
    if (pack(app) != 1) throw std::runtime_error("a dialogue bank did not fit");
}

// Changes the texts in place. Each call adds one more space, so the benchmarks call it once per
// table, before the timed loop.
void Touch(zarq::Array1<zarq::GbkText>& texts) {
  for (auto& t : texts) t += ' ';  // the same bytes, but no longer the text that was read
}

}  // namespace

static void BM_SaveDialogueUntouched(benchmark::State& state) {
  zarq::test::ScriptedScope scripted;
  zarq::test::TempDir dir;
  auto app = zarq::InitGlobals();
  zarq::test::TestImage image;
  // The order matters: the dialogues go into the image before it is opened, and LoadTexts16
  // decodes them from the opened state. Only PackAll is timed.
  zarq::test::PutDialogues(image, DenseDialogues());
  zarq::test::OpenTestImage(*app, image, zarq::test::SampleFont(), dir.Path());
  zarq::LoadTexts16(*app);
  for (auto _ : state) PackAll(*app);
}
BENCHMARK(BM_SaveDialogueUntouched)->Unit(benchmark::kMillisecond);

static void BM_SaveDialogueEdited(benchmark::State& state) {
  zarq::test::ScriptedScope scripted;
  zarq::test::TempDir dir;
  auto app = zarq::InitGlobals();
  zarq::test::TestImage image;
  zarq::test::PutDialogues(image, DenseDialogues());
  zarq::test::OpenTestImage(*app, image, zarq::test::SampleFont(), dir.Path());
  zarq::LoadTexts16(*app);
  // Edits the story, battle and system texts after decoding, since LoadTexts16 fills this store.
  // The rest of the set-up equals the untouched benchmark, so the gap between the two times comes
  // from the edits.
  zarq::DialogueSet& store = app->DialogueStore;
  for (auto& texts : store.StoryDialogues) Touch(texts);
  for (auto& texts : store.BattleDialogues) Touch(texts);
  Touch(store.SystemDialogues);
  for (auto _ : state) PackAll(*app);
}
BENCHMARK(BM_SaveDialogueEdited)->Unit(benchmark::kMillisecond);

namespace {

// The first 1/`part` of every dialogue block of the heavy image.
std::unique_ptr<zarq::AppState> HeavyDialoguePart(int part) {
  auto app = zarq::test::LoadHeavyImageState(zarq::test::MakeHeavyImage());
  zarq::LoadTexts16(*app);
  // Texts and their sources are parallel lists and must be cut to the same length, or entries
  // would lose their partners. The division rounds down: 250 texts with part 8 keep 31, and a
  // table shorter than `part` keeps none.
  const auto cut = [&](auto& texts, auto& sources) {
    const int keep = texts.size() / part;
    texts.resize(keep);
    sources.resize(keep);
  };
  zarq::DialogueSet& store = app->DialogueStore;
  // These arrays count from 1, hence the start at 1 and the `<=`.
  for (int k = 1; k <= store.StoryDialogues.size(); ++k) cut(store.StoryDialogues[k], store.StorySources[k]);
  for (int k = 1; k <= store.BattleDialogues.size(); ++k) cut(store.BattleDialogues[k], store.BattleSources[k]);
  cut(store.SystemDialogues, store.SystemSources);
  return app;
}

// Counts what is left after the cut, as the divisor for the time per text.
int TextCount(const zarq::DialogueSet& store) {
  int n = store.SystemDialogues.size();
  for (const auto& texts : store.StoryDialogues) n += texts.size();
  for (const auto& texts : store.BattleDialogues) n += texts.size();
  return n;
}

// The six packers on 1/8, 1/4, 1/2 and all of the heavy image's texts, as
// read and all edited: the time per text stays the same when they grow linearly.
void BM_SaveHeavyDialogue(benchmark::State& state) {
  zarq::test::ScriptedScope scripted;
  const auto app = HeavyDialoguePart(static_cast<int>(state.range(0)));
  // The second argument selects the edited run; the texts are touched here, outside the timed
  // loop.
  if (state.range(1)) {
    zarq::DialogueSet& store = app->DialogueStore;
    for (auto& texts : store.StoryDialogues) Touch(texts);
    for (auto& texts : store.BattleDialogues) Touch(texts);
    Touch(store.SystemDialogues);
  }
  for (auto _ : state) PackAll(*app);
  // One item is one text, so the reported rate can be compared between parts of different size.
  state.SetItemsProcessed(state.iterations() * TextCount(app->DialogueStore));
}
// Four parts times two edit states give eight runs; part 8 is the smallest load and part 1 the
// whole.
BENCHMARK(BM_SaveHeavyDialogue)
    ->ArgNames({"part", "edited"})
    ->ArgsProduct({{8, 4, 2, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
