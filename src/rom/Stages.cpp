/*
 * Fills the stage table, the tile sets and the shop records from banks 1 and 5. LoadStages runs
 * the steps in a fixed order: the map step creates the stage records, so the map table decides how
 * many stages there are, and the later stage steps only fill in the records it made. Tile sets
 * must be read before stages are matched to them.
 */
#include "rom/Stages.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/Bmp.h"
#include "core/Helpers.h"
#include "core/HexText.h"
#include "core/NesColours.h"
#include "core/TitleBitmap.h"
#include "model/AppState.h"
#include "platform/Platform.h"
#include "rom/BankReads.h"

namespace zarq {
namespace {

void ShowLoadMessage(const char* text) {
  platform::Current().MessageBox(text, kStageMessageTitle, platform::Buttons::Ok, platform::Icon::Information);
}

// The three colour codes of a colour table of `RomFile`.
std::array<std::string, 3> FileColourTriple(MemoryFile& file, std::size_t offset) {
  const std::string hex = ReadRomBytes(file, 3, offset);
  std::array<std::string, 3> codes;
  // Code i is characters 2i and 2i + 1; a short read leaves the missing codes empty.
  for (std::size_t i = 0; i < 3 && 2 * i + 2 <= hex.size(); ++i) codes[i] = hex.substr(2 * i, 2);
  return codes;
}

// These are offsets in the file, not bank addresses. The suffix is the ColourCodes value that
// selects the table; 55 has none because each tile set block carries those colours itself.
constexpr std::size_t kColourTable00 = 0x3B2C1;
constexpr std::size_t kColourTableAA = 0x3B2C7;
constexpr std::size_t kColourTableFF = 0x3B2CA;

// Bank 1 steps.

void LoadStageMaps(AppState& state, const RomBank& b1) {
  const StageRecord blank;
  const int p = PointerAt(b1, 0x8002);
  const int first = PointerAt(b1, p);
  // The first map's address is taken as the end of the pointer table: table 8010 and first map
  // 8050 give 32 pointers. If that address is not past the first entry, 32 entries are assumed.
  int last = first - 2;
  if (last < p) last = p + 62;
  state.Stages.vector().reserve(static_cast<std::size_t>(std::min(kMaxStages, (last - p) / 2 + 1)));
  for (int k = p; k <= last && state.Stages.size() < kMaxStages; k += 2) {
    int a = PointerAt(b1, k);
    // Stops rather than skips, since a stage's place in the list selects its entry in the later
    // tables.
    if (a == 0) break;
    StageRecord stage = blank;
    stage.Map.Width = b1.Get(a);
    stage.Map.Height = b1.Get(a + 1);
    a += 2;
    const std::size_t cells = static_cast<std::size_t>(stage.Map.Width) * stage.Map.Height;
    // The last run may go up to 15 cells past the map.
    stage.Map.Cells.reserve(cells + 15);
    while (stage.Map.Cells.size() < cells) {
      if (!RomBank::InWindow(a)) {
        // The code runs past the bank: the rest of the map is tile 0.
        stage.Map.Cells.resize(cells, 0);
        break;
      }
      // (b >> 4) + 1 cells of tile b & 0F, as DecodeMapRleByte gives them.
      const std::uint8_t b = b1.Get(a++);
      stage.Map.Cells.insert(stage.Map.Cells.end(), static_cast<std::size_t>((b >> 4) + 1), b & 0x0F);
    }
    state.Stages.append(std::move(stage));
  }
}

void LoadStageTileSets(AppState& state, const RomBank& b1) {
  const int table = PointerAt(b1, 0x8004);
  bool reported = false;
  for (int c = 1; c <= state.Stages.size(); ++c) {
    int found = 0;
    if (const int a = PointerAt(b1, table + 2 * (c - 1)); a != 0) {
      // Sets are matched by content, not by address; of equal blocks the first wins. TileSet
      // counts from 0, so element 3 is stored as 2.
      const ByteSet block = BytesAt(b1, a, kTileSetBlockSize);
      for (int s = 1; s <= state.TileSetPictures.size() && !found; ++s)
        if (state.TileSetPictures[s].Block == block) found = s;
    }
    // A broken reference costs only this stage its tile set; the stages after it stay.
    state.Stages[c].TileSet = found ? found - 1 : 0;
    if (!found && !reported) {
      ShowLoadMessage(kTileSetMismatchMessage);
      reported = true;
    }
  }
}

void LoadStageIcons(AppState& state, const RomBank& b1) {
  const int table = PointerAt(b1, 0x8006);
  for (int c = 1; c <= state.Stages.size(); ++c) {
    const int a = PointerAt(b1, table + 2 * (c - 1));
    state.Stages[c].Icons.LeadBytes = BytesAt(b1, a, 16);
    state.Stages[c].Icons.IconBanks = BytesAt(b1, a + 16, 3);
  }
}

// Reads one unit record; stops at the bank's end keeping what was read.
void ReadUnitRecord(const RomBank& b1, int a, StageUnits& units) {
  while (RomBank::InWindow(a) && b1.Get(a) != 0xFF) ++a;
  if (!RomBank::InWindow(a)) return;
  ++a;
  const std::array<std::pair<Array1<UnitConfig>*, int>, 3> lists = {
      {{&units.Enemy, 6}, {&units.Npc, 6}, {&units.Own, 4}}};
  // Each list ends at an FF where a record would start; an FF further inside a record is data. Six
  // bytes, FF, FF, four bytes, FF give one enemy, no NPC and one own unit. A record cut by the
  // bank's end is dropped.
  for (const auto& [list, length] : lists) {
    while (RomBank::InWindow(a) && b1.Get(a) != 0xFF) {
      if (!RomBank::InWindow(a + length - 1)) return;
      list->append(BytesAt(b1, a, length));
      a += length;
    }
    if (!RomBank::InWindow(a)) return;
    ++a;
  }
}

void LoadStageUnits(AppState& state, const RomBank& b1) {
  const int table = PointerAt(b1, 0x8008);
  for (int c = 1; c <= state.Stages.size(); ++c) {
    // A stage whose pointer is not a bank address keeps three empty lists.
    if (const int a = PointerAt(b1, table + 2 * (c - 1)); a != 0) ReadUnitRecord(b1, a, state.Stages[c].Units);
  }
}

// Bank 5 steps.

void LoadMapEvents(AppState& state, const RomBank& b5) {
  for (int c = 1; c <= state.Stages.size(); ++c) {
    Array1<MapEvent>& events = state.Stages[c].MapEvents;
    events.clear();
    int a = PointerAt(b5, 0x987E + 2 * (c - 1));
    if (a != 0) {
      // Testing a + 3 keeps out a record cut by the bank's end.
      while (RomBank::InWindow(a + 3) && b5.Get(a) < 0x20) {
        events.append(BytesAt(b5, a, 4));
        a += 4;
      }
    }
    // Also for a run starting at 20 or cut by the bank's end: the map always has its marker record.
    if (events.empty()) events.append(NoMapEventRecord());
  }
}

void ReadTitleRecord(const RomBank& b5, int pointer, StageTitlePicture& title) {
  title.Position.clear();
  title.Code.clear();
  if (pointer == 0) return;
  // The byte at the pointer is skipped untested; then FE must come before any FF, or the title
  // stays empty. The three bytes after FE are the position, whose third byte LoadTitles uses as
  // the width.
  int a = pointer + 1;
  while (RomBank::InWindow(a) && b5.Get(a) != 0xFE && b5.Get(a) != 0xFF) ++a;
  if (!RomBank::InWindow(a) || b5.Get(a) == 0xFF || !RomBank::InWindow(a + 3)) return;
  ++a;
  title.Position = BytesAt(b5, a, 3);
  a += 3;
  while (RomBank::InWindow(a)) {
    const std::uint8_t b = b5.Get(a);
    if (b == 0xFF || b == 0xFE) break;
    // F9 k t stands for k + 1 consecutive tiles: F9 03 40 gives 40 41 42 43, wrapping past FF to
    // 00. An FE or FF among its operands does not end the code.
    if (b == 0xF9) {
      if (!RomBank::InWindow(a + 2)) break;
      const int k = b5.Get(a + 1);
      const int t = b5.Get(a + 2);
      for (int i = 0; i <= k; ++i) title.Code.push_back(static_cast<std::uint8_t>(t + i));
      a += 3;
    } else {
      title.Code.push_back(b);
      ++a;
    }
  }
}

void LoadTitles(AppState& state, const RomBank& b5) {
  const int bankTable = PointerAt(b5, 0x952F);
  for (int c = 1; c <= state.Stages.size(); ++c) {
    StageTitlePicture& title = state.Stages[c].Title;
    ReadTitleRecord(b5, PointerAt(b5, 0xA101 + 2 * (c - 1)), title);
    title.Banks = BytesAt(b5, bankTable + 3 * (c - 1), 3);
    // A title without its position has no width to draw with: no picture.
    title.Bitmap = title.Position.size() == 3
                       ? TitleBitmap::Deferred(state.TileStore, title.Position[2], title.Code, title.Banks, 2)
                       : TitleBitmap{};
  }
}

void LoadShopItems(AppState& state, const RomBank& b5) {
  state.ShopItems = Array1<ByteSet>(kShopCount);
  for (int n = 1; n <= kShopCount; ++n) {
    const int a = PointerAt(b5, 0x9743 + 2 * (n - 1));
    // The fourth byte counts the bytes after it: 05 makes a 9-byte record.
    const int length = 4 + b5.Get(a + 3);
    const bool usable = a != 0 && b5.Get(a) != 0 && RomBank::InWindow(a + length - 1);
    state.ShopItems[n] = usable ? b5.Read(a, length) : DefaultShopRecord();
  }
}

}  // namespace

// 35 gives four cells of tile 5, and F0 sixteen of tile 0. LoadStageMaps expands runs inline by
// the same rule, so change both together.
ByteSet DecodeMapRleByte(std::uint8_t b) { return ByteSet(static_cast<std::size_t>((b >> 4) + 1), b & 0x0F); }

void LoadTileSets(AppState& state) {
  state.TileSetPictures.clear();
  if (!state.RomBanks.has(1)) return;
  const RomBank& b1 = state.RomBanks[1];
  const std::array<std::string, 3> table00 = FileColourTriple(state.RomFile, kColourTable00);
  const std::array<std::string, 3> tableAA = FileColourTriple(state.RomFile, kColourTableAA);
  const std::array<std::string, 3> tableFF = FileColourTriple(state.RomFile, kColourTableFF);
  bool reported = false;
  // The sets start 64 bytes into the stage pointer table, the room of 32 two-byte pointers.
  int a = PointerAt(b1, 0x8004) + 64;
  for (int s = 1; s <= kTileSetCount; ++s, a += kTileSetBlockSize) {
    TileAttributeTable set;
    set.Block = BytesAt(b1, a, kTileSetBlockSize);
    // The slices and ChrBank reach up to byte 83, so the block must hold at least 84 bytes.
    auto part = [&](int from, int count) {
      return ByteSet(set.Block.begin() + from, set.Block.begin() + from + count);
    };
    set.ColourCodes = part(0, 16);
    set.DefenceBytes = part(16, 16);
    set.AirMove = part(32, 16);
    set.LandMove = part(48, 16);
    set.SeaMove = part(64, 16);
    set.Colours55 = part(80, 3);
    set.ChrBank = set.Block[83];
    const std::array<std::string, 3> own = {ToHexText(set.Colours55[0]), ToHexText(set.Colours55[1]),
                                            ToHexText(set.Colours55[2])};
    for (int t = 0; t < 16; ++t) {
      const std::array<std::string, 3>* colours = &table00;
      switch (set.ColourCodes[t]) {
        case 0x00: break;
        case 0x55: colours = &own; break;
        case 0xAA: colours = &tableAA; break;
        case 0xFF: colours = &tableFF; break;
        default:
          // The raw code stays in the block; the picture falls back to the 00 colours.
          if (!reported) ShowLoadMessage(kColourTableMessage);
          reported = true;
      }
      // Picture t starts at tile 4 * t, so t = 3 begins at tile 12 of the set's bank.
      set.Pictures.append(TilePicture::Block(state.TileStore, set.ChrBank, 4 * t, NesColourToRgb((*colours)[0]),
                                             NesColourToRgb((*colours)[1]), NesColourToRgb((*colours)[2])));
    }
    state.TileSetPictures.append(std::move(set));
  }
}

bool LoadStages(AppState& state) {
  state.Stages.clear();
  state.TileSetPictures.clear();
  // Banks are appended in order, so having bank 5 implies bank 1. Without it the stage and tile
  // set lists stay empty, the shop items keep their old content and the result is still true.
  if (!state.RomBanks.has(5)) return true;
  const RomBank& b1 = state.RomBanks[1];
  const RomBank& b5 = state.RomBanks[5];
  LoadStageMaps(state, b1);
  LoadTileSets(state);
  LoadStageTileSets(state, b1);
  LoadStageIcons(state, b1);
  LoadStageUnits(state, b1);
  LoadMapEvents(state, b5);
  LoadTitles(state, b5);
  LoadShopItems(state, b5);
  return true;
}

// Draws through the same TitleBitmap as LoadTitles, but with the caller's zoom where the load
// passes 2.
ByteSet RenderTitlePicture(const TileBank& tiles, int width, const ByteSet& codes, const ByteSet& banks, int zoom) {
  return TitleBitmap::Deferred(tiles, width, codes, banks, zoom).Bytes();
}

}  // namespace zarq
