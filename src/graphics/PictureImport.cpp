/*
 * Turns BMP files into tile bytes for the tile store and into the layout bytes a robot record
 * keeps beside them. The two Plan functions work on a decoded picture alone and return either a
 * refusal or finished bytes, while the Import functions read the file, run a plan or their own
 * size check, write the tiles and only then store the layout. The layout names tiles by number, so
 * it must not reach the record when the tiles did not reach the banks. A failing import shows one
 * message and returns false; an unknown robot number returns false without one.
 */
#include "graphics/PictureImport.h"

#include <algorithm>
#include <filesystem>

#include "core/Bmp.h"
#include "core/HexText.h"
#include "core/NesColours.h"
#include "core/Utf8Path.h"
#include "core/WholeFile.h"
#include "model/AppState.h"
#include "packing/PuzzleEncoder.h"
#include "rom/PuzzleCode.h"

namespace zarq {
namespace {

using platform::Icon;

constexpr int kTile = TileBank::kTileSize;
constexpr int kMaxSideTiles = 16;
// Far more than any picture the uploads take; a larger file is not read at all.
constexpr std::size_t kMaxBmpFileSize = std::size_t{32} << 20;

UploadMessage Hint(const char* text) { return {text, "提示", Icon::None}; }
UploadMessage TooManyRobotTiles() { return {"上传机体的图块数量大于图库图块最大数量", "错误", Icon::Error}; }
UploadMessage TooManyFragmentTiles() { return {"上传碎片的图块数量大于图库图块最大数量", "错误", Icon::Error}; }
UploadMessage Unreadable() { return Hint("上传的图片无法读取，请选择未压缩的BMP图片"); }
UploadMessage NotWritten() { return {"图块无法写入所选的图库", "错误", Icon::Error}; }
UploadMessage OddFragmentBank() { return {"请选择双数图库！", "信息：", Icon::None}; }
UploadMessage NoIconPlace() { return {"机体图标不在图标图库之内，图片未写入", "错误", Icon::Error}; }

void Show(const UploadMessage& m) { platform::Current().MessageBox(m.text, m.title, platform::Buttons::Ok, m.icon); }

bool ValidKind(int kind) { return kind >= 0 && kind <= 3; }
// Only the low byte counts: a typed 1C0 gives C0, or 192. The result is thus 0 to 255 and can lie
// beyond the tiles a kind has, which the plans have to refuse.
int UploadOffset(const std::string& text) { return static_cast<int>(HexTextToInt(text) & 0xFF); }

// Reads 16 bytes from `first` without a bounds check; callers pass multiples of the tile size that
// lie inside `tiles`.
bool BlankTile(const ByteSet& tiles, std::size_t first) {
  return std::all_of(tiles.begin() + first, tiles.begin() + first + kTile, [](std::uint8_t b) { return b == 0; });
}

void AppendTile(ByteSet& out, const ByteSet& tiles, std::size_t first) {
  out.insert(out.end(), tiles.begin() + first, tiles.begin() + first + kTile);
}

// The picture of an upload, or the message it was refused with.
std::optional<Bitmap> ReadUpload(const std::string& path) {
  // The message is shown here, so callers just return false on an empty result and must not show a
  // second one.
  std::optional<Bitmap> picture = ReadBmpFile(path);
  if (!picture) Show(Unreadable());
  return picture;
}

}  // namespace

std::optional<Bitmap> ReadBmpFile(const std::string& path) {
  const WholeFileRead file = ReadWholeFile(PathFromUtf8(path), kMaxBmpFileSize);
  if (!file.bytes) return std::nullopt;
  BmpReadResult read = DecodeBmp(*file.bytes);
  if (!read) return std::nullopt;
  return std::move(*read.picture);
}

std::optional<UploadMessage> CheckUploadSize(const Bitmap& picture) {
  if (picture.Width() % 8) return Hint("上传的图片宽度必须为8的倍数");
  if (picture.Height() % 8) return Hint("上传的图片高度必须为8的倍数");
  // 128 pixels are 16 tiles and pass; 136 pixels are 17 and are refused. The plans rely on this
  // bound to keep their rows and columns from going negative.
  if (picture.Width() / 8 > kMaxSideTiles || picture.Height() / 8 > kMaxSideTiles) return Hint("上传的图片像素过大");
  return std::nullopt;
}

RobotPictureImport PlanRobotPictureImport(const Bitmap& picture, int kind, int offset, bool compressed,
                                          bool blankSecondBankStart) {
  RobotPictureImport plan;
  // The assignment is intended: it stores the check's result and tests whether it holds a refusal.
  if ((plan.refusal = CheckUploadSize(picture))) return plan;
  const int w = picture.Width() / 8, h = picture.Height() / 8;
  const int budget = kind == 2 || kind == 3 ? 128 : 64;
  // Without compression the tile count is known beforehand. A small kind at offset 16 has room for
  // 64 - 16 = 48 tiles, so 6 x 8 fits and 7 x 7 does not. An offset above the budget makes the
  // right side negative and is refused too.
  if (!compressed && (!ValidKind(kind) || w * h > budget - offset)) {
    plan.refusal = TooManyRobotTiles();
    return plan;
  }
  if (compressed && !ValidKind(kind)) {
    plan.refusal = UploadMessage{"类型错误！", "错误", Icon::Warning};
    return plan;
  }
  // Pushes the picture into the lower left or lower right corner of the visible 16 x 16 cells. An
  // enemy picture of 8 x 6 tiles starts at column 8 and row 10.
  const int firstColumn = IsOwnPictureKind(kind) ? 0 : kMaxSideTiles - w, firstRow = kMaxSideTiles - h;
  const ByteSet blocks = PictureToTiles(picture);
  // Cells the loop does not reach, and blank tiles it skips, stay FF, the mark of an empty cell.
  plan.grid.assign(kPuzzleGridSize, 0xFF);
  int stored = 0;
  for (int k = 0; k < w * h; ++k) {
    const std::size_t at = static_cast<std::size_t>(k) * kTile;
    // A grid row has 20 cells although only 16 are used here. For that 8 x 6 enemy picture, tile k
    // = 9 falls on row 11, column 9, so cell 11 * 20 + 9 = 229.
    const int cell = (firstRow + k / w) * 20 + firstColumn + k % w;
    if (!compressed) {
      AppendTile(plan.tiles, blocks, at);
      plan.grid[cell] = static_cast<std::uint8_t>(offset + k);
      continue;
    }
    // A blank tile takes no number, so `stored` falls behind k and the stored tiles stay
    // consecutive.
    if (BlankTile(blocks, at)) continue;
    const int number = offset + stored++;
    // With compression the count is only known while numbering, so the limit is tested per tile.
    // The whole plan is replaced to drop the tiles and cells gathered so far.
    if (number > budget - 1) {
      plan = {TooManyRobotTiles(), {}, {}};
      return plan;
    }
    AppendTile(plan.tiles, blocks, at);
    plan.grid[cell] = static_cast<std::uint8_t>(number);
    // Number 63 is the last tile of the first bank. Adding 16 zero bytes as tile 64 and counting
    // them makes the next picture tile 65, so the bytes and the grid numbers stay in step.
    if (blankSecondBankStart && number == 63) {
      plan.tiles.insert(plan.tiles.end(), kTile, 0);
      ++stored;
    }
  }
  return plan;
}

FragmentImport PlanFragmentImport(const Bitmap& picture, int kind, int offset, bool compressed) {
  FragmentImport plan;
  if ((plan.refusal = CheckUploadSize(picture))) return plan;
  const int w = picture.Width() / 8, h = picture.Height() / 8;
  if (!ValidKind(kind) || (!compressed && w * h > 128 - offset)) {
    plan.refusal = TooManyFragmentTiles();
    return plan;
  }
  const int left = IsOwnPictureKind(kind) ? 0 : 128 - picture.Width();
  // A 16 x 16 enemy picture gets left = 112 and top = 111; its four entries then have x 112 or 120
  // and y 111 or 119.
  const int top = 128 - picture.Height() - 1;  // entries hold the row above the tile
  const ByteSet blocks = PictureToTiles(picture);
  int stored = 0;
  for (int k = 0; k < w * h; ++k) {
    // `at` follows the position in the picture even when blank tiles are skipped, whereas `number`
    // follows the tiles stored.
    const std::size_t at = static_cast<std::size_t>(k) * kTile;
    int number = offset + k;
    if (compressed) {
      if (BlankTile(blocks, at)) continue;
      number = offset + stored++;
      if (number > 127) {
        plan = {TooManyFragmentTiles(), {}, {}};
        return plan;
      }
    }
    AppendTile(plan.tiles, blocks, at);
    // Four bytes per entry: x, y, tile number and 0. Entries are added together with their tile,
    // so both lists have the same order and count.
    plan.entries.insert(plan.entries.end(),
                        {static_cast<std::uint8_t>(left + 8 * (k % w)), static_cast<std::uint8_t>(top + 8 * (k / w)),
                         static_cast<std::uint8_t>(number), 0});
  }
  return plan;
}

bool AsksForBlankSecondBankStart(const RobotUploadControls& controls) {
  // 组合框_图片地址2 is in use for the large kinds only.
  return controls.compressed && (controls.kind == 2 || controls.kind == 3);
}

bool ImportRobotPictureFile(AppState& state, int robot, const RobotUploadControls& controls, bool blankSecondBankStart,
                            const std::string& path) {
  if (!state.Robots.has(robot)) return false;
  const std::optional<Bitmap> picture = ReadUpload(path);
  if (!picture) return false;
  const int offset = UploadOffset(controls.offsetText);
  const RobotPictureImport plan =
      PlanRobotPictureImport(*picture, controls.kind, offset, controls.compressed, blankSecondBankStart);
  if (plan.refusal) {
    Show(*plan.refusal);
    return false;
  }
  // WriteTiles writes all or nothing, so a refused write leaves the record too.
  if (!state.TileStore.WriteTiles(plan.tiles, offset, controls.bank1, controls.bank2)) {
    Show(NotWritten());
    return false;
  }
  state.Robots[robot].PuzzleCode = plan.grid;
  return true;
}

bool ImportFragmentFile(AppState& state, int robot, const FragmentUploadControls& controls, const std::string& path) {
  if (!state.Robots.has(robot)) return false;
  const std::optional<Bitmap> picture = ReadUpload(path);
  if (!picture) return false;
  const int offset = UploadOffset(controls.offsetText);
  const FragmentImport plan = PlanFragmentImport(*picture, controls.kind, offset, controls.compressed);
  if (plan.refusal) {
    Show(*plan.refusal);
    return false;
  }
  // Fragment pairs start on an even bank; an odd one is what the record refused.
  if (controls.fragmentBank % 2 != 0) {
    Show(OddFragmentBank());
    return false;
  }
  if (!state.TileStore.WriteTiles(plan.tiles, offset, controls.fragmentBank, controls.fragmentBank + 1)) {
    Show(NotWritten());
    return false;
  }
  state.Robots[robot].FragmentCode = plan.entries;
  return true;
}

std::optional<IconPlace> RobotIconPlace(const AppState& state, const RobotRecord& robot) {
  const int icon = robot.Stats.Icon;
  // Icon 45 hex is 69: bank entry 1, tile 5. The four tiles must fit in one bank, so tile 60 is
  // the last possible start.
  const int which = icon / TileBank::kTilesPerBank, tile = icon % TileBank::kTilesPerBank;
  if (which > 2 || tile > TileBank::kTilesPerBank - 4 || !state.Stages.has(robot.IconStage)) return std::nullopt;
  const ByteSet& banks = state.Stages[robot.IconStage].Icons.IconBanks;
  if (banks.size() < 3) return std::nullopt;
  return IconPlace{banks[which], tile};
}

bool ImportRobotIconFile(AppState& state, int robot, const std::string& path) {
  if (!state.Robots.has(robot)) return false;
  const std::optional<Bitmap> picture = ReadUpload(path);
  if (!picture) return false;
  if (picture->Width() != 16 || picture->Height() != 16) {
    Show(Hint("上传的图片不是标准图标图片"));
    return false;
  }
  const std::optional<IconPlace> place = RobotIconPlace(state, state.Robots[robot]);
  // The test of `place` comes first because the write dereferences it; the message below then
  // tells a missing place from a failed write.
  if (!place || !state.TileStore.WriteTiles(PictureToTiles(*picture), place->tile, place->bank)) {
    Show(place ? NotWritten() : NoIconPlace());
    return false;
  }
  return true;
}

bool ImportPortraitFile(AppState& state, int bank, int addressIndex, const std::string& path) {
  const std::optional<Bitmap> picture = ReadUpload(path);
  if (!picture) return false;
  if (picture->Width() != 32 || picture->Height() != 32) {
    Show(Hint("上传的图片不是标准头像图片"));
    return false;
  }
  // Four portrait sides of 16 tiles fill a bank of 64: index 3 covers tiles 48 to 63. The index is
  // checked here since 16 * 4 = 64 would already start past the first bank.
  if (addressIndex < 0 || addressIndex > 3 ||
      !state.TileStore.WriteTiles(PictureToTiles(*picture), 16 * addressIndex, bank)) {
    Show(NotWritten());
    return false;
  }
  return true;
}

}  // namespace zarq
