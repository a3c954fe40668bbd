#pragma once
#include <cstdint>

#include "core/TitleBitmap.h"
#include "core/Types.h"
#include "model/StageUnitSlot.h"

namespace zarq {

// A stage map: one tile number 0-15 per cell, row by row. `Cells` keeps
// everything the run-length code decoded, so it can run up to 15 cells past
// Width x Height.
struct StageMap {
  std::uint8_t Width = 0;
  std::uint8_t Height = 0;
  ByteSet Cells;

  friend bool operator==(const StageMap&, const StageMap&) = default;
};

// The stage's map-icon record: 16 bytes written back as they are, then the
// three graphics blocks that hold the robot map icons of the stage.
struct StageIcons {
  ByteSet LeadBytes;
  ByteSet IconBanks;

  friend bool operator==(const StageIcons&, const StageIcons&) = default;
};

// One unit configuration: 6 bytes (X, Y, pilot, robot, level, action) for
// enemies and NPCs, 4 bytes (X, Y, member slot, 0) for the own side.
using UnitConfig = ByteSet;

// The unit configurations of a stage, in their order in the image.
struct StageUnits {
  Array1<UnitConfig> Enemy;
  Array1<UnitConfig> Npc;
  Array1<UnitConfig> Own;

  friend bool operator==(const StageUnits&, const StageUnits&) = default;
};

// The stage title picture.
struct StageTitlePicture {
  ByteSet Position;    // X and Y in 8-pixel steps, then the width in tiles
  ByteSet Code;        // one tile code per tile, in placing order
  ByteSet Banks;       // graphics blocks of codes 64-127, 128-191, 192-255
  TitleBitmap Bitmap;  // BMP of the title at zoom 2 (Bytes()); empty when it has no width

  friend bool operator==(const StageTitlePicture&, const StageTitlePicture&) = default;
};

// A shop or map event on the map: X, Y, person (FF for anyone), code
// (F0 + n for shop n, lower values name a map event).
using MapEvent = ByteSet;

// One entry of the stage table as decoded from the image.
struct StageRecord {
  StageMap Map;
  int TileSet = 0;  // 0-3, tile sets 位图A-D
  StageIcons Icons;
  StageUnits Units;
  StageSlots StartSlots{EmptyStageSlots()};
  StageTitlePicture Title;
  Array1<MapEvent> MapEvents;

  friend bool operator==(const StageRecord&, const StageRecord&) = default;
};

}  // namespace zarq
