/*
 * Tests a two-way map between GBK characters and byte codes. Most tests put 18-byte glyphs into an
 * image, write a FontMap that ties characters to glyphs, and load both; a region code then decodes
 * as the character whose glyph lies at its position. The fixture writes the config folder and
 * opens the image before it loads the map. Fixed codes are set after those of the two font
 * regions, so they win when a character has both. Writing a glyph changes the image and rebinding
 * changes the tables, so a lasting change needs both calls.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ScriptedPlatform.h"
#include "TestConfig.h"
#include "TestImage.h"
#include "TestImageFont.h"
#include "core/CharCodeMap.h"
#include "core/GbkCodec.h"
#include "core/HexText.h"

using namespace zarq;
using namespace zarq::test;

namespace {

// None of these four is in the fixed table, so their codes come only from glyphs placed in the
// font regions; without one they encode as AF.
const GbkText kA = Gbk("啊");
const GbkText kB = Gbk("阿");
const GbkText kC = Gbk("埃");
const GbkText kD = Gbk("挨");

// Reads the header fields and pixels of an uncompressed 24-bit bitmap. The constructor checks the
// signature and the stored file size. Bytes are read through at(), so data that is too short
// throws and fails the test instead of being read past its end.
struct Bmp {
  int width = 0;
  int height = 0;
  int bits = 0;
  ByteSet data;

  explicit Bmp(const ByteSet& file) : data(file) {
    auto le32 = [&](std::size_t at) {
      return static_cast<int>(file.at(at) | file.at(at + 1) << 8 | file.at(at + 2) << 16 | file.at(at + 3) << 24);
    };
    EXPECT_EQ(file.at(0), 'B');
    EXPECT_EQ(file.at(1), 'M');
    EXPECT_EQ(le32(2), static_cast<int>(file.size()));
    width = le32(18);
    height = le32(22);
    bits = file.at(28);
  }
  // 0xRRGGBB of the pixel at x from the left, y from the top.
  std::uint32_t Pixel(int x, int y) const {
    // Bitmap rows are padded to a multiple of four bytes: 26 pixels take 78 bytes and a stride of
    // 80, 24 pixels take exactly 72.
    const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
    // Rows are stored bottom-up after 54 header bytes, so y = 0 reads the last row. Each pixel is
    // stored as blue, green, red, which the shifts below join.
    const std::size_t at = 54 + stride * static_cast<std::size_t>(height - 1 - y) + 3 * static_cast<std::size_t>(x);
    return data.at(at) | data.at(at + 1) << 8 | data.at(at + 2) << 16;
  }
};

class CharCodeMapTest : public ::testing::Test {
 protected:
  // Loads `image` with a FontMap of `glyphs` written to a fresh folder.
  void Load(const TestImage& image, const std::vector<GlyphLine>& glyphs) {
    // The lambda runs at once. The lines keep the order of `glyphs`, which matters because a later
    // line wins over an earlier one with the same glyph.
    LoadText(image, [&] {
      std::string text;
      for (const auto& [c, g] : glyphs) text += FontMapLine(c, g);
      return text;
    }());
  }
  void LoadText(const TestImage& image, const std::string& fontMap) {
    // A new number for each load gives a folder of its own, so no load finds the FontMap of the
    // one before.
    const std::string dir = WriteConfigFolder(folder.Path() / std::to_string(loads++), {}, false);
    WriteText(std::filesystem::path(dir) / "FontMap.ini", fontMap);
    // The image must be open before the map loads, since loading matches the glyphs found in it.
    rom.Open(image.Bytes());
    map.Load(dir, rom);
  }

  ScriptedScope s;
  TempDir folder;
  int loads = 0;
  MemoryFile rom;
  CharCodeMap map;
};

}  // namespace

TEST_F(CharCodeMapTest, RegionCodesDecodeAsTheCharacterOfTheirGlyph) {
  TestImage image;
  PutFontGlyph(image, {0xC9, 0x00}, TestGlyph(1));
  PutFontGlyph(image, {0xC9, 0x05}, TestGlyph(2));
  PutFontGlyph(image, {0xDB, 0xFD}, TestGlyph(3));
  Load(image, {{kA, TestGlyph(1)}, {kB, TestGlyph(2)}, {kC, TestGlyph(3)}});
  EXPECT_TRUE(s.ui.messages.empty());

  for (std::uint8_t low : {0x00, 0x0E, 0x0F}) {
    EXPECT_EQ(map.CodeToText({0xC9, low}), kA) << int(low);
    EXPECT_EQ(map.GlyphPosition({0xC9, low}), 0x29010) << int(low);
  }
  EXPECT_EQ(map.CodeToText({0xC9, 0x05}), kB);
  EXPECT_EQ(map.CodeToText({0xDB, 0xFD}), kC);
  EXPECT_EQ(map.CodeToText({0xC9, 0x01}), "_");
  // Glyph 0 of a row is found last at the row's code F, and encodes as code 0.
  EXPECT_EQ(map.TextToCode(kA), (ByteSet{0xC9, 0x00}));
  EXPECT_EQ(map.TextToCode(kB), (ByteSet{0xC9, 0x05}));
  EXPECT_EQ(map.TextToCode(kC), (ByteSet{0xDB, 0xFD}));
  // Two regions of 3 lead bytes times 256 make 1536 codes; the other 54 are fixed codes outside
  // them.
  EXPECT_EQ(map.CodeToChar().Count(), 1590);
}

TEST_F(CharCodeMapTest, GlyphPositionsFollowTheRowLayout) {
  Load(TestImage(), {});
  struct Case {
    ByteSet code;
    int position;
  };
  // A position is the region start + 0x100 for each row + 18 for each column, with columns E and F
  // read as 0. DA 3E is row 16 + 3 = 19 (0x13) of the region starting with D9, so it lies at
  // 0x2D010 + 0x1300. Codes outside the regions give 0.
  for (const Case& c :
       {Case{{0xC9, 0x00}, 0x29010}, Case{{0xC9, 0x01}, 0x29022}, Case{{0xC9, 0x0D}, 0x29010 + 13 * 18},
        Case{{0xC9, 0x0E}, 0x29010}, Case{{0xC9, 0x10}, 0x29110}, Case{{0xCA, 0x00}, 0x2A010},
        Case{{0xCB, 0xFF}, 0x29010 + 0x2F00}, Case{{0xD9, 0x00}, 0x2D010}, Case{{0xDB, 0xFF}, 0x2D010 + 0x2F00},
        Case{{0xDA, 0x3E}, 0x2D010 + 0x1300}, Case{{0x80}, 0}, Case{{0xC8, 0x05}, 0}, Case{{0xF0, 0x00}, 0}}) {
    EXPECT_EQ(map.GlyphPosition(c.code), c.position) << BytesToHexTextFast(c.code);
    // The helper that places glyphs must use the same layout, or glyphs put into a test image
    // would land at other codes.
    if (c.position) {
      EXPECT_EQ(static_cast<std::size_t>(c.position), FontGlyphOffset(c.code));
    }
  }
}

TEST_F(CharCodeMapTest, FixedCodes) {
  TestImage image;
  // The regions hold the glyphs of two fixed characters: the fixed codes still win.
  PutFontGlyph(image, {0xC9, 0x01}, TestGlyph(1));
  PutFontGlyph(image, {0xD9, 0x01}, TestGlyph(2));
  Load(image, {{Gbk("："), TestGlyph(1)}, {Gbk("￥"), TestGlyph(2)}});
  EXPECT_EQ(map.CodeToText({0xC9, 0x01}), Gbk("："));

  struct Case {
    const char* utf8;
    ByteSet code;
    bool decodes;  // the code decodes back as this character
  };
  // Half-width and full-width forms can share one code, such as 2D for both colons. Decoding can
  // give only one of them, here the full-width one, so `decodes` is false for the other.
  const Case cases[] = {{"A", {0x80}, true},       {"Z", {0x99}, true},  {"0", {0x30}, true},  {"9", {0x39}, true},
                        {":", {0x2D}, false},      {"：", {0x2D}, true}, {"·", {0x2E}, true},  {"!", {0x2F}, false},
                        {"！", {0x2F}, true},      {"+", {0x9A}, true},  {",", {0x9B}, false}, {"，", {0x9B}, true},
                        {"。", {0x9C}, true},      {"?", {0x9E}, false}, {"？", {0x9E}, true}, {"/", {0x9F}, true},
                        {"%", {0xA0}, true},       {"‥", {0xA1}, true},  {"-", {0xA2}, true},  {"@", {0xF1}, true},
                        {"\\", {0xF2}, true},      {"*", {0xF5}, true},  {"】", {0xF6}, true}, {"【", {0xF9}, true},
                        {"￥", {0xF0, 0x00}, true}};
  for (const Case& c : cases) {
    const GbkText character = Gbk(c.utf8);
    EXPECT_EQ(map.TextToCode(character), c.code) << c.utf8;
    if (c.decodes) {
      EXPECT_EQ(map.CodeToText(c.code), character) << c.utf8;
    }
  }
  EXPECT_EQ(Gbk("‥"), "\xA8\x45");
  EXPECT_EQ(map.CodeToText({0xF2}), "\\");

  // Unknown characters, lower-case letters and "_" itself encode to AF.
  for (const char* utf8 : {"a", "z", "_", "龘", "~"}) EXPECT_EQ(map.TextToCode(Gbk(utf8)), ByteSet{0xAF}) << utf8;
  // Codes bound to nothing decode as the same "_" that AF gives, so the text alone does not tell
  // them apart. The second byte counts too: F0 00 is bound, F0 01 is not.
  for (const ByteSet& code : {ByteSet{0x9D}, ByteSet{0xA3}, ByteSet{0xAE}, ByteSet{0xC8, 0x05}, ByteSet{0xB8, 0x00},
                              ByteSet{0xFF}, ByteSet{0xF0, 0x01}})
    EXPECT_EQ(map.CodeToText(code), "_") << BytesToHexTextFast(code);
  EXPECT_EQ(map.CodeToText({0xAF}), "_");
}

TEST_F(CharCodeMapTest, WithoutMatchingGlyphsEveryRegionCodeIsUnknown) {
  TestImage image;
  PutFontGlyph(image, {0xC9, 0x00}, TestGlyph(9));
  Load(image, {{kA, TestGlyph(1)}});
  for (std::uint8_t lead : {0xC9, 0xCA, 0xCB, 0xD9, 0xDA, 0xDB})
    for (int low = 0; low < 256; ++low) ASSERT_EQ(map.CodeToText({lead, static_cast<std::uint8_t>(low)}), "_");
  // Each unmatched region code is bound to "_" during loading, so "_" would encode as the last of
  // them if the fixed code AF were not set afterwards.
  EXPECT_EQ(map.TextToCode("_"), ByteSet{0xAF});
  EXPECT_EQ(map.TextToCode(kA), ByteSet{0xAF});
}

TEST_F(CharCodeMapTest, FontMapLinesAreAllReadAndLaterLinesWin) {
  TestImage image;
  // Glyph n lies at code C9 0(n-1), so entry i of `expected` tells which character ended up with
  // glyph i + 1.
  for (int i = 0; i < 5; ++i) PutFontGlyph(image, {0xC9, static_cast<std::uint8_t>(i)}, TestGlyph(i + 1));
  struct Case {
    std::string name;
    std::string text;
    std::vector<GbkText> expected;  // characters of C9 00 .. C9 04
  };
  const std::string a = FontMapLine(kA, TestGlyph(1));
  const std::string b = FontMapLine(kB, TestGlyph(2));
  auto noEnd = [](std::string line) { return line.substr(0, line.size() - 2); };
  // The two "twice" cases differ: a repeated glyph keeps one character, but a repeated character
  // leaves both glyphs leading to it, so kC shows at 03 and 04. Lines with no hex digits, or only
  // one, bind nothing, and reading goes on with the next line.
  const Case cases[] = {
      {"last line with CR LF", a + b, {kA, kB, "_", "_", "_"}},
      {"last line without CR LF", a + noEnd(b), {kA, kB, "_", "_", "_"}},
      {"empty lines between and after", "\r\n" + a + "\r\n\r\n" + b + "\r\n", {kA, kB, "_", "_", "_"}},
      {"a byte between character and glyph",
       kC + "=" + BytesToHexTextFast(TestGlyph(3)) + "\r\n",
       {"_", "_", kC, "_", "_"}},
      {"same glyph twice: the later character",
       FontMapLine(kC, TestGlyph(4)) + FontMapLine(kD, TestGlyph(4)),
       {"_", "_", "_", kD, "_"}},
      {"same character twice: the later glyph",
       FontMapLine(kC, TestGlyph(4)) + FontMapLine(kC, TestGlyph(5)),
       {"_", "_", "_", kC, kC}},
      {"text after a NUL is not read", a + std::string(1, '\0') + b, {kA, "_", "_", "_", "_"}},
      {"lines without glyph digits bind nothing", "x\r\n" + kB + "\r\n" + kC + "0\r\n" + a, {kA, "_", "_", "_", "_"}},
      {"lower-case hex digits",
       kB +
           [] {
             std::string hex = BytesToHexTextFast(TestGlyph(2));
             for (char& ch : hex) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
             return hex;
           }(),
       {"_", kB, "_", "_", "_"}},
  };
  for (const Case& c : cases) {
    LoadText(image, c.text);
    for (int i = 0; i < 5; ++i)
      EXPECT_EQ(map.CodeToText({0xC9, static_cast<std::uint8_t>(i)}), c.expected[static_cast<std::size_t>(i)])
          << c.name << " code C9 0" << i;
  }
  LoadText(image, "x\r\n" + kB + "\r\n" + kC + "0\r\n" + a);
  EXPECT_EQ(map.CharToGlyph().Count(), 1);
  // Of two characters with one glyph only the later one is known to the glyph map.
  LoadText(image, FontMapLine(kC, TestGlyph(4)) + FontMapLine(kD, TestGlyph(4)));
  EXPECT_EQ(map.TextToCode(kD), (ByteSet{0xC9, 0x03}));
  EXPECT_EQ(map.TextToCode(kC), ByteSet{0xAF});
  EXPECT_EQ(map.CharToGlyph().Count(), 2);
}

TEST_F(CharCodeMapTest, AMissingOrEmptyFontMapIsReportedOnce) {
  TestImage image;
  PutFontGlyph(image, {0xC9, 0x00}, TestGlyph(1));
  rom.Open(image.Bytes());
  map.Load((folder / "nowhere").string(), rom);
  ASSERT_EQ(s.ui.messages.size(), 1u);
  EXPECT_NE(s.ui.messages[0].text.find("FontMap.ini"), std::string::npos);
  EXPECT_NE(s.ui.messages[0].text.find("无法读取"), std::string::npos);
  EXPECT_EQ(s.ui.messages[0].icon, platform::Icon::Warning);
  // Loading went on: the regions are bound as unknown, the fixed codes as always.
  EXPECT_EQ(map.CodeToText({0xC9, 0x00}), "_");
  EXPECT_EQ(map.GlyphPosition({0xC9, 0x00}), 0x29010);
  EXPECT_EQ(map.TextToCode("A"), ByteSet{0x80});

  // Messages pile up across loads, so the list is emptied before each load whose messages are
  // counted.
  s.ui.messages.clear();
  LoadText(image, "\r\n\r\nx\r\n");
  ASSERT_EQ(s.ui.messages.size(), 1u);
  EXPECT_NE(s.ui.messages[0].text.find("没有可用的文字"), std::string::npos);

  s.ui.messages.clear();
  Load(image, {{kA, TestGlyph(1)}});
  EXPECT_TRUE(s.ui.messages.empty());
}

TEST_F(CharCodeMapTest, ASecondLoadKeepsNothingOfTheFirst) {
  TestImage first;
  PutFontGlyph(first, {0xC9, 0x01}, TestGlyph(1));
  PutFontGlyph(first, {0xD9, 0x02}, TestGlyph(2));
  Load(first, {{kA, TestGlyph(1)}, {kB, TestGlyph(2)}});
  ASSERT_EQ(map.TextToCode(kA), (ByteSet{0xC9, 0x01}));

  // kB moves to another code, kA is gone from both image and FontMap, and kC is in the FontMap
  // only. Anything left over from the first load would show up in the lookups below.
  TestImage second;
  PutFontGlyph(second, {0xCA, 0x03}, TestGlyph(2));
  Load(second, {{kB, TestGlyph(2)}, {kC, TestGlyph(3)}});
  EXPECT_EQ(map.TextToCode(kA), ByteSet{0xAF});  // the second image lacks it
  EXPECT_EQ(map.TextToCode(kB), (ByteSet{0xCA, 0x03}));
  EXPECT_EQ(map.CodeToText({0xC9, 0x01}), "_");
  EXPECT_EQ(map.CodeToText({0xD9, 0x02}), "_");
  // Starts as true so that the first check proves Get itself sets it to false on a miss.
  bool found = true;
  map.CharToGlyph().Get(HashValue::Text(kA), HashType::Bytes, found);
  EXPECT_FALSE(found);
  map.GlyphToChar().Get(HashValue::Bytes(TestGlyph(1)), HashType::Text, found);
  EXPECT_FALSE(found);
  EXPECT_EQ(map.CodeToChar().Count(), 1590);
  EXPECT_EQ(map.CodeToGlyphPos().Count(), 1536);
}

TEST_F(CharCodeMapTest, AShortImageReadsWhatIsThere) {
  TestImage image;
  PutFontGlyph(image, {0xC9, 0x00}, TestGlyph(1));
  PutFontGlyph(image, {0xC9, 0x01}, TestGlyph(2));
  // The image now ends 0x12 + 10 = 0x1C bytes into the first region, and the second region is
  // absent altogether.
  image.Bytes().resize(0x29022 + 10);  // C9 01's glyph is cut short
  Load(image, {{kA, TestGlyph(1)}, {kB, TestGlyph(2)}});
  EXPECT_EQ(map.CodeToText({0xC9, 0x00}), kA);
  EXPECT_EQ(map.CodeToText({0xC9, 0x01}), "_");
  EXPECT_EQ(map.CodeToText({0xDB, 0xFF}), "_");
  EXPECT_EQ(map.GlyphPosition({0xDB, 0xFF}), 0x2D010 + 0x2F00);
  // A write must fit the image whole: one glyph would be cut and the other lies past the end. The
  // image is neither extended nor partly written.
  EXPECT_FALSE(map.WriteGlyph(kA, {0xC9, 0x01}, rom));
  EXPECT_FALSE(map.WriteGlyph(kA, {0xD9, 0x00}, rom));
  EXPECT_EQ(rom.Bytes(), image.Bytes());

  // The fill byte EE marks what the copy left alone. Just the 0x1C bytes the image has may be
  // copied, so the byte after them and the second region keep the mark.
  ByteSet target(0x80010, 0xEE);
  map.CopyFontBlocks(rom, target);
  EXPECT_TRUE(std::equal(target.begin() + 0x29010, target.begin() + 0x29010 + 0x1C, image.Bytes().begin() + 0x29010));
  EXPECT_EQ(target[0x29010 + 0x1C], 0xEE);
  EXPECT_EQ(target[0x2D010], 0xEE);
}

TEST_F(CharCodeMapTest, GlyphBitmapDrawsTheFontMapGlyph) {
  // Ink in column 0 row 0 (bit 0), column 5 row 2 (strip 1, bit 48 + 8 + 1)
  // and column 11 row 11 (the last bit).
  ByteSet glyph(18, 0);
  glyph[0] = 0x80;
  // A glyph is 12 x 12 dots, one bit each, in three strips four columns wide. Column 5 is column 1
  // of strip 1, so with row 2 the bit is 48 + 2 * 4 + 1 = 57: byte 7, mask 0x80 >> 1 = 0x40.
  glyph[57 / 8] |= 0x80 >> (57 % 8);
  glyph[17] |= 0x01;
  TestImage image;
  PutFontGlyph(image, {0xC9, 0x20}, glyph);
  Load(image, {{kA, glyph}});

  const Bmp known(map.GlyphBitmap("C920"));
  // 12 dots drawn two pixels wide plus a one-pixel border on each side make 26.
  EXPECT_EQ(known.width, 26);
  EXPECT_EQ(known.height, 26);
  EXPECT_EQ(known.bits, 24);
  for (int y = 0; y < 26; ++y) {
    for (int x = 0; x < 26; ++x) {
      const bool border = x == 0 || y == 0 || x == 25 || y == 25;
      // Pixels 1 and 2 belong to column 0, and 23 and 24 to column 11. What comes out for the
      // border pixels does not matter, since they are black in either case.
      const int column = (x - 1) / 2;
      const int row = (y - 1) / 2;
      const bool ink = (column == 0 && row == 0) || (column == 5 && row == 2) || (column == 11 && row == 11);
      ASSERT_EQ(known.Pixel(x, y), border || ink ? 0u : 0xFFFFFFu) << x << "," << y;
    }
  }
  // The 2E and 2F codes of the row draw the same glyph.
  EXPECT_EQ(map.GlyphBitmap("C92F"), map.GlyphBitmap("C920"));

  // Unknown code, "_" code, a character without a FontMap glyph, a code that is no hex.
  for (const char* hex : {"C900", "AF", "80", "C8", "ZZZZ", ""}) {
    // With no glyph to draw, the result is still a complete bitmap, all black and without the
    // border's extra pixels: 54 header bytes plus 24 rows of 72 bytes.
    const Bmp blank(map.GlyphBitmap(hex));
    EXPECT_EQ(blank.width, 24) << hex;
    EXPECT_EQ(blank.height, 24) << hex;
    EXPECT_EQ(blank.data.size(), 54u + 24 * 72) << hex;
    for (int y = 0; y < 24; ++y)
      for (int x = 0; x < 24; ++x) ASSERT_EQ(blank.Pixel(x, y), 0u) << hex;
  }
}

TEST_F(CharCodeMapTest, WriteGlyphAndCopyFontBlocksPutTheGlyphIntoTheSavedFile) {
  TestImage image;
  PutFontGlyph(image, {0xC9, 0x00}, TestGlyph(1));
  Load(image, {{kA, TestGlyph(1)}, {kB, TestGlyph(2)}, {kC, TestGlyph(3)}});

  ASSERT_TRUE(map.WriteGlyph(kB, {0xC9, 0x01}, rom));
  ASSERT_TRUE(map.WriteGlyph(kC, {0xDB, 0xFD}, rom));
  ByteSet expected = image.Bytes();
  std::copy_n(TestGlyph(2).begin(), 18, expected.begin() + 0x29022);
  std::copy_n(TestGlyph(3).begin(), 18, expected.begin() + 0x2D010 + 0x2F00 + 13 * 18);
  EXPECT_EQ(rom.Bytes(), expected);
  // The maps are not changed by writing.
  EXPECT_EQ(map.CodeToText({0xC9, 0x01}), "_");

  ByteSet target(TestImage::kImageSize, 0xEE);
  map.CopyFontBlocks(rom, target);
  for (std::size_t i = 0; i < target.size(); ++i) {
    // Each region is 48 rows of 0x100 bytes, 0x3000 in all. The copy takes whole regions,
    // including the 4 bytes left at the end of each row after 14 * 18 = 252 bytes of glyphs.
    const bool inRegion = (i >= 0x29010 && i < 0x2C010) || (i >= 0x2D010 && i < 0x30010);
    ASSERT_EQ(target[i], inRegion ? expected[i] : 0xEE) << std::hex << i;
  }
  ByteSet tiny(0x29020, 0xEE);  // a target too short for the regions
  map.CopyFontBlocks(rom, tiny);
  EXPECT_EQ(tiny[0x2900F], 0xEE);
  EXPECT_EQ(tiny[0x29010], expected[0x29010]);
}

TEST_F(CharCodeMapTest, WriteGlyphRefusesWhatItCannotWriteSafely) {
  TestImage image;
  PutFontGlyph(image, {0xC9, 0x00}, TestGlyph(1));
  LoadText(image, FontMapLine(kA, TestGlyph(1)) + FontMapLine(kB, TestGlyph(2)) + kC + "0102\r\n");
  struct Case {
    const char* name;
    GbkText character;
    ByteSet code;
  };
  // Codes E and F show the glyph of code 0, so writing through them would overwrite another code's
  // cell. Comparing the whole image each time makes sure that a refusal leaves no partial write.
  for (const Case& c :
       {Case{"code ending in E", kB, {0xC9, 0x0E}}, Case{"code ending in F", kB, {0xDA, 0x3F}},
        Case{"character without glyph", Gbk("龘"), {0xC9, 0x01}}, Case{"code without position", kB, {0x80}},
        Case{"code outside the regions", kB, {0xC8, 0x01}}, Case{"short glyph line", kC, {0xC9, 0x01}}}) {
    EXPECT_FALSE(map.WriteGlyph(c.character, c.code, rom)) << c.name;
    EXPECT_EQ(rom.Bytes(), image.Bytes()) << c.name;
  }
}

TEST_F(CharCodeMapTest, RebindMakesTheBindingWorkBothWaysAtOnce) {
  TestImage image;
  PutFontGlyph(image, {0xC9, 0x01}, TestGlyph(1));
  PutFontGlyph(image, {0xC9, 0x20}, TestGlyph(2));
  Load(image, {{kA, TestGlyph(1)}, {kB, TestGlyph(2)}, {kC, TestGlyph(3)}});

  // kC had no code: it gets one, and kA, which showed there, loses its code.
  ASSERT_TRUE(map.WriteGlyph(kC, {0xC9, 0x01}, rom));
  ASSERT_TRUE(map.Rebind(kC, {0xC9, 0x01}));
  EXPECT_EQ(map.CodeToText({0xC9, 0x01}), kC);
  EXPECT_EQ(map.TextToCode(kC), (ByteSet{0xC9, 0x01}));
  EXPECT_EQ(map.TextToCode(kA), ByteSet{0xAF});

  // A row's code 0 shares its glyph with codes E and F, which follow it.
  ASSERT_TRUE(map.Rebind(kA, {0xC9, 0x20}));
  for (std::uint8_t low : {0x20, 0x2E, 0x2F}) EXPECT_EQ(map.CodeToText({0xC9, low}), kA) << int(low);
  EXPECT_EQ(map.TextToCode(kA), (ByteSet{0xC9, 0x20}));
  EXPECT_EQ(map.TextToCode(kB), ByteSet{0xAF});

  // Rebinding a character to the code it already has changes nothing.
  ASSERT_TRUE(map.Rebind(kA, {0xC9, 0x20}));
  EXPECT_EQ(map.TextToCode(kA), (ByteSet{0xC9, 0x20}));

  // Codes without a glyph of their own are refused: outside the regions,
  // the fixed codes and the row aliases.
  for (const ByteSet& code : {ByteSet{0xC8, 0x05}, ByteSet{0x80}, ByteSet{0xF0, 0x00}, ByteSet{0xC9, 0x2E}, ByteSet{}})
    EXPECT_FALSE(map.Rebind(kB, code)) << BytesToHexTextFast(code);
  EXPECT_EQ(map.CodeToText({0xC8, 0x05}), "_");
  EXPECT_EQ(map.CodeToText({0x80}), "A");
  EXPECT_EQ(map.TextToCode("A"), ByteSet{0x80});
  EXPECT_EQ(map.CodeToText({0xC9, 0x2E}), kA);
  EXPECT_EQ(map.TextToCode(kB), ByteSet{0xAF});
  EXPECT_FALSE(map.Rebind("", {0xC9, 0x01}));

  // The image now holds the written glyph, so the next load agrees.
  CharCodeMap reloaded;
  const std::string dir =
      WriteConfigFolder(folder / "again", {{kA, TestGlyph(1)}, {kB, TestGlyph(2)}, {kC, TestGlyph(3)}}, false);
  reloaded.Load(dir, rom);
  EXPECT_EQ(reloaded.CodeToText({0xC9, 0x01}), kC);
  EXPECT_EQ(reloaded.TextToCode(kC), (ByteSet{0xC9, 0x01}));
}

TEST_F(CharCodeMapTest, CopiesAreIndependent) {
  TestImage image;
  PutFontGlyph(image, {0xC9, 0x01}, TestGlyph(1));
  Load(image, {{kA, TestGlyph(1)}, {kB, TestGlyph(2)}});
  CharCodeMap copy = map;
  // A copy that shared its tables with the original would now decode C9 01 as kB.
  ASSERT_TRUE(map.Rebind(kB, {0xC9, 0x01}));
  EXPECT_EQ(copy.CodeToText({0xC9, 0x01}), kA);
  EXPECT_EQ(copy.TextToCode(kA), (ByteSet{0xC9, 0x01}));
  EXPECT_EQ(map.CodeToText({0xC9, 0x01}), kB);
}

TEST_F(CharCodeMapTest, RebindLeavesTheFormerCharacterAtAnotherCodeThatShowsIt) {
  TestImage image;
  PutFontGlyph(image, {0xC9, 0x01}, TestGlyph(1));
  PutFontGlyph(image, {0xC9, 0x05}, TestGlyph(1));
  PutFontGlyph(image, {0xC9, 0x07}, TestGlyph(2));
  Load(image, {{kA, TestGlyph(1)}, {kB, TestGlyph(2)}, {Gbk("："), TestGlyph(3)}});
  ASSERT_EQ(map.TextToCode(kA), (ByteSet{0xC9, 0x05}));  // the last of its two codes

  // C9 05 was the code kA encoded to. After losing it, kA must fall back to C9 01, which still
  // shows it, instead of becoming unknown.
  ASSERT_TRUE(map.Rebind(kC, {0xC9, 0x05}));
  EXPECT_EQ(map.TextToCode(kA), (ByteSet{0xC9, 0x01}));
  EXPECT_EQ(map.TextToCode(kC), (ByteSet{0xC9, 0x05}));

  // A character of the fixed table shows at the code but keeps its fixed code.
  ASSERT_TRUE(map.Rebind(Gbk("："), {0xC9, 0x07}));
  EXPECT_EQ(map.CodeToText({0xC9, 0x07}), Gbk("："));
  EXPECT_EQ(map.TextToCode(Gbk("：")), ByteSet{0x2D});
  EXPECT_EQ(map.TextToCode(kB), ByteSet{0xAF});
  // And a code that showed "_" takes the character without touching "_".
  ASSERT_TRUE(map.Rebind(kD, {0xD9, 0x00}));
  EXPECT_EQ(map.TextToCode("_"), ByteSet{0xAF});
  EXPECT_EQ(map.TextToCode(kD), (ByteSet{0xD9, 0x00}));
}

namespace {

// The entries of a table in its bucket and chain order, those `keep` accepts.
std::vector<std::pair<ByteSet, ByteSet>> Entries(const HashTable& t, bool (*keep)(const ByteSet&) = nullptr) {
  Array1<ByteSet> keys, values;
  t.GetAll(keys, values);
  std::vector<std::pair<ByteSet, ByteSet>> out;
  for (int i = 1; i <= keys.size(); ++i)
    if (!keep || keep(keys[i])) out.emplace_back(keys[i], values[i]);
  return out;
}

// The size is tested first, so empty and one-byte codes never reach the index into k.
bool IsRegionCode(const ByteSet& k) {
  return k.size() == 2 && ((k[0] >= 0xC9 && k[0] <= 0xCB) || (k[0] >= 0xD9 && k[0] <= 0xDB));
}
// The characters of the FontMap below; "_" and the fixed characters get fixed codes after the regions.
bool IsFontMapCharacter(const ByteSet& k) {
  for (const GbkText& c : {kA, kB, kC, kD})
    if (k == ByteSet(c.begin(), c.end())) return true;
  return false;
}

}  // namespace

TEST_F(CharCodeMapTest, TheMapsHoldWhatSettingEachCodeOneByOneGives) {
  // Known glyphs here and there, one shown by two codes, one glyph the FontMap lacks.
  TestImage image;
  // kB's glyph lies at C9 05 and D9 40, and the code set last, D9 40, is the one kB encodes to.
  // Glyph 9 is the one that ends as "_".
  const std::vector<std::pair<ByteSet, int>> placed = {{{0xC9, 0x00}, 1}, {{0xC9, 0x05}, 2}, {{0xCA, 0x31}, 3},
                                                       {{0xD9, 0x40}, 2}, {{0xDB, 0xFD}, 4}, {{0xDA, 0x10}, 9}};
  for (const auto& [code, glyph] : placed) PutFontGlyph(image, code, TestGlyph(glyph));
  const std::vector<GlyphLine> glyphs = {
      {kA, TestGlyph(1)}, {kB, TestGlyph(2)}, {kC, TestGlyph(3)}, {kD, TestGlyph(4)}};
  Load(image, glyphs);

  // The same maps made through typed values, code by code, in load order.
  HashTable charToGlyph, glyphToChar, codeToChar, charToCode, codeToGlyphPos;
  for (const auto& [c, g] : glyphs) {
    charToGlyph.Set(HashValue::Text(c), HashValue::Bytes(g));
    glyphToChar.Set(HashValue::Bytes(g), HashValue::Text(c));
  }
  // The order of setting matters: a character shown twice keeps the code set last, and the entry
  // order compared below depends on it.
  for (const std::size_t region : {CharCodeMap::kRegion1Offset, CharCodeMap::kRegion2Offset}) {
    const std::uint8_t lead = region == CharCodeMap::kRegion1Offset ? 0xC9 : 0xD9;
    for (int row = 0; row < 48; ++row) {
      for (int c = 0; c < 16; ++c) {
        // For row 19, column 14 of the second region this gives the code DA 3E at 0x2D010 +
        // 0x1300, as columns 14 and 15 fall back to the row's first cell.
        const std::size_t at = region + 0x100 * row + (c < 14 ? 18 * c : 0);
        const HashValue code = HashValue::Bytes(
            {static_cast<std::uint8_t>(lead + row / 16), static_cast<std::uint8_t>(16 * (row % 16) + c)});
        const ByteSet glyph(image.Bytes().begin() + at, image.Bytes().begin() + at + 18);
        bool found = false;
        HashValue character = glyphToChar.Get(HashValue::Bytes(glyph), HashType::Text, found);
        if (!found) character = HashValue::Text("_");
        codeToGlyphPos.Set(code, HashValue::Int(static_cast<std::int32_t>(at)));
        codeToChar.Set(code, character);
        // Here "_" ends up at the last unmatched region code, while the loaded map gives it AF, so
        // it is left out of the comparison at the end.
        charToCode.Set(character, code);
      }
    }
  }
  EXPECT_EQ(Entries(map.CharToGlyph()), Entries(charToGlyph));
  EXPECT_EQ(Entries(map.GlyphToChar()), Entries(glyphToChar));
  EXPECT_EQ(Entries(map.CodeToGlyphPos()), Entries(codeToGlyphPos));
  EXPECT_EQ(map.CodeToGlyphPos().BucketCount(), codeToGlyphPos.BucketCount());
  // The fixed codes come after the regions: among the region entries the order stays.
  EXPECT_EQ(Entries(map.CodeToChar(), IsRegionCode), Entries(codeToChar));
  // The fixed characters make that table larger, so only its entries compare, not their order.
  auto sorted = [](std::vector<std::pair<ByteSet, ByteSet>> v) {
    std::sort(v.begin(), v.end());
    return v;
  };
  EXPECT_EQ(sorted(Entries(map.CharToCode(), IsFontMapCharacter)), sorted(Entries(charToCode, IsFontMapCharacter)));
}
