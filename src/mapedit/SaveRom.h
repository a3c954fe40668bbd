#pragma once
// 保存: packs the tables that only saving packs, writes the whole image over
// the opened file and writes the editable name lists back.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "core/CharCodeMap.h"
#include "core/Types.h"

namespace zarq {

struct AppState;

// File offsets of the saved image.
constexpr std::size_t kSavedBanksOffset = 0x4010;  // PRG bank 1
constexpr std::size_t kSavedGraphicsOffset = 0x40010;
constexpr std::size_t kSavedGraphicsSize = 0x40000;
constexpr std::size_t kFontRegion1Offset = CharCodeMap::kRegion1Offset;  // PRG bank 10, $9000-$BFFF
constexpr std::size_t kFontRegion2Offset = CharCodeMap::kRegion2Offset;  // PRG bank 11, $9000-$BFFF
constexpr std::size_t kFontRegionSize = CharCodeMap::kRegionSize;
constexpr std::size_t kFixedPatchOffset = 0x38FC4;  // PRG bank 14, $8FB4
constexpr std::uint8_t kFixedPatchByte = 0x00;

inline constexpr const char* kSaveErrorTitle = "错误";

// A packer that 保存 runs; its result is not looked at (an overflow has
// already shown its message).
using SavePacker = std::function<int(AppState&)>;
// The stage maps (bank 1), then the puzzle codes, titles, items, shops and
// transformation dialogue (banks 4, 12, 15 and 5).
std::vector<SavePacker> DefaultSavePackers();

// The bytes 保存 writes over a file that now holds `current`: the first
// 0x80010 bytes of `RomFile` overwritten in this order by `RomHead`, PRG
// banks 1-15 of `RomBanks`, the graphics of `TileStore`, the two font regions
// of `RomFile` and the fixed byte at 0x38FC4; then the bytes `current` has
// beyond 0x80010.
ByteSet BuildSavedImage(const AppState& state, const ByteSet& current);

struct SaveRomResult {
  bool imageWritten = false;
  bool nameListsWritten = false;
};

// Runs `packers`, then writes the image over `RomPath` and the four name lists
// into `ConfigDir`. Whatever cannot be written is reported in a message box
// that names its file; the rest is still written. Shows nothing on success.
SaveRomResult SaveRom(AppState& state, const std::vector<SavePacker>& packers = DefaultSavePackers());

}  // namespace zarq
