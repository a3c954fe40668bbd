#pragma once
// The dialogue tools of the parameter dialog: browsing the story texts a
// dialogue command refers to, editing one in place in `DialogueStore`, the
// backup that 取消 puts back, and the speaker prefix for the clipboard.
#include <optional>
#include <string>
#include <vector>

#include "core/Types.h"

namespace zarq {

struct AppState;

// Segments 02, 03, 06, 08, 09, 0A and 0B: the first seven story arrays.
constexpr int kOfferedStorySegments = 7;

// The fixed markup hint beside the text box (UTF-8).
extern const char* const kDialogueMarkupHint;

// 40-42, C0-C2, 43 and 44 work on dialogue texts.
bool OpcodeUsesDialogueTools(int opcode);

// `DialogueBackup` := a copy of `DialogueStore`, and back.
void TakeDialogueBackup(AppState& state);
void RestoreDialogueBackup(AppState& state);

// "007：" + text.
GbkText DialogueNumberItem(int number, const GbkText& text);
// `DialoguePreviewTexts` := the texts of offered segment `segmentIndex`
// (0-based); returns the number list's items. No segment gives no items and
// leaves the preview as it was.
std::vector<GbkText> FillDialogueNumberList(AppState& state, int segmentIndex);
// The preview's text of dialogue `number`, if it has one.
std::optional<GbkText> PreviewText(const AppState& state, int number);
// Dialogue `number` of the previewed segment := `text`, and the segment is
// stored back into `DialogueStore`. Returns the number list's new item, or
// nothing (and changes nothing) without a segment or a dialogue.
std::optional<GbkText> StoreDialogueText(AppState& state, int segmentIndex, int number, const GbkText& text);

// "【" + three-digit person number + name + "：\" CR LF, the start of a new
// speech by person `personIndex` + 1, as UTF-8; nothing without that person or
// when the name does not convert.
std::optional<std::string> NameTagText(const AppState& state, int personIndex);
// Puts the name tag on the clipboard; false (clipboard untouched) without one.
bool CopyNameTag(const AppState& state, int personIndex);

}  // namespace zarq
