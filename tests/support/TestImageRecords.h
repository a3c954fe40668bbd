#pragma once
// A whole synthetic image whose banks 2, 3 and 14 load back after the
// packers rewrite them: the stage tables, the persons, weapons and robots and
// the item, text and event tables, with names the sample font encodes back to
// their bytes.
//
// Where it puts what the packers care about (CPU addresses):
//   bank 2: the record tables from $9700, above the code operands up to $964E
//           that the packer patches; growth, experience and range rows from $B000.
//   bank 3: the record names from $9000, item names and system texts from
//           $A800; the victory pointers at $B420 (word $8016 = $B400), clear
//           of the areas the packer rebuilds.
#include <filesystem>
#include <memory>
#include <string>

#include "TestImage.h"
#include "TestImageTables.h"
#include "TestImageUnits.h"

namespace zarq {
struct AppState;
}

namespace zarq::test {

inline constexpr int kRecordTablesBank2 = 0x9700;
inline constexpr int kVictoryStageTable = 0xB400;

struct RecordImageSpec {
  int stages = 4;
  TestUnits units;
  TableImage tables;

  // Six persons, four weapons and four robots that exercise every field and
  // kept bit, with shared names, battle names, attributes and limit lists.
  static RecordImageSpec Sample();
};

TestImage MakeRecordImage(const RecordImageSpec& spec);

// A configuration folder whose FontMap.ini is the sample font's.
std::string WriteRecordConfig(const std::filesystem::path& parent);

// A fresh state that opened `image` with the configuration folder `config`;
// throws when the load is refused.
std::unique_ptr<AppState> OpenRecordImage(const TestImage& image, const std::string& config);

// The opened file with PRG banks 1-15 replaced by the state's RomBanks, as a
// save would write them.
TestImage ImageOfBanks(const AppState& state);

}  // namespace zarq::test
