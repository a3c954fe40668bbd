// The dialogue blocks come straight from the user's image: any bytes in banks
// 6-11 must decode without a fault, and every text must encode again.
#include <cstddef>
#include <cstdint>

#include "model/AppState.h"
#include "text/DialogueReader.h"
#include "text/GameText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static auto state = [] {
    auto s = zarq::InitGlobals();
    zarq::MemoryFile empty(zarq::ByteSet(0x10, 0));
    s->FontTable.Load("/nonexistent", empty);  // the fixed codes only
    return s;
  }();
  // The input, cut into six equal parts, fills the start of banks 6 to 11.
  state->RomBanks = zarq::Array1<zarq::RomBank>(15);
  const std::size_t part = size / 6;
  for (int k = 0; k < 6 && part; ++k) {
    const std::size_t n = part < 0x4000 ? part : 0x4000;
    zarq::ByteSet bytes(data + k * part, data + k * part + n);
    bytes.resize(0x4000, 0);
    state->RomBanks[6 + k] = zarq::RomBank(bytes);
  }
  zarq::LoadTexts16(*state);
  const zarq::DialogueSet& store = state->DialogueStore;
  for (const auto& texts : store.StoryDialogues)
    for (const auto& text : texts) zarq::EncodeGameText(state->FontTable, text);
  for (const auto& texts : store.BattleDialogues)
    for (const auto& text : texts) zarq::EncodeGameText(state->FontTable, text);
  for (const auto& text : store.SystemDialogues) zarq::EncodeGameText(state->FontTable, text);
  return 0;
}
