/*
 * Copies bytes out of and into the in-memory file at the shared position, which advances by the
 * bytes moved.
 */
#include "core/MemoryFile.h"

#include <algorithm>

namespace zarq {

ByteSet MemoryFile::Read(std::size_t count) {
  const std::size_t n = std::min(count, data_.size() - pos_);
  ByteSet out(data_.begin() + pos_, data_.begin() + pos_ + n);
  pos_ += n;
  return out;
}

bool MemoryFile::Write(const ByteSet& bytes) {
  // pos_ never exceeds the size, so this subtraction cannot wrap.
  if (bytes.size() > data_.size() - pos_) return false;
  std::copy(bytes.begin(), bytes.end(), data_.begin() + pos_);
  pos_ += bytes.size();
  return true;
}

}  // namespace zarq
