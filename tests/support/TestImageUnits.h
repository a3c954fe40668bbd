#pragma once
// Persons, weapons and robots for the synthetic image: every table of the
// three families laid out one after another as the packer writes them.
#include <cstdint>
#include <memory>
#include <vector>

#include "TestImage.h"
#include "core/Types.h"

namespace zarq {
struct AppState;
}

namespace zarq::test {

// An empty ByteSet below writes a 0 pointer for that entry.
struct TestPerson {
  ByteSet attributes = {0, 0, 0, 0, 0, 0};  // see PersonAttributes
  ByteSet name = {0xFF};
  ByteSet battleName = {0xFF};
  ByteSet portrait = {};  // 7 bytes
  ByteSet dialogue = {};  // a whole PersonDialogueList
  std::uint8_t enemyMusic = 0;
  std::uint8_t ownMusic = 0;  // both used by the music routine form

  // The entry with its flag byte and the bonus bytes that are not 0.
  static ByteSet PersonAttributes(std::uint8_t spirit = 0, std::uint8_t growth = 0, ByteSet spiritSet = {0, 0, 0},
                                  std::uint8_t mobility = 0, std::uint8_t speed = 0, std::uint8_t strength = 0,
                                  std::uint8_t defence = 0, std::uint8_t hp = 0);
  // Sixteen reference bytes, then the three attack runs each closed by FF.
  static ByteSet DialogueList(const ByteSet& references, const ByteSet& firstAttack = {},
                              const ByteSet& canCounter = {}, const ByteSet& secondAttack = {});
};

struct TestWeapon {
  ByteSet attributes = {0, 0, 0, 0, 0, 0};  // 6 bytes; empty ends the table
  ByteSet name = {0xFF};
};

struct TestRobot {
  ByteSet attributes = ByteSet(16, 0);
  std::uint8_t weapon1 = 0;
  std::uint8_t weapon2 = 0;
  ByteSet name = {0xFF};
  ByteSet picture = {};       // 9 or 10 bytes
  ByteSet puzzleCode = {};    // the code bytes with their FF
  ByteSet fragmentCode = {};  // the sprite code bytes with their FF
};

enum class MusicForm { Routine, PairBlock };

struct TestUnits {
  std::vector<TestPerson> persons;
  std::vector<TestWeapon> weapons;
  std::vector<TestRobot> robots;
  // TransformDialogueTable records in table order; closed by five FF.
  std::vector<ByteSet> transformRecords;
  MusicForm music = MusicForm::Routine;
  ByteSet musicPairs = ByteSet(54, 0);  // the pair block form's 54 bytes
  bool puzzleCodesInBank12 = false;
  // Where the tables begin in each bank; the header words and code operands
  // are written at their fixed places.
  int bank2Start = 0x9000;
  int bank3Start = 0x9000;
  int bank4Start = 0x9000;
  int bank5Start = 0x9000;
  int bank12Start = 0x9000;
};

// Writes every table of `units` into the image.
void PutUnits(TestImage& image, const TestUnits& units);

// What opening the image gives the loaders: RomBanks and TileStore.
void FillBanks(AppState& state, const TestImage& image);
// A fresh state with the image's banks, after LoadWeapons, LoadPersons and LoadRobots.
std::unique_ptr<AppState> LoadUnits(const TestImage& image);

// Colour (0x00BBGGRR) of pixel (x, y) of a 24-bit BMP file, counted from the top.
int BmpPixel(const ByteSet& bmp, int x, int y);
int BmpWidth(const ByteSet& bmp);
int BmpHeight(const ByteSet& bmp);

}  // namespace zarq::test
