/*
 * Keeps a working copy of one story segment in `DialoguePreviewTexts` and moves texts between it
 * and `DialogueStore`. FillDialogueNumberList loads the copy, PreviewText reads it, and
 * StoreDialogueText changes one text and writes the whole copy back, so filling has to come first.
 * The name tag functions stand apart and read only `Persons`. Callers count from 0, the arrays
 * from 1.
 */
#include "cmdedit/DialogueTools.h"

#include "core/GbkCodec.h"
#include "core/HexText.h"
#include "model/AppState.h"
#include "platform/Platform.h"

namespace zarq {
namespace {

GbkText Three(int n) {
  std::string t = std::to_string(n);
  return PadHexText(t);
}

bool OfferedSegment(const AppState& state, int segmentIndex) {
  return segmentIndex >= 0 && segmentIndex < kOfferedStorySegments &&
         state.DialogueStore.StoryDialogues.has(segmentIndex + 1);
}

}  // namespace

const char* const kDialogueMarkupHint =
    "提示：\r\n"
    " \r\n"
    "“_”=空格        “\\”=换行        “@”=头像不换\r\n"
    "\r\n"
    "“【”加三位数人物序号=换头像       “】”=对话结束\r\n"
    "\r\n"
    "“*”加三位数字=延迟     ";

bool OpcodeUsesDialogueTools(int opcode) {
  switch (opcode) {
    case 0x40:
    case 0x41:
    case 0x42:
    case 0xC0:
    case 0xC1:
    case 0xC2:
    case 0x43:
    case 0x44: return true;
    default: return false;
  }
}

void TakeDialogueBackup(AppState& state) { state.DialogueBackup = state.DialogueStore; }
// The preview is not part of the backup, so it keeps edited texts until FillDialogueNumberList
// runs again.
void RestoreDialogueBackup(AppState& state) { state.DialogueStore = state.DialogueBackup; }

GbkText DialogueNumberItem(int number, const GbkText& text) { return Three(number) + Gbk("：") + text; }

std::vector<GbkText> FillDialogueNumberList(AppState& state, int segmentIndex) {
  std::vector<GbkText> items;
  if (!OfferedSegment(state, segmentIndex)) return items;
  state.DialoguePreviewTexts = state.DialogueStore.StoryDialogues[segmentIndex + 1];
  // Array entry 8 becomes the item numbered 007, because the shown numbers start at 0.
  for (int n = 1; n <= state.DialoguePreviewTexts.size(); ++n)
    items.push_back(DialogueNumberItem(n - 1, state.DialoguePreviewTexts[n]));
  return items;
}

std::optional<GbkText> PreviewText(const AppState& state, int number) {
  if (!state.DialoguePreviewTexts.has(number + 1)) return std::nullopt;
  return state.DialoguePreviewTexts[number + 1];
}

std::optional<GbkText> StoreDialogueText(AppState& state, int segmentIndex, int number, const GbkText& text) {
  if (!OfferedSegment(state, segmentIndex) || !state.DialoguePreviewTexts.has(number + 1)) return std::nullopt;
  state.DialoguePreviewTexts[number + 1] = text;
  // The whole preview replaces the segment, so `segmentIndex` has to be the one last filled;
  // another index would receive this segment's texts.
  state.DialogueStore.StoryDialogues[segmentIndex + 1] = state.DialoguePreviewTexts;
  return DialogueNumberItem(number, text);
}

std::optional<std::string> NameTagText(const AppState& state, int personIndex) {
  if (!state.Persons.has(personIndex + 1)) return std::nullopt;
  // Index 6 gives person 007. The literal holds one backslash, the markup's line break, before CR
  // LF.
  return GbkToUtf8(Gbk("【") + Three(personIndex + 1) + state.Persons[personIndex + 1].Name + Gbk("：") + "\\\r\n");
}

bool CopyNameTag(const AppState& state, int personIndex) {
  const std::optional<std::string> tag = NameTagText(state, personIndex);
  if (!tag) return false;
  platform::Current().SetClipboardText(*tag);
  return true;
}

}  // namespace zarq
