/*
 * Finds the program's folder through the /proc link to the running executable and builds the
 * configuration path from it.
 */
#include "core/ProgramFolder.h"

#include <filesystem>
#include <system_error>

namespace zarq {

std::string ProgramDirectory() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec && exe.has_parent_path()) return exe.parent_path().string();
  // Without a readable link, the current directory stands in.
  return std::filesystem::current_path(ec).string();
}

std::string ProgramConfigDir() {
  return (std::filesystem::path(ProgramDirectory()) / std::filesystem::path(u8"默认配置文件")).string();
}

}  // namespace zarq
