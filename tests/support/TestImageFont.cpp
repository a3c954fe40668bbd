/*
 * Turns a two-byte font code into a file offset and writes a glyph there; a code outside both
 * regions throws before the image is touched.
 */
#include "TestImageFont.h"

#include <stdexcept>

namespace zarq::test {

std::size_t FontGlyphOffset(const ByteSet& code) {
  if (code.size() != 2) throw std::out_of_range("FontGlyphOffset: not a two-byte code");
  std::size_t base = 0;
  int lead = 0;
  if (code[0] >= 0xC9 && code[0] <= 0xCB) {
    base = 0x29010;
    lead = code[0] - 0xC9;
  } else if (code[0] >= 0xD9 && code[0] <= 0xDB) {
    base = 0x2D010;
    lead = code[0] - 0xD9;
  } else {
    throw std::out_of_range("FontGlyphOffset: no font region carries the code");
  }
  // C942 is row 4, column 2: 0x29010 + 0x400 + 36 = 0x29434. C94E falls back to column 0, at
  // 0x29410.
  const int row = 16 * lead + code[1] / 16;
  const int column = code[1] % 16;
  return base + 0x100 * static_cast<std::size_t>(row) + 18 * static_cast<std::size_t>(column < 14 ? column : 0);
}

TestImage& PutFontGlyph(TestImage& image, const ByteSet& code, const ByteSet& glyph) {
  return image.PutAt(FontGlyphOffset(code), glyph);
}

}  // namespace zarq::test
