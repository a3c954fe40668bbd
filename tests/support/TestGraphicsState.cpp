/*
 * Builds graphics test data from the tiles up. A synthetic image is filled with patterned tiles
 * and loaded into the state's tile store, and the stage titles and portraits are then rendered
 * from that store, so the load has to come first. The remaining helpers read a stored tile back
 * for comparison and produce BMP files in the import colours.
 */
#include "TestGraphicsState.h"

#include "core/Bmp.h"
#include "core/GbkCodec.h"
#include "core/MemoryFile.h"
#include "core/NesColours.h"
#include "rom/Persons.h"
#include "rom/Stages.h"

namespace zarq::test {

ByteSet TilePattern(int bank, int tile) {
  ByteSet bytes(16);
  bytes[0] = static_cast<std::uint8_t>(tile);
  bytes[1] = static_cast<std::uint8_t>(bank);
  // The cast keeps the low 8 bits. The factor 0x35 is odd, so bytes 2 to 15 of a tile all differ;
  // tile 0 of bank 0 has 0x6B in byte 2.
  for (int i = 2; i < 16; ++i) bytes[i] = static_cast<std::uint8_t>(0x35 * i + 11 * tile + 3 * bank + 1);
  return bytes;
}

std::unique_ptr<AppState> MakeGraphicsState(int robots, int persons, int stages) {
  auto state = InitGlobals();
  TestImage image;
  for (int b = 0; b < 256; ++b)
    for (int t = 0; t < 64; ++t) image.PutTile(b, t, TilePattern(b, t));
  MemoryFile file(image.Bytes());
  state->TileStore.Load(file);

  for (int s = 1; s <= stages; ++s) {
    StageRecord stage;
    stage.Icons.IconBanks = {0x20, 0x21, 0x22};
    stage.Title.Position = {2, 3, 4};
    stage.Title.Code = {0x40, 0x41, 0x80, 0xC0, 0x01};
    stage.Title.Banks = {0x28, 0x29, 0x2A};
    stage.Title.Bitmap = RenderTitlePicture(state->TileStore, 4, stage.Title.Code, stage.Title.Banks, 2);
    state->Stages.append(stage);
  }
  for (int r = 1; r <= robots; ++r) {
    RobotRecord robot;
    robot.Name = Gbk("机体") + std::to_string(r);
    robot.Picture.Kind = static_cast<std::uint8_t>((r - 1) % 4);
    robot.Picture.Colour1 = 0x0F;
    robot.Picture.Colour2 = 0x16;
    robot.Picture.Colour3 = 0x30;
    robot.Picture.Colour4 = 0x21;
    robot.Picture.Colour5 = 0x27;
    robot.Picture.Colour6 = 0x40;
    robot.Picture.PictureAddress1 = 10;
    robot.Picture.PictureAddress2 = 11;
    robot.Picture.FragmentAddress = 12;
    // 400 cells of FF are an empty puzzle grid, so a test starts without puzzle tiles.
    robot.PuzzleCode = ByteSet(400, 0xFF);
    // One fragment entry: X 0, Y 1, tile 0, flip 0.
    robot.FragmentCode = {0x00, 0x01, 0x00, 0x00};
    // Set whatever the stage count, so a state made with no stages has robots naming a stage that
    // is absent.
    robot.IconStage = 1;
    // Robot 3 gets 8. The byte wraps at robot 65, which shares icon 0 with robot 1.
    robot.Stats.Icon = static_cast<std::uint8_t>(4 * (r - 1));
    state->Robots.append(robot);
  }
  for (int p = 1; p <= persons; ++p) {
    PersonRecord person;
    person.Name = Gbk("人物") + std::to_string(p);
    person.Portrait.Colour1 = 0x30;
    person.Portrait.Colour2 = 0x26;
    person.Portrait.Colour3 = 0x0F;
    person.Portrait.BackBank = 30;
    person.Portrait.BackAddress = 0xC0;
    person.Portrait.FrontBank = 30;
    person.Portrait.FrontAddress = 0x90;
    // Runs after the colours, banks and addresses are set, as the portrait is drawn from them.
    RenderPortrait(state->TileStore, person.Portrait);
    state->Persons.append(person);
  }
  return state;
}

ByteSet StoredTile(const TileBank& tiles, int bank, int tile) {
  const ByteSet& b = tiles.Bank(bank);
  // Copies the bytes out, so the result stays as it was when the store changes later. The tile
  // must be 0 to 63; it is not checked here.
  return ByteSet(b.begin() + 16 * tile, b.begin() + 16 * tile + 16);
}

Bitmap TilesPicture(int across, int down, const std::function<ByteSet(int k)>& tile) {
  Bitmap picture(8 * across, 8 * down);
  for (int k = 0; k < across * down; ++k)
    picture.Draw(TileBank::RenderTile(tile(k), 1, kImportColours[1], kImportColours[2], kImportColours[3]),
                 8 * (k % across), 8 * (k / across));
  return picture;
}

std::string WritePicture(const TempDir& dir, const std::string& name, const Bitmap& picture) {
  const auto path = dir / name;
  WriteBytes(path, EncodeBmp(picture));
  // Copied byte by byte because u8string gives char8_t text, which does not convert to std::string
  // by itself.
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

}  // namespace zarq::test
