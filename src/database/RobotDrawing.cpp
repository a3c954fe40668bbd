/*
 * Turns a robot record into placed tile pictures and renders its map icon. For each part asked
 * for, ComposeRobotPicture first renders all 128 tiles of a bank pair in that part's three
 * colours, then picks from this list by the record's code bytes, so a tile used many times is
 * rendered once. Fragments may also be mirrored. Nothing is painted here: the caller gets
 * positions and bitmaps.
 */
#include "database/RobotDrawing.h"

#include "core/Helpers.h"
#include "core/HexText.h"
#include "core/NesColours.h"
#include "model/StageView.h"

namespace zarq {
namespace {

int ColourOf(std::uint8_t code) { return NesColourToRgb(ToHexText(code)); }

constexpr int kTileList = 128;

// The 128 tiles of a bank pair at zoom 2.
std::vector<Bitmap> TileList(const TileBank& tiles, int bank1, int bank2, int c1, int c2, int c3) {
  std::vector<Bitmap> list;
  list.reserve(kTileList);
  for (int t = 0; t < kTileList; ++t) list.push_back(tiles.RenderRunTile(2, t, c1, c2, c3, bank1, bank2));
  return list;
}

// Values past the 128 tiles, such as 200, get the black tile instead of an index outside the list.
const Bitmap& ListTile(const std::vector<Bitmap>& list, int tile, const Bitmap& black) {
  return tile >= 0 && tile < static_cast<int>(list.size()) ? list[tile] : black;
}

}  // namespace

Bitmap MirrorTile(const Bitmap& picture, int flip) {
  if (flip < 1 || flip > 3) return picture;
  // Bit 0 of flip mirrors left-right and bit 1 top-bottom, so 3 does both.
  const bool leftRight = flip & 1, topBottom = flip & 2;
  Bitmap out(picture.Width(), picture.Height());
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x)
      out.SetPixel(leftRight ? picture.Width() - 1 - x : x, topBottom ? picture.Height() - 1 - y : y,
                   picture.Pixel(x, y));
  return out;
}

RobotDrawing ComposeRobotPicture(const TileBank& tiles, const RobotRecord& robot, int kind, bool showRobot,
                                 bool showFragments) {
  RobotDrawing drawing;
  drawing.secondBank = IsLargeKind(kind);
  const RobotPicture& p = robot.Picture;
  const Bitmap black(16, 16);
  if (showRobot) {
    const std::vector<Bitmap> list = TileList(tiles, p.PictureAddress1, drawing.secondBank ? p.PictureAddress2 : 0,
                                              ColourOf(p.Colour1), ColourOf(p.Colour2), ColourOf(p.Colour3));
    for (int r = 0; r < 16; ++r) {
      for (int c = 0; c < 16; ++c) {
        // The stored grid is 20 cells wide, so the index has to come from GridIndex20 and not from
        // 16 * r + c. Its result counts from 1, hence the - 1. A cell past the end of a short code
        // counts as empty.
        const std::size_t at = static_cast<std::size_t>(GridIndex20(c, r) - 1);
        const int v = at < robot.PuzzleCode.size() ? robot.PuzzleCode[at] : 0xFF;
        // 0xFF has to become 0 before the lookup, or empty cells would come out black.
        drawing.cells.push_back({16 * c, 16 * r, ListTile(list, v == 0xFF ? 0 : v, black)});
      }
    }
  }
  if (showFragments) {
    const std::vector<Bitmap> list = TileList(tiles, p.FragmentAddress, p.FragmentAddress + 1, ColourOf(p.Colour4),
                                              ColourOf(p.Colour5), ColourOf(p.Colour6));
    const ByteSet& code = robot.FragmentCode;
    // Trailing bytes that do not fill an entry are dropped. The entry 10, 20, 5, 1 puts tile 5,
    // mirrored left-right, at x 20, y 42.
    for (std::size_t e = 0; e + 4 <= code.size(); e += 4) {
      drawing.fragments.push_back(
          {2 * code[e], 2 * code[e + 1] + 2, MirrorTile(ListTile(list, code[e + 2], black), code[e + 3])});
    }
  }
  return drawing;
}

ByteSet RobotIconPicture(const TileBank& tiles, const Array1<StageRecord>& stages, const RobotRecord& robot, int kind) {
  if (!stages.has(robot.IconStage)) return {};
  const ByteSet& banks = stages[robot.IconStage].Icons.IconBanks;
  // The next line reads three banks, so a shorter set has to stop here.
  if (banks.size() < 3) return {};
  const IconBlock block = IconBlockFor(robot.Stats.Icon, {banks[0], banks[1], banks[2]});
  static constexpr const char* kOwn[3] = {"30", "21", "02"};
  static constexpr const char* kEnemy[3] = {"37", "27", "16"};
  const char* const* c = IsOwnSide(kind) ? kOwn : kEnemy;
  return tiles.RenderBlock(block.bank, block.tile, 3, NesColourToRgb(c[0]), NesColourToRgb(c[1]), NesColourToRgb(c[2]));
}

}  // namespace zarq
