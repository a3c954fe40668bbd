#pragma once
// The NES master palette and the conversion of imported pictures into tiles.
#include <cstdint>
#include <string>

#include "core/Bitmap.h"
#include "core/Types.h"

namespace zarq {

// Screen colour (0x00BBGGRR) of a colour code "00"-"3F" (two upper-case hex
// digits, nothing around them); 0 for any other text.
int NesColourToRgb(const std::string& code);

// The tile pixel value (0-3) an imported colour stands for: two accepted
// shades for each of 1, 2 and 3, every other colour 0.
int ImportColourValue(int colour);
// The shades in which the graphics windows and the exports draw values 0-3,
// so that their pictures import back unchanged.
inline constexpr int kImportColours[4] = {0x000000, 0x63CF63, 0xFF3339, 0xFFFFDC};

// The 16-byte tile made from the picture's top-left 8 x 8 pixels; pixels a
// smaller picture lacks count as 0.
ByteSet BitmapToTiles(const Bitmap& picture);
// Every whole 8 x 8 block of the picture, left to right then downwards, 16
// bytes each; a partial block at the right or bottom edge is left out.
ByteSet PictureToTiles(const Bitmap& picture);

}  // namespace zarq
