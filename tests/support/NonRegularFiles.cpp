#include "NonRegularFiles.h"

#include <sys/stat.h>

#include <stdexcept>

#include "TestImage.h"

namespace zarq::test {

void ReplaceByFifo(const std::filesystem::path& path) {
  std::filesystem::remove(path);
  if (::mkfifo(path.c_str(), 0600) != 0) throw std::runtime_error("mkfifo " + path.string());
}

void ReplaceByLinkToZero(const std::filesystem::path& path) {
  std::filesystem::remove(path);
  std::filesystem::create_symlink("/dev/zero", path);
}

std::vector<NonRegularFile> MakeNonRegularFiles(const std::filesystem::path& folder, const std::string& stem,
                                                std::size_t largeSize) {
  const std::vector<NonRegularFile> files = {
      {"FIFO", folder / (stem + ".fifo")},
      {"link to /dev/zero", folder / (stem + ".zero")},
      {"folder", folder / (stem + ".folder")},
      {"larger file", folder / (stem + ".large")},
  };
  ReplaceByFifo(files[0].path);
  ReplaceByLinkToZero(files[1].path);
  std::filesystem::create_directory(files[2].path);
  WriteBytes(files[3].path, {});
  std::filesystem::resize_file(files[3].path, largeSize);
  return files;
}

}  // namespace zarq::test
