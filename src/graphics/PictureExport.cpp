/*
 * Renders robot and portrait records to BMP bytes in memory and writes them into one folder per
 * record. Both exports go through RunExport, which makes the root folder, walks the number range
 * and hands each existing record, with a RecordWriter for its folder, to a lambda that renders the
 * pictures and writes the parts. A failed write does not stop the run: the writers append paths to
 * one shared list, which is shown in a single message at the end and returned.
 */
#include "graphics/PictureExport.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "core/Bmp.h"
#include "core/GbkCodec.h"
#include "core/HexText.h"
#include "core/NesColours.h"
#include "core/Utf8Path.h"
#include "graphics/BankItems.h"
#include "graphics/FragmentAssembly.h"
#include "graphics/PictureImport.h"
#include "model/AppState.h"
#include "packing/PuzzleEncoder.h"
#include "platform/Platform.h"
#include "rom/Persons.h"

namespace zarq {
namespace {

constexpr int kPicturePixels = 128;
constexpr int kPortraitPixels = 32;
constexpr std::size_t kListedFailures = 10;

// Entry 0 of the import colours is left out, since the tile renderers called here take three
// colours.
constexpr int kImport[3] = {kImportColours[1], kImportColours[2], kImportColours[3]};

int Colour(std::uint8_t code) { return NesColourToRgb(ToHexText(code)); }

// The name's characters as UTF-8, each on its own so one bad character
// costs only itself; nothing that would change what the path names.
std::string PathText(const GbkText& name) {
  // Works on decoded characters, not raw bytes: the second byte of a GBK character can be 0x5C,
  // the code of a backslash, and must not be taken for a separator. "A/B" becomes "A_B".
  std::string out;
  for (std::size_t i = 0; i < name.size();) {
    const auto lead = static_cast<unsigned char>(name[i]);
    // A lead byte takes the next byte with it. One standing last in the name has no partner and is
    // converted alone.
    const std::size_t length = lead >= 0x81 && lead <= 0xFE && i + 1 < name.size() ? 2 : 1;
    const std::optional<std::string> character = GbkToUtf8(std::string_view(name).substr(i, length));
    i += length;
    if (!character || character->empty() ||
        (character->size() == 1 && static_cast<unsigned char>((*character)[0]) < 0x20) || *character == "/" ||
        *character == "\\" || *character == "\x7F") {
      out += '_';
      continue;
    }
    out += *character;
  }
  return out;
}

// Runs on the finished component, because "." and ".." are harmless inside a longer name but alone
// would mean the folder itself or its parent.
std::string Component(std::string text) { return text.empty() || text == "." || text == ".." ? "_" : text; }

// Flip 1 swaps left and right, 2 top and bottom, 3 both; any other value returns the tile
// unchanged. In a tile 8 pixels wide, flip 1 moves column 0 to column 7.
Bitmap Mirrored(const Bitmap& tile, int flip) {
  const bool leftRight = flip == 1 || flip == 3, topBottom = flip == 2 || flip == 3;
  if (!leftRight && !topBottom) return tile;
  Bitmap out(tile.Width(), tile.Height());
  for (int y = 0; y < tile.Height(); ++y)
    for (int x = 0; x < tile.Width(); ++x)
      out.SetPixel(leftRight ? tile.Width() - 1 - x : x, topBottom ? tile.Height() - 1 - y : y, tile.Pixel(x, y));
  return out;
}

// Sixteen consecutive tiles laid out row by row, four to a row: k = 6 lands at (16, 8).
Bitmap PortraitPart(const TileBank& tiles, PortraitTiles from) {
  Bitmap picture(kPortraitPixels, kPortraitPixels);
  for (int k = 0; k < 16; ++k)
    picture.Draw(
        tiles.RenderRunTile(1, from.firstTile + k, kImport[0], kImport[1], kImport[2], from.bank, from.bank + 1),
        8 * (k % 4), 8 * (k / 4));
  return picture;
}

bool MakeFolder(const std::filesystem::path& folder) {
  std::error_code ec;
  // The result of the creation is not used, since it also reports false for a folder that already
  // exists. What counts is whether a folder is there afterwards.
  std::filesystem::create_directories(folder, ec);
  return std::filesystem::is_directory(folder, ec);
}

bool WriteWhole(const std::filesystem::path& file, const ByteSet& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffered bytes, so a write that fails only then, as on a full disk, still
  // shows in the stream state tested next.
  out.close();
  return static_cast<bool>(out);
}

// Writes the parts of one record into its folder, noting each failure.
class RecordWriter {
 public:
  // Holds references to the name and the failure list, so both must outlive the writer; RunExport
  // keeps them alive for the whole record.
  RecordWriter(const std::filesystem::path& root, int number, const GbkText& name, std::vector<std::string>& failures)
      : folder_(root / PathFromUtf8(RecordFolderName(number, name))), name_(name), failures_(failures) {
    ok_ = MakeFolder(folder_);
    // One entry stands for the whole record: Write then does nothing, so its parts add no further
    // lines.
    if (!ok_) failures_.push_back(PathUtf8(folder_));
  }
  void Write(const char* part, const ByteSet& bytes) {
    if (!ok_) return;
    const std::filesystem::path file = folder_ / PathFromUtf8(PartFileName(name_, part));
    if (!WriteWhole(file, bytes)) failures_.push_back(PathUtf8(file));
  }

 private:
  std::filesystem::path folder_;
  const GbkText& name_;
  std::vector<std::string>& failures_;
  bool ok_ = false;
};

void ShowExportResult(const std::vector<std::string>& failures) {
  if (failures.empty()) {
    platform::Current().MessageBox(kExportDoneText, kExportDoneTitle, platform::Buttons::Ok, platform::Icon::None);
    return;
  }
  std::string text = "导出未完成，以下文件夹或文件无法写入：";
  for (std::size_t i = 0; i < failures.size() && i < kListedFailures; ++i) text += "\r\n" + failures[i];
  // The total counts the listed ones too: 12 failures show ten paths and then 12.
  if (failures.size() > kListedFailures) text += "\r\n……共" + std::to_string(failures.size()) + "处";
  platform::Current().MessageBox(text, "错误", platform::Buttons::Ok, platform::Icon::Error);
}

// `Records` needs has(n) and an operator[] whose records carry a Name. Numbers without a record
// are skipped without a progress call, and a range with first above last writes nothing yet still
// ends in the completion message.
template <typename Records, typename WriteRecord>
std::vector<std::string> RunExport(const Records& records, const std::string& folder, int first, int last,
                                   const ExportProgress& progress, WriteRecord write) {
  std::vector<std::string> failures;
  const std::filesystem::path root = PathFromUtf8(folder);
  if (!MakeFolder(root)) {
    // Without the root no record is tried, and the root is the only path reported.
    failures.push_back(folder);
  } else {
    for (int n = first; n <= last; ++n) {
      if (!records.has(n)) continue;
      if (progress) progress(n, records[n].Name);
      RecordWriter writer(root, n, records[n].Name, failures);
      write(records[n], writer);
    }
  }
  ShowExportResult(failures);
  return failures;
}

}  // namespace

std::string SafePathComponent(const GbkText& name) { return Component(PathText(name)); }

std::string RecordFolderName(int number, const GbkText& name) {
  // The number keeps records of the same name in separate folders.
  return Component(ThreeDigitNumber(number) + "：" + PathText(name));
}

std::string PartFileName(const GbkText& name, const char* part) {
  return Component(PathText(name) + "[" + part + "].bmp");
}

void DrawPictureGrid(Bitmap& picture, const TileBank& tiles, const ByteSet& grid, int bank1, int bank2,
                     const int (&colours)[3]) {
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      // Grid rows are 20 cells apart although 16 are drawn, so x = 3, y = 2 reads cell 43. Cells
      // past the end of a short grid are treated like the empty mark 0xFF.
      const std::size_t at = static_cast<std::size_t>(x + 20 * y);
      const int v = at < grid.size() && grid[at] != 0xFF ? grid[at] : 0;
      picture.Draw(tiles.RenderRunTile(1, v, colours[0], colours[1], colours[2], bank1, bank2), 8 * x, 8 * y);
    }
  }
}

void DrawFragmentEntries(Bitmap& picture, const TileBank& tiles, const ByteSet& entries, int bank,
                         const int (&colours)[3]) {
  const std::vector<FragmentEntry> list = FragmentEntries(entries);
  // What the sprite encoder writes as the empty picture.
  if (list.size() == 1 && list[0].tile == 0) return;
  // Entries are drawn in code order, so where two overlap the later one covers the earlier. Tile 0
  // is skipped only as a sole entry; among others it is drawn like the rest.
  for (const FragmentEntry& e : list) {
    const Bitmap tile = tiles.RenderRunTile(1, e.tile, colours[0], colours[1], colours[2], bank, bank + 1);
    picture.Draw(Mirrored(tile, e.flip), e.x, e.y + 1);
  }
}

RobotExportPictures RenderRobotExport(const AppState& state, const RobotRecord& robot) {
  const RobotPicture& p = robot.Picture;
  const int pictureColours[3] = {Colour(p.Colour1), Colour(p.Colour2), Colour(p.Colour3)};
  const int fragmentColours[3] = {Colour(p.Colour4), Colour(p.Colour5), Colour(p.Colour6)};
  const TileBank& tiles = state.TileStore;
  RobotExportPictures out;

  Bitmap effect(kPicturePixels, kPicturePixels);
  DrawPictureGrid(effect, tiles, robot.PuzzleCode, p.PictureAddress1, p.PictureAddress2, pictureColours);
  // Must follow the grid, which fills the whole 128 x 128 picture and would cover the fragment.
  DrawFragmentEntries(effect, tiles, robot.FragmentCode, p.FragmentAddress, fragmentColours);
  out.effect = EncodeBmp(effect);

  Bitmap grid(kPicturePixels, kPicturePixels);
  DrawPictureGrid(grid, tiles, robot.PuzzleCode, p.PictureAddress1, p.PictureAddress2, kImport);
  out.picture = EncodeBmp(grid);

  Bitmap fragment(kPicturePixels, kPicturePixels);
  DrawFragmentEntries(fragment, tiles, robot.FragmentCode, p.FragmentAddress, kImport);
  out.fragment = EncodeBmp(fragment);

  // Both icons are set together or not at all. RenderBlock's result is stored directly, without
  // the EncodeBmp step the other pictures need.
  if (const std::optional<IconPlace> icon = RobotIconPlace(state, robot)) {
    const bool own = IsOwnPictureKind(p.Kind);
    const char* side[3] = {own ? "30" : "37", own ? "21" : "27", own ? "02" : "16"};
    out.sideIcon = tiles.RenderBlock(icon->bank, icon->tile, 1, NesColourToRgb(side[0]), NesColourToRgb(side[1]),
                                     NesColourToRgb(side[2]));
    out.importIcon = tiles.RenderBlock(icon->bank, icon->tile, 1, kImport[0], kImport[1], kImport[2]);
  }
  return out;
}

PortraitExportPictures RenderPortraitExport(const TileBank& tiles, const PersonPortrait& portrait) {
  PortraitExportPictures out;
  // Addresses below the first tile a side can start from are read from it.
  const std::uint8_t back = std::max<std::uint8_t>(portrait.BackAddress, 0xC0);
  // A FrontAddress of 0x40 is drawn from 0x80, while 0x95 stays as it is. Only these local values
  // are raised, not the record's.
  const std::uint8_t front = std::max<std::uint8_t>(portrait.FrontAddress, 0x80);
  out.back = EncodeBmp(PortraitPart(tiles, BackPictureTiles(portrait.BackBank, back)));
  out.front = EncodeBmp(PortraitPart(tiles, FrontPictureTiles(portrait.FrontBank, front)));
  out.effect = portrait.EffectPicture;
  // A stored combined picture is used as it is. Otherwise one is rendered into a copy, because
  // RenderPortrait fills in the portrait it is given and this one is const.
  if (out.effect.empty()) {
    PersonPortrait drawn = portrait;
    RenderPortrait(tiles, drawn);
    out.effect = drawn.EffectPicture;
  }
  return out;
}

// The lambda's references to `state` hold because RunExport finishes before returning. All
// pictures of a robot are rendered before its first file is written, and icon files appear only
// for robots that have an icon place.
std::vector<std::string> ExportRobots(const AppState& state, const std::string& folder, int first, int last,
                                      const ExportProgress& progress) {
  return RunExport(state.Robots, folder, first, last, progress, [&](const RobotRecord& robot, RecordWriter& out) {
    const RobotExportPictures pictures = RenderRobotExport(state, robot);
    out.Write("效果", pictures.effect);
    out.Write("机体", pictures.picture);
    out.Write("碎片", pictures.fragment);
    if (pictures.sideIcon) out.Write("图标1", *pictures.sideIcon);
    if (pictures.importIcon) out.Write("图标2", *pictures.importIcon);
  });
}

// Three files per person, named by the same scheme as a robot's. Exporting again into the same
// folder overwrites files of the same name and leaves others there, such as those under a former
// name.
std::vector<std::string> ExportPortraits(const AppState& state, const std::string& folder, int first, int last,
                                         const ExportProgress& progress) {
  return RunExport(state.Persons, folder, first, last, progress, [&](const PersonRecord& person, RecordWriter& out) {
    const PortraitExportPictures pictures = RenderPortraitExport(state.TileStore, person.Portrait);
    out.Write("背面", pictures.back);
    out.Write("正面", pictures.front);
    out.Write("效果", pictures.effect);
  });
}

}  // namespace zarq
