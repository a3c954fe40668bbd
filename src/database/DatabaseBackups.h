#pragma once
// The copies 数据库 takes of the tables it edits each time it opens, so that
// its 取消 can put them back.
namespace zarq {

struct AppState;

// Replaces every backup of the previous opening: Robots, TileStore, Persons,
// Weapons, Items, Growth, Experience, RangeCorrection, SystemTexts,
// DialogueStore, Stages, ShopItems and SpiritCosts.
void TakeDatabaseBackups(AppState& state);
// Puts every table but DialogueStore back from its backup; the backups stay
// as they are.
void RestoreDatabaseBackups(AppState& state);
// GrowthTexts := one text of upper-case hex digits per Growth entry.
void RebuildGrowthTexts(AppState& state);

}  // namespace zarq
