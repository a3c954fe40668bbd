#pragma once
// Decodes every dialogue block of PRG banks 6-11 into `DialogueStore`.
namespace zarq {

struct AppState;

// Replaces the whole of `DialogueStore`: story segments, system dialogue and
// battle blocks, each entry with the bytes it was read from. Runs each time
// 数据库 or 剧情事件 opens, so edits not yet packed are dropped. A block whose
// table address is not a bank address is empty.
void LoadTexts16(AppState& state);

}  // namespace zarq
