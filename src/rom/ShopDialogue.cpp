/*
 * Writes edited clerk dialogues into the system dialogue array and formats the list row that shows
 * them.
 */
#include "rom/ShopDialogue.h"

#include <string>

#include "core/GbkCodec.h"
#include "core/HexText.h"
#include "model/AppState.h"

namespace zarq {

GbkText SystemDialogueRowText(int number, const GbkText& text) {
  std::string decimal = std::to_string(number);
  return BracketedHex(number) + PadHexText(decimal) + "\xA3\xBA" + text;  // full-width colon
}

std::optional<GbkText> StoreClerkDialogue(AppState& state, int selection, int k, const GbkText& text) {
  // Dialogue numbers count from 0 but SystemDialogues from 1: selection 10 with k 3 is number 12,
  // stored in element 13.
  const int number = selection + k - 1;
  Array1<GbkText>& dialogues = state.DialogueStore.SystemDialogues;
  if (selection < 0 || k < 1 || k > kClerkDialogues || !dialogues.has(number + 1)) return std::nullopt;
  dialogues[number + 1] = text;
  return SystemDialogueRowText(number, text);
}

void RememberShopDialogueSegment(AppState& state, int selection) { state.ShopDialogueSegment = selection; }

}  // namespace zarq
