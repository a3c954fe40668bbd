// Loads the tables of an arbitrary image: no input may crash the loaders or
// make them read outside a bank.
#include <cstddef>
#include <cstdint>

#include "core/AppState.h"
#include "rom/StageUnits.h"
#include "rom/TableLoads.h"

namespace {

constexpr std::size_t kHeaderSize = 0x10;
constexpr std::size_t kBankSize = 0x4000;
constexpr std::size_t kMaxInput = 0x100000;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > kMaxInput) return 0;
  using namespace zarq;
  auto s = InitGlobals();
  // Banks 1-15 as the image holds them; a short image leaves zeros.
  for (int k = 1; k <= 15; ++k) {
    ByteSet bank(kBankSize, 0);
    const std::size_t from = kHeaderSize + kBankSize * static_cast<std::size_t>(k);
    for (std::size_t i = 0; from + i < size && i < kBankSize; ++i) bank[i] = data[from + i];
    s->RomBanks.append(RomBank(bank));
  }
  // Until the stage and record loaders run here, header bytes 8-10 (unused by
  // the game) choose the numbers of stages, persons and robots.
  const auto header = [&](std::size_t i) { return i < size ? data[i] : 0; };
  const int stages = header(8) % 40;
  s->Stages = Array1<StageRecord>(stages);
  LoadItemTextAndEventTables(*s);

  LoadStartingUnits(*s);
  Array1<GbkText> persons(header(9)), robots(header(10));
  Array1<StageUnitRefs> refs(stages);
  for (int st = 1; st <= stages; ++st) refs[st] = {s->RomBanks[1].Read(0x8000 + 8 * st, 4), s->RomBanks[1].Read(0x8004 + 8 * st, 4)};
  DeriveStageUnitLists(persons, robots, refs, s->StartingUnits, s->EventScripts);
  return 0;
}
