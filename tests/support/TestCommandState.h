#pragma once
// The tables the command editor reads, built in code: the stage state of
// TestStageState.h plus items, music names, enemy-action lists, story
// dialogue and the pictures of one tile set.
#include <memory>

#include "TestStageState.h"
#include "core/Bmp.h"

namespace zarq::test {

// Text i (1-based) of story array k reads "段k-i" (GBK).
inline GbkText StoryText(int segment, int i) { return Gbk("段") + std::to_string(segment) + "-" + std::to_string(i); }

// 5 persons and robots, 4 items, 50 levels, 108 music names, 6 enemy-action
// lists, 9 story arrays where array k holds k + 5 texts, 2 stages 20 x 12
// on tile set 1, whose 16 tile pictures are plain 16 x 16 colours.
inline std::unique_ptr<AppState> MakeCommandState() {
  auto state = MakeStageState(2, 5, 5);
  for (int i = 1; i <= 4; ++i) {
    ItemRecord item;
    item.Name = NumberedName("道具", i);
    state->Items.append(item);
  }
  for (int i = 1; i <= 108; ++i) state->MusicNames.append(NumberedName("音乐", i));
  state->EventScripts.EnemyActionEvents = Array1<EventLines>(6, EmptyEventLines());
  auto& story = state->DialogueStore.StoryDialogues;
  for (int k = 1; k <= story.size(); ++k) {
    story[k] = Array1<GbkText>();
    for (int i = 1; i <= k + 5; ++i) story[k].append(StoryText(k, i));
  }
  state->TileSetPictures = Array1<TileAttributeTable>(4);
  for (int t = 1; t <= 16; ++t) state->TileSetPictures[2].Pictures.append(EncodeBmp(Bitmap(16, 16, 0x101010 * t)));
  for (StageRecord& stage : state->Stages) stage.TileSet = 1;
  return state;
}

}  // namespace zarq::test
