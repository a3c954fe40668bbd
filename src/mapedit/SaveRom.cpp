#include "mapedit/SaveRom.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "core/AppState.h"
#include "packing/PuzzleTitleShopPacker.h"
#include "packing/StageMapPacker.h"
#include "platform/Platform.h"
#include "rom/NameLists.h"
#include "rom/RomImage.h"

namespace zarq {
namespace {

std::string Utf8Path(const std::filesystem::path& path) {
  const std::u8string u8 = path.u8string();
  return std::string(u8.begin(), u8.end());
}

std::string Reason(int error) {
  switch (error) {
    case EACCES:
    case EPERM:
      return "没有访问权限";
    case EROFS:
      return "文件位于只读的磁盘上";
    case ENOENT:
      return "文件不存在";
    case ENOSPC:
    case EDQUOT:
      return "磁盘空间不足";
    default:
      return std::strerror(error);
  }
}

// Copies as much of `bytes` as fits at `offset` of `image`.
void Overlay(ByteSet& image, std::size_t offset, const std::uint8_t* bytes, std::size_t count) {
  if (offset >= image.size()) return;
  count = std::min(count, image.size() - offset);
  std::copy(bytes, bytes + count, image.begin() + static_cast<std::ptrdiff_t>(offset));
}

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() { Close(); }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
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

std::optional<int> ReadWholeFile(const std::filesystem::path& path, ByteSet& bytes) {
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) return errno;
  bytes.clear();
  std::uint8_t buffer[1 << 16];
  for (;;) {
    const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (n == 0) break;
    bytes.insert(bytes.end(), buffer, buffer + n);
  }
  return std::nullopt;
}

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

void Report(const std::string& text) {
  platform::Current().MessageBox(text, kSaveErrorTitle, platform::Buttons::Ok, platform::Icon::Error);
}

}  // namespace

std::vector<SavePacker> DefaultSavePackers() { return {SaveStageMaps, SavePuzzleTitlesShops}; }

ByteSet BuildSavedImage(const AppState& state, const ByteSet& current) {
  const ByteSet& loaded = state.RomFile.Bytes();
  ByteSet image(loaded.begin(), loaded.begin() + static_cast<std::ptrdiff_t>(std::min(loaded.size(), kRomImageSize)));
  image.resize(kRomImageSize, 0);
  if (current.size() > kRomImageSize) image.insert(image.end(), current.begin() + kRomImageSize, current.end());

  Overlay(image, 0, state.RomHead.data(), std::min(state.RomHead.size(), kRomHeadSize));
  for (int k = 1; k <= std::min(state.RomBanks.size(), kRomBankCount); ++k)
    Overlay(image, kSavedBanksOffset + static_cast<std::size_t>(k - 1) * kPrgBankSize, state.RomBanks[k].Data().data(),
            kPrgBankSize);
  const ByteSet graphics = state.TileStore.Data();
  Overlay(image, kSavedGraphicsOffset, graphics.data(), std::min(graphics.size(), kSavedGraphicsSize));
  // The text-library editor keeps its glyphs in RomFile, not in the banks.
  state.FontTable.CopyFontBlocks(state.RomFile, image);
  image[kFixedPatchOffset] = kFixedPatchByte;
  return image;
}

std::optional<std::string> ReplaceFileContents(const std::filesystem::path& path, const ByteSet& bytes) {
  std::error_code ec;
  const std::filesystem::path target = std::filesystem::canonical(path, ec);
  if (ec) return Reason(ec.value());
  struct stat st {};
  if (::stat(target.c_str(), &st) != 0) return Reason(errno);
  if (!S_ISREG(st.st_mode)) return std::string("不是普通文件");
  // Root may write anything; a file its user marked read-only is still left alone.
  if (!WritableByMode(st) || ::access(target.c_str(), W_OK) != 0) return std::string("文件为只读");

  std::string temp = (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
  FileDescriptor fd(::mkstemp(temp.data()));
  if (fd.get() < 0) return "无法在文件所在的文件夹中建立临时文件（" + Reason(errno) + "）";
  auto fail = [&](int error) {
    fd.Close();
    ::unlink(temp.c_str());
    return Reason(error);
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
  FileDescriptor dir(::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() >= 0) ::fsync(dir.get());
  return std::nullopt;
}

SaveRomResult SaveRom(AppState& state, const std::vector<SavePacker>& packers) {
  SaveRomResult result;
  if (state.RomPath.empty() || state.RomHead.empty()) return result;
  for (const SavePacker& packer : packers) packer(state);

  const std::filesystem::path romPath = std::filesystem::u8path(state.RomPath);
  ByteSet current;
  std::optional<std::string> failure;
  if (std::optional<int> error = ReadWholeFile(romPath, current))
    failure = Reason(*error);
  else
    failure = ReplaceFileContents(romPath, BuildSavedImage(state, current));
  result.imageWritten = !failure;
  if (failure) Report("无法保存文件：" + state.RomPath + "\r\n原因：" + *failure + "\r\n该文件未被修改。");

  struct NameList {
    const char* file;
    const Array1<GbkText>& names;
    int count;
  };
  const NameList lists[] = {
      {kStageTitlesFile, state.StageTitles, 32},
      {kOwnActionNamesFile, state.OwnActionNames, 256},
      {kEnemyActionNamesFile, state.EnemyActionNames, 256},
      {kMapEventNamesFile, state.MapEventNames, 256},
  };
  result.nameListsWritten = true;
  for (const NameList& list : lists) {
    Array1<GbkText> names = list.names;
    names.resize(list.count);
    const std::filesystem::path file = ConfigFolder(state) / std::filesystem::u8path(list.file);
    if (WriteConfigNameList(file, names)) continue;
    result.nameListsWritten = false;
    Report("无法写入名称列表文件：" + Utf8Path(file));
  }
  return result;
}

}  // namespace zarq
