// Whatever dialogue an image holds, packing it back must not change what the
// editor reads: every bank is either rebuilt so that it reads back exactly as
// before, text for text and byte for byte, or refused and left as it was.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "model/AppState.h"
#include "packing/DialoguePackers.h"
#include "text/DialogueReader.h"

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
  const zarq::DialogueSet loaded = state->DialogueStore;
  for (auto pack : {zarq::SaveDialogues00To03, zarq::SaveDialogues04To07, zarq::SaveStorySegment08,
                    zarq::SaveStorySegment09, zarq::SaveStorySegment0A, zarq::SaveStory0BAndSystem0F})
    pack(*state);
  zarq::LoadTexts16(*state);
  if (!(state->DialogueStore == loaded)) std::abort();
  return 0;
}
