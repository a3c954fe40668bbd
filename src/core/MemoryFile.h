#pragma once
// A file held in memory with one read/write position shared by every access,
// as the opened image is used: reads continue where the last one ended.
#include <cstdint>

#include "core/Types.h"

namespace zarq {

class MemoryFile {
 public:
  MemoryFile() = default;
  explicit MemoryFile(ByteSet bytes) : data_(std::move(bytes)) {}

  bool IsOpen() const { return open_; }
  void Open(ByteSet bytes) {
    data_ = std::move(bytes);
    pos_ = 0;
    open_ = true;
  }
  void Close() {
    data_.clear();
    pos_ = 0;
    open_ = false;
  }

  std::size_t Size() const { return data_.size(); }
  std::size_t Position() const { return pos_; }
  // Positions past the end are clamped to the end.
  void Seek(std::size_t offset) { pos_ = offset < data_.size() ? offset : data_.size(); }
  // Fewer bytes when the file ends first.
  ByteSet Read(std::size_t count);
  // Writes inside the file only; returns false (writing nothing) past its end.
  bool Write(const ByteSet& bytes);
  bool WriteAt(std::size_t offset, const ByteSet& bytes) {
    Seek(offset);
    return offset <= data_.size() && Write(bytes);
  }

  const ByteSet& Bytes() const { return data_; }

 private:
  ByteSet data_;
  std::size_t pos_ = 0;
  bool open_ = false;
};

}  // namespace zarq
