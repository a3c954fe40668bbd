#pragma once
// Converts between texts and the game's character codes. The game has no table
// of its own: which character a two-byte code shows is learnt by comparing the
// glyphs of the image's two font regions with the known glyphs of FontMap.ini.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/HashTable.h"
#include "core/MemoryFile.h"
#include "core/Types.h"

namespace zarq {

class CharCodeMap {
 public:
  // The font regions in the image file: 48 rows of 0x100 bytes, each row 14
  // glyphs of 18 bytes for the 16 codes of one high nibble.
  static constexpr std::size_t kRegion1Offset = 0x29010;  // codes C9 00 - CB FF
  static constexpr std::size_t kRegion2Offset = 0x2D010;  // codes D9 00 - DB FF
  static constexpr std::size_t kRegionSize = 0x3000;
  static constexpr std::size_t kGlyphSize = 18;

  // Empties the maps, then reads FontMap.ini from `configDir` and the font
  // regions of `romFile`, and binds the fixed codes. A FontMap.ini that cannot
  // be read (missing, no regular file, too large), or one without a usable
  // line, is reported once.
  // Moves the position of `romFile`.
  void Load(const std::filesystem::path& configDir, MemoryFile& romFile);
  // The character bound to the code, or "_".
  GbkText CodeToText(const ByteSet& code) const;
  // The character's code, or the one-byte code AF. A row's code ending in E or
  // F comes back as the row's code ending in 0.
  ByteSet TextToCode(const GbkText& character) const;
  // Whether the character has a code of its own (TextToCode's AF is a fallback).
  bool CanEncode(const GbkText& character) const;
  // The FontMap glyph of the code's character as a complete 24-bit BMP file:
  // 26x26, each dot 2x2, ink black on white in a black border; a black 24x24
  // picture when the code shows no known character.
  ByteSet GlyphBitmap(const std::string& hexCode) const;
  // File offset of the code's glyph in the opened file, or 0.
  int GlyphPosition(const ByteSet& code) const;
  // Writes the character's FontMap glyph into `romFile` at the code's glyph
  // position. False, writing nothing, when either is unknown, when the code
  // ends in E or F (its glyph is the row's glyph 0) or the glyph would not fit.
  bool WriteGlyph(const GbkText& character, const ByteSet& code, MemoryFile& romFile);
  // Copies both font regions of `romFile` into `target` at the same offsets,
  // as far as both hold them.
  void CopyFontBlocks(const MemoryFile& romFile, ByteSet& target) const;
  // Binds the code and the character to each other, as the next load of the
  // image with its written glyph would: the code (and for a row's code 0 also
  // its codes E and F, which show the same glyph) decodes as the character,
  // the character encodes to the code unless it has a fixed code, and the
  // character that showed here before encodes to another code that still
  // shows it, or to none. False, changing nothing, for a code without a glyph
  // position or one ending in E or F.
  bool Rebind(const GbkText& character, const ByteSet& code);

  // The five maps, in their field order.
  const HashTable& CharToGlyph() const { return charToGlyph_; }
  const HashTable& GlyphToChar() const { return glyphToChar_; }
  const HashTable& CodeToChar() const { return codeToChar_; }
  const HashTable& CharToCode() const { return charToCode_; }
  const HashTable& CodeToGlyphPos() const { return codeToGlyphPos_; }

 private:
  // Binds the lines of FontMap.ini's text; returns the number of lines bound.
  int BindFontMap(std::string_view text);
  void ReadRegion(MemoryFile& romFile, std::size_t offset, std::uint8_t firstLead);
  void Bind(const ByteSet& code, const GbkText& character);
  std::optional<ByteSet> LastRegionCode(const GbkText& character) const;

  HashTable charToGlyph_;
  HashTable glyphToChar_;
  HashTable codeToChar_;
  HashTable charToCode_;
  HashTable codeToGlyphPos_;
};

}  // namespace zarq
