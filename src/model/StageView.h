#pragma once
// What the main window draws of a stage, worked out apart from the window:
// list rows, cell names, and which icon a unit is drawn with.
#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "core/Types.h"
#include "model/StageRecord.h"

namespace zarq {

struct AppState;

// Side codes of the unit lists.
enum class UnitSide { Enemy = 0, Own = 1, Npc = 2 };

constexpr int kCellPixels = 16;

// "001：" + title, as GBK.
GbkText StageListRow(int stage, const GbkText& title);
// Item b of the icon-bank combos (UTF-8): "[1F]031：047C10", the bank in hex,
// in decimal and its file offset.
std::string IconBankItemText(int bank);
// "column,row", both decimal and 0-based.
std::string CellName(int column, int row);

// The cells that make up the map: Width x Height of them, or fewer when
// `Cells` is short. The loader may keep up to 15 cells past the map.
std::size_t DrawnCellCount(const StageMap& map);

// Where a map icon's picture is: icons 00-3F in icon bank 1, 40-7F in bank 2,
// 80-BF in bank 3 (each counted from its bank's start), C0 and above in bank 1
// as they are.
struct IconBlock {
  int bank = 0;
  int tile = 0;
  friend bool operator==(const IconBlock&, const IconBlock&) = default;
};
IconBlock IconBlockFor(int icon, const std::array<int, 3>& iconBanks);

// The map icon number of a unit: the icon of its robot (for the own side the
// robot of its start slot). Nothing when the entry is too short or names a
// person, robot or start slot the tables do not hold.
std::optional<int> UnitIconNumber(const AppState& state, const StageRecord& stage, UnitSide side,
                                  const UnitConfig& unit);

}  // namespace zarq
