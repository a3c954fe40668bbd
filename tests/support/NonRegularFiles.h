#pragma once
// Paths a user may pick or leave behind that hold no file to read whole: a
// FIFO (reading it waits for a writer), a link to an endless device, a
// folder, and a regular file larger than any image. Each is to be refused
// without a read and without waiting.
#include <sys/resource.h>
#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace zarq::test {

struct NonRegularFile {
  std::string what;  // names the case in a failure
  std::filesystem::path path;
};

// Makes them in `folder` under names starting with `stem`; the large file is
// sparse, `largeSize` bytes long.
std::vector<NonRegularFile> MakeNonRegularFiles(const std::filesystem::path& folder, const std::string& stem,
                                                std::size_t largeSize);

// Replaces whatever is at `path` by a FIFO, or by a link to /dev/zero.
void ReplaceByFifo(const std::filesystem::path& path);
void ReplaceByLinkToZero(const std::filesystem::path& path);

// While it lives, no file of this process may grow past `bytes`: a write
// beyond fails half way (SIGXFSZ is ignored, so it fails instead of killing).
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes);
  ~FileSizeLimit();
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  struct rlimit saved_ {};
  void (*previous_)(int) = nullptr;
};

// While it lives, a process running as root acts as user and group nobody
// (65534), so that a file's permissions refuse it as they refuse a user; for
// any other user it changes nothing. Only the effective ids change (the real
// and saved ones stay root), so that root comes back at the end of the scope.
class UnprivilegedUser {
 public:
  UnprivilegedUser();
  ~UnprivilegedUser();
  UnprivilegedUser(const UnprivilegedUser&) = delete;
  UnprivilegedUser& operator=(const UnprivilegedUser&) = delete;

 private:
  void Restore();

  bool dropped_ = false;
  gid_t group_ = 0;
  std::vector<gid_t> groups_;
  int dumpable_ = 1;
};

}  // namespace zarq::test
