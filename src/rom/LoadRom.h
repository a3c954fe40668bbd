#pragma once
// Opening an image: every table is read from it, in the order the later
// loaders rely on, and the Mapper menu's choice is taken from its header.
#include <filesystem>
#include <string>

#include "core/Types.h"
#include "model/AppState.h"

namespace zarq {

// Calls f(&AppState::Table) for every table the loaders fill, from the image
// and the name lists: opening an image replaces exactly these. Anything else
// (clipboards, backups, window values) stays as the current state has it.
template <typename F>
void ForEachLoadedTable(F&& f) {
  f(&AppState::RomHead);
  f(&AppState::RomBanks);
  f(&AppState::RomFile);
  f(&AppState::RomPath);
  f(&AppState::ConfigDir);
  f(&AppState::Stages);
  f(&AppState::Persons);
  f(&AppState::Weapons);
  f(&AppState::Robots);
  f(&AppState::Items);
  f(&AppState::Growth);
  f(&AppState::Experience);
  f(&AppState::RangeCorrection);
  f(&AppState::SystemTexts);
  f(&AppState::SpiritCosts);
  f(&AppState::VictoryTexts);
  f(&AppState::SystemTextSources);
  f(&AppState::VictoryTextSources);
  f(&AppState::ShopItems);
  f(&AppState::StartingUnits);
  f(&AppState::EventScripts);
  f(&AppState::TileSetPictures);
  f(&AppState::StageTitles);
  f(&AppState::OwnActionNames);
  f(&AppState::EnemyActionNames);
  f(&AppState::MapEventNames);
  f(&AppState::MusicNames);
  f(&AppState::TileStore);
  f(&AppState::FontTable);
}

struct LoadRomResult {
  bool ok = false;
  std::string message;  // on refusal: the text to show (UTF-8), under `title`
  std::string title;
  int mapper = 0;  // on success: 74 or 194, the Mapper item to check
};

// Loads the image `bytes` with the name lists of `configDir`.
// The load runs on a fresh state, whose tables replace those of `state` only
// when it succeeds: a refused image leaves every table as it was, and what no
// loader fills (clipboards, backups, window values) stays. On success
// `RomPath` := romPath and `ConfigDir` := configDir. Shows nothing for a
// refusal (the caller shows the result); the tile-set checks show their own
// messages while loading.
LoadRomResult LoadRom(AppState& state, ByteSet bytes, const std::filesystem::path& configDir,
                      const std::filesystem::path& romPath = {});
// Reads the whole file first; a file that cannot be read is refused.
LoadRomResult LoadRom(AppState& state, const std::filesystem::path& romPath, const std::filesystem::path& configDir);

// The loaders of LoadRom, in their order, on `state` itself (name lists from
// its ConfigDir); returns the Mapper choice. Throws on a fault, leaving
// `state` half filled: LoadRom runs it on a fresh state.
int ReadImageTables(AppState& state, ByteSet bytes);

}  // namespace zarq
