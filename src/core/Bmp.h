#pragma once
// Windows BMP files: every picture the editor hands around is a complete
// 24-bit BMP file in a ByteSet, and users import their own BMP files.
#include <cstdint>
#include <optional>
#include <string>

#include "core/Bitmap.h"
#include "core/Types.h"

namespace zarq {

// The complete file: 14-byte file header, 40-byte information header, then
// bottom-up 24-bit rows padded to 4 bytes. An empty picture gives no bytes.
// `pixelsPerMetre` fills both resolution fields (2835 is 72 dpi).
ByteSet EncodeBmp(const Bitmap& picture, std::uint32_t pixelsPerMetre = 0);

enum class BmpError {
  None,
  Truncated,         // the file ends inside a header, the palette or the rows
  NotBmp,            // no "BM" signature
  BadHeader,         // unknown header size, zero/negative width, zero height
  Compressed,        // RLE, JPEG, PNG or other compressed pixel data
  UnsupportedDepth,  // bits per pixel other than 1, 4, 8, 16, 24, 32
  BadPalette,        // colour count beyond the depth, or a pixel outside it
  BadMasks,          // colour masks that are empty or overlap
  TooLarge,          // more pixels than any picture of the editor could need
};

struct BmpReadResult {
  std::optional<Bitmap> picture;  // set exactly when error is None
  BmpError error = BmpError::None;
  explicit operator bool() const { return picture.has_value(); }
};

// Reads an uncompressed BMP of 1, 4, 8, 16, 24 or 32 bits per pixel, stored
// bottom-up or top-down. A pure function of the bytes: anything malformed,
// truncated or oversized is refused, never read past.
BmpReadResult DecodeBmp(const ByteSet& file);
// The picture, or an empty one when the bytes are not a readable BMP.
Bitmap BitmapFromBmp(const ByteSet& file);
// A short English description of an error, for logs and tests.
const char* BmpErrorText(BmpError error);

// Largest picture the reader accepts.
inline constexpr int kBmpMaxSide = 16384;
inline constexpr long long kBmpMaxPixels = 1LL << 24;

}  // namespace zarq
