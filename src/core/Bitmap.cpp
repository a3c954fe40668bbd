/*
 * Keeps a picture as one row-by-row vector of colours and clips every drawing operation to its
 * edges. Single pixels and filled rectangles write straight into the vector, while cutting out a
 * region goes through the general copy. Each stored colour is masked to 24 bits, which lets
 * comparisons work on the raw values.
 */
#include "core/Bitmap.h"

#include <algorithm>

namespace zarq {

namespace {
constexpr std::uint32_t kColourMask = 0xFFFFFF;
}

Bitmap::Bitmap(int width, int height, int fill) : width_(std::max(width, 0)), height_(std::max(height, 0)) {
  // One zero side clears the other too, so every empty picture compares equal: 5 x 0 becomes 0 x
  // 0.
  if (width_ == 0 || height_ == 0) width_ = height_ = 0;
  pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_),
                 static_cast<std::uint32_t>(fill) & kColourMask);
}

int Bitmap::Pixel(int x, int y) const {
  if (!Contains(x, y)) return 0;
  return static_cast<int>(pixels_[static_cast<std::size_t>(y) * width_ + x]);
}

void Bitmap::SetPixel(int x, int y, int colour) {
  if (Contains(x, y))
    pixels_[static_cast<std::size_t>(y) * width_ + x] = static_cast<std::uint32_t>(colour) & kColourMask;
}

void Bitmap::Fill(int colour) {
  std::fill(pixels_.begin(), pixels_.end(), static_cast<std::uint32_t>(colour) & kColourMask);
}

void Bitmap::FillRect(int x, int y, int width, int height, int colour) {
  const int x0 = std::max(x, 0), y0 = std::max(y, 0);
  // The far edges are summed in 64 bits so that x + width cannot overflow. With x = -3 and width =
  // 5, columns 0 and 1 are filled.
  const int x1 = static_cast<int>(std::min<long long>(static_cast<long long>(x) + width, width_));
  const int y1 = static_cast<int>(std::min<long long>(static_cast<long long>(y) + height, height_));
  const std::uint32_t c = static_cast<std::uint32_t>(colour) & kColourMask;
  for (int row = y0; row < y1; ++row)
    for (int col = x0; col < x1; ++col) pixels_[static_cast<std::size_t>(row) * width_ + col] = c;
}

void Bitmap::Copy(const Bitmap& source, int dx, int dy, int sx, int sy, int width, int height,
                  std::optional<int> leaveOut) {
  // A copy of a picture onto itself reads from a snapshot.
  const Bitmap snapshot = &source == this ? source : Bitmap();
  const Bitmap& from = &source == this ? snapshot : source;
  // Clip the region to both pictures first, in 64 bits so no offset overflows.
  using L = long long;
  // c0 to c1 and r0 to r1 are offsets inside the region, valid in both pictures at once. With dx =
  // -2, sx = 0, width = 5 and both pictures 10 wide, c0 is 2 and c1 is 5: source columns 2-4 land
  // in columns 0-2.
  const L c0 = std::max({L{0}, -L{dx}, -L{sx}});
  const L c1 = std::min({L{width}, L{width_} - dx, L{from.width_} - sx});
  const L r0 = std::max({L{0}, -L{dy}, -L{sy}});
  const L r1 = std::min({L{height}, L{height_} - dy, L{from.height_} - sy});
  // Stored pixels have no top bits, so the colour to leave out must lose its own before it can
  // match.
  const std::uint32_t skip = leaveOut ? static_cast<std::uint32_t>(*leaveOut) & kColourMask : 0;
  if (!leaveOut) {
    // The column test belongs in the condition: with nothing left after clipping, c1 - c0 may be
    // negative, and std::copy needs a forward range.
    for (L row = r0; row < r1 && c0 < c1; ++row) {
      const std::uint32_t* in = from.pixels_.data() + static_cast<std::size_t>((sy + row) * from.width_ + sx + c0);
      std::copy(in, in + (c1 - c0), pixels_.data() + static_cast<std::size_t>((dy + row) * width_ + dx + c0));
    }
    return;
  }
  for (L row = r0; row < r1; ++row) {
    for (L col = c0; col < c1; ++col) {
      const std::uint32_t c = from.pixels_[static_cast<std::size_t>((sy + row) * from.width_ + sx + col)];
      if (!leaveOut || c != skip) pixels_[static_cast<std::size_t>((dy + row) * width_ + dx + col)] = c;
    }
  }
}

Bitmap Bitmap::Region(int x, int y, int width, int height) const {
  Bitmap out(width, height);
  out.Copy(*this, 0, 0, x, y, width, height);
  return out;
}

}  // namespace zarq
