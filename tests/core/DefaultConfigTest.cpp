// The configuration folder shipped beside the program.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "ScriptedPlatform.h"
#include "TestImage.h"
#include "TestImageFont.h"
#include "core/CharCodeMap.h"
#include "core/GbkCodec.h"
#include "core/HexText.h"
#include "core/ProgramFolder.h"

using namespace zarq;
using namespace zarq::test;

namespace {

// The char8_t cast makes the path constructor read the name as UTF-8; from plain char it would use
// the platform's narrow encoding, and the Chinese file names might not be found.
std::filesystem::path ConfigFile(const char* utf8Name) {
  return std::filesystem::path(ProgramConfigDir()) / std::filesystem::path(reinterpret_cast<const char8_t*>(utf8Name));
}

// The CR LF lines of a file; fails the test on a line without CR LF.
std::vector<std::string> Lines(const std::filesystem::path& file) {
  const ByteSet bytes = ReadBytes(file);
  const std::string text(bytes.begin(), bytes.end());
  std::vector<std::string> lines;
  std::size_t start = 0;
  // After the last CR LF `start` equals the size, so no empty line is added at the end, and an
  // empty file gives no lines.
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) {
      // ADD_FAILURE does not stop the test: the caller still gets the lines before the cut one,
      // which is left out.
      ADD_FAILURE() << file << ": last line without CR LF";
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

}  // namespace

TEST(DefaultConfig, TheFolderLiesBesideTheExecutable) {
  EXPECT_EQ(std::filesystem::path(ProgramConfigDir()).parent_path(), std::filesystem::path(ProgramDirectory()));
  EXPECT_TRUE(std::filesystem::is_directory(ProgramConfigDir()));
}

TEST(DefaultConfig, NameListsHaveTheirLengthAndDistinctGbkNames) {
  struct Case {
    const char* file;
    std::size_t lines;
  };
  for (const Case& c : {Case{"关卡标题.ini", 32}, Case{"我方行动名称.ini", 256}, Case{"敌方行动名称.ini", 256},
                        Case{"地图事件名称.ini", 256}, Case{"音乐.ini", 20}}) {
    const std::vector<std::string> lines = Lines(ConfigFile(c.file));
    EXPECT_EQ(lines.size(), c.lines) << c.file;
    std::set<std::string> seen;
    for (const std::string& line : lines) {
      EXPECT_FALSE(line.empty()) << c.file;
      EXPECT_TRUE(GbkToUtf8(line).has_value()) << c.file;
      EXPECT_TRUE(seen.insert(line).second) << c.file << ": " << *GbkToUtf8(line);
    }
  }
  EXPECT_EQ(Lines(ConfigFile("关卡标题.ini")).front(), Gbk("关卡01"));
}

TEST(DefaultConfig, FontMapCoversTheCommonHanziAndFullWidthPunctuation) {
  const std::vector<std::string> lines = Lines(ConfigFile("FontMap.ini"));
  std::set<std::string> characters;
  std::set<ByteSet> glyphs;
  for (const std::string& line : lines) {
    // Two bytes of GBK plus 36 hex digits for the 18 glyph bytes.
    ASSERT_EQ(line.size(), 38u);
    const std::string character = line.substr(0, 2);
    ASSERT_TRUE(GbkToUtf8(character).has_value());
    const std::string hex = line.substr(2);
    ASSERT_EQ(hex.find_first_not_of("0123456789ABCDEF"), std::string::npos) << *GbkToUtf8(character);
    const ByteSet glyph = HexTextToBytesFast(hex);
    // An all-zero glyph would match zero-filled cells of a font region, and these would decode as
    // this character.
    EXPECT_NE(glyph, ByteSet(18, 0)) << *GbkToUtf8(character);
    EXPECT_TRUE(characters.insert(character).second) << *GbkToUtf8(character);
    // Two characters with one glyph cannot both be decoded; the later line would take the glyph
    // over.
    EXPECT_TRUE(glyphs.insert(glyph).second) << "glyph of " << *GbkToUtf8(character) << " seen before";
  }
  // GB2312 level 1: rows B0-D7, D7 ending at F9.
  int level1 = 0;
  // Rows B0 to D6 are 39 times 94 characters, 3666, and D7 adds 89, which makes 3755.
  for (int lead = 0xB0; lead <= 0xD7; ++lead)
    for (int trail = 0xA1; trail <= (lead == 0xD7 ? 0xF9 : 0xFE); ++trail)
      level1 += characters.count(std::string{static_cast<char>(lead), static_cast<char>(trail)}) ? 1 : 0;
  EXPECT_EQ(level1, 3755);
  for (const char* mark :
       {"，", "。", "、", "；", "：", "？", "！", "…",  "—",  "·",  "“",  "”",  "‘",  "’",  "（", "）", "《", "》",
        "【", "】", "「", "」", "～", "％", "＋", "－", "＝", "／", "０", "９", "Ａ", "Ｚ", "ａ", "ｚ", "￥"})
    EXPECT_TRUE(characters.count(Gbk(mark))) << mark;
}

TEST(DefaultConfig, EveryFontMapCharacterRoundTripsThroughAFontRegion) {
  test::ScriptedScope s;
  CharCodeMap map;
  // Too short to hold a font region: this first load serves only to read the FontMap, from which
  // the characters and glyphs are then listed.
  MemoryFile none(ByteSet(0x10, 0));
  map.Load(ProgramConfigDir(), none);
  ASSERT_TRUE(s.ui.messages.empty());
  Array1<ByteSet> characters, glyphs;
  const int count = map.CharToGlyph().GetAll(characters, glyphs);
  ASSERT_GT(count, 7000);

  // The regions hold 2 x 48 rows of 14 glyphs; fill them batch by batch.
  std::vector<ByteSet> codes;
  // 6 lead bytes with 16 rows of 14 columns give 1344 codes. Columns E and F are skipped, as they
  // show the glyph of column 0.
  for (std::uint8_t lead : {0xC9, 0xCA, 0xCB, 0xD9, 0xDA, 0xDB})
    for (int low = 0; low < 256; ++low)
      if (low % 16 < 14) codes.push_back({lead, static_cast<std::uint8_t>(low)});
  int checked = 0;
  for (int first = 1; first <= count; first += static_cast<int>(codes.size())) {
    TestImage image;
    // Batches cover 1 to 1344, 1345 to 2688 and so on, the last one cut at `count`. The arrays
    // count from 1 and `codes` from 0, hence i - first below.
    const int last = std::min(count, first + static_cast<int>(codes.size()) - 1);
    for (int i = first; i <= last; ++i) PutFontGlyph(image, codes[static_cast<std::size_t>(i - first)], glyphs[i]);
    MemoryFile rom(image.Bytes());
    // Region codes get their characters from the glyphs in the image, so each batch needs a new
    // load.
    map.Load(ProgramConfigDir(), rom);
    for (int i = first; i <= last; ++i) {
      const GbkText character(characters[i].begin(), characters[i].end());
      const ByteSet& code = codes[static_cast<std::size_t>(i - first)];
      ASSERT_EQ(map.CodeToText(code), character) << *GbkToUtf8(character);
      const ByteSet encoded = map.TextToCode(character);
      // Characters of the fixed table keep their one-byte (or F0 00) codes.
      if (encoded.size() == 1 || encoded == ByteSet{0xF0, 0x00})
        EXPECT_EQ(map.CodeToText(encoded), character) << *GbkToUtf8(character);
      else
        ASSERT_EQ(encoded, code) << *GbkToUtf8(character);
      ++checked;
    }
  }
  // Fails if the batches left a character out or took one twice.
  EXPECT_EQ(checked, count);
}
