#pragma once
// A state for the graphics windows, uploads and exports: every tile of the
// 256 graphics banks distinct, and a few robots, persons and stages whose
// pictures point into those banks. Built in code, without an image file.
#include <functional>
#include <memory>
#include <string>

#include "TestImage.h"
#include "TestImageUnits.h"
#include "core/Bitmap.h"
#include "model/AppState.h"

namespace zarq::test {

// The 16 bytes the state gives tile `tile` of bank `bank`: bytes 0 and 1 are
// the tile and the bank, so no two tiles are equal, and every pixel value occurs.
ByteSet TilePattern(int bank, int tile);

// `robots` robots "机体1" … of kinds 0, 1, 2, 3, 0 …, pictures in banks 10 and
// 11, fragments in 12 and 13, icons in stage 1's banks 20, 21, 22; `persons`
// persons "人物1" … with portraits in banks 30 and 31; `stages` stages with
// those icon banks and a title from banks 40, 41, 42.
std::unique_ptr<AppState> MakeGraphicsState(int robots = 4, int persons = 2, int stages = 2);

// The 16 bytes of a tile as the store holds them.
ByteSet StoredTile(const TileBank& tiles, int bank, int tile);

// A picture of across x down tiles drawn in the import colours, block k
// showing the tile bytes `tile(k)` gives.
Bitmap TilesPicture(int across, int down, const std::function<ByteSet(int k)>& tile);
// Writes the picture as a BMP file into `dir`; its path (UTF-8).
std::string WritePicture(const TempDir& dir, const std::string& name, const Bitmap& picture);

}  // namespace zarq::test
