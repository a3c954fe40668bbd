#include "packing/SaveAll.h"

#include "core/AppState.h"
#include "core/HexText.h"
#include "packing/AttributeTablePacker.h"
#include "packing/DialoguePackers.h"
#include "packing/NameTextPacker.h"
#include "packing/PuzzleTitleShopPacker.h"
#include "packing/UnknownCharacters.h"

namespace zarq {

void SaveAll(AppState& state) {
  WarnUnknownCharacters(state);
  // The first packer writes Growth, so it is rebuilt before any runs.
  for (int i = 1; i <= state.GrowthTexts.size() && i <= state.Growth.size(); ++i)
    state.Growth[i] = HexTextToBytes(state.GrowthTexts[i]);
  SaveAttributeTables(state);
  SaveNameAndTextTables(state);
  SavePuzzleTitlesShops(state);
  SaveDialogues00To03(state);
  SaveDialogues04To07(state);
  SaveStory0BAndSystem0F(state);
}

}  // namespace zarq
