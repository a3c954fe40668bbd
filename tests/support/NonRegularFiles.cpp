/*
 * Creates paths and process states under which file access is refused or breaks off. Both guard
 * classes change the whole process, save the old state in the constructor and put it back in the
 * destructor, so they belong in a scope of their own. Setup errors throw; failing to become root
 * again aborts.
 */
#include "NonRegularFiles.h"

#include <grp.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include "TestImage.h"

namespace zarq::test {

void ReplaceByFifo(const std::filesystem::path& path) {
  // mkfifo fails if the path exists; removing a path that does not exist is no error.
  std::filesystem::remove(path);
  if (::mkfifo(path.c_str(), 0600) != 0) throw std::runtime_error("mkfifo " + path.string());
}

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
  if (::getrlimit(RLIMIT_FSIZE, &saved_) != 0) throw std::runtime_error("getrlimit");
  // Only the soft limit is lowered. The hard limit stays, so the destructor may raise the soft one
  // again without being root.
  struct rlimit small = saved_;
  small.rlim_cur = bytes;
  previous_ = ::signal(SIGXFSZ, SIG_IGN);
  // A constructor that throws gets no destructor call, so the signal handler is put back by hand.
  if (::setrlimit(RLIMIT_FSIZE, &small) != 0) {
    ::signal(SIGXFSZ, previous_);
    throw std::runtime_error("setrlimit");
  }
}

FileSizeLimit::~FileSizeLimit() {
  ::setrlimit(RLIMIT_FSIZE, &saved_);
  ::signal(SIGXFSZ, previous_);
}

UnprivilegedUser::UnprivilegedUser() {
  if (::geteuid() != 0) return;
  constexpr uid_t kNobody = 65534;
  // With size 0 getgroups only returns the count; the second call fills the list.
  const int count = ::getgroups(0, nullptr);
  groups_.resize(count > 0 ? static_cast<std::size_t>(count) : 0);
  if (count < 0 || ::getgroups(count, groups_.data()) != count)
    throw std::system_error(errno, std::generic_category(), "getgroups");
  group_ = ::getegid();
  dumpable_ = ::prctl(PR_GET_DUMPABLE);
  // Set before the first id changes, so that Restore also undoes a drop that failed half way.
  dropped_ = true;
  // Groups and group first: once the user is nobody, neither may change.
  const gid_t nobody = kNobody;
  if (::setgroups(1, &nobody) != 0 || ::setegid(kNobody) != 0 || ::seteuid(kNobody) != 0) {
    // The calls in Restore may overwrite errno, so it is saved for the exception.
    const int error = errno;
    Restore();
    throw std::system_error(error, std::generic_category(), "acting as user nobody");
  }
}

UnprivilegedUser::~UnprivilegedUser() { Restore(); }

void UnprivilegedUser::Restore() {
  if (!dropped_) return;
  // The user id comes back first, because setting the groups again needs root's rights.
  dropped_ = false;
  // Without root back every later test would run as the wrong user.
  if (::seteuid(0) != 0 || ::setegid(group_) != 0 || ::setgroups(groups_.size(), groups_.data()) != 0) std::abort();
  // A change of ids leaves the process undumpable; the leak checker that
  // inspects it at exit, and core dumps, want it as it was.
  ::prctl(PR_SET_DUMPABLE, dumpable_);
}

void ReplaceByLinkToZero(const std::filesystem::path& path) {
  std::filesystem::remove(path);
  std::filesystem::create_symlink("/dev/zero", path);
}

std::vector<NonRegularFile> MakeNonRegularFiles(const std::filesystem::path& folder, const std::string& stem,
                                                std::size_t largeSize) {
  // The calls below pick the paths by index, so the order here must match them.
  const std::vector<NonRegularFile> files = {
      {"FIFO", folder / (stem + ".fifo")},
      {"link to /dev/zero", folder / (stem + ".zero")},
      {"folder", folder / (stem + ".folder")},
      {"larger file", folder / (stem + ".large")},
  };
  ReplaceByFifo(files[0].path);
  ReplaceByLinkToZero(files[1].path);
  std::filesystem::create_directory(files[2].path);
  // resize_file needs an existing file, so an empty one is written first.
  WriteBytes(files[3].path, {});
  std::filesystem::resize_file(files[3].path, largeSize);
  return files;
}

}  // namespace zarq::test
