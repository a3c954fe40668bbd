#pragma once
// What the robot page draws of a robot: its picture cells and fragments as
// tile pictures at twice the game's size, and its map icon.
#include <array>
#include <vector>

#include "core/Bitmap.h"
#include "core/TileBank.h"
#include "core/Types.h"
#include "model/RobotRecord.h"
#include "model/StageRecord.h"

namespace zarq {

// A tile picture and where its top-left corner goes on the 256 x 256 canvas.
struct PlacedTile {
  int x = 0;
  int y = 0;
  Bitmap picture;
};

struct RobotDrawing {
  bool secondBank = false;            // large kinds take tiles 64-127 from PictureAddress2
  std::vector<PlacedTile> cells;      // 256, the grid's upper-left 16 x 16 cells row by row
  std::vector<PlacedTile> fragments;  // one per whole 4-byte entry, in entry order
};

inline bool IsLargeKind(int kind) { return kind >= 2; }
inline bool IsOwnSide(int kind) { return kind == 0 || kind == 2; }

// `kind` is the picture kind the page shows (its combo); small kinds take
// tiles 64-127 of the picture from bank 0, as the game's bank pairing does.
// Empty cells show tile 0. Grid values and fragment tiles past the two banks
// are drawn black.
RobotDrawing ComposeRobotPicture(const TileBank& tiles, const RobotRecord& robot, int kind, bool showRobot,
                                 bool showFragments);

// A copy mirrored left-right (flip 1), top-bottom (2) or both (3); any other
// value leaves the picture as it is.
Bitmap MirrorTile(const Bitmap& picture, int flip);

// The robot's map icon block at three times its size (48 x 48 BMP), in the
// colours of the side of `kind`, from the icon banks of stage IconStage.
// Empty when that stage does not exist or lacks its three banks.
ByteSet RobotIconPicture(const TileBank& tiles, const Array1<StageRecord>& stages, const RobotRecord& robot, int kind);

}  // namespace zarq
