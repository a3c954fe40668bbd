/*
 * Edits one tile set through the working copy `TileAttributes`, leaving the list `TileSetPictures`
 * alone until the edit is applied. `BeginTileAttributeEdit` fills the copy, the setters and the
 * preview work on it, and `ApplyTileAttributes` stores the remaining inputs, rebuilds the derived
 * block and pictures and puts the set back. Tiles are numbered 1 to 16, while tile sets count from
 * 0 and sit one entry higher in the list. Colours come from the set itself for code 0x55 and from
 * `RomFile` for other codes.
 */
#include "mapedit/TileAttributes.h"

#include "core/Helpers.h"
#include "core/HexText.h"
#include "core/NesColours.h"

namespace zarq {
namespace {

constexpr int kTiles = 16;

// Byte N (1-16) of a 16-byte row, 0 when the row is short.
std::uint8_t RowByte(const ByteSet& row, int tile) {
  // Tile 0 wraps to a huge index here and so also reads as 0.
  const std::size_t i = static_cast<std::size_t>(tile - 1);
  return i < row.size() ? row[i] : 0;
}

// Does not check `tile`; callers test it with `ValidTile` first.
void SetRowByte(ByteSet& row, int tile, std::uint8_t value) {
  if (row.size() < kTiles) row.resize(kTiles, 0);
  row[static_cast<std::size_t>(tile - 1)] = value;
}

bool ValidTile(int tile) { return tile >= 1 && tile <= kTiles; }

// Stored 16 is item 16, the last one; 17 and above have no item and give -1.
int MoveItem(std::uint8_t stored) { return stored < kMoveCorrectionItems ? stored : -1; }

// With item -1 the stored byte is kept, so a value the combo cannot show survives an edit of the
// tile's other attributes.
std::uint8_t MoveByte(int item, std::uint8_t stored) {
  return item >= 0 && item < kMoveCorrectionItems ? static_cast<std::uint8_t>(item) : stored;
}

}  // namespace

int ColourTableIndex(std::uint8_t code) {
  switch (code) {
    case 0x55: return 1;
    case 0xAA: return 2;
    case 0xFF: return 3;
    default: return 0;
  }
}

std::uint8_t ColourTableCode(int index) {
  switch (index) {
    case 1: return 0x55;
    case 2: return 0xAA;
    case 3: return 0xFF;
    default: return 0x00;
  }
}

ColourTriple FileColourTriple(AppState& state, std::size_t offset) {
  const std::string hex = ReadRomBytes(state.RomFile, 3, offset, " ");
  ColourTriple codes;
  // Each code takes two digits and a space, so the codes start at 0, 3 and 6. Text that is too
  // short leaves the remaining codes empty.
  for (std::size_t i = 0; i < 3 && 3 * i + 2 <= hex.size(); ++i) codes[i] = hex.substr(3 * i, 2);
  return codes;
}

// An unknown code is drawn in the background colours, matching `ColourTableIndex`, which shows it
// as item 0.
ColourTriple TileColours(AppState& state, const TileAttributeTable& set, std::uint8_t code) {
  switch (code) {
    case 0x55: {
      ColourTriple own;
      for (std::size_t i = 0; i < 3; ++i) own[i] = ToHexText(i < set.Colours55.size() ? set.Colours55[i] : 0);
      return own;
    }
    case 0xAA: return FileColourTriple(state, kColourTable2Offset);
    case 0xFF: return FileColourTriple(state, kColourTable3Offset);
    default: return FileColourTriple(state, kBackgroundColourOffset);
  }
}

ByteSet RenderTilePicture(AppState& state, const TileAttributeTable& set, int tile, std::uint8_t code) {
  const ColourTriple c = TileColours(state, set, code);
  // A map tile is built from four consecutive graphics tiles, so map tile 3 starts at 4 * 2 = 8.
  return state.TileStore.RenderBlock(set.ChrBank, 4 * (tile - 1), 1, NesColourToRgb(c[0]), NesColourToRgb(c[1]),
                                     NesColourToRgb(c[2]));
}

// The order of the pushes is the layout: the rows fill bytes 0-79, the three colours 80-82 and the
// bank byte 83. The air movement of tile 5, for example, is at 2 * 16 + 4 = 36. Short rows are
// padded with 0, so later fields never shift.
ByteSet BuildTileSetBlock(const TileAttributeTable& set) {
  ByteSet block;
  block.reserve(kTileSetBlockSize);
  for (const ByteSet* row : {&set.ColourCodes, &set.DefenceBytes, &set.AirMove, &set.LandMove, &set.SeaMove}) {
    for (int t = 1; t <= kTiles; ++t) block.push_back(RowByte(*row, t));
  }
  for (std::size_t i = 0; i < 3; ++i) block.push_back(i < set.Colours55.size() ? set.Colours55[i] : 0);
  block.push_back(static_cast<std::uint8_t>(set.ChrBank & 0xFF));
  return block;
}

void RedrawTileSetPictures(AppState& state, TileAttributeTable& set) {
  Array1<TilePicture> pictures;
  for (int t = 1; t <= kTiles; ++t) pictures.append(RenderTilePicture(state, set, t, RowByte(set.ColourCodes, t)));
  set.Pictures = std::move(pictures);
}

// When the tile set does not exist, the previous working copy is left as it was.
bool BeginTileAttributeEdit(AppState& state, int tileSet) {
  if (!state.TileSetPictures.has(tileSet + 1)) return false;
  state.TileAttributes = state.TileSetPictures[tileSet + 1];
  return true;
}

TileAttributeView ViewTileAttributes(const AppState& state, int tile) {
  TileAttributeView view;
  if (!ValidTile(tile)) return view;
  const TileAttributeTable& set = state.TileAttributes;
  view.colourTable = ColourTableIndex(RowByte(set.ColourCodes, tile));
  const std::uint8_t defence = RowByte(set.DefenceBytes, tile);
  // The byte holds two values: 0x85 shows as defence 5 with sea set.
  view.defence = defence & 0x7F;
  view.sea = (defence & kSeaBit) != 0;
  view.air = MoveItem(RowByte(set.AirMove, tile));
  view.land = MoveItem(RowByte(set.LandMove, tile));
  view.seaMove = MoveItem(RowByte(set.SeaMove, tile));
  return view;
}

// Changes only the colour code; the block and the stored pictures are not rebuilt until
// `ApplyTileAttributes`.
void SetTileColourTable(AppState& state, int tile, int index) {
  if (ValidTile(tile)) SetRowByte(state.TileAttributes.ColourCodes, tile, ColourTableCode(index));
}

void SetTileSetColour(AppState& state, int which, const std::string& code) {
  if (code.empty() || which < 1 || which > 3) return;
  ByteSet& colours = state.TileAttributes.Colours55;
  if (colours.size() < 3) colours.resize(3, 0);
  // The mask keeps the value within the 64 NES colours: "4F" is stored as 0x0F. The colour is
  // shared by all tiles of the set that use code 0x55.
  colours[static_cast<std::size_t>(which - 1)] = static_cast<std::uint8_t>(HexTextToInt(code) & 0x3F);
}

ByteSet RenderTilePreview(AppState& state, int tile) {
  if (!ValidTile(tile)) return {};
  const TileAttributeTable& set = state.TileAttributes;
  return RenderTilePicture(state, set, tile, RowByte(set.ColourCodes, tile));
}

int DefenceCorrection(const std::string& text) {
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') break;
    value = value * 10 + (c - '0');
    // Stopping here also keeps long input from overflowing the int. "300" passes through 3 and 30,
    // then returns 127, while "12a" gives 12.
    if (value > kMaxDefenceCorrection) return kMaxDefenceCorrection;
  }
  return value;
}

// Nothing is changed for an invalid tile or a missing tile set. The colour code is not among the
// inputs, because `SetTileColourTable` has already put it into the working copy.
void ApplyTileAttributes(AppState& state, int tileSet, int tile, const TileAttributeInput& input) {
  if (!ValidTile(tile) || !state.TileSetPictures.has(tileSet + 1)) return;
  TileAttributeTable& set = state.TileAttributes;
  std::uint8_t defence = static_cast<std::uint8_t>(DefenceCorrection(input.defenceText));
  // The number is at most 127, so the top bit is free: 12 with sea becomes 0x8C.
  if (input.sea) defence |= kSeaBit;
  SetRowByte(set.DefenceBytes, tile, defence);
  SetRowByte(set.AirMove, tile, MoveByte(input.air, RowByte(set.AirMove, tile)));
  SetRowByte(set.LandMove, tile, MoveByte(input.land, RowByte(set.LandMove, tile)));
  SetRowByte(set.SeaMove, tile, MoveByte(input.seaMove, RowByte(set.SeaMove, tile)));
  // The block and pictures are derived from the rows, so they are rebuilt after the last row is
  // written and before the set is copied back.
  set.Block = BuildTileSetBlock(set);
  RedrawTileSetPictures(state, set);
  state.TileSetPictures[tileSet + 1] = set;
}

}  // namespace zarq
