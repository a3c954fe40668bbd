#include "database/DatabaseBackups.h"

#include "core/HexText.h"
#include "model/AppState.h"

namespace zarq {

void TakeDatabaseBackups(AppState& state) {
  state.RobotsBackup = state.Robots;
  state.TileStoreBackup = state.TileStore;
  state.PersonsBackup = state.Persons;
  state.WeaponsBackup = state.Weapons;
  state.ItemsBackup = state.Items;
  state.GrowthBackup = state.Growth;
  state.ExperienceBackup = state.Experience;
  state.RangeCorrectionBackup = state.RangeCorrection;
  state.SystemTextsBackup = state.SystemTexts;
  state.DatabaseDialogueBackup = state.DialogueStore;
  state.StagesBackup = state.Stages;
  state.ShopItemsBackup = state.ShopItems;
  state.SpiritCostsBackup = state.SpiritCosts;
}

void RestoreDatabaseBackups(AppState& state) {
  state.Robots = state.RobotsBackup;
  state.Persons = state.PersonsBackup;
  state.TileStore = state.TileStoreBackup;
  state.Weapons = state.WeaponsBackup;
  state.Items = state.ItemsBackup;
  state.Growth = state.GrowthBackup;
  state.Experience = state.ExperienceBackup;
  state.RangeCorrection = state.RangeCorrectionBackup;
  state.SystemTexts = state.SystemTextsBackup;
  state.Stages = state.StagesBackup;
  state.ShopItems = state.ShopItemsBackup;
  state.SpiritCosts = state.SpiritCostsBackup;
}

void RebuildGrowthTexts(AppState& state) {
  state.GrowthTexts.clear();
  for (const ByteSet& row : state.Growth) state.GrowthTexts.append(BytesToHexTextFast(row));
}

}  // namespace zarq
