#pragma once
// Lays the item, growth, range-correction, experience, system-text, spirit
// cost, victory-text, event-script, persuasion and starting-unit tables into
// a synthetic image, at the addresses the game's code reads them from.
#include <array>
#include <vector>

#include "TestImage.h"
#include "core/RomBank.h"
#include "core/Types.h"

namespace zarq::test {

// An event list as the editor holds it: one command per line, jump operands
// as 0-based line indexes; a jump that carries the raw mark is written with
// its operand as it stands.
using EventScript = std::vector<ByteSet>;

struct TableImage {
  // Texts are game bytes without their closing FF.
  std::vector<ByteSet> ItemNames;         // 24
  std::vector<int> ItemPrices;            // 24
  std::vector<ByteSet> ItemDescriptions;  // 24
  int Levels = 50;
  std::vector<ByteSet> GrowthRows;    // ceil(Levels / 2) bytes each
  std::vector<ByteSet> RangeRows;     // 5 rows of 16 bytes
  std::vector<int> ExperienceValues;  // Levels values
  std::vector<ByteSet> SystemTexts;   // 35 or more; spirit names from the 17th
  ByteSet SpiritCosts;                // 19
  std::vector<ByteSet> VictoryTexts;  // 32
  // Categories 1-7; categories 1-3 hold one list per stage, and each
  // category 4-7 at least one list.
  std::array<std::vector<EventScript>, 7> Events;
  std::vector<ByteSet> PersuasionRecords;  // one per list of category 6
  std::vector<ByteSet> StartingUnits;      // six {person, robot} pairs
  // Where the growth, experience and range rows (bank 2) and the item, system
  // and victory texts (bank 3) begin.
  int bank2Start = 0xB000;
  int bank3Start = 0xA800;

  // Every table filled, for `stages` stages and `entries` lists in each of
  // categories 4-7. Persons and robots 1-3 are named by the unit commands.
  static TableImage Sample(int stages = 4, int entries = 3);
};

// Writes every table of `tables` into `image`.
void PutTables(TestImage& image, const TableImage& tables);

// The bytes of one list standing at `address` of bank 13, jumps as addresses.
ByteSet EventScriptBytes(const EventScript& lines, int address);

// PRG banks 1-15 of the image, as the loaders read them.
Array1<RomBank> BanksOf(const TestImage& image);

}  // namespace zarq::test
