#pragma once
// The copies 数据库 takes of the tables it edits each time it opens, so that
// its 取消 can put them back.
#include "model/AppState.h"

namespace zarq {

// Calls f(&AppState::Table, &AppState::Copy) for every table 数据库's 取消
// puts back, in the order it does.
template <typename F>
void ForEachDatabaseBackup(F&& f) {
  f(&AppState::Robots, &AppState::RobotsBackup);
  f(&AppState::Persons, &AppState::PersonsBackup);
  f(&AppState::TileStore, &AppState::TileStoreBackup);
  f(&AppState::Weapons, &AppState::WeaponsBackup);
  f(&AppState::Items, &AppState::ItemsBackup);
  f(&AppState::Growth, &AppState::GrowthBackup);
  f(&AppState::Experience, &AppState::ExperienceBackup);
  f(&AppState::RangeCorrection, &AppState::RangeCorrectionBackup);
  f(&AppState::SystemTexts, &AppState::SystemTextsBackup);
  f(&AppState::Stages, &AppState::StagesBackup);
  f(&AppState::ShopItems, &AppState::ShopItemsBackup);
  f(&AppState::SpiritCosts, &AppState::SpiritCostsBackup);
}

// Replaces every backup of the previous opening: the tables above, and
// DialogueStore into DatabaseDialogueBackup.
void TakeDatabaseBackups(AppState& state);
// Puts every table above back from its backup; the backups stay as they are.
void RestoreDatabaseBackups(AppState& state);
// GrowthTexts := one text of upper-case hex digits per Growth entry.
void RebuildGrowthTexts(AppState& state);

}  // namespace zarq
