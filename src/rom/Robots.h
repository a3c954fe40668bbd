#pragma once
// The robot table: attributes, weapon pairs and picture entries in bank 2,
// names in bank 3, puzzle codes in bank 4 (or 12) and fragment codes in bank 5.
#include <cstdint>
#include <optional>

#include "core/Types.h"
#include "model/RobotRecord.h"

namespace zarq {

struct AppState;

// Appends one record per robot of RomBanks to Robots (emptied first); names
// decode through FontTable, the picture codes through ParsePuzzleCode and
// PlacePuzzleTiles.
void LoadRobots(AppState& state);

// "空", "陆", "海"; "" for 3.
GbkText RobotTerrainText(int terrain);
// Transformation kind 0-10 of a code (entry byte 0 AND 0xFC); 0 when unlisted.
int RobotTransformFromCode(std::uint8_t code);
GbkText RobotTransformText(int kind);
std::uint8_t RobotTransformCode(int kind);
// The code to write back: the one read while it still means Transform, else
// the listed code of Transform.
std::uint8_t EntryTransformCode(const RobotStats& stats);

// Picture kind 0-3 of picture entry byte 0.
int RobotKindFromCode(std::uint8_t code);
GbkText RobotKindText(int kind);
std::uint8_t RobotKindCode(int kind);  // 00, 40, A0, C0
// Entry byte 0 to write back: the one read while it still gives Kind.
std::uint8_t EntryKindCode(const RobotPicture& picture);
// Mode of the picture-code readers: 1 for the own side (kinds 0 and 2), else 0.
int RobotSideMode(int kind);

// The bytes of robot k's puzzle code or sprite code as the image holds them:
// up to 500 bytes from its pointer, fewer where the bank ends; nothing when
// its pointer is missing.
std::optional<ByteSet> ReadPuzzleCodeBytes(const AppState& state, int robot);
std::optional<ByteSet> ReadFragmentCodeBytes(const AppState& state, int robot);

}  // namespace zarq
