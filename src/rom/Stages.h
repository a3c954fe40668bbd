#pragma once
// The stage tables of banks 1 and 5: maps, tile sets, map icons, unit
// configurations, map events and shops, stage titles and the shop records.
#include <cstdint>

#include "core/TileBank.h"
#include "core/Types.h"

namespace zarq {

struct AppState;

constexpr int kMaxStages = 32;  // every per-stage table of the image has room for 32
constexpr int kShopCount = 16;
constexpr int kTileSetCount = 4;

// Messages of the tile-set checks, shown once per load under kStageMessageTitle.
inline constexpr const char* kStageMessageTitle = "信息：";
inline constexpr const char* kTileSetMismatchMessage = "位图出错！";
inline constexpr const char* kColourTableMessage = "颜色表数据不正确";

// The record that stands for a missing shop: clerk 1, dialogues from 30, one item 0.
inline ByteSet DefaultShopRecord() { return {0x01, 0x0F, 0x30, 0x01, 0x00}; }
// A stage without map events holds this one record.
inline ByteSet NoMapEventRecord() { return {0xFF, 0xFF, 0xFF, 0xFF}; }

// (b >> 4) + 1 cells of tile b & 0F.
ByteSet DecodeMapRleByte(std::uint8_t b);

// Replaces `Stages` and `TileSetPictures` and fills `ShopItems` from banks 1
// and 5. Needs `RomBanks`, `RomFile` and `TileStore`. Always true.
bool LoadStages(AppState& state);
// Rebuilds `TileSetPictures` from bank 1 (called by LoadStages).
void LoadTileSets(AppState& state);

// The title picture (BMP) of `width` tiles across and two rows: code t is
// tile t of the run formed by block 6D and the three `banks`, drawn in the
// colours 30, 10 and 00. Empty for a width of 0 or a zoom outside 1-4.
ByteSet RenderTitlePicture(const TileBank& tiles, int width, const ByteSet& codes, const ByteSet& banks, int zoom = 1);

}  // namespace zarq
