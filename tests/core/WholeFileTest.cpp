#include <gtest/gtest.h>
#include <sys/stat.h>

#include <iterator>

#include "NonRegularFiles.h"
#include "TestImage.h"
#include "core/WholeFile.h"

using namespace zarq;

namespace {

namespace fs = std::filesystem;
constexpr std::size_t kCap = 4096;

ByteSet Counting(std::size_t n) {
  ByteSet bytes(n);
  for (std::size_t i = 0; i < n; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + (i >> 8));
  return bytes;
}

}  // namespace

TEST(ReadWholeFile, ARegularFileUpToTheCapIsReadWholeAlsoThroughALink) {
  test::TempDir dir;
  for (std::size_t size : {std::size_t{0}, std::size_t{1}, kCap - 1, kCap}) {
    const fs::path file = dir / ("f" + std::to_string(size));
    test::WriteBytes(file, Counting(size));
    for (FileAccess access : {FileAccess::Read, FileAccess::ReadWrite}) {
      const WholeFileRead read = ReadWholeFile(file, kCap, access);
      ASSERT_TRUE(read.bytes) << size << " " << read.reason;
      EXPECT_EQ(*read.bytes, Counting(size));
      EXPECT_TRUE(read.reason.empty());
    }
  }
  fs::create_symlink(dir / "f1", dir / "link");
  EXPECT_EQ(ReadWholeFile(dir / "link", kCap).bytes, Counting(1));
}

// None of these may block, run out of memory or read a byte: each returns at once with its reason.
TEST(ReadWholeFile, WhatIsNoRegularFileOfAllowedSizeIsRefusedWithItsReason) {
  test::TempDir dir;
  const std::vector<test::NonRegularFile> files = test::MakeNonRegularFiles(dir.Path(), "x", kCap + 1);
  const char* reasons[] = {"不是普通文件，而是管道", "不是普通文件，而是设备", "不是普通文件，而是文件夹",
                           "文件大于 4096 字节"};
  ASSERT_EQ(files.size(), std::size(reasons));
  for (std::size_t i = 0; i < files.size(); ++i) {
    for (FileAccess access : {FileAccess::Read, FileAccess::ReadWrite}) {
      const WholeFileRead read = ReadWholeFile(files[i].path, kCap, access);
      EXPECT_FALSE(read.bytes) << files[i].what;
      EXPECT_EQ(read.reason, reasons[i]) << files[i].what;
      EXPECT_FALSE(read.Missing()) << files[i].what;
    }
  }
  EXPECT_EQ(ReadWholeFile("/dev/null", kCap).reason, "不是普通文件，而是设备");
  // The cap is the caller's: a whole number of MiB is said so.
  EXPECT_EQ(ReadWholeFile(files[3].path, kCap + 1).bytes, ByteSet(kCap + 1, 0));
  EXPECT_EQ(ReadWholeFile(files[3].path, 1000).reason, "文件大于 1000 字节");
  fs::resize_file(files[3].path, (std::size_t{2} << 20) + 1);
  EXPECT_EQ(ReadWholeFile(files[3].path, std::size_t{2} << 20).reason, "文件大于 2 MiB");
}

TEST(ReadWholeFile, AMissingFileIsToldApart) {
  test::TempDir dir;
  for (const fs::path& path : {dir / "missing.nes", dir / "missing" / "below.nes"}) {
    const WholeFileRead read = ReadWholeFile(path, kCap);
    EXPECT_FALSE(read.bytes);
    EXPECT_EQ(read.reason, "文件不存在");
    EXPECT_TRUE(read.Missing());
  }
  fs::create_symlink(dir / "gone", dir / "dangling");
  EXPECT_TRUE(ReadWholeFile(dir / "dangling", kCap).Missing());
}

TEST(WholeFile, ALoopOfSymbolicLinksIsRefusedWithItsReasonAndLeftAsItIs) {
  test::TempDir dir;
  fs::create_symlink(dir / "b.nes", dir / "a.nes");
  fs::create_symlink(dir / "a.nes", dir / "b.nes");
  const WholeFileRead read = ReadWholeFile(dir / "a.nes", kCap, FileAccess::ReadWrite);
  EXPECT_FALSE(read.bytes);
  EXPECT_EQ(read.reason, "符号链接的层数过多");
  EXPECT_FALSE(read.Missing());
  EXPECT_EQ(ReplaceFileContents(dir / "a.nes", {1, 2}), "符号链接的层数过多");
  EXPECT_EQ(ReplaceFileContents(dir / "a.nes", {1, 2}, MissingFile::Create), "符号链接的层数过多");
  for (const char* name : {"a.nes", "b.nes"}) EXPECT_TRUE(fs::is_symlink(dir / name)) << name;
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 2);
}

TEST(ReadWholeFile, ReadWriteRefusesAFileThatMayNotBeWritten) {
  test::TempDir dir;
  const fs::path file = dir / "locked.nes";
  test::WriteBytes(file, {1, 2, 3});
  fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const test::UnprivilegedUser user;  // root could write it all the same
  EXPECT_EQ(ReadWholeFile(file, kCap).bytes, (ByteSet{1, 2, 3}));
  const WholeFileRead read = ReadWholeFile(file, kCap, FileAccess::ReadWrite);
  EXPECT_FALSE(read.bytes);
  EXPECT_EQ(read.reason, "没有访问权限");
  EXPECT_FALSE(read.Missing());
}

TEST(ReplaceFileContents, OnlyTheNameListsMakeAMissingFileAndAFailedWriteLeavesNone) {
  test::TempDir dir;
  const fs::path file = dir / "new.ini";
  EXPECT_EQ(ReplaceFileContents(file, {1, 2}), "文件不存在");
  EXPECT_FALSE(fs::exists(file));
  EXPECT_EQ(ReplaceFileContents(file, {1, 2}, MissingFile::Create), std::nullopt);
  EXPECT_EQ(test::ReadBytes(file), (ByteSet{1, 2}));
  const mode_t mask = ::umask(0);
  ::umask(mask);
  EXPECT_EQ(fs::status(file).permissions(), static_cast<fs::perms>(0666 & ~mask));

  // Files may not grow past 4 KB: the write fails half way.
  std::optional<std::string> failure;
  {
    const test::FileSizeLimit limit(0x1000);
    failure = ReplaceFileContents(dir / "big.ini", ByteSet(0x2000, 7), MissingFile::Create);
  }
  EXPECT_TRUE(failure.has_value());
  EXPECT_FALSE(fs::exists(dir / "big.ini"));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 1);
}
