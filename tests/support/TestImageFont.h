#pragma once
// Puts font glyphs into a synthetic image where the game's two font regions
// keep them: code C9 00 at 0x29010, D9 00 at 0x2D010, 14 glyphs of 18 bytes
// per 0x100-byte row; a row's codes ending in E and F show its glyph 0.
#include <cstddef>

#include "TestImage.h"
#include "core/Types.h"

namespace zarq::test {

// File offset of the glyph a two-byte region code (C9-CB, D9-DB) shows.
std::size_t FontGlyphOffset(const ByteSet& code);
TestImage& PutFontGlyph(TestImage& image, const ByteSet& code, const ByteSet& glyph);

}  // namespace zarq::test
