#pragma once
// Bank 2: the attribute tables of persons, robots and weapons with their
// portraits, growth rows, robot pictures, weapon sets, range correction and
// experience; bank 14: the spirit command costs.
#include <string>

#include "core/Types.h"
#include "rom/PersonRecord.h"
#include "rom/RobotRecord.h"
#include "rom/WeaponRecord.h"

namespace zarq {

struct AppState;

// Each character's digit value (0 for a non-digit) times 2 to the power of the
// number of characters behind it, summed: "10100000" gives 0xA0.
int BinaryTextToNumber(const std::string& text);

// The entries as the tables hold them. Bits and bytes the record keeps as read
// (flag bits 2-0, transformation, skill and kind codes, robot byte 12) are
// written back, so an untouched record gives its loaded bytes.
ByteSet PersonAttributeEntry(const PersonStats& stats);
ByteSet PortraitEntry(const PersonPortrait& portrait);
ByteSet RobotAttributeEntry(const RobotStats& stats);
ByteSet WeaponAttributeEntry(const WeaponStats& stats);
ByteSet RobotPictureEntry(const RobotPicture& picture);

// The first table address read from $8002 must lie above the game code whose
// operands the packer patches (the highest ends at $964E).
inline constexpr int kAttributeTablesLowest = 0x964F;

// Rebuilds bank 2 from Persons, Robots, Weapons, Growth, RangeCorrection and
// Experience, then writes SpiritCosts into bank 14. 1 when both banks were
// replaced; 0 after the message of the first block that did not fit, with
// both banks as they were.
[[nodiscard]] int SaveAttributeTables(AppState& s);

}  // namespace zarq
