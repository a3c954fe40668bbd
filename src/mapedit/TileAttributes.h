#pragma once
// The tile attributes of one map tile and colour table 1 of its tile set, as
// 地图属性编辑 edits them: a working copy (`TileAttributes`) taken when the
// dialog opens, written back with a rebuilt block and pictures on 确定.
#include <array>
#include <string>

#include "model/AppState.h"

namespace zarq {

constexpr int kMoveCorrectionItems = 17;  // movement values 0-16
constexpr int kMaxDefenceCorrection = 127;
constexpr std::uint8_t kSeaBit = 0x80;

// The colour tables shared by all tile sets, at fixed offsets of the file.
constexpr std::size_t kBackgroundColourOffset = 0x3B2C1;  // 背景色 (code 00)
constexpr std::size_t kColourTable2Offset = 0x3B2C7;      // 颜色表2 (code AA)
constexpr std::size_t kColourTable3Offset = 0x3B2CA;      // 颜色表3 (code FF)

using ColourTriple = std::array<std::string, 3>;  // three codes "00"-"3F"

// The item of 组合框_颜色表 for a colour code (00, 55, AA, FF give 0-3, any
// other 0), and the code of an item (any other item gives 00).
int ColourTableIndex(std::uint8_t code);
std::uint8_t ColourTableCode(int index);

// The three codes of a shared table of `RomFile`.
ColourTriple FileColourTriple(AppState& state, std::size_t offset);
// The codes a tile of `set` is drawn in for colour-table code `code`.
ColourTriple TileColours(AppState& state, const TileAttributeTable& set, std::uint8_t code);
// The 16 x 16 picture of map tile `tile` (1-16) of `set` in the colours of `code`.
ByteSet RenderTilePicture(AppState& state, const TileAttributeTable& set, int tile, std::uint8_t code);

// `Block` := the five 16-byte rows, colour table 1 and the graphics bank.
ByteSet BuildTileSetBlock(const TileAttributeTable& set);
// `Pictures` := the 16 tiles drawn in their colour tables.
void RedrawTileSetPictures(AppState& state, TileAttributeTable& set);

// What the dialog shows of tile `tile` (1-16) of the working copy.
struct TileAttributeView {
  int colourTable = 0;  // 组合框_颜色表
  int defence = 0;      // 0-127
  bool sea = false;
  int air = -1;  // movement items; -1 for a stored value no item shows
  int land = -1;
  int seaMove = -1;
};

// `TileAttributes` := a copy of tile set `tileSet` (0-3). False when the
// image has no such tile set.
bool BeginTileAttributeEdit(AppState& state, int tileSet);
TileAttributeView ViewTileAttributes(const AppState& state, int tile);
// 组合框_颜色表's choice for tile `tile`, in the working copy at once.
void SetTileColourTable(AppState& state, int tile, int index);
// Colour `which` (1-3) of colour table 1 := `code` ("00"-"3F"); an empty
// code (the picker closed without a choice) changes nothing.
void SetTileSetColour(AppState& state, int which, const std::string& code);
// The preview of tile `tile` in the colours its 组合框_颜色表 item selects.
ByteSet RenderTilePreview(AppState& state, int tile);

// The number typed into 编辑框_防御补正: its leading decimal digits (none
// give 0), at most 127 so that it never reaches the sea bit.
int DefenceCorrection(const std::string& text);

struct TileAttributeInput {
  std::string defenceText;
  bool sea = false;
  int air = -1;  // selected movement items; -1 keeps the stored byte
  int land = -1;
  int seaMove = -1;
};

// 确定: writes the tile's bytes into the working copy, rebuilds its block and
// pictures and puts a copy back as tile set `tileSet` (0-3).
void ApplyTileAttributes(AppState& state, int tileSet, int tile, const TileAttributeInput& input);

}  // namespace zarq
