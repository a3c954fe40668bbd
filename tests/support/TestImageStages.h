#pragma once
// Stage tables for synthetic images: maps, tile sets and colour tables, map
// icons, unit configurations, map events, titles and shops, and a
// configuration folder with the name lists.
//
// Where the tables go (CPU addresses):
//   bank 1: header words $8002-$8009; every table from `mapTable` (default
//           $9000, above the packer's code operands up to $8F5D) upwards.
//   bank 5: fixed words $952F, $969A (= $9713, the item prices),
//           $9743-$9762 (shops), $987E-$98BD (map events), $A101-$A140
//           (titles); their data from $B800 to $BFFF.
//   bank 14: the colour tables at $B2B1, $B2B7 and $B2BA.
//   graphics: the tile-set blocks 40-43 and the title blocks 6D and 70-72
//           hold patterned tiles.
#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "TestImage.h"
#include "core/Types.h"
#include "model/StageRecord.h"
#include "model/TileAttributeTable.h"

namespace zarq::test {

struct TileSetSpec {
  ByteSet colourCodes = ByteSet(16, 0x00);  // 00, 55, AA or FF per map tile
  ByteSet defence = ByteSet(16, 0);
  ByteSet air = ByteSet(16, 0);
  ByteSet land = ByteSet(16, 0);
  ByteSet sea = ByteSet(16, 0);
  ByteSet colours55 = {0x0F, 0x16, 0x30};
  std::uint8_t chrBank = 0;

  ByteSet Block() const;  // the 84 bytes as the image holds them
};

struct StageSpec {
  std::uint8_t width = 1;
  std::uint8_t height = 1;
  ByteSet cells = {0};  // width x height tile numbers
  int tileSet = 0;      // 0-3
  ByteSet leadBytes = ByteSet(16, 0);
  ByteSet iconBanks = ByteSet(3, 0);
  std::vector<ByteSet> enemy, npc, own;  // 6, 6 and 4 bytes each
  std::vector<ByteSet> mapEvents;        // 4 bytes each, X below 20; the run is closed by FF FF FF FF
  ByteSet titlePosition = {0, 0, 1};
  ByteSet titleCode;  // decoded codes; ascending runs are written as F9 k t
  ByteSet titleBanks = ByteSet(3, 0);
};

struct StageImageSpec {
  std::vector<StageSpec> stages;
  std::array<TileSetSpec, 4> tileSets;
  std::array<ByteSet, 3> colourTables = {ByteSet{0x0F, 0x00, 0x10}, ByteSet{0x0F, 0x19, 0x29},
                                         ByteSet{0x0F, 0x17, 0x27}};  // codes 00, AA, FF
  std::vector<ByteSet> shops;                                         // 16 shop records
  int mapTable = 0x9000;                                              // bank-1 address of the stage map table

  // `stageCount` stages (up to 32) that differ from each other in every
  // table, four pairwise different tile sets using all four colour codes,
  // and 16 shops.
  static StageImageSpec Standard(int stageCount);
};

// Writes every table of `spec` into `image`; throws when bank 1 or bank 5 overflows.
void PutStageTables(TestImage& image, const StageImageSpec& spec);
TestImage MakeStageImage(const StageImageSpec& spec);
TestImage MakeStageImage(int stageCount);

// What the reader should make of a stage (`Title.Bitmap` and `StartSlots` left as created).
StageRecord ExpectedStage(const StageSpec& stage);
// What the reader should make of a tile set (without its pictures).
TileAttributeTable ExpectedTileSet(const TileSetSpec& set);

// The map's run-length code: runs of up to 16 equal cells.
ByteSet EncodeMapRleForTest(const ByteSet& cells);

// A configuration folder: the four editable name lists (names "关卡1",
// "我方行动1", "敌方行动1", "地图事件1", ...), 音乐.ini with 20 names "乐曲1"
// to "乐曲20", all GBK with CR LF, and a two-character FontMap.ini.
void WriteTestConfig(const std::filesystem::path& dir);
// The GBK name that WriteTestConfig gives line `n` of a list ("关卡", 3 -> "关卡3").
GbkText TestConfigName(const char* stem, int n);

}  // namespace zarq::test
