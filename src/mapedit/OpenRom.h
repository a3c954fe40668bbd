#pragma once
// Reading the file the user chose to edit.
#include <filesystem>

#include "core/WholeFile.h"

namespace zarq {

// Shown under the refusal title when the file cannot be opened for both
// reading and writing (missing, read-only, a folder, a device, too large);
// followed by the path and the reason.
inline constexpr const char* kRefusalNotEditable = "无法以读写方式打开文件：";

// The whole image file, read through a handle opened for reading and
// writing, as 保存 will need it later; the file is closed again at once.
// Only a regular file of at most kMaxRomFileSize bytes is read.
WholeFileRead ReadEditableFile(const std::filesystem::path& path);

}  // namespace zarq
