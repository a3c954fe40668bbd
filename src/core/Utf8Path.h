#pragma once
// A path meets text (a message, a window caption, the file dialog's answer) as
// UTF-8, whatever the path holds; Chinese folder names must survive both ways.
#include <filesystem>
#include <string>
#include <string_view>

namespace zarq {

inline std::string PathUtf8(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

inline std::filesystem::path PathFromUtf8(std::string_view utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

}  // namespace zarq
