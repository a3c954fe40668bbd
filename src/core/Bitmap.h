#pragma once
// An RGB picture in memory, the drawing surface behind every tile picture.
// Colours are screen colours, 0x00BBGGRR; the top bits are dropped on store.
#include <cstdint>
#include <optional>
#include <vector>

namespace zarq {

class Bitmap {
 public:
  Bitmap() = default;
  // A negative side counts as 0.
  Bitmap(int width, int height, int fill = 0);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return width_ == 0 || height_ == 0; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  // Outside the picture a read gives 0 (black) and a write does nothing.
  int Pixel(int x, int y) const;
  // The Width() pixels of row y (0 <= y < Height()), for walking a whole picture.
  const std::uint32_t* Row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
  std::uint32_t* Row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
  void SetPixel(int x, int y, int colour);
  void Fill(int colour);
  void FillRect(int x, int y, int width, int height, int colour);

  // Copies the width x height region of `source` at (sx, sy) to (dx, dy);
  // pixels of colour `leaveOut` are not copied. Whatever lies outside either
  // picture is skipped.
  void Copy(const Bitmap& source, int dx, int dy, int sx, int sy, int width, int height,
            std::optional<int> leaveOut = std::nullopt);
  // The whole of `source` at (dx, dy).
  void Draw(const Bitmap& source, int dx, int dy, std::optional<int> leaveOut = std::nullopt) {
    Copy(source, dx, dy, 0, 0, source.Width(), source.Height(), leaveOut);
  }
  // A new width x height picture holding the region at (x, y); black where the
  // region runs past this picture.
  Bitmap Region(int x, int y, int width, int height) const;

  friend bool operator==(const Bitmap&, const Bitmap&) = default;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint32_t> pixels_;  // row by row from the top
};

}  // namespace zarq
