#pragma once
// The fragment picture as the fragment assembly window (碎片拼图) edits it:
// 4-byte entries X, Y, tile, flip, each one 8 x 8 tile drawn from row Y + 1.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Types.h"
#include "graphics/PuzzleAssembly.h"

namespace zarq {

struct FragmentEntry {
  std::uint8_t x = 0;
  std::uint8_t y = 0;
  std::uint8_t tile = 0;
  std::uint8_t flip = 0;  // 0 none, 1 left-right, 2 top-bottom, 3 both
  friend bool operator==(const FragmentEntry&, const FragmentEntry&) = default;
};

// The entries of a code; bytes after the last whole entry are ignored.
std::vector<FragmentEntry> FragmentEntries(const ByteSet& code);
ByteSet FragmentCodeOf(const std::vector<FragmentEntry>& entries);

// The code that stands for a fragment without tiles.
inline const ByteSet kEmptyFragment = {0x00, 0x01, 0x00, 0x00};

// The entries the window lists and draws, and the code it keeps for them. An
// entry whose X, Y and tile are all 0 ends the list (a new robot's code is
// 00 00 00 00): nothing after it is kept, and the code keeps it as the entry
// 00 01 00 00, unlisted, which the next drawing reads as an entry. A code of
// one entry with tile 0, or of no entry, is the empty fragment: no entry
// listed, 00 01 00 00 kept.
struct FragmentList {
  std::vector<FragmentEntry> entries;
  ByteSet code;
};
FragmentList NormaliseFragment(const ByteSet& code);

// "000：X:017  Y:035  图块:05  翻转标志:不翻转" (GBK); Y is shown as the row the tile starts on.
GbkText FragmentRowText(int row, const FragmentEntry& entry);
GbkText FlipText(int flip);

// A left click on the picture at pixel (x, y) with list row `row` selected of
// the `listed` entries (row == listed is the row "添加图块", which adds an
// entry): the entry takes the position and `tile`, and keeps its flip. A
// place that would make X, Y and tile all 0 (the end of the list) takes Y 1.
// An end the code keeps after the listed entries stays last.
ByteSet PlaceFragmentTile(const ByteSet& code, int row, int listed, int x, int y, int tile);
// A right click: the flip of entry `row` goes 0, 1, 2, 3 and back to 0.
ByteSet TurnFragmentTile(const ByteSet& code, int row);
ByteSet RemoveFragmentTile(const ByteSet& code, int row);

// The sprite code of the entries as the image will hold them, as hex text.
std::string SpriteCodeText(const ByteSet& code, int kind);
// The entries a typed sprite code reads as; fewer than 4 bytes is the empty fragment.
ByteSet FragmentFromCodeText(const std::string& text, int kind);
// The whole fragment moved one pixel through its sprite code; an entry the
// move would make the end of the list takes Y 1.
ByteSet MovedFragment(const ByteSet& code, int kind, PictureMove move);

}  // namespace zarq
