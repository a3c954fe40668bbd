#pragma once
// The NES master palette and the conversion of imported pictures into tiles.
#include <cstdint>
#include <string>

#include "core/Types.h"

namespace zarq {

class Bitmap;

// Screen colour (0x00BBGGRR) of a colour code "00"-"3F"; 0 for any other text.
int NesColourToRgb(const std::string& code);
// The 16-byte tile made from the picture's top-left 8 x 8 pixels.
ByteSet BitmapToTiles(const Bitmap& picture);

}  // namespace zarq
