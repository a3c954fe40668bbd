#pragma once
// Font glyphs and dialogue blocks for synthetic images.
//
// TestFont gives each character a glyph of its own, writes the glyphs into
// the font regions at chosen codes and the FontMap.ini that names them, so
// the image's own character map knows exactly those characters.
//
// The dialogue blocks (CPU addresses of banks 6-11; header words fixed by the
// game, tables where the caller puts them):
//   bank 6:  $8000 battle 00, $8002 battle 01, $8004 story 02, $8006 story 03
//   bank 7:  $8000 battle 04, $8002 battle 05, $8004 story 06, $8006 battle 07
//   banks 8, 9, 10: $8000 story 08, 09, 0A
//   bank 11: $8000 story 0B, $8002 system 0F
// Each table's entries follow right behind it, so slot 1 points just past the
// table. A table address of 0 leaves the header word 0.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "TestImage.h"
#include "core/Types.h"

namespace zarq {
struct AppState;
}

namespace zarq::test {

class TestFont {
 public:
  // `character` (GBK, two bytes) with a glyph of its own at the two-byte code
  // `code` (C9-CB or D9-DB, second byte not ending in E or F).
  TestFont& Bind(const GbkText& character, std::uint16_t code);
  // `character` listed in FontMap.ini only; no code of the image shows it.
  TestFont& Know(const GbkText& character);

  // The 18 glyph bytes the font gives `character` (empty if it has none).
  ByteSet Glyph(const GbkText& character) const;

  void ApplyTo(TestImage& image) const;
  void WriteFontMap(const std::filesystem::path& configDir) const;

 private:
  struct Entry {
    GbkText character;
    ByteSet glyph;
    std::uint16_t code = 0;  // 0: known only
  };
  std::vector<Entry> entries_;
};

// A font with a few common characters: 甲 C900, 乙 C901, 丙 C942, 丁 CA10,
// 戊 D905, 己 DB2D; 庚 is known to FontMap.ini only.
TestFont SampleFont();

// Writes the font into a copy of `image` and FontMap.ini into `configDir`,
// then opens that copy as the state's image (RomFile, RomBanks, FontTable).
void OpenTestImage(AppState& state, const TestImage& image, const TestFont& font,
                   const std::filesystem::path& configDir);

enum class BattleForm { Plain, F7, F8 };

struct BattleEntrySpec {
  BattleForm form = BattleForm::Plain;
  std::vector<ByteSet> variants;  // game bytes without FF; Plain and F7 take exactly one
};

struct StoryBlockSpec {
  int table = 0;
  std::vector<ByteSet> texts;  // game bytes without FF
};

struct BattleBlockSpec {
  int table = 0;
  std::vector<BattleEntrySpec> entries;
};

struct DialogueImageSpec {
  std::array<StoryBlockSpec, 7> story;    // 02, 03, 06, 08, 09, 0A, 0B
  StoryBlockSpec system;                  // 0F
  std::array<BattleBlockSpec, 5> battle;  // 00, 01, 04, 05, 07
};

// Where each block's header word stands.
struct BlockPlace {
  int bank;
  int header;
};
extern const std::array<BlockPlace, 7> kStoryPlaces;
extern const BlockPlace kSystemPlace;
extern const std::array<BlockPlace, 5> kBattlePlaces;

// A table of plain texts at `table` (FF appended to each); returns the
// address behind the last text.
int PutStoryBlock(TestImage& image, BlockPlace place, int table, const std::vector<ByteSet>& texts);
// A battle block at `table` in the three entry forms; returns the address
// behind its last byte.
int PutBattleBlock(TestImage& image, BlockPlace place, int table, const std::vector<BattleEntrySpec>& entries);
void PutDialogues(TestImage& image, const DialogueImageSpec& spec);

// Every block filled with the sample font's characters: plain, F7 and F8
// entries, markup codes, codes the map does not know, 9A 9A inside a battle
// variant and the system escapes.
DialogueImageSpec SampleDialogues();

// Game bytes of a GBK character in the sample font (two bytes), for building texts.
ByteSet Code(std::uint16_t code);

}  // namespace zarq::test
