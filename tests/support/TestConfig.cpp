/*
 * Writes the configuration folder that loaders read in tests: the glyph map first, then optionally
 * the numbered name lists. Text is assembled as raw bytes in memory and written in one go,
 * replacing a file already there.
 */
#include "TestConfig.h"

#include "TestImage.h"
#include "core/GbkCodec.h"
#include "core/HexText.h"

namespace zarq::test {

std::string FontMapLine(const GbkText& character, const ByteSet& glyph) {
  return character + BytesToHexTextFast(glyph) + "\r\n";
}

void WriteFontMap(const std::filesystem::path& dir, const std::vector<GlyphLine>& lines) {
  std::string text;
  for (const auto& [character, glyph] : lines) text += FontMapLine(character, glyph);
  WriteText(dir / "FontMap.ini", text);
}

void WriteNameList(const std::filesystem::path& file, const std::vector<GbkText>& names) {
  std::string text;
  for (const GbkText& name : names) text += name + "\r\n";
  WriteText(file, text);
}

std::string WriteConfigFolder(const std::filesystem::path& parent, const std::vector<GlyphLine>& glyphs,
                              bool withNameLists) {
  const std::filesystem::path dir = parent / std::filesystem::path(u8"默认配置文件");
  // Must come before the writers, since opening an output file does not create its folder; an
  // existing folder is accepted.
  std::filesystem::create_directories(dir);
  WriteFontMap(dir, glyphs);
  if (withNameLists) {
    const std::pair<const char*, int> lists[] = {
        {"关卡标题", 32}, {"我方行动名称", 256}, {"敌方行动名称", 256}, {"地图事件名称", 256}, {"音乐", 20}};
    for (const auto& [name, count] : lists) {
      std::vector<GbkText> names;
      for (int i = 1; i <= count; ++i) names.push_back(Gbk(name) + std::to_string(i));
      WriteNameList(dir / std::filesystem::path(std::string(name) + ".ini"), names);
    }
  }
  return dir.string();
}

ByteSet TestGlyph(int seed) {
  ByteSet glyph(18);
  for (int i = 0; i < 18; ++i) glyph[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(seed * 31 + i * 7 + 1);
  // The seed replaces the first two bytes, low byte first, because the formula above repeats every
  // 256 seeds. Seed 258 starts 02 01, and seeds 0 to 65535 all give different glyphs.
  glyph[0] = static_cast<std::uint8_t>(seed);
  glyph[1] = static_cast<std::uint8_t>(seed >> 8);
  glyph[17] |= 1;  // never blank
  return glyph;
}

}  // namespace zarq::test
