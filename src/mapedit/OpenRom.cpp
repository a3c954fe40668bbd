/*
 * Reads the chosen file whole through the shared reader, requesting read-write access.
 */
#include "mapedit/OpenRom.h"

#include "rom/RomImage.h"

namespace zarq {

WholeFileRead ReadEditableFile(const std::filesystem::path& path) {
  return ReadWholeFile(path, kMaxRomFileSize, FileAccess::ReadWrite);
}

}  // namespace zarq
