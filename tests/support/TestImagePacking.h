#pragma once
// Round trips of the packers: a whole synthetic image (stages, persons,
// weapons, robots with their picture codes, items and the other tables),
// loaded the way 打开 reads it, and the image again with the banks a packer
// rebuilt.
#include <memory>

#include "TestImage.h"
#include "TestImageStages.h"
#include "TestImageTables.h"
#include "TestImageUnits.h"

namespace zarq {
struct AppState;
}

namespace zarq::test {

struct FullImageSpec {
  StageImageSpec stages;
  TestUnits units;
  TableImage tables;

  // `stageCount` stages, `robotCount` robots of all four picture kinds (some
  // sharing a picture, one without), `personCount` persons with
  // transformation dialogue, and every other table filled.
  static FullImageSpec Standard(int stageCount = 32, int robotCount = 40, int personCount = 12);
};

// Bank 5 holds the stage tables, the item prices at $9713 (where the price
// operand points), the fragment codes and the transformation dialogue.
TestImage MakeFullImage(const FullImageSpec& spec);

// The picture grid (400 cells) and fragment entries Standard gives robot `robot`.
ByteSet StandardPuzzleGrid(int robot);
ByteSet StandardFragmentEntries(int robot);

// A fresh state with `image` opened as 打开 opens it (WriteTestConfig's folder).
std::unique_ptr<AppState> LoadImageState(const TestImage& image);
// `image` with PRG banks 1-15 taken from the state's RomBanks.
TestImage WithBanks(TestImage image, const AppState& state);
// What opening the saved image gives: LoadImageState(WithBanks(image, packed)).
std::unique_ptr<AppState> Reload(const TestImage& image, const AppState& packed);

}  // namespace zarq::test
