#include "NonRegularFiles.h"

#include <signal.h>
#include <sys/stat.h>

#include <stdexcept>

#include "TestImage.h"

namespace zarq::test {

void ReplaceByFifo(const std::filesystem::path& path) {
  std::filesystem::remove(path);
  if (::mkfifo(path.c_str(), 0600) != 0) throw std::runtime_error("mkfifo " + path.string());
}

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
  if (::getrlimit(RLIMIT_FSIZE, &saved_) != 0) throw std::runtime_error("getrlimit");
  struct rlimit small = saved_;
  small.rlim_cur = bytes;
  previous_ = ::signal(SIGXFSZ, SIG_IGN);
  if (::setrlimit(RLIMIT_FSIZE, &small) != 0) {
    ::signal(SIGXFSZ, previous_);
    throw std::runtime_error("setrlimit");
  }
}

FileSizeLimit::~FileSizeLimit() {
  ::setrlimit(RLIMIT_FSIZE, &saved_);
  ::signal(SIGXFSZ, previous_);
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
