#pragma once
// The shop clerks' dialogue as the 数据库 window edits it: seven system
// dialogue texts in a row, from the shop's first clerk dialogue on.
#include <optional>

#include "core/Types.h"

namespace zarq {

struct AppState;

constexpr int kClerkDialogues = 7;

// A row of the system dialogue list: "[" + hex n + "]" + three-digit n + "：" + text.
GbkText SystemDialogueRowText(int number, const GbkText& text);
// Clerk dialogue k (1-7) edited while the first clerk dialogue is `selection`:
// system dialogue number selection + k - 1 takes the text. Gives the new row
// text of that number, or nothing (changing nothing) when it does not exist.
std::optional<GbkText> StoreClerkDialogue(AppState& state, int selection, int k, const GbkText& text);
// The dialogue combo's list opened: remembers its selection.
void RememberShopDialogueSegment(AppState& state, int selection);
// Whether the seven dialogues from `selection` all exist among `count`.
inline bool ClerkDialoguesFit(int selection, int count) {
  return selection >= 0 && selection <= count - kClerkDialogues;
}

}  // namespace zarq
