#pragma once
// BMP exports of robots (导出机体) and portraits (导出头像): per record a
// folder NNN + "：" + name holding its pictures as complete 24-bit BMP files.
// Records are only read. Every folder and file that cannot be written is
// reported at the end instead of the completion message.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Bitmap.h"
#include "core/TileBank.h"
#include "core/Types.h"

namespace zarq {

struct AppState;
struct PersonPortrait;
struct RobotRecord;

inline constexpr const char* kRobotExportTitle = "导出机体";
inline constexpr const char* kPortraitExportTitle = "导出头像";
inline constexpr const char* kExportDoneText = "导出完成！！！";
inline constexpr const char* kExportDoneTitle = "信息：";

// A name as a path component (UTF-8): the GBK text converted character by
// character ("_" for a character without a code), "/", "\" and control
// characters replaced by "_", and "", "." and ".." replaced by "_".
std::string SafePathComponent(const GbkText& name);
// "007：ABC" for record 7 named ABC.
std::string RecordFolderName(int number, const GbkText& name);
// "ABC[效果].bmp" for the part "效果".
std::string PartFileName(const GbkText& name, const char* part);

// The five pictures of a robot, as BMP files; no icon pictures when the
// robot's icon has no place in its stage's icon banks.
struct RobotExportPictures {
  ByteSet effect;                     // picture grid in Colour1-3, fragment over it in Colour4-6
  ByteSet picture;                    // picture grid in the import colours
  ByteSet fragment;                   // fragment alone in the import colours
  std::optional<ByteSet> sideIcon;    // map icon in its side's colours
  std::optional<ByteSet> importIcon;  // map icon in the import colours
};
RobotExportPictures RenderRobotExport(const AppState& state, const RobotRecord& robot);

// The upper-left 16 x 16 cells of a picture grid drawn into `picture` from
// the bank pair; an empty cell shows tile 0.
void DrawPictureGrid(Bitmap& picture, const TileBank& tiles, const ByteSet& grid, int bank1, int bank2,
                     const int (&colours)[3]);
// Fragment entries drawn over `picture`, each tile whole (its black covers
// what lies below) at (X, Y + 1), mirrored by its flip. A fragment that is
// the empty picture (no entry, or one entry of tile 0) draws nothing.
void DrawFragmentEntries(Bitmap& picture, const TileBank& tiles, const ByteSet& entries, int bank,
                         const int (&colours)[3]);

// The back and front parts of a portrait in the import colours, and its
// combined picture.
struct PortraitExportPictures {
  ByteSet back;
  ByteSet front;
  ByteSet effect;
};
PortraitExportPictures RenderPortraitExport(const TileBank& tiles, const PersonPortrait& portrait);

// Called before each record with its number and name.
using ExportProgress = std::function<void(int number, const GbkText& name)>;

// Creates `folder` (UTF-8) and exports records first..last into it; then
// shows "导出完成！！！", or the message that lists what could not be written.
// The paths that failed.
std::vector<std::string> ExportRobots(const AppState& state, const std::string& folder, int first, int last,
                                      const ExportProgress& progress = {});
std::vector<std::string> ExportPortraits(const AppState& state, const std::string& folder, int first, int last,
                                         const ExportProgress& progress = {});

}  // namespace zarq
