/*
 * Holds a whole image as one fixed-size byte array and patches it in place. Bank and tile writers
 * check their own ranges, turn the position into a file offset and end in the raw writer, so a
 * later write replaces an earlier one where they overlap. Bad positions and failed file access
 * throw, while removing the temporary folder ignores errors.
 */
#include "TestImage.h"

#include <fstream>
#include <random>
#include <stdexcept>

namespace zarq::test {

TestImage::TestImage() : bytes_(kImageSize, 0) {
  // The mapper number is split over two bytes: the high half of A3 is its low digit and the high
  // half of 40 its high digit, giving 0x4A = 74. Bytes 8 to 15 stay zero.
  const ByteSet header = {'N', 'E', 'S', 0x1A, 16, 32, 0xA3, 0x40};
  std::copy(header.begin(), header.end(), bytes_.begin());
}

TestImage& TestImage::SetHeaderByte(int index, std::uint8_t value) {
  // at() throws for an index past the image, and for a negative one, which the cast makes huge.
  bytes_.at(static_cast<std::size_t>(index)) = value;
  return *this;
}

TestImage& TestImage::Put(int bank, int cpuAddress, const ByteSet& bytes) {
  // The end may equal 0xC000: two bytes fit at 0xBFFE but throw at 0xBFFF instead of spilling into
  // the next bank.
  if (bank < 0 || bank > 15 || cpuAddress < 0x8000 || cpuAddress + static_cast<long>(bytes.size()) > 0xC000)
    throw std::out_of_range("TestImage::Put outside a bank");
  return PutAt(FileOffset(bank, cpuAddress), bytes);
}

TestImage& TestImage::PutWord(int bank, int cpuAddress, int value) {
  // Low byte first, as the 6502 reads addresses: 0x8100 is stored as 00 81.
  return Put(bank, cpuAddress,
             {static_cast<std::uint8_t>(value & 0xFF), static_cast<std::uint8_t>((value >> 8) & 0xFF)});
}

TestImage& TestImage::PutTile(int block, int tile, const ByteSet& sixteen) {
  if (block < 0 || block > 255 || tile < 0 || tile > 63 || sixteen.size() != 16)
    throw std::out_of_range("TestImage::PutTile");
  // Block 1, tile 2 goes to 0x40010 + 0x400 + 0x20 = 0x40430.
  return PutAt(kChrOffset + static_cast<std::size_t>(block) * 0x400 + static_cast<std::size_t>(tile) * 16, sixteen);
}

TestImage& TestImage::PutAt(std::size_t offset, const ByteSet& bytes) {
  if (offset + bytes.size() > bytes_.size()) throw std::out_of_range("TestImage::PutAt");
  std::copy(bytes.begin(), bytes.end(), bytes_.begin() + static_cast<long>(offset));
  return *this;
}

void TestImage::WriteFile(const std::filesystem::path& path) const { WriteBytes(path, bytes_); }

TempDir::TempDir() {
  std::random_device rd;
  // Two random numbers in the name keep test runs at the same time apart.
  path_ = std::filesystem::temp_directory_path() / ("zarq-test-" + std::to_string(rd()) + std::to_string(rd()));
  std::filesystem::create_directories(path_);
  // Whatever the umask: a test acting as another user reaches the files in it.
  namespace fs = std::filesystem;
  fs::permissions(path_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read |
                             fs::perms::others_exec);
}

TempDir::~TempDir() {
  std::error_code ec;
  // Gives the owner back rights a test may have removed, without which the folder could not be
  // emptied. The error-code overloads keep the destructor from throwing on file errors.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
  std::filesystem::remove_all(path_, ec);
}

void WriteBytes(const std::filesystem::path& path, const ByteSet& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A failed open, such as a missing parent folder, also surfaces here, because the write then
  // does nothing.
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

void WriteText(const std::filesystem::path& path, const std::string& bytes) {
  WriteBytes(path, ByteSet(bytes.begin(), bytes.end()));
}

ByteSet ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  // Stream buffer iterators keep whitespace bytes, which formatted reading would skip; an empty
  // file gives an empty set.
  return ByteSet(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace zarq::test
