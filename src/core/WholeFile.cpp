#include "core/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

namespace zarq {
namespace {

WholeFileRead Refused(std::string reason, int error = 0) {
  WholeFileRead result;
  result.reason = std::move(reason);
  result.error = error;
  return result;
}

std::string SizeText(std::size_t bytes) {
  constexpr std::size_t kMiB = std::size_t{1} << 20;
  if (bytes >= kMiB && bytes % kMiB == 0) return std::to_string(bytes / kMiB) + " MiB";
  return std::to_string(bytes) + " 字节";
}

// What the path is when it is no regular file; nothing when it is one.
std::optional<std::string> NoRegularFile(const struct stat& st) {
  if (S_ISREG(st.st_mode)) return std::nullopt;
  if (S_ISDIR(st.st_mode)) return "不是普通文件，而是文件夹";
  if (S_ISFIFO(st.st_mode)) return "不是普通文件，而是管道";
  if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return "不是普通文件，而是设备";
  return "不是普通文件";
}

// Why a file of this kind and size is not read; nothing when it may be.
std::optional<std::string> Unreadable(const struct stat& st, std::size_t maxBytes) {
  if (std::optional<std::string> kind = NoRegularFile(st)) return kind;
  if (st.st_size < 0 || static_cast<unsigned long long>(st.st_size) > maxBytes) return "文件大于 " + SizeText(maxBytes);
  return std::nullopt;
}

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() { Close(); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  // The error of close itself, or 0.
  int Close() {
    if (fd_ < 0) return 0;
    const int result = ::close(fd_);
    fd_ = -1;
    return result == 0 ? 0 : errno;
  }

 private:
  int fd_;
};

int WriteAll(int fd, const ByteSet& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    done += static_cast<std::size_t>(n);
  }
  return 0;
}

bool WritableByMode(const struct stat& st) { return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0; }

// Makes an empty file where none is, with the permissions a new file gets.
// False when it was there already.
bool CreateEmpty(const std::filesystem::path& path) {
  Descriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
  return fd.get() >= 0;
}

std::optional<std::string> ReplaceRegularFile(const std::filesystem::path& path, const ByteSet& bytes) {
  std::error_code ec;
  const std::filesystem::path target = std::filesystem::canonical(path, ec);
  if (ec) return FileErrorReason(ec.value());
  struct stat st {};
  if (::stat(target.c_str(), &st) != 0) return FileErrorReason(errno);
  if (std::optional<std::string> kind = NoRegularFile(st)) return kind;
  // Root may write anything; a file its user marked read-only is still left alone.
  if (!WritableByMode(st) || ::access(target.c_str(), W_OK) != 0) return std::string("文件为只读");

  // Named first: GCC 12 warns falsely (-Wrestrict) on a literal put before a temporary string.
  const std::string name = target.filename().string();
  std::string temp = (target.parent_path() / ("." + name + ".XXXXXX")).string();
  Descriptor fd(::mkstemp(temp.data()));
  if (fd.get() < 0) return "无法在文件所在的文件夹中建立临时文件（" + FileErrorReason(errno) + "）";
  auto fail = [&](int error) {
    fd.Close();
    ::unlink(temp.c_str());
    return FileErrorReason(error);
  };
  if (int error = WriteAll(fd.get(), bytes)) return fail(error);
  if (::fchmod(fd.get(), st.st_mode & 07777) != 0) return fail(errno);
  if (::fchown(fd.get(), st.st_uid, st.st_gid) != 0) {
    // Only root may hand the file back to another owner; anyone else keeps it as their own.
  }
  if (::fsync(fd.get()) != 0) return fail(errno);
  if (int error = fd.Close()) return fail(error);
  if (::rename(temp.c_str(), target.c_str()) != 0) return fail(errno);

  // Makes the rename itself durable.
  Descriptor dir(::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() >= 0) ::fsync(dir.get());
  return std::nullopt;
}

}  // namespace

std::string FileErrorReason(int error) {
  switch (error) {
    case EACCES:
    case EPERM: return "没有访问权限";
    case EROFS: return "文件位于只读的磁盘上";
    case ENOENT:
    case ENOTDIR: return "文件不存在";
    case ENOSPC:
    case EDQUOT: return "磁盘空间不足";
    case ELOOP: return "符号链接的层数过多";
    default: return std::strerror(error);
  }
}

WholeFileRead ReadWholeFile(const std::filesystem::path& path, std::size_t maxBytes, FileAccess access) {
  // The kind is checked before the open: opening a FIFO for reading waits for a writer.
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return Refused(FileErrorReason(errno), errno);
  if (std::optional<std::string> reason = Unreadable(st, maxBytes)) return Refused(*reason);

  // Non-blocking and checked again once open, in case the path was swapped in between.
  const int mode = access == FileAccess::ReadWrite ? O_RDWR : O_RDONLY;
  Descriptor fd(::open(path.c_str(), mode | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (fd.get() < 0) return Refused(FileErrorReason(errno), errno);
  if (::fstat(fd.get(), &st) != 0) return Refused(FileErrorReason(errno), errno);
  if (std::optional<std::string> reason = Unreadable(st, maxBytes)) return Refused(*reason);

  ByteSet bytes(static_cast<std::size_t>(st.st_size));
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::read(fd.get(), bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Refused(FileErrorReason(errno), errno);
    if (n == 0) break;  // the file shrank since fstat
    done += static_cast<std::size_t>(n);
  }
  bytes.resize(done);
  WholeFileRead result;
  result.bytes = std::move(bytes);
  return result;
}

std::optional<std::string> ReplaceFileContents(const std::filesystem::path& path, const ByteSet& bytes,
                                               MissingFile missing) {
  const bool created = missing == MissingFile::Create && CreateEmpty(path);
  std::optional<std::string> failure = ReplaceRegularFile(path, bytes);
  // A failed write leaves no empty file behind where there was none.
  if (failure && created) ::unlink(path.c_str());
  return failure;
}

}  // namespace zarq
