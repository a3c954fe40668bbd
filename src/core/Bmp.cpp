/*
 * Converts between pictures in memory and the bytes of BMP files. Writing emits fixed headers and
 * then the rows, last row first. Reading goes in stages: header fields, size limits, colour masks
 * or palette, then the extent of the pixel data, and after that the pixels. Each stage relies on
 * the checks before it, so their order matters; the byte readers themselves test no range.
 */
#include "core/Bmp.h"

#include <array>
#include <bit>
#include <cstdint>

namespace zarq {

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;
constexpr std::size_t kCoreHeaderSize = 12;

constexpr std::uint32_t kRgb = 0, kBitFields = 3, kAlphaBitFields = 6;

void PutLe(ByteSet& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// Little-endian reads; callers check the range first.
std::uint32_t U16(const ByteSet& b, std::size_t at) { return b[at] | (b[at + 1] << 8); }
std::uint32_t U32(const ByteSet& b, std::size_t at) {
  // The top byte is cast before the shift because a uint8_t promotes to signed int, where a value
  // from 0x80 up would run into the sign bit.
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

// Red ends up in the lowest byte, while the file stores blue first; callers therefore pass the
// byte at +2 as red and the one at +0 as blue.
int Rgb(std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
  return static_cast<int>(red | (green << 8) | (blue << 16));
}

// One colour channel of a bit-field pixel, scaled to 0-255.
struct Channel {
  std::uint32_t mask = 0;
  int shift = 0;
  int bits = 0;
  // Channels of 8 bits or more keep their top 8 bits; narrower ones are scaled with rounding. In 5
  // bits, 31 gives 255 and 16 gives (16 * 255 + 15) / 31 = 132. The divisor is not zero because
  // MakeChannel refuses an empty mask.
  std::uint32_t Read(std::uint32_t pixel) const {
    const std::uint32_t v = (pixel & mask) >> shift;
    if (bits >= 8) return v >> (bits - 8);
    return (v * 255 + ((1u << bits) - 1) / 2) / ((1u << bits) - 1);
  }
};

// A mask must be one non-empty run of bits.
std::optional<Channel> MakeChannel(std::uint32_t mask) {
  if (mask == 0) return std::nullopt;
  Channel c;
  c.mask = mask;
  c.shift = std::countr_zero(mask);
  c.bits = std::popcount(mask);
  // The number of set bits must equal the span from lowest to highest. 0x7C00 has 5 bits in a span
  // of 32 - 10 - 17 = 5 and passes; 0x0500 has 2 in a span of 3 and is refused.
  if (c.bits != 32 - c.shift - std::countl_zero(mask)) return std::nullopt;
  return c;
}

BmpReadResult Fail(BmpError e) { return BmpReadResult{std::nullopt, e}; }

}  // namespace

ByteSet EncodeBmp(const Bitmap& picture, std::uint32_t pixelsPerMetre) {
  if (picture.Empty()) return {};
  const std::uint32_t w = static_cast<std::uint32_t>(picture.Width());
  const std::uint32_t h = static_cast<std::uint32_t>(picture.Height());
  // Rounds the row up to a multiple of 4 bytes: 5 pixels take 15 bytes, so the stride is 16 and
  // one zero byte of padding follows.
  const std::uint32_t stride = (w * 3 + 3) & ~3u;
  const std::uint32_t dataSize = stride * h;
  const std::uint32_t offset = kFileHeaderSize + kInfoHeaderSize;
  ByteSet out;
  out.reserve(offset + dataSize);
  out.push_back('B');
  out.push_back('M');
  PutLe(out, offset + dataSize, 4);
  PutLe(out, 0, 4);  // reserved
  PutLe(out, offset, 4);
  PutLe(out, kInfoHeaderSize, 4);
  PutLe(out, w, 4);
  PutLe(out, h, 4);  // positive: rows stored bottom-up
  PutLe(out, 1, 2);  // planes
  PutLe(out, 24, 2);
  PutLe(out, kRgb, 4);
  PutLe(out, dataSize, 4);
  PutLe(out, pixelsPerMetre, 4);  // x and y
  PutLe(out, pixelsPerMetre, 4);
  PutLe(out, 0, 4);  // colours used, important
  PutLe(out, 0, 4);
  // The rows are written in place: a picture is tens of thousands of pixels.
  out.resize(offset + dataSize);
  std::uint8_t* at = out.data() + offset;
  for (int y = static_cast<int>(h) - 1; y >= 0; --y) {
    const std::uint32_t* row = picture.Row(y);
    for (std::uint32_t x = 0; x < w; ++x) {
      const std::uint32_t c = row[x];
      *at++ = static_cast<std::uint8_t>(c >> 16);  // blue
      *at++ = static_cast<std::uint8_t>(c >> 8);   // green
      *at++ = static_cast<std::uint8_t>(c);        // red
    }
    for (std::uint32_t pad = w * 3; pad < stride; ++pad) *at++ = 0;
  }
  return out;
}

BmpReadResult DecodeBmp(const ByteSet& file) {
  const std::size_t size = file.size();
  // 18 bytes cover the signature, the data offset at 10 and the header size at 14, all read before
  // the full header length is known.
  if (size < kFileHeaderSize + 4) return Fail(BmpError::Truncated);
  if (file[0] != 'B' || file[1] != 'M') return Fail(BmpError::NotBmp);
  const std::uint64_t dataOffset = U32(file, 10);
  const std::uint64_t headerSize = U32(file, 14);
  const bool core = headerSize == kCoreHeaderSize;
  if (!core && headerSize != 40 && headerSize != 52 && headerSize != 56 && headerSize != 108 && headerSize != 124)
    return Fail(BmpError::BadHeader);
  // From here on, the fields of either header layout can be read without further range checks.
  if (size < kFileHeaderSize + headerSize) return Fail(BmpError::Truncated);

  constexpr std::size_t h0 = kFileHeaderSize;
  std::int64_t width, height;
  std::uint32_t bpp, compression = kRgb, coloursUsed = 0;
  if (core) {
    width = U16(file, h0 + 4);
    height = U16(file, h0 + 6);
    bpp = U16(file, h0 + 10);
  } else {
    width = static_cast<std::int32_t>(U32(file, h0 + 4));
    height = static_cast<std::int32_t>(U32(file, h0 + 8));
    bpp = U16(file, h0 + 14);
    compression = U32(file, h0 + 16);
    coloursUsed = U32(file, h0 + 32);
  }
  const bool topDown = height < 0;
  // The height is held in 64 bits, so even the lowest 32-bit value can be negated.
  if (topDown) height = -height;
  if (width <= 0 || height == 0) return Fail(BmpError::BadHeader);
  if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) return Fail(BmpError::UnsupportedDepth);
  if (core && bpp > 8 && bpp != 24) return Fail(BmpError::UnsupportedDepth);
  const bool bitFields = compression == kBitFields || compression == kAlphaBitFields;
  if (compression != kRgb && !bitFields) return Fail(BmpError::Compressed);
  if (bitFields && bpp != 16 && bpp != 32) return Fail(BmpError::BadHeader);
  // The sides are tested before the product, and the area has its own limit: 16384 x 1024 is just
  // accepted, 16384 x 1025 is not.
  if (width > kBmpMaxSide || height > kBmpMaxSide || width * height > kBmpMaxPixels) return Fail(BmpError::TooLarge);

  // Colour masks: in the header from version 3 on, else just behind it.
  std::uint64_t tableOffset = kFileHeaderSize + headerSize;
  std::array<std::uint32_t, 3> masks{};
  if (bitFields) {
    // The masks start at byte 54 in both layouts, whether they follow a 40-byte header or are part
    // of a longer one.
    const std::uint64_t maskOffset = kFileHeaderSize + kInfoHeaderSize;
    if (headerSize == kInfoHeaderSize) tableOffset += compression == kAlphaBitFields ? 16 : 12;
    if (size < maskOffset + 12) return Fail(BmpError::Truncated);
    for (int i = 0; i < 3; ++i) masks[i] = U32(file, maskOffset + 4 * i);
  } else if (bpp == 16) {
    // Uncompressed 16-bit pixels hold 5 bits per colour, and the top bit is ignored.
    masks = {0x7C00, 0x03E0, 0x001F};
  } else if (bpp == 32) {
    masks = {0xFF0000, 0xFF00, 0xFF};
  }
  std::array<Channel, 3> channels;
  if (bpp == 16 || bpp == 32) {
    const std::uint32_t depthMask = bpp == 32 ? 0xFFFFFFFFu : 0xFFFFu;
    for (int i = 0; i < 3; ++i) {
      const auto c = MakeChannel(masks[i]);
      // A 16-bit pixel has no bits above 15, so a mask reaching higher is refused.
      if (!c || (masks[i] & ~depthMask) != 0) return Fail(BmpError::BadMasks);
      channels[i] = *c;
    }
    if ((masks[0] & masks[1]) || (masks[0] & masks[2]) || (masks[1] & masks[2])) return Fail(BmpError::BadMasks);
  }

  // Colour table of the indexed depths.
  std::vector<int> palette;
  if (bpp <= 8) {
    const std::uint32_t most = 1u << bpp;
    // A count of 0 stands for the full table, 256 entries at 8 bits per pixel.
    const std::uint32_t count = coloursUsed == 0 ? most : coloursUsed;
    if (count > most) return Fail(BmpError::BadPalette);
    const std::uint64_t entry = core ? 3 : 4;
    if (size < tableOffset + count * entry) return Fail(BmpError::Truncated);
    for (std::uint32_t i = 0; i < count; ++i) {
      const std::size_t at = tableOffset + i * entry;
      palette.push_back(Rgb(file[at + 2], file[at + 1], file[at]));
    }
  }

  if (dataOffset < kFileHeaderSize + headerSize) return Fail(BmpError::BadHeader);
  const std::uint64_t stride = ((static_cast<std::uint64_t>(width) * bpp + 31) / 32) * 4;
  // The offset is compared with the size first so that the unsigned subtraction cannot wrap.
  // Dividing by the stride, which is at least 4 here, counts the whole rows present without
  // multiplying values from the file.
  if (dataOffset > size || (size - dataOffset) / stride < static_cast<std::uint64_t>(height))
    return Fail(BmpError::Truncated);

  Bitmap picture(static_cast<int>(width), static_cast<int>(height));
  for (std::int64_t row = 0; row < height; ++row) {
    const std::size_t base = dataOffset + row * stride;
    // Bottom-up files start with the lowest row, so file row 0 becomes y = height - 1.
    const int y = static_cast<int>(topDown ? row : height - 1 - row);
    for (std::int64_t x = 0; x < width; ++x) {
      int colour;
      if (bpp <= 8) {
        // Indexed pixels are packed from the high bits down. At 4 bits per pixel, x = 3 starts at
        // bit 12: byte 1, shift 8 - 4 - 4 = 0, the low half.
        const std::uint64_t bit = x * bpp;
        const unsigned shift = 8 - bpp - static_cast<unsigned>(bit % 8);
        const std::uint32_t index = (file[base + bit / 8] >> shift) & ((1u << bpp) - 1);
        // A palette may be shorter than the depth allows, so each index is checked; one bad pixel
        // rejects the whole file.
        if (index >= palette.size()) return Fail(BmpError::BadPalette);
        colour = palette[index];
      } else if (bpp == 24) {
        const std::size_t at = base + x * 3;
        colour = Rgb(file[at + 2], file[at + 1], file[at]);
      } else {
        const std::size_t at = base + x * (bpp / 8);
        const std::uint32_t p = bpp == 16 ? U16(file, at) : U32(file, at);
        colour = Rgb(channels[0].Read(p), channels[1].Read(p), channels[2].Read(p));
      }
      picture.SetPixel(static_cast<int>(x), y, colour);
    }
  }
  return BmpReadResult{std::move(picture), BmpError::None};
}

// The reason for a failure is dropped here; callers that need it use DecodeBmp.
Bitmap BitmapFromBmp(const ByteSet& file) {
  BmpReadResult r = DecodeBmp(file);
  return r ? std::move(*r.picture) : Bitmap();
}

const char* BmpErrorText(BmpError error) {
  switch (error) {
    case BmpError::None: return "no error";
    case BmpError::Truncated: return "the file ends before its pixel data does";
    case BmpError::NotBmp: return "not a BMP file";
    case BmpError::BadHeader: return "malformed BMP header";
    case BmpError::Compressed: return "compressed BMP files are not supported";
    case BmpError::UnsupportedDepth: return "unsupported number of bits per pixel";
    case BmpError::BadPalette: return "bad colour table";
    case BmpError::BadMasks: return "bad colour masks";
    case BmpError::TooLarge: return "picture too large";
  }
  return "unknown error";
}

}  // namespace zarq
