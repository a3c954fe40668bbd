#pragma once
// Reading a file whole into memory and replacing a file's whole contents, the
// one way the program does each. Only a regular file (links followed) no
// larger than the caller's cap is read: a folder, a device, a FIFO or a huge
// file is refused before a byte is read, so a path that is no image never
// makes the editor wait or run out of memory.
#include <cerrno>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include "core/Types.h"

namespace zarq {

enum class FileAccess {
  Read,
  // Opened for reading and writing: a file that may not be written is refused too.
  ReadWrite,
};

struct WholeFileRead {
  std::optional<ByteSet> bytes;  // the whole file, when it was read
  std::string reason;            // otherwise why not (UTF-8), to follow the file's name in a message
  int error = 0;                 // the system's error number behind `reason`, 0 when it is none
  // No such file (a missing name list is no fault, a FIFO in its place is).
  bool Missing() const { return error == ENOENT || error == ENOTDIR; }
};

// The file at `path` in one sized read, or the reason it was not read.
WholeFileRead ReadWholeFile(const std::filesystem::path& path, std::size_t maxBytes,
                            FileAccess access = FileAccess::Read);

enum class MissingFile {
  Refuse,  // the image: 保存 never makes a file the user did not open
  Create,  // the name lists, written whether or not they were there
};

// Replaces the whole contents of the regular file `path` (a link is
// followed): the bytes go to a new temporary file in the same folder, which is
// flushed to disk and renamed over the file, so an interrupted write leaves
// the old file whole and no other kind of file is ever opened. The file keeps
// its permissions and, where allowed, its owner; one without write permission
// is refused. The reason (UTF-8) when it failed, the file then unchanged.
std::optional<std::string> ReplaceFileContents(const std::filesystem::path& path, const ByteSet& bytes,
                                               MissingFile missing = MissingFile::Refuse);

// A short text for a system error number, as the messages show it.
std::string FileErrorReason(int error);

}  // namespace zarq
