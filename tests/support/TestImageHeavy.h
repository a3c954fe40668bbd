#pragma once
// Images the size of a large game, for the benchmarks: every table filled with
// distinct records, thousands of event lines and the dialogue banks nearly
// full, laid out with the other builders of this folder so that every packer
// writes them back without running out of room.
#include <filesystem>
#include <memory>

#include "TestImage.h"
#include "TestImageDialogue.h"

namespace zarq {
struct AppState;
}

namespace zarq::test {

struct HeavyImageSpec {
  int stages = 32;
  int persons = 150;  // up to 160 (the names take their characters from the font)
  int robots = 150;
  int weapons = 150;
  int actionLists = 100;     // lists in each of the event categories 4-7
  int stageEventLines = 80;  // lines of each stage's interface, turn and immediate lists together
  int dialoguePercent = 92;  // of each dialogue block's room that its texts take
  int mapCells = 432;        // cells of each stage map, 24 to a row

  // The defaults: 32 stages, 150 persons, robots and weapons, about 4,300
  // event lines, and banks 1-3, 6-11 and 13 about nine tenths full.
  static HeavyImageSpec Heavy() { return {}; }
  // What a modest image holds: 40 of each record, about 1,300 event lines,
  // the dialogue banks a third full.
  static HeavyImageSpec Typical();
};

// The image with HeavyImageFont's glyphs in its font regions.
TestImage MakeHeavyImage(const HeavyImageSpec& spec = {});
// The font the image's texts are written in: 320 characters on codes from C900 on.
TestFont HeavyImageFont();
// WriteTestConfig's folder, with FontMap.ini naming HeavyImageFont's characters.
void WriteHeavyImageConfig(const std::filesystem::path& dir);
// A fresh state with `image` opened as 打开 opens it, with that folder.
std::unique_ptr<AppState> LoadHeavyImageState(const TestImage& image);

}  // namespace zarq::test
