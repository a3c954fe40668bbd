#pragma once
// Converts between texts and the game's character codes, built from
// FontMap.ini and the font glyphs of the opened image.
#include <string>

#include "core/MemoryFile.h"
#include "core/Types.h"

namespace zarq {

class CharCodeMap {
 public:
  // Reads FontMap.ini from `configDir` and the font regions of `romFile`.
  void Load(const std::string& configDir, MemoryFile& romFile);
  // The character bound to the code, or "_".
  GbkText CodeToText(const ByteSet& code) const;
  // The character's code, or the one-byte code AF.
  ByteSet TextToCode(const GbkText& character) const;
  // The glyph of a code (hex text) as a picture (a complete BMP file).
  ByteSet GlyphBitmap(const std::string& hexCode) const;
  // File offset of the code's glyph in the opened file, or 0.
  int GlyphPosition(const ByteSet& code) const;
  // Writes the character's FontMap glyph into `romFile` at the code's glyph position.
  bool WriteGlyph(const GbkText& character, const ByteSet& code, MemoryFile& romFile);
  // Copies both font regions of `romFile` into `target` at the same offsets.
  void CopyFontBlocks(const MemoryFile& romFile, ByteSet& target) const;
  // Binds the code and the character to each other.
  bool Rebind(const GbkText& character, const ByteSet& code);
};

}  // namespace zarq
