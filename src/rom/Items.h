#pragma once
// Loaders of the item, growth, range-correction and experience tables.
#include "model/AppState.h"
#include "rom/TextReaders.h"

namespace zarq {

constexpr int kItemCount = 24;
constexpr int kRangeCorrectionRows = 5;
constexpr int kRangeCorrectionRowSize = 16;

// Always 24 items: a name pointer outside the bank gives an empty name.
void LoadItems(AppState& s);
void LoadItems(AppState& s, const CodeToTextFn& codeToText);
// One row of ceil(L / 2) bytes per pointer, up to where the first row begins.
void LoadGrowth(AppState& s);
void LoadRangeCorrection(AppState& s);
// L values, L being the level count byte plus one.
void LoadExperience(AppState& s);

// The number of levels, L.
int LevelCount(const RomBank& bank2);

}  // namespace zarq
