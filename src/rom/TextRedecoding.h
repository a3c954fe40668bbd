#pragma once
// After the code map changes (a binding in the text-library editor), every
// game text the state keeps is read again from its own bytes, so what the
// windows show is what those bytes now read as.
namespace zarq {

struct AppState;

// The names of persons, robots and weapons (the clipboards' too, and the
// rosters' copies of them), item names and descriptions, system and victory
// texts: each kept source takes the decoding of its bytes through FontTable,
// and a text still as it was decoded follows it. An edited text stays as
// typed, and no bytes change, so 保存 writes the same image.
void RedecodeGameTexts(AppState& state);

}  // namespace zarq
