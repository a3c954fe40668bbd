/*
 * Loads generated images from a temporary folder, edits the state in memory, saves it over the
 * same path and compares the file byte by byte with what is expected. The header, the banks, the
 * tile store and the loaded file each supply their own part of the output, and packers, when
 * given, change the banks before these are written. The image and the name lists succeed or fail
 * separately, and failures are read from the recorded message boxes. Saving depends on an earlier
 * load, because that sets the paths written to. The last tests call the file replacement directly.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "NonRegularFiles.h"
#include "ScriptedPlatform.h"
#include "TestImage.h"
#include "TestImagePacking.h"
#include "TestImageStages.h"
#include "core/GbkCodec.h"
#include "core/Utf8Path.h"
#include "core/WholeFile.h"
#include "mapedit/SaveRom.h"
#include "model/AppState.h"
#include "packing/PuzzleTitleShopPacker.h"
#include "packing/StageMapPacker.h"
#include "rom/LoadRom.h"
#include "rom/Mapper.h"
#include "rom/NameLists.h"
#include "rom/RomImage.h"

using namespace zarq;
namespace fs = std::filesystem;

namespace {

// A stage image whose font regions, graphics and the patch byte are not
// zero, so that every place the save writes can be told apart.
test::TestImage SaveTestImage() {
  test::TestImage img = test::MakeStageImage(8);
  for (std::size_t i = 0; i < kFontRegionSize; ++i) {
    // The two regions use different factors and offsets, so a save that mixed them up would not go
    // unnoticed.
    img.Bytes()[kFontRegion1Offset + i] = static_cast<std::uint8_t>(i * 7 + 1);
    img.Bytes()[kFontRegion2Offset + i] = static_cast<std::uint8_t>(i * 11 + 3);
  }
  // Fills one graphics bank of 0x400 bytes, number 0x30000 / 0x400 = 0xC0, with a value that
  // changes every four bytes.
  for (std::size_t i = kSavedGraphicsOffset + 0x30000; i < kSavedGraphicsOffset + 0x30400; ++i)
    img.Bytes()[i] = static_cast<std::uint8_t>(i >> 2);
  // The save writes 0x00 here, so the image needs another value for the change to be visible.
  img.PutAt(kFixedPatchOffset, {0x5A});
  return img;
}

// Returns offsets in ascending order, so expected lists must be ascending as well. Only the common
// length is compared; a difference in size has to be checked separately.
std::vector<std::size_t> Differences(const ByteSet& a, const ByteSet& b) {
  std::vector<std::size_t> at;
  for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
    if (a[i] != b[i]) at.push_back(i);
  return at;
}

// Directory iteration has no fixed order, so the names are sorted. By byte value, ASCII names such
// as game.nes come before Chinese ones.
std::vector<std::string> FolderEntries(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Keeps the permission bits and masks out the file type. The call follows symbolic links, so a
// link reports the mode of its target.
unsigned Mode(const fs::path& p) {
  struct stat st {};
  ::stat(p.c_str(), &st);
  return st.st_mode & 07777;
}

// Gives each test its own temporary folder and a fresh state with nothing loaded. The members are
// initialised in the order they are declared, and config and rom are built from dir, so dir has to
// stay above them.
struct SaveRomFixture : ::testing::Test {
  test::ScriptedScope ui;
  test::TempDir dir;
  fs::path config = dir / "默认配置文件";
  fs::path rom = dir / "game.nes";
  std::unique_ptr<AppState> state = InitGlobals();

  SaveRomFixture() { test::WriteTestConfig(config); }

  // Writes the bytes to the same path every time, so a second call in one test replaces both the
  // file and the loaded tables.
  void Open(const ByteSet& bytes) {
    test::WriteBytes(rom, bytes);
    const LoadRomResult loaded = LoadRom(*state, rom, config);
    ASSERT_TRUE(loaded.ok) << loaded.message;
  }
  // Without packers unless given, so that every byte of the saved file is foreseeable.
  SaveRomResult Save(const std::vector<SavePacker>& packers = {}) { return SaveRom(*state, packers); }
  ByteSet Saved() const { return test::ReadBytes(rom); }
};

// Compares table by table so that a failure names the one that differs. A table that is not listed
// here, such as RomFile, can differ without a failure.
void ExpectSameTables(const AppState& a, const AppState& b) {
  EXPECT_EQ(a.RomHead, b.RomHead);
  EXPECT_EQ(a.RomBanks, b.RomBanks);
  EXPECT_EQ(a.Stages, b.Stages);
  EXPECT_EQ(a.TileSetPictures, b.TileSetPictures);
  EXPECT_EQ(a.ShopItems, b.ShopItems);
  EXPECT_EQ(a.Persons, b.Persons);
  EXPECT_EQ(a.Robots, b.Robots);
  EXPECT_EQ(a.Weapons, b.Weapons);
  EXPECT_EQ(a.TileStore, b.TileStore);
  EXPECT_EQ(a.StageTitles, b.StageTitles);
  EXPECT_EQ(a.OwnActionNames, b.OwnActionNames);
  EXPECT_EQ(a.EnemyActionNames, b.EnemyActionNames);
  EXPECT_EQ(a.MapEventNames, b.MapEventNames);
}

}  // namespace

TEST_F(SaveRomFixture, UneditedSaveChangesOnlyTheMapperBytesAndThePatchByte) {
  struct Case {
    std::uint8_t byte6, byte7;
    std::uint8_t want6, want7;
  };
  // The pairs A3 40 and 23 C0 are kept. Any other pair becomes 23 C0, also when just one byte is
  // off, as in 23 40, where only byte 7 changes.
  const Case cases[] = {
      {0xA3, 0x40, 0xA3, 0x40},
      {0x23, 0xC0, 0x23, 0xC0},
      {0x00, 0x00, 0x23, 0xC0},
      {0x23, 0x40, 0x23, 0xC0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << int(c.byte6) << " " << int(c.byte7));
    test::TestImage img = SaveTestImage();
    img.SetHeaderByte(6, c.byte6).SetHeaderByte(7, c.byte7);
    Open(img.Bytes());
    // A copy is needed because opening the saved file further down overwrites the tables in
    // *state.
    const auto first = std::make_unique<AppState>(*state);

    const SaveRomResult result = Save();
    EXPECT_TRUE(result.imageWritten);
    EXPECT_TRUE(result.nameListsWritten);
    const ByteSet saved = Saved();
    ASSERT_EQ(saved.size(), img.Bytes().size());
    // Built in the order 6, 7, patch offset, because Differences reports ascending offsets and the
    // vectors are compared element by element.
    std::vector<std::size_t> want;
    if (c.want6 != c.byte6) want.push_back(6);
    if (c.want7 != c.byte7) want.push_back(7);
    want.push_back(kFixedPatchOffset);
    EXPECT_EQ(Differences(saved, img.Bytes()), want);
    EXPECT_EQ(saved[6], c.want6);
    EXPECT_EQ(saved[7], c.want7);
    EXPECT_EQ(saved[kFixedPatchOffset], 0x00);
    EXPECT_TRUE(ui.ui.messages.empty());

    // Opening the saved file gives the same tables; bank 14 differs by the patch byte only.
    first->RomBanks[14].Set(0x8FB4, 0x00);
    Open(saved);
    ExpectSameTables(*state, *first);
  }
}

// With the packers of 保存: the file is the loaded one with the banks they
// rebuild, and opening it gives what was loaded.
TEST_F(SaveRomFixture, UneditedSaveWithThePackersReadsBackAsLoaded) {
  test::TestImage img = test::MakeFullImage(test::FullImageSpec::Standard(12));
  img.PutAt(kFixedPatchOffset, {0x5A});
  Open(img.Bytes());
  const auto first = std::make_unique<AppState>(*state);

  // The expected banks come from running the same packers on a copy. The state itself stays
  // unpacked, so the save below has to do that work on its own.
  auto packed = std::make_unique<AppState>(*state);
  ASSERT_EQ(SaveStageMaps(*packed), 1);
  ASSERT_EQ(SavePuzzleTitlesShops(*packed), 1);
  test::TestImage want = test::WithBanks(img, *packed);
  want.PutAt(kFixedPatchOffset, {0x00});

  const SaveRomResult result = Save(DefaultSavePackers());
  EXPECT_TRUE(result.imageWritten);
  EXPECT_TRUE(ui.ui.messages.empty());
  // Comparing a list of offsets with an empty one prints where the files differ. It does not
  // notice a longer or shorter file, hence the size check that follows.
  EXPECT_EQ(Differences(Saved(), want.Bytes()), std::vector<std::size_t>{});
  EXPECT_EQ(Saved().size(), want.Bytes().size());

  Open(Saved());
  EXPECT_EQ(state->Stages, first->Stages);
  EXPECT_EQ(state->TileSetPictures, first->TileSetPictures);
  EXPECT_EQ(state->ShopItems, first->ShopItems);
  EXPECT_EQ(state->TileStore, first->TileStore);
  // The loop indexes both arrays, so their sizes must agree first. Robots are compared by their
  // two codes here, not as whole records.
  ASSERT_EQ(state->Robots.size(), first->Robots.size());
  // These arrays count from 1, so the last index is size() itself.
  for (int r = 1; r <= state->Robots.size(); ++r) {
    EXPECT_EQ(state->Robots[r].PuzzleCode, first->Robots[r].PuzzleCode) << r;
    EXPECT_EQ(state->Robots[r].FragmentCode, first->Robots[r].FragmentCode) << r;
  }
}

TEST_F(SaveRomFixture, CheckedMapperDecidesTheHeaderBytes) {
  Open(SaveTestImage().SetHeaderByte(6, 0x23).SetHeaderByte(7, 0xC0).Bytes());
  // This changes the state only; the file follows with the next save. Switching back without
  // reopening shows that the header bytes are taken from the state at each save.
  ApplyMapperHeader(*state, kMapper74);
  Save();
  EXPECT_EQ(Saved()[6], 0xA3);
  EXPECT_EQ(Saved()[7], 0x40);
  ApplyMapperHeader(*state, kMapper194);
  Save();
  EXPECT_EQ(Saved()[6], 0x23);
  EXPECT_EQ(Saved()[7], 0xC0);
}

TEST_F(SaveRomFixture, FontRegionsComeFromTheLoadedFileNotFromTheBanks) {
  const test::TestImage img = SaveTestImage();
  Open(img.Bytes());
  const std::size_t bank10 = test::TestImage::FileOffset(10, 0x8000);
  const std::size_t bank11 = test::TestImage::FileOffset(11, 0x8000);
  // These three writes fall inside the font regions, at the first and last byte of the one in bank
  // 10 and within the one in bank 11, and must not reach the file.
  state->RomBanks[10].Set(0x9000, 0xEE);
  state->RomBanks[10].Set(0xBFFF, 0xEE);
  state->RomBanks[11].Set(0xA000, 0xEE);
  state->RomBanks[10].Set(0x8FFF, 0xD1);  // below the font region: reaches the file
  state->RomBanks[11].Set(0x8000, 0xD2);
  state->RomBanks[14].Set(0x8FB4, 0x77);  // the patch byte wins over the bank
  // A glyph edit of the text-library editor lands in RomFile.
  ASSERT_TRUE(state->RomFile.WriteAt(kFontRegion2Offset + 0x123, {0xC3}));

  Save();
  const ByteSet saved = Saved();
  // File positions follow from the address minus 0x8000: address 0x9000 of bank 10 is bank10 +
  // 0x1000.
  EXPECT_EQ(saved[bank10 + 0x1000], img.At(bank10 + 0x1000));
  EXPECT_EQ(saved[bank10 + 0x3FFF], img.At(bank10 + 0x3FFF));
  EXPECT_EQ(saved[bank11 + 0x2000], img.At(bank11 + 0x2000));
  EXPECT_EQ(saved[bank10 + 0x0FFF], 0xD1);
  EXPECT_EQ(saved[bank11], 0xD2);
  EXPECT_EQ(saved[kFixedPatchOffset], 0x00);
  // The patch byte is set in the output only, so the bank in memory keeps the value it was given.
  EXPECT_EQ(state->RomBanks[14].Get(0x8FB4), 0x77);
  EXPECT_EQ(saved[kFontRegion2Offset + 0x123], 0xC3);
  // The complete list proves that the three writes into the font regions left no trace and that
  // nothing else moved.
  EXPECT_EQ(Differences(saved, img.Bytes()),
            (std::vector<std::size_t>{bank10 + 0x0FFF, bank11, kFontRegion2Offset + 0x123, kFixedPatchOffset}));
}

TEST_F(SaveRomFixture, EveryBankReachesItsFileOffset) {
  Open(SaveTestImage().Bytes());
  // Each bank gets its own pair of values, so two swapped banks would be noticed. Both addresses
  // lie below 0x9000, where the font region of bank 10 starts, so they reach the file for every
  // bank.
  for (int k = 1; k <= 15; ++k) {
    state->RomBanks[k].Set(0x8000, static_cast<std::uint8_t>(0xA0 + k));
    state->RomBanks[k].Set(0x8ABC, static_cast<std::uint8_t>(0xB0 + k));
  }
  // RomHead starts with the 16 header bytes, so index 0x10 is the first byte of the bank behind
  // them.
  state->RomHead[0x10] = 0x99;  // PRG bank 0
  Save();
  const ByteSet saved = Saved();
  EXPECT_EQ(saved[0x10], 0x99);
  for (int k = 1; k <= 15; ++k) {
    // Bank 1 starts at 0x4010, after 0x10 header bytes and 0x4000 bytes of bank 0. Bank 15 starts
    // at 0x4010 + 0x4000 * 14 = 0x3C010.
    EXPECT_EQ(saved[0x4010 + 0x4000 * (k - 1)], 0xA0 + k) << "bank " << k;
    EXPECT_EQ(saved[0x4010 + 0x4000 * (k - 1) + 0xABC], 0xB0 + k) << "bank " << k;
  }
}

TEST_F(SaveRomFixture, GraphicsComeFromTheTileStore) {
  const test::TestImage img = SaveTestImage();
  Open(img.Bytes());
  // Tile 5 of graphics bank 0x21 (banks numbered from 0), and the last tile of the last bank.
  const ByteSet tile = {0xF0, 0xF1, 0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF7, 0xF8, 0xF9, 0xFA, 0xFB, 0xFC, 0xFD, 0xFE, 0xFF};
  ASSERT_TRUE(state->TileStore.WriteTiles(tile, 5, 0x21));
  ASSERT_TRUE(state->TileStore.WriteTiles(ByteSet(16, 0x3E), 63, 0xFF));

  Save();
  const ByteSet saved = Saved();
  // A graphics bank has 0x400 bytes and a tile 16, so this tile starts 0x21 * 0x400 + 5 * 16 =
  // 0x8450 bytes into the graphics.
  const std::size_t at = kSavedGraphicsOffset + 0x400 * 0x21 + 5 * 16;
  EXPECT_EQ(ByteSet(saved.begin() + at, saved.begin() + at + 16), tile);
  // Tile 63 of bank 0xFF starts at 0xFF * 0x400 + 63 * 16 = 0x3FFF0, which makes it the last 16
  // bytes of the file.
  EXPECT_EQ(ByteSet(saved.end() - 16, saved.end()), ByteSet(16, 0x3E));
  std::vector<std::size_t> want = {kFixedPatchOffset};
  // A byte that already had the new value is no difference, so only offsets where the image held
  // something else are expected.
  for (std::size_t i = 0; i < 16; ++i)
    if (img.At(at + i) != tile[i]) want.push_back(at + i);
  for (std::size_t i = 0; i < 16; ++i)
    if (img.At(0x80000 + i) != 0x3E) want.push_back(0x80000 + i);
  EXPECT_EQ(Differences(saved, img.Bytes()), want);
}

TEST_F(SaveRomFixture, BytesBeyondTheImageAreKept) {
  ByteSet bytes = SaveTestImage().Bytes();
  for (int i = 0; i < 1000; ++i) bytes.push_back(static_cast<std::uint8_t>(i * 13));
  Open(bytes);
  // What the file holds beyond the image now is kept, even when it changed since it was opened.
  ByteSet onDisk = bytes;
  // The file grows by 24 bytes after it was loaded. A save that took the tail from memory would
  // lose them, along with the changed byte at 0x80010.
  onDisk.resize(bytes.size() + 24, 0x6B);
  onDisk[0x80010] = 0x42;
  test::WriteBytes(rom, onDisk);

  ASSERT_TRUE(Save().imageWritten);
  const ByteSet saved = Saved();
  ASSERT_EQ(saved.size(), onDisk.size());
  EXPECT_EQ(ByteSet(saved.begin() + 0x80010, saved.end()), ByteSet(onDisk.begin() + 0x80010, onDisk.end()));
  // The comparison ends with the shorter set, so the 24 added bytes are covered by the check above
  // it. The byte at 0x80010 was 0 when loaded and is 0x42 on disk.
  EXPECT_EQ(Differences(saved, bytes), (std::vector<std::size_t>{kFixedPatchOffset, 0x80010}));
}

TEST_F(SaveRomFixture, ReadOnlyFileIsReportedAndStaysUnchanged) {
  const test::TestImage img = SaveTestImage();
  Open(img.Bytes());
  state->RomBanks[3].Set(0x8000, 0x11);
  // The write permission is taken away after loading, so the refusal has to come from the save
  // itself.
  fs::permissions(rom, fs::perms::owner_read | fs::perms::group_read);

  const SaveRomResult result = Save();
  EXPECT_FALSE(result.imageWritten);
  EXPECT_EQ(Saved(), img.Bytes());
  ASSERT_EQ(ui.ui.messages.size(), 1u);
  EXPECT_NE(ui.ui.messages[0].text.find(PathUtf8(state->RomPath)), std::string::npos) << ui.ui.messages[0].text;
  EXPECT_NE(ui.ui.messages[0].text.find("只读"), std::string::npos) << ui.ui.messages[0].text;
  EXPECT_EQ(ui.ui.messages[0].title, "错误");
  EXPECT_EQ(ui.ui.messages[0].icon, platform::Icon::Error);
  EXPECT_EQ(Mode(rom), 0440u);
  // The name lists are still written.
  EXPECT_TRUE(result.nameListsWritten);
  // The refused save must not leave a temporary file behind either.
  EXPECT_EQ(FolderEntries(dir.Path()), (std::vector<std::string>{"game.nes", "默认配置文件"}));
}

TEST_F(SaveRomFixture, MissingFileIsReportedAndNotCreated) {
  Open(SaveTestImage().Bytes());
  // A save only replaces a file that exists; a path that vanished after loading is reported and
  // stays absent.
  fs::remove(rom);
  const SaveRomResult result = Save();
  EXPECT_FALSE(result.imageWritten);
  EXPECT_FALSE(fs::exists(rom));
  ASSERT_EQ(ui.ui.messages.size(), 1u);
  EXPECT_NE(ui.ui.messages[0].text.find(PathUtf8(state->RomPath)), std::string::npos);
}

TEST_F(SaveRomFixture, ALoopOfSymbolicLinksIsReportedInChinese) {
  Open(SaveTestImage().Bytes());
  fs::remove(rom);
  // The two links point at each other, so the path never resolves to a file.
  fs::create_symlink(dir / "other.nes", rom);
  fs::create_symlink(rom, dir / "other.nes");
  EXPECT_FALSE(Save().imageWritten);
  ASSERT_EQ(ui.ui.messages.size(), 1u);
  EXPECT_EQ(ui.ui.messages[0].text,
            "无法保存文件：" + PathUtf8(state->RomPath) + "\r\n原因：符号链接的层数过多\r\n该文件未被修改。");
  // The link itself must not be replaced by a regular file.
  EXPECT_TRUE(fs::is_symlink(rom));
}

// A path that became a FIFO, a link to /dev/zero, a folder or a huge file is
// reported at once; nothing is written there and the edits stay for a later save.
TEST_F(SaveRomFixture, APathThatIsNoLongerARegularImageFileIsReportedAndLeftAlone) {
  const test::TestImage img = SaveTestImage();
  Open(img.Bytes());
  state->RomBanks[3].Set(0x8000, 0x11);
  // Kept for comparison after every refused save, to show that the edits in memory are not
  // touched.
  const AppState edited = *state;
  for (const test::NonRegularFile& f : test::MakeNonRegularFiles(dir.Path(), "other", kMaxRomFileSize + 1)) {
    ui.ui.messages.clear();
    // The path may hold a folder from the round before, which a plain remove would refuse if it
    // had contents. A symbolic link is removed without touching its target.
    fs::remove_all(rom);
    fs::rename(f.path, rom);
    const SaveRomResult result = Save();
    EXPECT_FALSE(result.imageWritten) << f.what;
    EXPECT_TRUE(result.nameListsWritten) << f.what;
    ASSERT_EQ(ui.ui.messages.size(), 1u) << f.what;
    const std::string& text = ui.ui.messages[0].text;
    // Searching backwards from position 0 can only match at the start, so this tests for a prefix.
    EXPECT_EQ(text.rfind("无法保存文件：" + PathUtf8(state->RomPath) + "\r\n原因：", 0), 0u) << text;
    // The oversized file is a regular one and has its own reason. It is one byte over the limit,
    // the smallest size that must be refused.
    EXPECT_NE(text.find(f.what == "larger file" ? "文件大于 32 MiB" : "不是普通文件"), std::string::npos) << text;
    EXPECT_EQ(ui.ui.messages[0].title, "错误");
    ExpectSameTables(*state, edited);
  }
  // These checks rely on the larger file being last in the list, since the path still holds
  // whatever the final round put there.
  EXPECT_EQ(fs::status(rom).type(), fs::file_type::regular);
  EXPECT_EQ(fs::file_size(rom), kMaxRomFileSize + 1);  // the large file, untouched
  EXPECT_EQ(FolderEntries(dir.Path()), (std::vector<std::string>{"game.nes", "默认配置文件"}));

  // With the image back in place the same edits are saved.
  fs::remove(rom);
  test::WriteBytes(rom, img.Bytes());
  ui.ui.messages.clear();
  ASSERT_TRUE(Save().imageWritten);
  EXPECT_TRUE(ui.ui.messages.empty());
  EXPECT_EQ(Saved()[test::TestImage::FileOffset(3, 0x8000)], 0x11);
}

TEST_F(SaveRomFixture, SavedFileKeepsItsPermissionsAndLeavesNoTemporaryFile) {
  Open(SaveTestImage().Bytes());
  // The mode is changed after loading, so the save has to keep the one the file has at that
  // moment.
  fs::permissions(rom, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_TRUE(Save().imageWritten);
  EXPECT_EQ(Mode(rom), 0640u);
  EXPECT_EQ(FolderEntries(dir.Path()), (std::vector<std::string>{"game.nes", "默认配置文件"}));
}

TEST_F(SaveRomFixture, SymbolicLinkKeepsPointingAtTheSavedFile) {
  const test::TestImage img = SaveTestImage();
  const fs::path real = dir / "real.nes";
  img.WriteFile(real);
  fs::create_symlink(real, rom);
  // The load gets the path of the link, so this is also the path the save starts from.
  const LoadRomResult loaded = LoadRom(*state, rom, config);
  ASSERT_TRUE(loaded.ok);
  state->RomBanks[2].Set(0x8001, 0x5C);
  ASSERT_TRUE(Save().imageWritten);
  // The link has to survive, and the edit must be found in the file it points to.
  EXPECT_TRUE(fs::is_symlink(rom));
  EXPECT_EQ(test::ReadBytes(real)[test::TestImage::FileOffset(2, 0x8001)], 0x5C);
}

TEST_F(SaveRomFixture, PackersRunFirstInOrderAndAnOverflowDoesNotStopTheSave) {
  Open(SaveTestImage().Bytes());
  std::vector<std::string> ran;
  const std::vector<SavePacker> packers = {
      [&](AppState& s) {
        ran.push_back("maps");
        // A bank changed inside a packer must show up in the file, which is the case only if the
        // packers run before the banks are written.
        s.RomBanks[1].Set(0x8010, 0x3C);
        return 1;
      },
      [&](AppState&) {
        ran.push_back("shops");
        platform::Current().MessageBox("保存商店数据:空间不足!", "错误", platform::Buttons::Ok,
                                       platform::Icon::Warning);
        // A packer returns 1 for success and 0 for failure. It shows its own message, so the save
        // adds none and still writes the image.
        return 0;
      },
  };
  const SaveRomResult result = Save(packers);
  EXPECT_EQ(ran, (std::vector<std::string>{"maps", "shops"}));
  EXPECT_TRUE(result.imageWritten);
  EXPECT_EQ(Saved()[test::TestImage::FileOffset(1, 0x8010)], 0x3C);
  ASSERT_EQ(ui.ui.messages.size(), 1u);  // only the packer's own
}

TEST_F(SaveRomFixture, NameListsAreWrittenWhole) {
  Open(SaveTestImage().Bytes());
  state->StageTitles[2] = Gbk("第二关");
  state->MapEventNames[256] = "Z";
  // Only ten entries remain in memory, yet the file must still get all 256 lines.
  state->OwnActionNames.resize(10);  // a list that lost its tail is written with every line
  ASSERT_TRUE(Save().nameListsWritten);

  struct Case {
    const char* file;
    int lines;
  };
  // The number of lines is fixed for each file and does not depend on how many entries the list
  // holds.
  for (const Case& c : {Case{kStageTitlesFile, 32}, Case{kOwnActionNamesFile, 256}, Case{kEnemyActionNamesFile, 256},
                        Case{kMapEventNamesFile, 256}}) {
    const ByteSet bytes = test::ReadBytes(config / fs::u8path(c.file));
    const std::string text(bytes.begin(), bytes.end());
    EXPECT_EQ(SplitConfigNameList(text).size(), c.lines) << c.file;
    // The last line ends with a line break too.
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n") << c.file;
  }
  const Array1<GbkText> titles = ReadConfigNameList(config / fs::u8path(kStageTitlesFile));
  EXPECT_EQ(titles[1], test::TestConfigName("关卡", 1));
  EXPECT_EQ(titles[2], Gbk("第二关"));
  const Array1<GbkText> own = ReadConfigNameList(config / fs::u8path(kOwnActionNamesFile));
  EXPECT_EQ(own[10], test::TestConfigName("我方行动", 10));
  // Entries missing from the shortened list come out as empty lines, so the line number still
  // equals the index.
  EXPECT_EQ(own[11], "");
  EXPECT_EQ(ReadConfigNameList(config / fs::u8path(kMapEventNamesFile))[256], "Z");
  // 音乐.ini and FontMap.ini are never written.
  const ByteSet music = test::ReadBytes(config / fs::u8path(kMusicNamesFile));
  EXPECT_EQ(SplitConfigNameList(std::string(music.begin(), music.end())).size(), 20);
}

TEST_F(SaveRomFixture, UnwritableNameListsAreReportedByName) {
  Open(SaveTestImage().Bytes());
  // The parent folder does not exist either, so each of the four lists fails. The image has its
  // own path and is saved all the same.
  state->ConfigDir = dir / "missing" / "默认配置文件";
  state->RomBanks[3].Set(0x8000, 0x12);
  const SaveRomResult result = Save();
  EXPECT_TRUE(result.imageWritten);
  EXPECT_EQ(Saved()[test::TestImage::FileOffset(3, 0x8000)], 0x12);
  EXPECT_FALSE(result.nameListsWritten);
  ASSERT_EQ(ui.ui.messages.size(), 4u);
  const char* files[] = {kStageTitlesFile, kOwnActionNamesFile, kEnemyActionNamesFile, kMapEventNamesFile};
  // One message is expected per list, in the order of this array.
  for (int i = 0; i < 4; ++i) {
    EXPECT_NE(ui.ui.messages[i].text.find(files[i]), std::string::npos) << files[i];
    EXPECT_NE(ui.ui.messages[i].text.find("\r\n原因："), std::string::npos) << ui.ui.messages[i].text;
  }
}

// An image and its configuration folder under Chinese names: the image is read
// and written where the names point, the name lists come from and go back to
// that folder, and a failure names the file as it is spelt.
TEST(SaveRomUnderChineseNames, ImageAndNameListsAreReadAndWrittenWhereTheNamesPoint) {
  test::ScriptedScope ui;
  const test::TempDir dir;
  const fs::path folder = dir / "机战 存档";
  const fs::path config = folder / "默认配置文件";
  const fs::path rom = folder / "第一次.nes";
  test::WriteTestConfig(config);
  // The titles file holds GBK text, unlike the paths, which appear as UTF-8 in messages. Two known
  // lines replace the generated titles, so the load is seen to read this folder.
  test::WriteText(config / fs::u8path(kStageTitlesFile), Gbk("甲关\r\n乙关\r\n"));
  test::WriteBytes(rom, SaveTestImage().Bytes());

  auto state = InitGlobals();
  const LoadRomResult loaded = LoadRom(*state, rom, config);
  ASSERT_TRUE(loaded.ok) << loaded.message;
  EXPECT_EQ(state->RomPath, rom);
  EXPECT_EQ(state->ConfigDir, config);
  EXPECT_EQ(state->StageTitles[1], Gbk("甲关"));
  EXPECT_EQ(state->StageTitles[2], Gbk("乙关"));

  state->RomBanks[3].Set(0x8000, 0x21);
  state->StageTitles[2] = Gbk("丙关");
  // No packers are passed, so the edited bank byte reaches the file unaltered.
  const SaveRomResult saved = SaveRom(*state, {});
  EXPECT_TRUE(saved.imageWritten);
  EXPECT_TRUE(saved.nameListsWritten);
  EXPECT_TRUE(ui.ui.messages.empty());
  EXPECT_EQ(test::ReadBytes(rom)[test::TestImage::FileOffset(3, 0x8000)], 0x21);
  const Array1<GbkText> titles = ReadConfigNameList(config / fs::u8path(kStageTitlesFile));
  EXPECT_EQ(titles[1], Gbk("甲关"));
  EXPECT_EQ(titles[2], Gbk("丙关"));
  EXPECT_EQ(FolderEntries(folder), (std::vector<std::string>{"第一次.nes", "默认配置文件"}));

  fs::remove(rom);
  EXPECT_FALSE(SaveRom(*state, {}).imageWritten);
  ASSERT_EQ(ui.ui.messages.size(), 1u);
  // Only the end of the path is matched, because the temporary folder in front of it has no fixed
  // name.
  EXPECT_NE(ui.ui.messages[0].text.find("机战 存档/第一次.nes\r\n原因："), std::string::npos) << ui.ui.messages[0].text;
}

TEST_F(SaveRomFixture, NothingOpenSavesNothing) {
  // With nothing loaded the save does nothing and shows no message, so both flags being false does
  // not imply a reported failure.
  const SaveRomResult result = Save();
  EXPECT_FALSE(result.imageWritten);
  EXPECT_FALSE(result.nameListsWritten);
  EXPECT_TRUE(ui.ui.messages.empty());
}

TEST(ReplaceFileContents, FailedWriteKeepsTheOldFile) {
  test::TempDir dir;
  const fs::path file = dir / "image.nes";
  const ByteSet old(0x800, 0x21);
  test::WriteBytes(file, old);

  // Files may not grow past 4 KB: the write of the new contents fails half way.
  std::optional<std::string> error;
  {
    // The limit of 0x1000 lies between the old size 0x800 and the new 0x80010. It applies within
    // this block only, and error is declared outside so that it can be checked afterwards.
    const test::FileSizeLimit limit(0x1000);
    error = ReplaceFileContents(file, ByteSet(0x80010, 0x42));
  }

  // A value means failure and holds the reason; an empty optional means the file was replaced.
  EXPECT_TRUE(error.has_value());
  EXPECT_EQ(test::ReadBytes(file), old);
  EXPECT_EQ(FolderEntries(dir.Path()), std::vector<std::string>{"image.nes"});
}

TEST(ReplaceFileContents, RefusesWhatIsNoWritableFile) {
  test::TempDir dir;
  EXPECT_TRUE(ReplaceFileContents(dir / "missing.nes", {1}).has_value());
  EXPECT_FALSE(fs::exists(dir / "missing.nes"));
  // A folder is refused just like a missing file.
  EXPECT_TRUE(ReplaceFileContents(dir.Path(), {1}).has_value());
  const fs::path locked = dir / "locked.nes";
  test::WriteBytes(locked, {7});
  fs::permissions(locked, fs::perms::owner_read);
  EXPECT_TRUE(ReplaceFileContents(locked, {1}).has_value());
  EXPECT_EQ(test::ReadBytes(locked), ByteSet{7});
  const fs::path open = dir / "open.nes";
  test::WriteBytes(open, {7});
  // The new contents may be longer than the old, here three bytes in place of one.
  EXPECT_FALSE(ReplaceFileContents(open, {1, 2, 3}).has_value());
  EXPECT_EQ(test::ReadBytes(open), (ByteSet{1, 2, 3}));
}
