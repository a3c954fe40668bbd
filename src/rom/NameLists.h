#pragma once
// The name lists of the configuration folder: GBK text, one name per CR LF line.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/Types.h"

namespace zarq {

struct AppState;

// File names inside the configuration folder.
inline constexpr const char* kStageTitlesFile = "关卡标题.ini";
inline constexpr const char* kOwnActionNamesFile = "我方行动名称.ini";
inline constexpr const char* kEnemyActionNamesFile = "敌方行动名称.ini";
inline constexpr const char* kMapEventNamesFile = "地图事件名称.ini";
inline constexpr const char* kMusicNamesFile = "音乐.ini";

// Music codes named by `MusicNames`: element i names code kFirstMusicCode + i - 1.
constexpr int kFirstMusicCode = 0x94;
constexpr int kMusicNameCount = 108;

// The lines of a name list's text, up to its first NUL: split at every CR LF
// (never inside a two-byte character); a final CR LF adds no empty line.
Array1<GbkText> SplitConfigNameList(std::string_view content);
// A name list is a few kilobytes; no larger file is read.
constexpr std::size_t kMaxNameListFileSize = std::size_t{1} << 20;
// A missing file has no lines; a file that cannot be read (a folder, a FIFO,
// too large) has none either and is reported by name.
Array1<GbkText> ReadConfigNameList(const std::filesystem::path& file);
// Every name followed by CR LF, as the file's whole new contents (created when
// missing). A failed write keeps the old file; false then, with the reason
// (UTF-8) in `reason` when given.
bool WriteConfigNameList(const std::filesystem::path& file, const Array1<GbkText>& names,
                         std::string* reason = nullptr);

// Element i := line i while both exist; the rest of the list keeps its names.
void ApplyNameListLines(Array1<GbkText>& list, const Array1<GbkText>& lines);

// The 108 names of the codes 94-FF: codes C0-D3 take the lines of 音乐.ini in
// order, every other code (and a code whose line is missing) is "音乐" + hex.
Array1<GbkText> BuildMusicNames(const Array1<GbkText>& lines);
// The one way every window names a music code: the `MusicNames` entry for
// 94-FF, "音乐" + hex for 80-93, nothing below 80 (shown as plain hex).
std::optional<GbkText> MusicNameForCode(const Array1<GbkText>& musicNames, int code);

// Reads `MusicNames` and the four editable lists from the folder `ConfigDir`.
void ReadNameLists(AppState& state);
// Writes the four editable lists back into `ConfigDir`; false if any failed.
bool WriteNameLists(const AppState& state);

}  // namespace zarq
