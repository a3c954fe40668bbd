#pragma once
// Where the program's own files are: the folder of the running executable and
// the configuration folder shipped beside it (the build puts a copy beside the
// executables of the build tree too).
#include <string>

namespace zarq {

// The folder that holds the running executable, as a file-system path.
std::string ProgramDirectory();
// ProgramDirectory() followed by "/默认配置文件".
std::string ProgramConfigDir();

}  // namespace zarq
