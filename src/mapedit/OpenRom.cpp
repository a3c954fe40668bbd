#include "mapedit/OpenRom.h"

#include <fstream>
#include <iterator>

namespace zarq {

std::optional<ByteSet> ReadEditableFile(const std::filesystem::path& path) {
  // in | out neither creates nor truncates the file.
  std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
  if (!file) return std::nullopt;
  ByteSet bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (file.bad()) return std::nullopt;
  return bytes;
}

}  // namespace zarq
