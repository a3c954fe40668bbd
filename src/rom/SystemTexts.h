#pragma once
// Loaders of the system texts with the spirit costs, and of the victory texts.
#include "model/AppState.h"
#include "rom/TextReaders.h"

namespace zarq {

constexpr int kSpiritCommands = 19;
constexpr int kFirstSpiritText = 17;  // SystemTexts element of spirit command 1
constexpr int kVictoryTexts = 32;

// One text per table slot, up to where the first text begins; a slot whose
// pointer is not a bank address keeps its place with an empty text.
void LoadSystemTexts(AppState& s);
void LoadSystemTexts(AppState& s, const CodeToTextFn& codeToText);
// Always 32 texts, one per stage; a slot whose pointer is not a bank address
// gives an empty text.
void LoadVictoryTexts(AppState& s);
void LoadVictoryTexts(AppState& s, const CodeToTextFn& codeToText);

}  // namespace zarq
