#include "rom/LoadRom.h"

#include <exception>
#include <memory>

#include "core/Utf8Path.h"
#include "core/WholeFile.h"
#include "model/AppState.h"
#include "rom/Mapper.h"
#include "rom/Persons.h"
#include "rom/Robots.h"
#include "rom/RomImage.h"
#include "rom/StageUnits.h"
#include "rom/Stages.h"
#include "rom/TableLoads.h"
#include "rom/Weapons.h"

namespace zarq {
namespace {

LoadRomResult Refused(std::string message) {
  LoadRomResult result;
  result.message = std::move(message);
  result.title = kRefusalTitle;
  return result;
}

// What the loaders read of the state before them: the lines of the name
// lists and the starting-unit slots that the files and the image do not give.
void CarryOver(const AppState& from, AppState& to) {
  to.StageTitles = from.StageTitles;
  to.OwnActionNames = from.OwnActionNames;
  to.EnemyActionNames = from.EnemyActionNames;
  to.MapEventNames = from.MapEventNames;
  to.StartingUnits = from.StartingUnits;
}

// Every table the loaders fill. Anything else (clipboards, backups, window
// values) stays as the current state has it.
void TakeLoadedTables(AppState& from, AppState& to) {
  to.RomHead = std::move(from.RomHead);
  to.RomBanks = std::move(from.RomBanks);
  to.RomFile = std::move(from.RomFile);
  to.RomPath = std::move(from.RomPath);
  to.ConfigDir = std::move(from.ConfigDir);
  to.Stages = std::move(from.Stages);
  to.Persons = std::move(from.Persons);
  to.Weapons = std::move(from.Weapons);
  to.Robots = std::move(from.Robots);
  to.Items = std::move(from.Items);
  to.Growth = std::move(from.Growth);
  to.Experience = std::move(from.Experience);
  to.RangeCorrection = std::move(from.RangeCorrection);
  to.SystemTexts = std::move(from.SystemTexts);
  to.SpiritCosts = std::move(from.SpiritCosts);
  to.VictoryTexts = std::move(from.VictoryTexts);
  to.SystemTextSources = std::move(from.SystemTextSources);
  to.VictoryTextSources = std::move(from.VictoryTextSources);
  to.ShopItems = std::move(from.ShopItems);
  to.StartingUnits = std::move(from.StartingUnits);
  to.EventScripts = std::move(from.EventScripts);
  to.TileSetPictures = std::move(from.TileSetPictures);
  to.StageTitles = std::move(from.StageTitles);
  to.OwnActionNames = std::move(from.OwnActionNames);
  to.EnemyActionNames = std::move(from.EnemyActionNames);
  to.MapEventNames = std::move(from.MapEventNames);
  to.MusicNames = std::move(from.MusicNames);
  to.TileStore = std::move(from.TileStore);
  to.FontTable = std::move(from.FontTable);
}

}  // namespace

LoadRomResult LoadRom(AppState& state, ByteSet bytes, const std::filesystem::path& configDir,
                      const std::filesystem::path& romPath) {
  if (auto refusal = RomImageRefusal(bytes)) return Refused(*refusal);

  LoadRomResult result;
  try {
    // The loaders run on a fresh state, which gives its tables to `state`
    // only when all of them succeeded.
    auto staged = InitGlobals();
    CarryOver(state, *staged);
    staged->ConfigDir = configDir;
    staged->RomPath = romPath;
    MemoryFile file;
    file.Open(std::move(bytes));
    ReadRomImage(*staged, std::move(file));
    LoadStages(*staged);
    LoadWeapons(*staged);
    LoadPersons(*staged);
    LoadRobots(*staged);
    LoadItemTextAndEventTables(*staged);
    BuildStageUnitLists(*staged);
    result.mapper = CheckedMapperFor(staged->RomHead);
    ApplyMapperHeader(*staged, result.mapper);
    TakeLoadedTables(*staged, state);
  } catch (const std::exception& e) {
    return Refused(std::string("读取文件数据时出错，未打开该文件：") + e.what());
  }
  result.ok = true;
  return result;
}

LoadRomResult LoadRom(AppState& state, const std::filesystem::path& romPath, const std::filesystem::path& configDir) {
  WholeFileRead file = ReadWholeFile(romPath, kMaxRomFileSize);
  if (!file.bytes) return Refused(kRefusalUnreadable + PathUtf8(romPath) + kRefusalReason + file.reason);
  return LoadRom(state, std::move(*file.bytes), configDir, romPath);
}

}  // namespace zarq
