/*
 * Turns the edited state back into ROM banks by warning about characters, refreshing Growth and
 * then running six packers in a fixed order.
 */
#include "packing/SaveAll.h"

#include "core/HexText.h"
#include "model/AppState.h"
#include "packing/AttributeTablePacker.h"
#include "packing/DialoguePackers.h"
#include "packing/NameTextPacker.h"
#include "packing/PuzzleTitleShopPacker.h"
#include "packing/UnknownCharacters.h"

namespace zarq {

bool RunEachPacker(AppState& state, std::initializer_list<Packer> packers) {
  bool packed = true;
  // The packer is called left of &&, so an earlier failure cannot skip it.
  for (const Packer packer : packers) packed = packer(state) == 1 && packed;
  return packed;
}

bool SaveAll(AppState& state) {
  // Only informs; the save goes on whatever the user answers.
  WarnUnknownCharacters(state);
  // The first packer writes Growth, so it is rebuilt before any runs.
  for (int i = 1; i <= state.GrowthTexts.size() && i <= state.Growth.size(); ++i)
    state.Growth[i] = HexTextToBytes(state.GrowthTexts[i]);
  return RunEachPacker(state, {SaveAttributeTables, SaveNameAndTextTables, SavePuzzleTitlesShops, SaveDialogues00To03,
                               SaveDialogues04To07, SaveStory0BAndSystem0F});
}

}  // namespace zarq
