#include "database/DatabaseBackups.h"

#include "core/HexText.h"
#include "model/AppState.h"

namespace zarq {

void TakeDatabaseBackups(AppState& state) {
  ForEachDatabaseBackup([&](auto table, auto copy) { state.*copy = state.*table; });
  // Never read: dialogue edits are undone by decoding the image again at the next opening.
  state.DatabaseDialogueBackup = state.DialogueStore;
}

void RestoreDatabaseBackups(AppState& state) {
  ForEachDatabaseBackup([&](auto table, auto copy) { state.*table = state.*copy; });
}

void RebuildGrowthTexts(AppState& state) {
  state.GrowthTexts.clear();
  for (const ByteSet& row : state.Growth) state.GrowthTexts.append(BytesToHexTextFast(row));
}

}  // namespace zarq
