#pragma once
// Reading the file the user chose to edit.
#include <filesystem>
#include <optional>

#include "core/Types.h"

namespace zarq {

// Shown under the refusal title when the file cannot be opened for both
// reading and writing (missing, read-only, a folder); followed by the path.
inline constexpr const char* kRefusalNotEditable = "无法以读写方式打开文件：";

// The whole file, read through a handle opened for reading and writing, as
// 保存 will need it later; the file is closed again at once. Nothing when it
// cannot be opened so or read.
std::optional<ByteSet> ReadEditableFile(const std::filesystem::path& path);

}  // namespace zarq
