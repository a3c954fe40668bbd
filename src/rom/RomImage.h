#pragma once
// The opened image in memory: `RomFile` (the file as loaded), `RomHead` (the
// iNES header and PRG bank 0) and `RomBanks` (PRG banks 1-15 at their CPU
// addresses).
#include <cstddef>
#include <optional>
#include <string>

#include "core/MemoryFile.h"
#include "core/Types.h"

namespace zarq {

struct AppState;

constexpr std::size_t kInesHeaderSize = 0x10;
constexpr std::size_t kRomHeadSize = 0x4010;  // header + PRG bank 0
constexpr std::size_t kPrgBankSize = 0x4000;
constexpr int kRomBankCount = 15;               // PRG banks 1-15
constexpr std::size_t kRomImageSize = 0x80010;  // header, 16 PRG banks, 256 KB graphics
// 打开 and 保存 read no larger file: an image is half a megabyte, whatever it carries behind.
constexpr std::size_t kMaxRomFileSize = std::size_t{32} << 20;

// Messages of the refusals (UTF-8), shown under kRefusalTitle.
inline constexpr const char* kRefusalTitle = "信息：";
inline constexpr const char* kRefusal32Banks = "不支持Brisca和Tolvane的修改";
inline constexpr const char* kRefusalShort = "文件长度不足0x80010字节，不是完整的游戏镜像，无法打开。";
inline constexpr const char* kRefusalUnreadable = "无法读取文件：";  // followed by the path
// Put between the path and the reason a file was not read.
inline constexpr const char* kRefusalReason = "\r\n原因：";

// Why these file bytes cannot be opened (UTF-8), or nothing when they can:
// a header announcing 32 PRG banks, or a file shorter than a whole image.
// No other header field is looked at.
std::optional<std::string> RomImageRefusal(const ByteSet& bytes);

// Adopts `file` as `RomFile` and fills `RomHead`, `RomBanks`, `TileStore`,
// `FontTable`, `MusicNames` and the four editable name lists (from
// `ConfigDir`); empties `Stages`, `Persons`, `Robots` and `Weapons`. False,
// changing nothing, when the file is not open. A short file gives
// zero-filled banks; refuse it first with RomImageRefusal.
bool ReadRomImage(AppState& state, MemoryFile file);

}  // namespace zarq
