#pragma once
// Builds configuration folders in code: FontMap.ini from (character, glyph)
// pairs and the five name lists, GBK with CR LF line ends.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/Types.h"

namespace zarq::test {

using GlyphLine = std::pair<GbkText, ByteSet>;  // character, its 18 glyph bytes

// One FontMap.ini line: the character, 36 upper-case hex digits, CR LF.
std::string FontMapLine(const GbkText& character, const ByteSet& glyph);
void WriteFontMap(const std::filesystem::path& dir, const std::vector<GlyphLine>& lines);
// Every name followed by CR LF.
void WriteNameList(const std::filesystem::path& file, const std::vector<GbkText>& names);

// Creates `parent`/默认配置文件 with FontMap.ini of `glyphs` and, unless told
// otherwise, the five name lists holding names of the form "<prefix><n>".
// Returns the folder's path as the loaders take it.
std::string WriteConfigFolder(const std::filesystem::path& parent, const std::vector<GlyphLine>& glyphs,
                              bool withNameLists = true);

// A distinct non-blank glyph for each seed.
ByteSet TestGlyph(int seed);

}  // namespace zarq::test
