#pragma once
#include "core/Types.h"

namespace zarq {

// Every dialogue text of the image in its editable text form.
struct DialogueSet {
  // Story segments 02, 03, 06, 08, 09, 0A, 0B, 0C, 0D.
  static constexpr int kStorySegments = 9;
  // Battle blocks 00, 01, 04, 05, 07.
  static constexpr int kBattleBlocks = 5;

  Array1<Array1<GbkText>> StoryDialogues{Array1<Array1<GbkText>>(kStorySegments, Array1<GbkText>(1))};
  Array1<Array1<GbkText>> BattleDialogues{Array1<Array1<GbkText>>(kBattleBlocks, Array1<GbkText>(1))};
  Array1<GbkText> SystemDialogues{Array1<GbkText>(1)};

  friend bool operator==(const DialogueSet&, const DialogueSet&) = default;
};

}  // namespace zarq
