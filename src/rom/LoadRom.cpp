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

}  // namespace

int ReadImageTables(AppState& state, ByteSet bytes) {
  MemoryFile file;
  file.Open(std::move(bytes));
  ReadRomImage(state, std::move(file));
  LoadStages(state);
  LoadWeapons(state);
  LoadPersons(state);
  LoadRobots(state);
  LoadItemTextAndEventTables(state);
  BuildStageUnitLists(state);
  const int mapper = CheckedMapperFor(state.RomHead);
  ApplyMapperHeader(state, mapper);
  return mapper;
}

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
    result.mapper = ReadImageTables(*staged, std::move(bytes));
    ForEachLoadedTable([&](auto table) { state.*table = std::move((*staged).*table); });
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
