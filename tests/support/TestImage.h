#pragma once
// Builds complete synthetic iNES images and configuration folders in code, so
// no test needs a real game image. Later tables add their own builders on top.
#include <cstdint>
#include <filesystem>
#include <string>

#include "core/Types.h"

namespace zarq::test {

class TestImage {
 public:
  static constexpr std::size_t kHeaderSize = 0x10;
  static constexpr std::size_t kPrgSize = 16 * 0x4000;
  static constexpr std::size_t kChrOffset = kHeaderSize + kPrgSize;  // 0x40010
  static constexpr std::size_t kChrSize = 256 * 0x400;
  static constexpr std::size_t kImageSize = kChrOffset + kChrSize;  // 0x80010

  // A zero-filled image with an iNES header for 16 PRG banks, 32 CHR banks and
  // mapper 74 (header bytes 6 and 7 = A3 40).
  TestImage();

  static std::size_t FileOffset(int bank, int cpuAddress) {
    return kHeaderSize + static_cast<std::size_t>(bank) * 0x4000 + static_cast<std::size_t>(cpuAddress - 0x8000);
  }

  TestImage& SetHeaderByte(int index, std::uint8_t value);
  // Bytes at a CPU address $8000-$BFFF of PRG bank 0-15.
  TestImage& Put(int bank, int cpuAddress, const ByteSet& bytes);
  TestImage& PutByte(int bank, int cpuAddress, std::uint8_t value) { return Put(bank, cpuAddress, {value}); }
  TestImage& PutWord(int bank, int cpuAddress, int value);
  // 16 bytes of tile `tile` (0-63) in 1 KB graphics block `block` (0-255).
  TestImage& PutTile(int block, int tile, const ByteSet& sixteen);
  // Raw bytes at a file offset.
  TestImage& PutAt(std::size_t offset, const ByteSet& bytes);

  std::uint8_t At(std::size_t offset) const { return bytes_.at(offset); }
  std::uint8_t At(int bank, int cpuAddress) const { return bytes_.at(FileOffset(bank, cpuAddress)); }
  const ByteSet& Bytes() const { return bytes_; }
  ByteSet& Bytes() { return bytes_; }
  void WriteFile(const std::filesystem::path& path) const;

 private:
  ByteSet bytes_;
};

// A temporary folder removed when the object goes away.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / std::filesystem::u8path(name); }

 private:
  std::filesystem::path path_;
};

void WriteBytes(const std::filesystem::path& path, const ByteSet& bytes);
void WriteText(const std::filesystem::path& path, const std::string& bytes);
ByteSet ReadBytes(const std::filesystem::path& path);

}  // namespace zarq::test
