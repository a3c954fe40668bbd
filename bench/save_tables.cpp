// Packing banks 2, 14 and 3 from full tables: 128 persons, robots and weapons
// with names, growth and experience rows, system and victory texts, as the
// 数据库 window's 确定 runs them.
#include <benchmark/benchmark.h>

#include "TestImageDialogue.h"
#include "TestImageRecords.h"
#include "core/GbkCodec.h"
#include "model/AppState.h"
#include "packing/AttributeTablePacker.h"
#include "packing/NameTextPacker.h"

namespace {

constexpr int kRecords = 128;

// Writes n in base 26, lowest digit first: Letters(28, 3) gives "CBA". Values repeat only from 26
// to the power of `count`, so even two letters (676 values) tell 128 records apart.
zarq::GbkText Letters(int n, int count) {
  zarq::GbkText text;
  for (int i = 0; i < count; ++i, n /= 26) text += static_cast<char>('A' + n % 26);
  return text;
}

std::uint8_t B(int v) { return static_cast<std::uint8_t>(v); }

std::unique_ptr<zarq::AppState> FullState(const zarq::test::TempDir& dir) {
  auto s = zarq::InitGlobals();
  zarq::test::TestImage font;
  zarq::test::SampleFont().ApplyTo(font);
  zarq::MemoryFile file;
  file.Open(font.Bytes());
  s->FontTable.Load(zarq::test::WriteRecordConfig(dir.Path()), file);

  // Replacing the array discards the banks held before, so the two words below can only be set
  // after it.
  s->RomBanks = zarq::Array1<zarq::RomBank>(15);
  s->RomBanks[2].SetWord(0x8002, zarq::kAttributeTablesLowest);
  s->RomBanks[3].SetWord(0x8016, zarq::test::kVictoryStageTable);
  // Every third record repeats an earlier one's attributes, as real tables do.
  for (int i = 1; i <= kRecords; ++i) {
    // Record 6 gets key 2 and so the same attributes as record 2, while its name still comes from
    // i and stays unique. The key never exceeds 128, so it fits a byte unchanged.
    const int key = i % 3 == 0 ? i / 3 : i;
    zarq::PersonRecord p;
    p.Name = Letters(i, 3) + zarq::Gbk("甲");
    // Odd persons use one name for both fields, even ones have a separate two-letter battle name,
    // so the name packer meets equal and differing pairs.
    p.BattleName = i % 2 ? p.Name : Letters(i, 2);
    p.Stats.Spirit = B(key);
    p.Stats.HpBonus = B(key % 5);
    p.Portrait.Colour1 = B(key);
    p.Dialogue.DefenceSuccess = {B(i % 8), 1};
    p.Dialogue.FirstAttack = {1, 2, B(i % 8), 4};
    p.Music = {B(i), B(i + 1)};
    s->Persons.append(p);

    zarq::RobotRecord r;
    r.Name = Letters(i, 4);
    r.Stats.Icon = B(key);
    // At most 100 * 128 = 12800, well within 16 bits.
    r.Stats.Hp = static_cast<std::uint16_t>(100 * key);
    r.Picture.Kind = B(key % 4);
    r.Picture.Colour1 = B(key);
    r.Weapons = {B(i), B(i + 1)};
    s->Robots.append(r);

    zarq::WeaponRecord w;
    w.Name = Letters(i, 3) + zarq::Gbk("乙");
    w.Stats.Range = B(1 + key % 8);
    w.Stats.Hit = B(key);
    s->Weapons.append(w);
  }
  s->Items = zarq::Array1<zarq::ItemRecord>(24);
  for (int k = 1; k <= 24; ++k) s->Items[k].Name = Letters(k, 3);
  // Each row is filled with its own number, so no two growth rows are equal; the range rows below
  // are built the same way.
  for (int g = 1; g <= 40; ++g) s->Growth.append(zarq::ByteSet(25, B(g)));
  for (int r = 1; r <= 5; ++r) s->RangeCorrection.append(zarq::ByteSet(16, B(r)));
  // Rises strictly from 10 to 25000.
  for (int l = 1; l <= 50; ++l) s->Experience.append(l * l * 10);
  s->SpiritCosts = zarq::ByteSet(19, 5);
  for (int t = 1; t <= 60; ++t) s->SystemTexts.append(Letters(t, 6));
  s->VictoryTexts = zarq::Array1<zarq::GbkText>(32);
  for (int v = 1; v <= 32; ++v) s->VictoryTexts[v] = Letters(v, 30);
  return s;
}

void BM_SaveAttributeTables(benchmark::State& state) {
  const zarq::test::TempDir dir;
  auto s = FullState(dir);
  // The state is built once and packed again in every iteration. A result other than 1 marks the
  // benchmark as failed instead of reporting a time for a refused bank.
  for (auto _ : state) {
    const int result = zarq::SaveAttributeTables(*s);
    if (result != 1) state.SkipWithError("bank 2 did not fit");
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(BM_SaveAttributeTables);

void BM_SaveNameAndTextTables(benchmark::State& state) {
  const zarq::test::TempDir dir;
  auto s = FullState(dir);
  // Same scheme as for the attribute tables, but here the cost comes from the names and texts, so
  // the font loaded in FullState matters.
  for (auto _ : state) {
    const int result = zarq::SaveNameAndTextTables(*s);
    if (result != 1) state.SkipWithError("bank 3 did not fit");
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(BM_SaveNameAndTextTables);

}  // namespace
