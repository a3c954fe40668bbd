#include "graphics/FragmentAssembly.h"

#include <array>

#include "core/GbkCodec.h"
#include "core/HexText.h"
#include "graphics/BankItems.h"
#include "packing/PuzzleEncoder.h"
#include "packing/SpriteEncoder.h"
#include "rom/SpriteCode.h"

namespace zarq {

std::vector<FragmentEntry> FragmentEntries(const ByteSet& code) {
  std::vector<FragmentEntry> entries;
  for (std::size_t i = 0; i + 4 <= code.size(); i += 4)
    entries.push_back({code[i], code[i + 1], code[i + 2], code[i + 3]});
  return entries;
}

ByteSet FragmentCodeOf(const std::vector<FragmentEntry>& entries) {
  ByteSet code;
  code.reserve(4 * entries.size());
  for (const FragmentEntry& e : entries) code.insert(code.end(), {e.x, e.y, e.tile, e.flip});
  return code;
}

namespace {

bool EndsList(const FragmentEntry& e) { return e.x == 0 && e.y == 0 && e.tile == 0; }

// X, Y and tile all 0 would end the list there; one pixel lower keeps every later entry.
void KeepInList(FragmentEntry& e) {
  if (EndsList(e)) e.y = 1;
}

}  // namespace

FragmentList NormaliseFragment(const ByteSet& code) {
  FragmentList list;
  bool ended = false;
  for (const FragmentEntry& e : FragmentEntries(code)) {
    ended = EndsList(e);
    if (ended) break;
    list.entries.push_back(e);
  }
  list.code = FragmentCodeOf(list.entries);
  // The end stays in the code, as the entry that no longer reads as one.
  if (ended) list.code.insert(list.code.end(), kEmptyFragment.begin(), kEmptyFragment.end());
  // One entry of tile 0, or none, is the empty fragment.
  if (list.code.size() < 4 || (list.code.size() == 4 && list.code[2] == 0)) {
    list.entries.clear();
    list.code = kEmptyFragment;
  }
  return list;
}

GbkText FlipText(int flip) {
  static constexpr std::array<const char*, 4> kTexts = {"不翻转", "水平翻转", "垂直翻转", "水平垂直翻转"};
  return flip >= 0 && flip < 4 ? Gbk(kTexts[flip]) : ToHexText(flip);
}

GbkText FragmentRowText(int row, const FragmentEntry& e) {
  return ThreeDigitNumber(row) + Gbk("：X:") + ThreeDigitNumber(e.x) + "  Y:" + ThreeDigitNumber(e.y + 1) +
         Gbk("  图块:") + ToHexText(e.tile) + Gbk("  翻转标志:") + FlipText(e.flip);
}

ByteSet PlaceFragmentTile(const ByteSet& code, int row, int listed, int x, int y, int tile) {
  if (row < 0 || row > listed) return code;
  std::vector<FragmentEntry> entries = FragmentEntries(code);
  if (listed == 0) entries.clear();  // the empty fragment's 00 01 00 00 is no entry
  // 添加图块's entry goes behind the listed ones: an end the code keeps after them stays last.
  if (row == listed) entries.push_back({0x00, 0x01, 0x00, 0x00});
  if (row >= static_cast<int>(entries.size())) return code;
  FragmentEntry& e = entries[row];
  // Canvas pixels are three to one, and the pointer stands 15 pixels in from the tile's corner.
  e.x = static_cast<std::uint8_t>((x - 15) / 3);
  e.y = static_cast<std::uint8_t>((y - 15) / 3);
  e.tile = static_cast<std::uint8_t>(tile);
  KeepInList(e);
  return FragmentCodeOf(entries);
}

ByteSet TurnFragmentTile(const ByteSet& code, int row) {
  std::vector<FragmentEntry> entries = FragmentEntries(code);
  if (row < 0 || row >= static_cast<int>(entries.size())) return code;
  std::uint8_t& flip = entries[row].flip;
  flip = flip >= 3 ? 0 : flip + 1;
  return FragmentCodeOf(entries);
}

ByteSet RemoveFragmentTile(const ByteSet& code, int row) {
  std::vector<FragmentEntry> entries = FragmentEntries(code);
  if (row < 0 || row >= static_cast<int>(entries.size())) return code;
  entries.erase(entries.begin() + row);
  return FragmentCodeOf(entries);
}

std::string SpriteCodeText(const ByteSet& code, int kind) {
  return BytesToHexText(BuildRobotSpriteData(code, kind), " ");
}

ByteSet FragmentFromCodeText(const std::string& text, int kind) {
  const ByteSet bytes = HexTextToBytes(text);
  if (bytes.size() < 4) return kEmptyFragment;
  return PlacePuzzleTiles(PictureModeOfKind(kind), bytes);
}

ByteSet MovedFragment(const ByteSet& code, int kind, PictureMove move) {
  if (NormaliseFragment(code).entries.empty()) return code;
  ByteSet sprite = BuildRobotSpriteData(code, kind);
  std::uint8_t& step = move == PictureMove::Left || move == PictureMove::Right ? sprite[0] : sprite[1];
  step = static_cast<std::uint8_t>(move == PictureMove::Right || move == PictureMove::Down ? step + 1 : step - 1);
  std::vector<FragmentEntry> entries = FragmentEntries(PlacePuzzleTiles(PictureModeOfKind(kind), sprite));
  for (FragmentEntry& e : entries) KeepInList(e);
  return FragmentCodeOf(entries);
}

}  // namespace zarq
