#pragma once
// An opened image for the database window: the standard full image with
// weapons added, every robot, person and weapon named after its number.
#include <memory>

#include "TestImagePacking.h"
#include "model/AppState.h"

namespace zarq::test {

// FullImageSpec::Standard with its bank-2 tables where the packer takes
// them, and `weapons` weapons: weapon w has range w % 16 + 1,
// hit 50 + w, terrain effect w and the attacks 1, 2, 3.
FullImageSpec DatabaseImageSpec(int robots = 12, int persons = 10, int weapons = 8, int stages = 4);
// MakeFullImage of the spec with 20 system dialogue texts in bank 11,
// three entries in battle block 00 and two in block 07.
TestImage MakeDatabaseImage(const FullImageSpec& spec = DatabaseImageSpec());
// "机体3", "人物2", "武器1", "人物2战" ... as GBK, set in the loaded tables.
void NameRecords(AppState& state);
// LoadImageState of MakeDatabaseImage, then NameRecords.
std::unique_ptr<AppState> LoadDatabaseState(const FullImageSpec& spec = DatabaseImageSpec());

}  // namespace zarq::test
