/*
 * Works out the texts and icon choices for showing a stage, without touching any window. A unit's
 * bytes lead to a robot, either directly or through the stage's start slots, and the robot's
 * record gives the icon number; IconBlockFor turns such a number into a bank and a tile.
 */
#include "model/StageView.h"

#include <algorithm>
#include <cstdio>

#include "core/GbkCodec.h"
#include "core/HexText.h"
#include "model/AppState.h"

namespace zarq {
namespace {

std::string Decimal3(int n) {
  char text[16];
  std::snprintf(text, sizeof text, "%03d", n);
  return text;
}

}  // namespace

GbkText StageListRow(int stage, const GbkText& title) { return Decimal3(stage) + Gbk("：") + title; }

std::string IconBankItemText(int bank) {
  // For bank 31 the offset is 0x40010 + 0x400 * 31 = 0x47C10.
  return BracketedHex(bank, true) + Decimal3(bank) + "：" + ToHexText(0x40010 + 0x400 * bank);
}

std::string CellName(int column, int row) { return std::to_string(column) + "," + std::to_string(row); }

std::size_t DrawnCellCount(const StageMap& map) {
  return std::min(map.Cells.size(), static_cast<std::size_t>(map.Width) * map.Height);
}

IconBlock IconBlockFor(int icon, const std::array<int, 3>& iconBanks) {
  if (icon < 0x40) return {iconBanks[0], icon};
  if (icon < 0x80) return {iconBanks[1], icon - 0x40};
  if (icon < 0xC0) return {iconBanks[2], icon - 0x80};
  // The tile is not rebased here: icon C5 gives tile C5 counted from the first bank, whereas 45
  // gives tile 05 of the second.
  return {iconBanks[0], icon};
}

std::optional<int> UnitIconNumber(const AppState& state, const StageRecord& stage, UnitSide side,
                                  const UnitConfig& unit) {
  int person = 0;
  int robot = 0;
  if (side == UnitSide::Own) {
    // Byte 2 is a 0-based slot and the roster counts from 1; the size test must come first.
    if (unit.size() < 3 || !stage.StartSlots.has(unit[2] + 1)) return std::nullopt;
    const StageUnitSlot& slot = stage.StartSlots[unit[2] + 1];
    person = slot.Person;
    robot = slot.Robot;
  } else {
    if (unit.size() < 4) return std::nullopt;
    person = unit[2];
    robot = unit[3];
  }
  if (!state.Persons.has(person) || !state.Robots.has(robot)) return std::nullopt;
  return state.Robots[robot].Stats.Icon;
}

}  // namespace zarq
