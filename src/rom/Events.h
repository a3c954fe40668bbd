#pragma once
// Loading the event scripts of all seven categories and the persuasion records.
#include "core/RomBank.h"
#include "model/AppState.h"
#include "model/EventScriptSet.h"

namespace zarq {

constexpr int kPersuasionTable = 0x9E03;  // bank 14
constexpr int kPersuasionRecordSize = 3;

// The bank-13 word holding the address of a category's pointer table.
int EventTableWord(int category);

// Categories 1-3 get one list per stage (an entry that is not a bank address
// gives an empty list); categories 4-7 as many as their table holds.
EventScriptSet ReadEventScripts(const RomBank& bank13, const RomBank& bank14, int stageCount);
// Replaces EventScripts from banks 13 and 14 for the loaded stages.
void LoadEvents(AppState& s);

}  // namespace zarq
