#pragma once
// Seeded random robot pictures for the encoder tests and benchmarks: puzzle
// grids of four shapes and fragment entry lists.
#include <algorithm>
#include <cstdint>
#include <random>

#include "core/Types.h"

namespace zarq::test {

enum class PictureShape { Rectangles, EqualBlocks, PartialRows, Holes };
constexpr PictureShape kPictureShapes[] = {PictureShape::Rectangles, PictureShape::EqualBlocks,
                                           PictureShape::PartialRows, PictureShape::Holes};

class RandomPictures {
 public:
  explicit RandomPictures(std::uint32_t seed) : rng_(seed) {}

  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
  bool Chance(double p) { return std::bernoulli_distribution(p)(rng_); }

  // A 400-cell grid (FF empty) of tiles 00-7F; `side` limits the picture to
  // the upper-left side x side cells (the picture window shows 16 x 16).
  ByteSet Grid(PictureShape shape, int side = 16) {
    ByteSet g(400, 0xFF);
    const auto put = [&](int x, int y, int tile) {
      if (x >= 0 && x < side && y >= 0 && y < side) g[x + 20 * y] = static_cast<std::uint8_t>(tile & 0x7F);
    };
    switch (shape) {
      case PictureShape::Rectangles:
      case PictureShape::EqualBlocks:
        for (int n = Between(1, 3); n > 0; --n) {
          const int w = Between(1, side), h = Between(1, std::min(side, 8));
          const int x0 = Between(0, side - w), y0 = Between(0, side - h);
          const int first = Between(0, std::max(0, 0x7F - w * h));
          for (int i = 0; i < w * h; ++i)
            put(x0 + i % w, y0 + i / w, shape == PictureShape::Rectangles ? first + i : first);
        }
        break;
      case PictureShape::PartialRows:
        for (int y = Between(0, side - 1), rows = Between(1, side); rows > 0 && y < side; --rows, y += Between(1, 2)) {
          for (int x = Between(0, 5); x < side; x += Between(1, 6)) {
            const int length = Between(1, 8), kind = Between(0, 2), first = Between(0, 0x7F);
            for (int i = 0; i < length; ++i, ++x)
              put(x, y, kind == 0 ? first + i : kind == 1 ? first : Between(0, 0x7F));
          }
        }
        break;
      case PictureShape::Holes: {
        const int w = Between(2, side), h = Between(2, side);
        const int x0 = Between(0, side - w), y0 = Between(0, side - h);
        const double hole = Between(5, 50) / 100.0;
        const bool ascending = Chance(0.5);
        const int first = Between(0, 0x7F);
        for (int i = 0; i < w * h; ++i)
          if (!Chance(hole)) put(x0 + i % w, y0 + i / w, ascending ? first + i : Between(0, 0x7F));
        break;
      }
    }
    return g;
  }

  // Any cell values at all, anywhere in the 20 x 20 cells.
  ByteSet WildGrid() {
    ByteSet g(400, 0xFF);
    const double fill = Between(1, 100) / 100.0;
    int run = Between(0, 0xFF);
    for (auto& cell : g) {
      if (!Chance(fill)) continue;
      cell = static_cast<std::uint8_t>(Chance(0.5) ? ++run : Chance(0.5) ? run : Between(0, 0xFE));
    }
    return g;
  }

  // `count` fragment entries X, Y, tile, flip 0-3, with steps that reach every
  // position and tile code.
  ByteSet FragmentEntries(int count) {
    ByteSet out;
    int x = Between(0, 255), y = Between(0, 255), tile = Between(0, 255);
    for (int i = 0; i < count; ++i) {
      if (i > 0) {
        switch (Between(0, 4)) {
          case 0: x += 8; break;
          case 1: x = Between(0, 255); break;
          case 2: x = Between(0, 255), y += 8; break;
          case 3: x += 8, y += 8; break;
          default: x = Between(0, 255), y = Between(0, 255);
        }
        tile = Chance(0.4) ? tile + 1 : Chance(0.3) ? tile : Between(0, 255);
      }
      out.insert(out.end(), {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                             static_cast<std::uint8_t>(tile), static_cast<std::uint8_t>(Between(0, 3))});
    }
    return out;
  }

 private:
  std::mt19937 rng_;
};

}  // namespace zarq::test
