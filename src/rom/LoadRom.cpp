#include "rom/LoadRom.h"

#include <exception>
#include <memory>

#include "model/AppState.h"
#include "core/Utf8Path.h"
#include "core/WholeFile.h"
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

}  // namespace

LoadRomResult LoadRom(AppState& state, ByteSet bytes, const std::filesystem::path& configDir,
                      const std::filesystem::path& romPath) {
  if (auto refusal = RomImageRefusal(bytes)) return Refused(*refusal);

  LoadRomResult result;
  try {
    // Each loader replaces its own tables; anything else (clipboards, window
    // values, the tails of the name lists) carries over from the current state.
    auto staged = std::make_unique<AppState>(state);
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
    state = std::move(*staged);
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
