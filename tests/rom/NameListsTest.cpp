/*
 * Checks the name lists kept as GBK text files: splitting at CR LF, copying lines into lists of
 * fixed size, writing them back, and building music names from a list. Most tests work on real
 * files in a temporary folder, and the last one runs the whole path from configuration folder to
 * state and back. The lists count from 1, so element 1 holds the first line of its file.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "NonRegularFiles.h"
#include "TestImage.h"
#include "TestImageStages.h"
#include "core/GbkCodec.h"
#include "model/AppState.h"
#include "rom/NameLists.h"

using namespace zarq;

namespace {

std::vector<GbkText> Lines(const std::string& content) {
  const Array1<GbkText> lines = SplitConfigNameList(content);
  return lines.vector();
}

std::string Numbered(const char* stem, int count) {
  std::string text;
  // The last line is closed by CR LF too, which must not add an empty element when the text is
  // split.
  for (int i = 1; i <= count; ++i) text += test::TestConfigName(stem, i) + "\r\n";
  return text;
}

}  // namespace

// Only CR and LF together end a line, and text after the last pair counts only if there is some.
// So "A\r\nB\r\n" gives two lines, while a lone "\r\n" gives one empty line.
TEST(ConfigNameList, SplitsAtEveryCrLf) {
  using V = std::vector<GbkText>;
  struct Case {
    std::string content;
    V want;
  };
  const std::string twoByte = "\xB0\xA1";  // one GBK character
  // The case with a NUL passes its length, 9, because a string built from the bare literal would
  // stop at the NUL and never hold the bytes behind it.
  for (const Case& c : {
           Case{"A\r\nB", V{"A", "B"}},
           Case{"A\r\nB\r\n", V{"A", "B"}},
           Case{"A\r\n\r\nB", V{"A", "", "B"}},
           Case{"", V{}},
           Case{"\r\n", V{""}},
           Case{"A\nB\rC", V{"A\nB\rC"}},
           Case{std::string("A\r\nB\0C\r\nD", 9), V{"A", "B"}},  // up to the first NUL
           Case{twoByte + "\r\n" + twoByte, V{twoByte, twoByte}},
           // CR is no second byte of a character: a stray lead byte keeps its line end.
           Case{"\x81\r\nB", V{"\x81", "B"}},
           Case{"A\xB0\r\nB\r\nC", V{"A\xB0", "B", "C"}},
           Case{"\xB0\x0D\x0A", V{"\xB0"}},
       }) {
    EXPECT_EQ(Lines(c.content), c.want) << "content: " << c.content;
  }
}

TEST(ConfigNameList, ReadingIntoAListKeepsItsTail) {
  test::TempDir dir;
  // All 32 elements start as "old", so any element the ten lines do not reach can be recognised
  // afterwards.
  Array1<GbkText> titles(32, "old");
  test::WriteText(dir / "ten.ini", Numbered("关卡", 10));
  ApplyNameListLines(titles, ReadConfigNameList(dir / "ten.ini"));
  EXPECT_EQ(titles[1], test::TestConfigName("关卡", 1));
  EXPECT_EQ(titles[10], test::TestConfigName("关卡", 10));
  EXPECT_EQ(titles[11], "old");
  EXPECT_EQ(titles[32], "old");

  test::WriteText(dir / "forty.ini", Numbered("标题", 40));
  // Forty lines meet 32 elements: the first 32 replace the old names, the last eight are dropped,
  // and the list does not grow.
  ApplyNameListLines(titles, ReadConfigNameList(dir / "forty.ini"));
  EXPECT_EQ(titles.size(), 32);
  EXPECT_EQ(titles[32], test::TestConfigName("标题", 32));

  // A missing file has no lines, so the list stays as it is.
  const Array1<GbkText> before = titles;
  ApplyNameListLines(titles, ReadConfigNameList(dir / "missing.ini"));
  EXPECT_EQ(titles, before);
}

TEST(ConfigNameList, WritingGivesOneCrLfLinePerElement) {
  test::TempDir dir;
  for (int size : {32, 256}) {
    Array1<GbkText> names(size);
    names[1] = Gbk("第一关");
    // A name in the last element makes the empty ones before it count: dropping an empty line
    // would move "Z" to a lower place.
    names[size] = "Z";
    const auto file = dir / ("list" + std::to_string(size) + ".ini");
    ASSERT_TRUE(WriteConfigNameList(file, names));
    const ByteSet bytes = test::ReadBytes(file);
    const std::string text(bytes.begin(), bytes.end());
    std::string want = Gbk("第一关") + "\r\n";
    // Elements 2 to size - 1 are empty and give a bare CR LF each, which is 30 of them for a list
    // of 32.
    for (int i = 2; i < size; ++i) want += "\r\n";
    want += "Z\r\n";
    EXPECT_EQ(text, want);
    EXPECT_EQ(SplitConfigNameList(text), names);  // the round trip
  }
}

TEST(ConfigNameList, AFailedWriteKeepsTheOldFile) {
  test::TempDir dir;
  const auto file = dir / "names.ini";
  test::WriteText(file, "keep\r\n");
  // Files may not grow past 4 KB: the write of the new list fails half way.
  bool written;
  {
    // The new list needs 32 lines of 202 bytes, 6464 in all, so it passes the 4096 byte limit. The
    // inner block ends the limit's lifetime before the results are checked.
    const test::FileSizeLimit limit(0x1000);
    written = WriteConfigNameList(file, Array1<GbkText>(32, std::string(200, 'n')));
  }
  EXPECT_FALSE(written);
  const ByteSet bytes = test::ReadBytes(file);
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "keep\r\n");

  // A folder, a FIFO or a link to a device in the list's place is no file to
  // replace; nothing waits for a reader and nothing is left behind.
  std::filesystem::create_directory(dir / "folder.ini");
  test::ReplaceByFifo(dir / "fifo.ini");
  test::ReplaceByLinkToZero(dir / "zero.ini");
  for (const char* name : {"folder.ini", "fifo.ini", "zero.ini"}) {
    // symlink_status does not follow links, so for zero.ini it reports the link itself and would
    // notice if the link were replaced by a regular file.
    const auto type = std::filesystem::symlink_status(dir / name).type();
    EXPECT_FALSE(WriteConfigNameList(dir / name, Array1<GbkText>(32))) << name;
    EXPECT_EQ(std::filesystem::symlink_status(dir / name).type(), type) << name;
  }
  std::vector<std::string> entries;
  for (const auto& e : std::filesystem::directory_iterator(dir.Path())) entries.push_back(e.path().filename().string());
  // Directory iteration has no fixed order, so the names are sorted before comparing. The exact
  // list also proves that neither failed write left a temporary file.
  std::sort(entries.begin(), entries.end());
  EXPECT_EQ(entries, (std::vector<std::string>{"fifo.ini", "folder.ini", "names.ini", "zero.ini"}));
}

TEST(MusicNames, CodesC0ToD3TakeTheLinesOfTheFile) {
  Array1<GbkText> lines;
  for (int i = 1; i <= 20; ++i) lines.append(test::TestConfigName("乐曲", i));
  // Element i stands for code 0x93 + i, so the 108 elements cover 94 to FF. Code C0 is element 45
  // and D3 is element 64, which is why 20 file lines fill exactly 45 to 64.
  const Array1<GbkText> names = BuildMusicNames(lines);
  ASSERT_EQ(names.size(), 108);
  EXPECT_EQ(names[1], Gbk("音乐94"));
  EXPECT_EQ(names[44], Gbk("音乐BF"));
  EXPECT_EQ(names[45], lines[1]);
  EXPECT_EQ(names[64], lines[20]);
  EXPECT_EQ(names[65], Gbk("音乐D4"));
  EXPECT_EQ(names[108], Gbk("音乐FF"));
}

TEST(MusicNames, ACodeWithoutItsLineGetsTheGeneratedName) {
  // Two lines name only C0 and C1; from C2 on the generated names take over, so a short file
  // leaves no empty names.
  const Array1<GbkText> names = BuildMusicNames(Array1<GbkText>{"one", "two"});
  ASSERT_EQ(names.size(), 108);
  EXPECT_EQ(names[45], "one");
  EXPECT_EQ(names[46], "two");
  EXPECT_EQ(names[47], Gbk("音乐C2"));
  EXPECT_EQ(BuildMusicNames({}), BuildMusicNames(Array1<GbkText>{}));
}

TEST(MusicNames, EveryWindowNamesACodeTheSameWay) {
  Array1<GbkText> lines;
  for (int i = 1; i <= 20; ++i) lines.append(test::TestConfigName("乐曲", i));
  const Array1<GbkText> names = BuildMusicNames(lines);
  struct Case {
    int code;
    std::optional<GbkText> want;
  };
  // Codes 80 to 93 lie before the first element of the list and still get a generated name. Below
  // 80 and above FF there is no name at all, which differs from an empty one.
  for (const Case& c : {Case{0x00, std::nullopt}, Case{0x7F, std::nullopt}, Case{0x80, Gbk("音乐80")},
                        Case{0x93, Gbk("音乐93")}, Case{0x94, Gbk("音乐94")}, Case{0xC0, lines[1]},
                        Case{0xD3, lines[20]}, Case{0xFF, Gbk("音乐FF")}, Case{0x100, std::nullopt}}) {
    EXPECT_EQ(MusicNameForCode(names, c.code), c.want) << std::hex << c.code;
  }
  // Before any image is read the names are still given.
  EXPECT_EQ(MusicNameForCode({}, 0xC0), Gbk("音乐C0"));
}

TEST(NameLists, ReadAndWrittenBackThroughTheConfigurationFolder) {
  test::TempDir dir;
  test::WriteTestConfig(dir.Path());
  auto state = InitGlobals();
  state->ConfigDir = dir.Path();
  ReadNameLists(*state);
  EXPECT_EQ(state->StageTitles[32], test::TestConfigName("关卡", 32));
  EXPECT_EQ(state->OwnActionNames[256], test::TestConfigName("我方行动", 256));
  EXPECT_EQ(state->EnemyActionNames[1], test::TestConfigName("敌方行动", 1));
  EXPECT_EQ(state->MapEventNames[100], test::TestConfigName("地图事件", 100));
  EXPECT_EQ(state->MusicNames[45], test::TestConfigName("乐曲", 1));

  // One title is changed after reading, so the comparison below can only succeed if the file was
  // really rewritten from the state.
  state->StageTitles[3] = Gbk("新标题");
  ASSERT_TRUE(WriteNameLists(*state));
  const Array1<GbkText> back = ReadConfigNameList(dir / "关卡标题.ini");
  EXPECT_EQ(back, state->StageTitles);
  EXPECT_EQ(ReadConfigNameList(dir / "地图事件名称.ini"), state->MapEventNames);
  // 音乐.ini is never written.
  EXPECT_EQ(ReadConfigNameList(dir / "音乐.ini").size(), 20);
}
