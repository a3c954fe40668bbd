/*
 * Opens images through LoadRom, from bytes or from a file, and checks what the state holds
 * afterwards. A refused image has to leave every member as it was, while an accepted one replaces
 * all loaded tables and keeps the members no loader fills. ForEachLoadedTable and
 * ForEachUnloadedMember walk those two groups, so the tests follow the lists and name no members
 * themselves. The fixture supplies a configuration folder, since name lists and font come from
 * there, and records messages instead of showing them. ReadRomImage, the step that splits the
 * image into head and banks, is also tested alone.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "NonRegularFiles.h"
#include "ScriptedPlatform.h"
#include "StateMembers.h"
#include "TestConfig.h"
#include "TestDatabaseState.h"
#include "TestImage.h"
#include "TestImageStages.h"
#include "core/GbkCodec.h"
#include "model/AppState.h"
#include "rom/LoadRom.h"
#include "rom/RomImage.h"

using namespace zarq;

namespace {

// Every file byte tells its offset apart from its neighbours.
test::TestImage CountingImage() {
  // Starts behind the 16-byte header, which has to stay valid for the image to open. Neighbouring
  // bytes differ by 31, or by more where a 256-byte page begins. A shift by a whole bank shows as
  // well: 0x4000 adds 64 to i >> 8, and 64 * 7 = 448 changes the byte by 192 modulo 256.
  test::TestImage img;
  for (std::size_t i = 0x10; i < img.Bytes().size(); ++i)
    img.Bytes()[i] = static_cast<std::uint8_t>((i * 31 + (i >> 8) * 7 + (i >> 16)) & 0xFF);
  return img;
}

// Members are built in the order they stand: config needs dir, and the constructor body then fills
// that folder.
struct LoadRomFixture : ::testing::Test {
  test::ScriptedScope ui;
  test::TempDir dir;
  std::unique_ptr<AppState> state = InitGlobals();
  std::string config = (dir / "默认配置文件").string();

  LoadRomFixture() { test::WriteTestConfig(config); }
  // The path is only recorded in the state; the image comes from the bytes, so no such file has to
  // exist.
  LoadRomResult Load(const ByteSet& bytes) { return LoadRom(*state, bytes, config, "/roms/game.nes"); }
};

// Every member of the state.
void ExpectSameState(const AppState& a, const AppState& b) {
  // Member pointers carry no name to print, so a failure reports the position in the member list.
  int n = 0;
  test::ForEachMember([&](auto member) {
    ++n;
    EXPECT_TRUE(test::SameValue(a.*member, b.*member)) << "member " << n;
  });
}

}  // namespace

TEST_F(LoadRomFixture, BanksSitAtTheirCpuAddresses) {
  const test::TestImage img = CountingImage();
  ASSERT_TRUE(Load(img.Bytes()).ok);
  ASSERT_EQ(state->RomBanks.size(), 15);
  // Bank k starts in the file at 0x10 + 0x4000 * k, for bank 3 at 0xC010, and appears at 0x8000.
  // Addresses below that read as 0.
  EXPECT_EQ(state->RomBanks[3].Get(0x8000), img.At(0xC010));
  EXPECT_EQ(state->RomBanks[3].Get(0xBFFF), img.At(0x1000F));
  EXPECT_EQ(state->RomBanks[3].Get(0x7FFF), 0);
  EXPECT_EQ(state->RomBanks[3].Get(0x0001), 0);
  for (int k = 1; k <= 15; ++k) {
    const ByteSet& bytes = img.Bytes();
    const auto from = bytes.begin() + 0x10 + 0x4000 * k;
    EXPECT_EQ(state->RomBanks[k].Data(), ByteSet(from, from + 0x4000)) << "bank " << k;
  }
  // The head is the 16-byte header together with bank 0, which is why RomBanks starts at bank 1.
  ASSERT_EQ(state->RomHead.size(), 0x4010u);
  ByteSet head(img.Bytes().begin(), img.Bytes().begin() + 0x4010);
  EXPECT_EQ(state->RomHead, head);  // mapper 74 with A3 40 keeps its header
  EXPECT_EQ(state->RomFile.Bytes(), img.Bytes());
  EXPECT_EQ(state->RomPath, "/roms/game.nes");
  EXPECT_EQ(state->ConfigDir, config);
}

TEST_F(LoadRomFixture, NameListsAreReadFromTheConfigurationFolder) {
  ASSERT_TRUE(Load(test::MakeStageImage(2).Bytes()).ok);
  // Stage 5 has a title although the image has two stages: the titles follow the configuration
  // file, not the stage count.
  EXPECT_EQ(state->StageTitles[5], test::TestConfigName("关卡", 5));
  EXPECT_EQ(state->EnemyActionNames[256], test::TestConfigName("敌方行动", 256));
  ASSERT_EQ(state->MusicNames.size(), 108);
  // The first name of the music file belongs to entry 45, not to entry 1.
  EXPECT_EQ(state->MusicNames[45], test::TestConfigName("乐曲", 1));
}

// A configuration file that is no regular file is reported by name and read
// as missing; the image still opens.
TEST_F(LoadRomFixture, ConfigurationFilesThatAreNoRegularFilesAreReportedAndTheLoadGoesOn) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::u8path(config);
  test::ReplaceByFifo(folder / fs::u8path("关卡标题.ini"));
  test::ReplaceByLinkToZero(folder / fs::u8path("音乐.ini"));
  test::ReplaceByFifo(folder / "FontMap.ini");
  // This one is a regular file, but a single byte over the limit of 1 MiB, and it is reported in
  // the same way.
  fs::resize_file(folder / fs::u8path("地图事件名称.ini"), (std::size_t{1} << 20) + 1);
  const LoadRomResult r = Load(test::MakeStageImage(2).Bytes());
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(state->StageTitles[5], "");
  // A missing music list falls back to generated names, where missing titles and map event names
  // stay empty.
  EXPECT_EQ(state->MusicNames[45], Gbk("音乐C0"));
  EXPECT_EQ(state->MapEventNames[1], "");
  EXPECT_EQ(state->EnemyActionNames[256], test::TestConfigName("敌方行动", 256));

  struct Expected {
    const char* file;
    const char* reason;
  } expected[] = {{"FontMap.ini", "不是普通文件，而是管道"},
                  {"音乐.ini", "不是普通文件，而是设备"},
                  {"关卡标题.ini", "不是普通文件，而是管道"},
                  {"地图事件名称.ini", "文件大于 1 MiB"}};
  std::vector<std::string> texts;
  for (const test::RecordedMessage& m : ui.ui.messages) texts.push_back(m.text);
  ASSERT_EQ(texts.size(), std::size(expected)) << ::testing::PrintToString(texts);
  for (const Expected& e : expected) {
    const std::string path = (folder / fs::u8path(e.file)).string();
    // Path and reason have to stand in the same message. The order of the messages is left open;
    // their number was checked above.
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const std::string& t) {
      return t.find(path) != std::string::npos && t.find(std::string("原因：") + e.reason) != std::string::npos;
    })) << e.file;
  }
}

TEST_F(LoadRomFixture, AnyOtherHeaderIsAccepted) {
  for (std::uint8_t banks : {0x00, 0x10, 0x08, 0x40, 0xFF}) {
    test::TestImage img = test::MakeStageImage(3);
    // Neither the signature nor the two size bytes have to fit the image. The one value of byte 4
    // known to be refused, 0x20, is tested separately.
    img.SetHeaderByte(0, 'X').SetHeaderByte(4, banks).SetHeaderByte(5, 0);
    EXPECT_TRUE(Load(img.Bytes()).ok) << int(banks);
    EXPECT_EQ(state->Stages.size(), 3);
  }
}

TEST_F(LoadRomFixture, BytesBeyondTheImageAreKept) {
  ByteSet bytes = CountingImage().Bytes();
  bytes.insert(bytes.end(), {1, 2, 3, 4, 5});
  ASSERT_TRUE(Load(bytes).ok);
  EXPECT_EQ(state->RomFile.Bytes(), bytes);
}

TEST_F(LoadRomFixture, RefusalsLeaveThePreviousImageAsItWas) {
  ASSERT_TRUE(Load(test::MakeStageImage(5).Bytes()).ok);
  // These edits make the state differ from a freshly loaded one, so a refusal that reloaded or
  // reset the tables would show.
  state->StageTitles[1] = Gbk("已编辑");  // an edit since the load
  state->ShopItems[2] = {9, 9};
  const AppState before = *state;

  ByteSet thirtyTwo = CountingImage().Bytes();
  thirtyTwo[4] = 0x20;
  // The test image has exactly the smallest size accepted, so one byte less is already too short.
  ByteSet shortImage = test::MakeStageImage(2).Bytes();
  shortImage.pop_back();
  struct Case {
    ByteSet bytes;
    std::string message;
  };
  // The first image has its full length and is refused for header byte 4 alone. 0x40010 bytes
  // would just hold the header and sixteen banks, yet that is still short.
  for (const Case& c :
       {Case{thirtyTwo, "不支持Brisca和Tolvane的修改"}, Case{shortImage, kRefusalShort}, Case{ByteSet{}, kRefusalShort},
        Case{ByteSet{'N', 'E', 'S'}, kRefusalShort}, Case{ByteSet(0x40010, 0), kRefusalShort}}) {
    const LoadRomResult r = Load(c.bytes);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, c.message);
    EXPECT_EQ(r.title, "信息：");
    ExpectSameState(*state, before);
  }
  EXPECT_TRUE(ui.ui.messages.empty());  // the caller shows the refusal
}

TEST_F(LoadRomFixture, AFileThatCannotBeReadIsRefusedWithItsReason) {
  ASSERT_TRUE(Load(test::MakeStageImage(1).Bytes()).ok);
  const AppState before = *state;
  // One byte above the size limit is passed in; a missing file and a folder join the list below.
  std::vector<test::NonRegularFile> files = test::MakeNonRegularFiles(dir.Path(), "game", kMaxRomFileSize + 1);
  files.push_back({"missing", dir / "missing.nes"});
  files.push_back({"the folder itself", dir.Path()});
  for (const test::NonRegularFile& f : files) {
    const LoadRomResult r = LoadRom(*state, f.path, config);
    EXPECT_FALSE(r.ok) << f.what;
    // rfind with position 0 matches only at the start, so the message has to begin with this text
    // and path; the wording of the reason is left open.
    EXPECT_EQ(r.message.rfind(kRefusalUnreadable + f.path.string() + "\r\n原因：", 0), 0u) << r.message;
    EXPECT_EQ(r.title, "信息：");
    ExpectSameState(*state, before);
  }
  EXPECT_TRUE(ui.ui.messages.empty());  // the caller shows the refusal
}

TEST_F(LoadRomFixture, LoadsFromAFile) {
  const test::TestImage img = test::MakeStageImage(4);
  const auto path = dir / "游戏.nes";
  img.WriteFile(path);
  const LoadRomResult r = LoadRom(*state, path, config);
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(r.mapper, 74);
  EXPECT_EQ(state->RomPath, path.string());
  EXPECT_EQ(state->RomFile.Bytes(), img.Bytes());
  EXPECT_EQ(state->Stages.size(), 4);
}

TEST_F(LoadRomFixture, TheMapperStepRunsLast) {
  struct Case {
    std::uint8_t b6, b7;
    int mapper;
    std::uint8_t want6, want7;
  };
  // The mapper number joins the high halves of bytes 7 and 6: 40 and A3 give 0x4A = 74, C0 and 23
  // give 0xC2 = 194. In the third case only bit 0 of byte 6 is missing and gets set. In the last,
  // mapper 0 is replaced by 194 with both bytes rewritten. The changes go to RomHead alone.
  for (const Case& c : {Case{0xA3, 0x40, 74, 0xA3, 0x40}, Case{0x23, 0xC0, 194, 0x23, 0xC0},
                        Case{0xA2, 0x40, 74, 0xA3, 0x40}, Case{0x01, 0x00, 194, 0x23, 0xC0}}) {
    test::TestImage img = test::MakeStageImage(1);
    img.SetHeaderByte(6, c.b6).SetHeaderByte(7, c.b7);
    const LoadRomResult r = Load(img.Bytes());
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.mapper, c.mapper);
    EXPECT_EQ(state->RomHead[6], c.want6);
    EXPECT_EQ(state->RomHead[7], c.want7);
    // The file in memory stays as it was opened.
    EXPECT_EQ(state->RomFile.Bytes()[6], c.b6);
  }
}

TEST_F(LoadRomFixture, ASecondImageReplacesEveryTable) {
  ASSERT_TRUE(Load(test::MakeStageImage(9).Bytes()).ok);
  state->Persons.append({});
  state->Robots.append({});
  state->Weapons.append({});
  test::StageImageSpec spec = test::StageImageSpec::Standard(3);
  // The shops of the specification count from 0, ShopItems from 1.
  spec.shops[0] = {7, 0x0F, 0x10, 1, 3};
  ASSERT_TRUE(Load(test::MakeStageImage(spec).Bytes()).ok);
  EXPECT_EQ(state->Stages.size(), 3);
  EXPECT_EQ(state->ShopItems[1], (ByteSet{7, 0x0F, 0x10, 1, 3}));
  // Nothing of the first image or of the edits survives: the tables are what
  // the second image gives on its own.
  auto fresh = InitGlobals();
  // A load into a new state supplies the expected records, so the test need not know what the
  // loaders find in a stage image.
  ASSERT_TRUE(LoadRom(*fresh, test::MakeStageImage(spec).Bytes(), config, "/roms/game.nes").ok);
  EXPECT_EQ(state->Persons, fresh->Persons);
  EXPECT_EQ(state->Robots, fresh->Robots);
  EXPECT_EQ(state->Weapons, fresh->Weapons);
}

TEST_F(LoadRomFixture, ASecondImageEqualsAFreshLoadOfItInEveryTable) {
  const ByteSet first = test::MakeDatabaseImage().Bytes();
  // Other table sizes than in the first image, and a configuration folder of its own, so that
  // tables filled from either source can differ between the two loads.
  const ByteSet second = test::MakeDatabaseImage(test::DatabaseImageSpec(6, 5, 4, 3)).Bytes();
  const std::string secondConfig = test::WriteConfigFolder(dir / "second", {{Gbk("啊"), test::TestGlyph(1)}});
  const auto alone = InitGlobals(), initial = InitGlobals();
  ASSERT_TRUE(LoadRom(*alone, second, secondConfig, "/roms/second.nes").ok);
  AppState& s = *state;

  ASSERT_TRUE(LoadRom(s, first, config, "/roms/first.nes").ok);
  // The loaded tables start over, so that one the second load leaves behind
  // shows; every other member holds a value of its own.
  int n = 0;
  ForEachLoadedTable([&](auto table) {
    ++n;
    // If the second image gave a table its initial value, the comparison at the end could not tell
    // a filled table from one left alone. A failure here returns only from the lambda, so the
    // remaining tables are still visited.
    ASSERT_FALSE(test::SameValue((*alone).*table, (*initial).*table)) << "loaded table " << n;
    s.*table = (*initial).*table;
  });
  n = 0;
  test::ForEachUnloadedMember([&](auto member) {
    ++n;
    // Each unloaded member gets a value unlike the initial one; otherwise a load that reset it
    // would go unnoticed.
    test::Mark(s.*member);
    ASSERT_FALSE(test::SameValue(s.*member, (*initial).*member)) << "unloaded member " << n;
  });
  const auto before = std::make_unique<AppState>(s);

  ASSERT_TRUE(LoadRom(s, second, secondConfig, "/roms/second.nes").ok);
  n = 0;
  ForEachLoadedTable([&](auto table) {
    ++n;
    EXPECT_TRUE(test::SameValue(s.*table, (*alone).*table)) << "loaded table " << n;
  });
  n = 0;
  test::ForEachUnloadedMember([&](auto member) {
    ++n;
    EXPECT_TRUE(test::SameValue(s.*member, (*before).*member)) << "unloaded member " << n;
  });
}

TEST_F(LoadRomFixture, TheLoadersFillNothingButTheLoadedTables) {
  const auto loaded = InitGlobals(), initial = InitGlobals();
  // ReadImageTables is given no folder, so the one to read the name lists from has to be set
  // beforehand.
  loaded->ConfigDir = config;
  ReadImageTables(*loaded, test::MakeDatabaseImage().Bytes());
  int n = 0;
  test::ForEachUnloadedMember([&](auto member) {
    ++n;
    EXPECT_TRUE(test::SameValue((*loaded).*member, (*initial).*member)) << "unloaded member " << n;
  });
}

TEST_F(LoadRomFixture, ASecondImageKeepsWhatNoLoaderFills) {
  ASSERT_TRUE(Load(test::MakeStageImage(4).Bytes()).ok);
  state->StageTitles[10] = Gbk("旧标题");
  state->StartingUnits[9] = {5, 6};  // past the image's six
  state->RobotClipboard.Name = Gbk("复制的机体");
  state->EventClipboard = {0x14};
  state->StagesBackup = state->Stages;
  state->PaletteChoice = "2A";
  // The new folder's list names three stages only.
  test::WriteText(std::filesystem::u8path(config) / std::filesystem::u8path("关卡标题.ini"), Gbk("甲\r\n乙\r\n丙\r\n"));
  // A copy taken now, because the next load replaces Stages; the backup is later compared with it.
  const Array1<StageRecord> firstStages = state->Stages;

  ASSERT_TRUE(Load(test::MakeStageImage(2).Bytes()).ok);
  EXPECT_EQ(state->Stages.size(), 2);
  EXPECT_EQ(state->StageTitles[3], Gbk("丙"));
  // The shorter list overwrites entries 1 to 3 only. Entry 4 keeps the name from the first load,
  // and entry 10 keeps the edit.
  EXPECT_EQ(state->StageTitles[4], test::TestConfigName("关卡", 4));
  EXPECT_EQ(state->StageTitles[10], Gbk("旧标题"));
  EXPECT_EQ(state->StartingUnits[9], (ByteSet{5, 6}));
  EXPECT_EQ(state->RobotClipboard.Name, Gbk("复制的机体"));
  EXPECT_EQ(state->EventClipboard, (ByteSet{0x14}));
  EXPECT_EQ(state->StagesBackup, firstStages);
  EXPECT_EQ(state->PaletteChoice, "2A");
}

TEST(ReadRomImage, AFileThatIsNotOpenChangesNothing) {
  auto state = InitGlobals();
  state->RomHead = {1, 2, 3};
  // A default MemoryFile is not open. The call has to return false before it touches the state, so
  // the old head survives.
  EXPECT_FALSE(ReadRomImage(*state, MemoryFile()));
  EXPECT_EQ(state->RomHead, (ByteSet{1, 2, 3}));
  EXPECT_FALSE(state->RomFile.IsOpen());
}

TEST(ReadRomImage, EmptiesTheRecordTablesBeforeAnyLoader) {
  auto state = InitGlobals();
  state->Stages.append({});
  state->Persons.append({});
  state->Robots.append({});
  state->Weapons.append({});
  MemoryFile file;
  file.Open(test::TestImage().Bytes());
  // No loader runs here, so the empty tables are the work of ReadRomImage itself. Old records
  // therefore cannot remain, whatever a later loader does or skips.
  ASSERT_TRUE(ReadRomImage(*state, std::move(file)));
  EXPECT_TRUE(state->Stages.empty());
  EXPECT_TRUE(state->Persons.empty());
  EXPECT_TRUE(state->Robots.empty());
  EXPECT_TRUE(state->Weapons.empty());
  EXPECT_EQ(state->RomBanks.size(), 15);
}
