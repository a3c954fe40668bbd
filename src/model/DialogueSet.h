#pragma once
#include <vector>

#include "core/Types.h"

namespace zarq {

// The image bytes one dialogue entry was decoded from. The text form cannot
// always say what the bytes were (a code without a character reads "_", a
// battle variant may itself hold the bytes of "++"), so an entry the user has
// not touched is written back from these bytes instead of being encoded anew.
struct DialogueSource {
  GbkText text;                   // the entry as it was decoded
  std::vector<ByteSet> variants;  // game bytes of each variant, FF included; one for story and system texts

  friend bool operator==(const DialogueSource&, const DialogueSource&) = default;
};

// Every dialogue text of the image in its editable text form.
struct DialogueSet {
  // Story segments 02, 03, 06, 08, 09, 0A, 0B, 0C, 0D.
  static constexpr int kStorySegments = 9;
  // Battle blocks 00, 01, 04, 05, 07.
  static constexpr int kBattleBlocks = 5;

  Array1<Array1<GbkText>> StoryDialogues{Array1<Array1<GbkText>>(kStorySegments, Array1<GbkText>(1))};
  Array1<Array1<GbkText>> BattleDialogues{Array1<Array1<GbkText>>(kBattleBlocks, Array1<GbkText>(1))};
  Array1<GbkText> SystemDialogues{Array1<GbkText>(1)};

  // Element i of each array describes element i of the array above it; an
  // entry without one (none before the first read) is simply encoded.
  Array1<Array1<DialogueSource>> StorySources{kStorySegments};
  Array1<Array1<DialogueSource>> BattleSources{kBattleBlocks};
  Array1<DialogueSource> SystemSources;

  friend bool operator==(const DialogueSet&, const DialogueSet&) = default;
};

// The kept bytes of entry i while `text` still equals what was decoded there,
// else nullptr. Bytes that decode to the current text are a faithful form of it
// wherever the entry now stands, so no bookkeeping of inserts is needed.
inline const std::vector<ByteSet>* UntouchedBytes(const Array1<DialogueSource>& sources, int i, const GbkText& text) {
  return sources.has(i) && sources[i].text == text ? &sources[i].variants : nullptr;
}

}  // namespace zarq
