#pragma once
// Characters the font map has no code for are written as AF ("_"); before a
// save the user is told which ones, instead of losing them silently.
#include <vector>

#include "core/Types.h"

namespace zarq {

struct AppState;

// The characters of every edited text that would be written as AF, each once.
std::vector<GbkText> UnknownCharactersToSave(const AppState& state);
// Shows them in one warning (title "提示"); shows nothing when there are none.
void WarnUnknownCharacters(const AppState& state);

}  // namespace zarq
