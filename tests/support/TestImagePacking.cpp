/*
 * Assembles whole synthetic images and loads them into an AppState. FullImageSpec::Standard
 * derives its person and robot records from their numbers, and MakeFullImage writes the tables,
 * units and stages out. LoadImageState passes an image through LoadRom with a freshly written test
 * configuration. Reload does the same after WithBanks has laid a state's banks over the image,
 * which closes the round trip from packed banks back to a loaded state.
 */
#include "TestImagePacking.h"

#include <stdexcept>

#include "model/AppState.h"
#include "packing/PuzzleEncoder.h"
#include "packing/SpriteEncoder.h"
#include "rom/LoadRom.h"

namespace zarq::test {
namespace {

constexpr int kPriceTable = 0x9713;
constexpr std::uint8_t kKindCodes[4] = {0x00, 0x40, 0xA0, 0xC0};

int KindOf(int robot) { return robot % 4; }

}  // namespace

ByteSet StandardPuzzleGrid(int robot) {
  ByteSet grid(400, 0xFF);
  if (robot % 10 == 0) return grid;            // no picture
  const int key = robot % 7 == 0 ? 1 : robot;  // every seventh repeats robot 1's picture
  // Robot 8 gets 6 by 2 cells from column 4 of row 10, the first with value 40. The modulo below
  // keeps picture cells under 0x80, apart from the FF of empty ones.
  const int width = 3 + key % 5, height = 2 + key % 4;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      grid[20 * (10 + y) + 4 + x] = static_cast<std::uint8_t>((key * 5 + x * 3 + y) % 0x80);
  return grid;
}

ByteSet StandardFragmentEntries(int robot) {
  // No picture: the one blank tile the empty sprite code reads as (these robots are own side).
  if (robot % 10 == 0) return {0x00, 0x70, 0x00, 0x00};
  ByteSet entries;
  const int own = KindOf(robot) == 0 || KindOf(robot) == 2;
  const int x0 = own ? 0x08 : 0x70;
  // One to three tiles, 8 apart in x and alternating in y. Robot 5 is of kind 1, so its tiles
  // start at x 0x70: 70 78 05 00, 78 80 06 01, 80 78 07 02.
  for (int k = 0; k < 1 + robot % 3; ++k)
    entries.insert(entries.end(), {static_cast<std::uint8_t>(x0 + 8 * k), static_cast<std::uint8_t>(0x78 + 8 * (k % 2)),
                                   static_cast<std::uint8_t>(robot + k), static_cast<std::uint8_t>(k % 4)});
  return entries;
}

FullImageSpec FullImageSpec::Standard(int stageCount, int robotCount, int personCount) {
  FullImageSpec spec;
  spec.stages = StageImageSpec::Standard(stageCount);
  spec.tables = TableImage::Sample(stageCount);
  for (int p = 1; p <= personCount; ++p) {
    TestPerson person;
    person.attributes = TestPerson::PersonAttributes(static_cast<std::uint8_t>(p));
    spec.units.persons.push_back(person);
    // Persons 1, 4, 7 and so on get a record; person 4's is 04 04 05 14.
    if (p % 3 == 1)
      spec.units.transformRecords.push_back({static_cast<std::uint8_t>(p), static_cast<std::uint8_t>(p),
                                             static_cast<std::uint8_t>(p + 1), static_cast<std::uint8_t>(0x10 + p)});
  }
  for (int r = 1; r <= robotCount; ++r) {
    TestRobot robot;
    robot.attributes = ByteSet(16, static_cast<std::uint8_t>(r));
    robot.picture = ByteSet(KindOf(r) >= 2 ? 10 : 9, static_cast<std::uint8_t>(r));
    // Must follow the fill, which also wrote byte 0. Both encoders below are given the same kind
    // that selects this code.
    robot.picture[0] = kKindCodes[KindOf(r)];
    robot.puzzleCode = BuildPuzzleCode(StandardPuzzleGrid(r), KindOf(r));
    robot.fragmentCode = BuildRobotSpriteData(StandardFragmentEntries(r), KindOf(r));
    spec.units.robots.push_back(robot);
  }
  return spec;
}

TestImage MakeFullImage(const FullImageSpec& spec) {
  TestImage image;
  PutTables(image, spec.tables);
  PutUnits(image, spec.units);
  PutStageTables(image, spec.stages);
  // The prices where the price operand of the game's code points.
  ByteSet prices;
  for (const int p : spec.tables.ItemPrices)
    prices.insert(prices.end(), {static_cast<std::uint8_t>(p & 0xFF), static_cast<std::uint8_t>(p >> 8)});
  image.Put(5, kPriceTable, prices);
  image.PutWord(5, 0x969A, kPriceTable);
  return image;
}

std::unique_ptr<AppState> LoadImageState(const TestImage& image) {
  const TempDir folder;
  const std::filesystem::path config = folder / "默认配置文件";
  WriteTestConfig(config);
  auto state = InitGlobals();
  const LoadRomResult result = LoadRom(*state, image.Bytes(), config);
  if (!result.ok) throw std::runtime_error("the test image was refused: " + result.message);
  return state;
}

// The image is taken by value, so the caller's stays unchanged. Banks count from 1, and whatever
// lies outside them is kept from `image`.
TestImage WithBanks(TestImage image, const AppState& state) {
  for (int k = 1; k <= state.RomBanks.size(); ++k) image.Put(k, 0x8000, state.RomBanks[k].Data());
  return image;
}

std::unique_ptr<AppState> Reload(const TestImage& image, const AppState& packed) {
  return LoadImageState(WithBanks(image, packed));
}

}  // namespace zarq::test
