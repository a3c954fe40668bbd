#include "rom/RomImage.h"

#include "model/AppState.h"
#include "rom/NameLists.h"

namespace zarq {

std::optional<std::string> RomImageRefusal(const ByteSet& bytes) {
  if (bytes.size() > 4 && bytes[4] == 0x20) return std::string(kRefusal32Banks);
  if (bytes.size() < kRomImageSize) return std::string(kRefusalShort);
  return std::nullopt;
}

bool ReadRomImage(AppState& state, MemoryFile file) {
  if (!file.IsOpen()) return false;
  state.RomFile = std::move(file);
  state.RomFile.Seek(0);
  state.RomHead = state.RomFile.Read(kRomHeadSize);

  ReadNameLists(state);

  state.RomBanks.clear();
  state.Stages.clear();
  state.Persons.clear();
  state.Robots.clear();
  state.Weapons.clear();

  // The reads go on from the end of `RomHead`: element k is file offset 0x10 + 0x4000 k.
  for (int k = 1; k <= kRomBankCount; ++k) state.RomBanks.append(RomBank(state.RomFile.Read(kPrgBankSize)));

  state.TileStore.Load(state.RomFile);
  state.FontTable.Load(state.ConfigDir, state.RomFile);
  return true;
}

}  // namespace zarq
