#pragma once
// Opening an image: every table is read from it, in the order the later
// loaders rely on, and the Mapper menu's choice is taken from its header.
#include <filesystem>
#include <string>

#include "core/Types.h"

namespace zarq {

struct AppState;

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

}  // namespace zarq
