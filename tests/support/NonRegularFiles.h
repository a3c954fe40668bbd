#pragma once
// Paths a user may pick or leave behind that hold no file to read whole: a
// FIFO (reading it waits for a writer), a link to an endless device, a
// folder, and a regular file larger than any image. Each is to be refused
// without a read and without waiting.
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

}  // namespace zarq::test
