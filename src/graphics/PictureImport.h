#pragma once
// BMP uploads of robot pictures, fragments, map icons and portraits: the
// picture is read and every check is made before the first write, so a
// refused picture changes nothing. Messages go through the platform layer.
#include <optional>
#include <string>

#include "core/Bitmap.h"
#include "core/Types.h"
#include "platform/Platform.h"

namespace zarq {

struct AppState;
struct RobotRecord;

// The file dialog every upload opens.
inline constexpr const char* kUploadDialogTitle = "打开图片";
inline constexpr const char* kUploadDialogFilter = "bmp文件(*.bmp)|*.bmp";
inline constexpr const char* kUploadDialogExtension = ".bmp";

// A refusal as the upload shows it (UTF-8).
struct UploadMessage {
  std::string text;
  std::string title;
  platform::Icon icon = platform::Icon::None;
  friend bool operator==(const UploadMessage&, const UploadMessage&) = default;
};

// The picture of a BMP file at `path` (UTF-8); nothing when the file cannot
// be read (it is missing, no regular file or over 32 MiB) or is no readable BMP.
std::optional<Bitmap> ReadBmpFile(const std::string& path);

// Robot pictures and fragments: sides multiples of 8 and at most 128 pixels.
std::optional<UploadMessage> CheckUploadSize(const Bitmap& picture);

// The tiles and the 400-cell grid of a robot picture upload, or its refusal.
// Small kinds (0, 1) have 64 tiles, large kinds 128; own robots stand against
// column 0, enemy robots against column 16, all on row 15. Compressed, blank
// tiles are left out; `blankSecondBankStart` then keeps tile 64 blank.
struct RobotPictureImport {
  std::optional<UploadMessage> refusal;
  ByteSet tiles;
  ByteSet grid;
};
RobotPictureImport PlanRobotPictureImport(const Bitmap& picture, int kind, int offset, bool compressed,
                                          bool blankSecondBankStart);

// The tiles and fragment entries of a fragment upload (128 tiles for every
// kind), or its refusal: the picture rests on the bottom of the 128 x 128
// area, against its left edge for own robots and its right edge for enemies.
struct FragmentImport {
  std::optional<UploadMessage> refusal;
  ByteSet tiles;
  ByteSet entries;
};
FragmentImport PlanFragmentImport(const Bitmap& picture, int kind, int offset, bool compressed);

// The 数据库 controls the robot picture upload reads.
struct RobotUploadControls {
  int kind = -1;             // 组合框_机体图片类型, -1 without a selection
  int bank1 = 0;             // 组合框_图片地址1
  int bank2 = 0;             // 组合框_图片地址2
  std::string offsetText{};  // 编辑框_偏移, hex
  bool compressed = false;   // 选择框_压缩j
};
struct FragmentUploadControls {
  int kind = -1;             // 组合框_机体图片类型
  int fragmentBank = 0;      // 组合框_碎片地址: banks f and f + 1
  std::string offsetText{};  // 编辑框_偏移1, hex
  bool compressed = false;   // 选择框_压缩s
};

// Whether the robot upload asks to keep the second bank's first tile blank.
bool AsksForBlankSecondBankStart(const RobotUploadControls& controls);

// Each reads the file at `path`, checks it, shows the refusal or writes the
// tiles into TileStore and the layout into robot `robot` (1-based). True
// when something was written.
bool ImportRobotPictureFile(AppState& state, int robot, const RobotUploadControls& controls, bool blankSecondBankStart,
                            const std::string& path);
bool ImportFragmentFile(AppState& state, int robot, const FragmentUploadControls& controls, const std::string& path);

// Where a robot's 16 x 16 map icon lies: tiles t, t + 1 (top row), t + 2,
// t + 3 of one of the three icon banks of its icon stage. Nothing for an
// icon number of C0 or more, an icon whose tiles would run past its bank, or
// an icon stage that does not name a stage with three icon banks.
struct IconPlace {
  int bank = 0;
  int tile = 0;
  friend bool operator==(const IconPlace&, const IconPlace&) = default;
};
std::optional<IconPlace> RobotIconPlace(const AppState& state, const RobotRecord& robot);

// A 16 x 16 picture into the robot's map icon place.
bool ImportRobotIconFile(AppState& state, int robot, const std::string& path);
// A 32 x 32 picture as the 16 tiles of a portrait side: tile 16 x
// `addressIndex` (头像1-头像4) of bank `bank` on.
bool ImportPortraitFile(AppState& state, int bank, int addressIndex, const std::string& path);

}  // namespace zarq
