/*
 * Gathers the characters of edited texts that the font table cannot encode and shows them in one
 * warning before a save. Names, descriptions, system and victory texts and dialogues all pass
 * through one scan into a shared list, unless their stored source bytes can still be used. The
 * state is only read.
 */
#include "packing/UnknownCharacters.h"

#include <algorithm>

#include "core/GbkCodec.h"
#include "model/AppState.h"
#include "platform/Platform.h"
#include "text/GameText.h"

namespace zarq {

std::vector<GbkText> UnknownCharactersToSave(const AppState& state) {
  std::vector<GbkText> unknown;
  // Keeps the order of first appearance; the linear search is what keeps a character from being
  // listed twice.
  auto scan = [&](const GbkText& text) {
    for (const GbkText& c : UnknownCharacters(state.FontTable, text))
      if (std::find(unknown.begin(), unknown.end(), c) == unknown.end()) unknown.push_back(c);
  };
  // Untouched texts go back as the bytes they were read from; only edits count.
  auto scanEdited = [&](const TextSource& source, const GbkText& text) {
    if (!UntouchedBytes(source, text)) scan(text);
  };
  for (const PersonRecord& p : state.Persons) {
    scanEdited(p.NameSource, p.Name);
    scanEdited(p.BattleNameSource, p.BattleName);
  }
  for (const RobotRecord& r : state.Robots) scanEdited(r.NameSource, r.Name);
  for (const WeaponRecord& w : state.Weapons) scanEdited(w.NameSource, w.Name);
  for (const ItemRecord& i : state.Items) {
    scanEdited(i.NameSource, i.Name);
    scanEdited(i.DescriptionSource, i.Description);
  }
  for (int i = 1; i <= state.SystemTexts.size(); ++i)
    if (!UntouchedBytes(state.SystemTextSources, i, state.SystemTexts[i])) scan(state.SystemTexts[i]);
  for (int i = 1; i <= state.VictoryTexts.size(); ++i)
    if (!UntouchedBytes(state.VictoryTextSources, i, state.VictoryTexts[i])) scan(state.VictoryTexts[i]);
  // Dialogue variants are joined by "++", which the packers split off.
  auto scanDialogue = [&](const Array1<Array1<GbkText>>& blocks, const Array1<Array1<DialogueSource>>& sources) {
    for (int b = 1; b <= blocks.size(); ++b)
      for (int i = 1; i <= blocks[b].size(); ++i) {
        const GbkText& text = blocks[b][i];
        // A block without stored sources counts as edited, so its texts are scanned.
        if (sources.has(b) && UntouchedBytes(sources[b], i, text)) continue;
        // Works on a copy, as the state must stay as it is: AB++CD is scanned as ABCD, so the
        // joining plus signs are not reported.
        GbkText plain = text;
        for (std::size_t at; (at = plain.find("++")) != GbkText::npos;) plain.erase(at, 2);
        scan(plain);
      }
  };
  scanDialogue(state.DialogueStore.StoryDialogues, state.DialogueStore.StorySources);
  scanDialogue(state.DialogueStore.BattleDialogues, state.DialogueStore.BattleSources);
  return unknown;
}

void WarnUnknownCharacters(const AppState& state) {
  const std::vector<GbkText> unknown = UnknownCharactersToSave(state);
  if (unknown.empty()) return;
  std::string list;
  // A character that does not convert to UTF-8 shows as a question mark, so it still counts in the
  // list.
  for (const GbkText& c : unknown) list += GbkToUtf8(c).value_or("?") + " ";
  platform::Current().MessageBox("以下字符不在字库中，将保存为“_”：\r\n" + list, "提示", platform::Buttons::Ok,
                                 platform::Icon::Warning);
}

}  // namespace zarq
