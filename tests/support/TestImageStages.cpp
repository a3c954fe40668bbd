/*
 * Writes a stage spec into an image as the pointer tables and data the loader reads, and states
 * from the same spec what the loader should return. Cursors hand out consecutive addresses in
 * banks 1 and 5, and each address is stored in a pointer slot or header word as its data is
 * placed. The expected records copy the plain spec values without passing through the encoders, so
 * a comparison covers the decoding too. WriteTestConfig adds the name lists that a load needs
 * beside the image.
 */
#include "TestImageStages.h"

#include <stdexcept>
#include <string>

#include "core/GbkCodec.h"

namespace zarq::test {
namespace {

// PutTables starts its own bank-5 data at $B000, so in an image holding both, that data has $800
// bytes before it reaches this address.
constexpr int kBank5Data = 0xB800;

// A write cursor inside one bank.
struct Cursor {
  TestImage& image;
  int bank;
  int at;

  // Returns the address of the first byte written, which callers store as the pointer. Data may
  // end exactly at $C000; the check comes before the write, so on overflow neither image nor
  // cursor has changed.
  int Put(const ByteSet& bytes) {
    if (at + static_cast<long>(bytes.size()) > 0xC000)
      throw std::out_of_range("stage tables do not fit bank " + std::to_string(bank));
    image.Put(bank, at, bytes);
    const int where = at;
    at += static_cast<int>(bytes.size());
    return where;
  }
};

ByteSet Joined(const std::vector<ByteSet>& parts) {
  ByteSet out;
  for (const ByteSet& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// Writes F9, length - 1, first code for a rising run. A run of two stays plain, as two bytes beat
// three. Codes from F9 up take the run form even alone, since a bare F9 would read as the marker
// and a bare FF as the end of the record. Stage 1 of Standard, 01 21 40 41 42 43 81, becomes 01 21
// F9 03 40 81.
ByteSet EncodeTitleCode(const ByteSet& codes) {
  ByteSet out;
  for (std::size_t i = 0; i < codes.size();) {
    std::size_t run = 1;
    while (i + run < codes.size() && run < 256 && codes[i + run] == static_cast<std::uint8_t>(codes[i] + run)) ++run;
    const std::uint8_t c = codes[i];
    if (run >= 3 || c >= 0xF9) {
      out.insert(out.end(), {0xF9, static_cast<std::uint8_t>(run - 1), c});
      i += run;
    } else {
      out.push_back(c);
      // Steps one code even when a pair was counted, so the second is judged on its own: F8 F9
      // becomes F8, then F9 00 F9.
      ++i;
    }
  }
  return out;
}

ByteSet PatternTile(int block, int tile) {
  ByteSet t(16);
  // Within a block no two tiles are equal: 13 is odd, so tile * 13 does not repeat modulo 256 for
  // 64 tiles. Block 40, tile 0 starts C0 DD.
  for (int i = 0; i < 16; ++i) t[i] = static_cast<std::uint8_t>((block * 7 + tile * 13 + i * 29) & 0xFF);
  return t;
}

}  // namespace

ByteSet TileSetSpec::Block() const {
  // The order is the layout in the image: five runs of 16 bytes, three colours, then the bank, 80
  // + 3 + 1 = 84.
  ByteSet b = Joined({colourCodes, defence, air, land, sea, colours55});
  b.push_back(chrBank);
  if (b.size() != 84) throw std::invalid_argument("a tile set block has 84 bytes");
  return b;
}

StageImageSpec StageImageSpec::Standard(int stageCount) {
  StageImageSpec spec;
  static constexpr std::uint8_t kCodes[4] = {0x00, 0x55, 0xAA, 0xFF};
  for (int s = 0; s < 4; ++s) {
    TileSetSpec& set = spec.tileSets[s];
    for (int t = 0; t < 16; ++t) {
      // Each set shifts the pattern by one tile, so all four codes occur in every set while tile 0
      // has 00, 55, AA and FF in sets 0 to 3.
      set.colourCodes[t] = kCodes[(t + s) % 4];
      set.defence[t] = static_cast<std::uint8_t>(s * 16 + t);
      set.air[t] = static_cast<std::uint8_t>(0x40 + t);
      set.land[t] = static_cast<std::uint8_t>(0x50 + s + t);
      set.sea[t] = static_cast<std::uint8_t>(0x60 + t);
    }
    set.colours55 = {static_cast<std::uint8_t>(0x06 + s), 0x16, 0x26};
    set.chrBank = static_cast<std::uint8_t>(0x40 + s);
  }
  for (int c = 1; c <= stageCount; ++c) {
    StageSpec st;
    st.width = static_cast<std::uint8_t>(8 + c % 4);
    st.height = static_cast<std::uint8_t>(6 + c % 3);
    // A new StageSpec already holds the single cell of a 1 x 1 map; left in, it would shift the
    // whole map by one cell.
    st.cells.clear();
    for (int y = 0; y < st.height; ++y)
      for (int x = 0; x < st.width; ++x) st.cells.push_back(static_cast<std::uint8_t>((x / 3 + y + c) % 16));
    st.tileSet = (c - 1) % 4;
    // The cast wraps, so stage 17 gets the lead bytes of stage 1 (10 to 1F); the icon banks still
    // tell them apart, 91 against 81.
    for (int i = 0; i < 16; ++i) st.leadBytes[i] = static_cast<std::uint8_t>(c * 16 + i);
    st.iconBanks = {static_cast<std::uint8_t>(0x80 + c), static_cast<std::uint8_t>(0xA0 + c),
                    static_cast<std::uint8_t>(0xC0 + c)};
    const auto b = static_cast<std::uint8_t>(c);
    st.enemy = {{1, 2, b, 3, 10, 0}, {4, 5, 6, b, 11, 1}};
    // Even stages keep an empty list, which is written as nothing but its closing FF.
    if (c % 2) st.npc = {{7, 1, 2, 2, 5, 0}};
    st.own = {{0, 0, 0, 0}, {1, 0, 1, 0}};
    st.mapEvents = {{2, 3, 0xFF, static_cast<std::uint8_t>(0xF0 + (c - 1) % 16)}, {5, 6, 0xFF, b}};
    st.titlePosition = {4, 10, 6};
    st.titleCode = {b,    static_cast<std::uint8_t>(c + 0x20), 0x40, 0x41, 0x42,
                    0x43, static_cast<std::uint8_t>(0x80 + c)};
    st.titleBanks = {0x70, 0x71, 0x72};
    spec.stages.push_back(st);
  }
  for (int n = 1; n <= 16; ++n) {
    const int count = 1 + (n - 1) % 4;
    // The fourth byte is the number of items that follow: shop 4 is 04 0F 15 04, then 04 05 06 07.
    ByteSet shop = {static_cast<std::uint8_t>(n), 0x0F, static_cast<std::uint8_t>(7 * (n - 1)),
                    static_cast<std::uint8_t>(count)};
    for (int k = 0; k < count; ++k) shop.push_back(static_cast<std::uint8_t>(n + k));
    spec.shops.push_back(shop);
  }
  return spec;
}

// The high nibble is the run length less one, the low nibble the cell, so cells must be 0 to 15.
// Runs go on across row ends; twenty cells of 3 give F3 33.
ByteSet EncodeMapRleForTest(const ByteSet& cells) {
  ByteSet out;
  for (std::size_t i = 0; i < cells.size();) {
    std::size_t run = 1;
    while (i + run < cells.size() && run < 16 && cells[i + run] == cells[i]) ++run;
    out.push_back(static_cast<std::uint8_t>(((run - 1) << 4) | (cells[i] & 0x0F)));
    i += run;
  }
  return out;
}

void PutStageTables(TestImage& image, const StageImageSpec& spec) {
  const int n = static_cast<int>(spec.stages.size());
  if (spec.mapTable < 0x8F5E) throw std::invalid_argument("the map table lies under the code operands");

  // Bank 1.
  Cursor b1{image, 1, spec.mapTable};
  // Leaves room for the pointers before any map is placed: four stages at $9000 put the first map
  // at $9008.
  b1.at += 2 * n;
  if (n == 0) b1.at += 2;  // a 0 word: no stages
  for (int c = 0; c < n; ++c) {
    const StageSpec& st = spec.stages[c];
    ByteSet block = {st.width, st.height};
    const ByteSet rle = EncodeMapRleForTest(st.cells);
    block.insert(block.end(), rle.begin(), rle.end());
    image.PutWord(1, spec.mapTable + 2 * c, b1.Put(block));
  }
  image.PutWord(1, 0x8002, spec.mapTable);

  const int bitmaps = b1.Put(ByteSet(64, 0));
  std::array<int, 4> blockAt{};
  for (int s = 0; s < 4; ++s) blockAt[s] = b1.Put(spec.tileSets[s].Block());
  // The table has 32 slots whatever the stage count; those past the last stage point at the first
  // set, so none stays 0.
  for (int c = 0; c < 32; ++c) image.PutWord(1, bitmaps + 2 * c, blockAt[c < n ? spec.stages[c].tileSet : 0]);
  image.PutWord(1, 0x8004, bitmaps);

  const int icons = b1.Put(ByteSet(2 * n, 0));
  for (int c = 0; c < n; ++c) {
    ByteSet entry = spec.stages[c].leadBytes;
    entry.insert(entry.end(), spec.stages[c].iconBanks.begin(), spec.stages[c].iconBanks.end());
    image.PutWord(1, icons + 2 * c, b1.Put(entry));
  }
  image.PutWord(1, 0x8006, icons);

  const int units = b1.Put(ByteSet(2 * n, 0));
  for (int c = 0; c < n; ++c) {
    const StageSpec& st = spec.stages[c];
    // The lists carry no count; the FF in front and after each list is all that separates them.
    // Stage 2 of Standard takes 24 bytes: FF, 12 enemy bytes, FF, FF, 8 own bytes, FF.
    ByteSet rec = {0xFF};
    for (const auto* list : {&st.enemy, &st.npc, &st.own}) {
      const ByteSet joined = Joined(*list);
      rec.insert(rec.end(), joined.begin(), joined.end());
      rec.push_back(0xFF);
    }
    image.PutWord(1, units + 2 * c, b1.Put(rec));
  }
  image.PutWord(1, 0x8008, units);

  // Bank 5.
  Cursor b5{image, 5, kBank5Data};
  ByteSet titleBanks;
  for (const StageSpec& st : spec.stages)
    titleBanks.insert(titleBanks.end(), st.titleBanks.begin(), st.titleBanks.end());
  // Three bytes per stage in stage order, found by position. Without stages one 0 byte is written,
  // so the word still points at data of its own.
  image.PutWord(5, 0x952F, b5.Put(titleBanks.empty() ? ByteSet{0} : titleBanks));
  // The fixed tables end after 32 words: a 33rd title pointer would land on $A141, where PutTables
  // writes the first item description pointer.
  for (int c = 0; c < n && c < 32; ++c) {
    const StageSpec& st = spec.stages[c];
    const ByteSet code = EncodeTitleCode(st.titleCode);
    ByteSet rec;
    rec.reserve(4 + st.titlePosition.size() + code.size());  // GCC 12 warns falsely when a braced vector grows
    rec.push_back(0xFE);
    rec.push_back(static_cast<std::uint8_t>(c + 1));
    rec.push_back(0xFE);
    rec.insert(rec.end(), st.titlePosition.begin(), st.titlePosition.end());
    rec.insert(rec.end(), code.begin(), code.end());
    rec.push_back(0xFF);
    image.PutWord(5, 0xA101 + 2 * c, b5.Put(rec));

    ByteSet events = Joined(st.mapEvents);
    events.insert(events.end(), {0xFF, 0xFF, 0xFF, 0xFF});
    image.PutWord(5, 0x987E + 2 * c, b5.Put(events));
  }
  for (int k = 0; k < 16 && k < static_cast<int>(spec.shops.size()); ++k)
    image.PutWord(5, 0x9743 + 2 * k, b5.Put(spec.shops[k]));
  image.PutWord(5, 0x969A, 0x9713);

  // Colour tables of bank 14.
  image.Put(14, 0xB2B1, spec.colourTables[0]);
  image.Put(14, 0xB2B7, spec.colourTables[1]);
  image.Put(14, 0xB2BA, spec.colourTables[2]);

  // The list is fixed and matches the banks Standard names; a spec naming other blocks gets no
  // pattern tiles from here.
  for (int block : {0x40, 0x41, 0x42, 0x43, 0x6D, 0x70, 0x71, 0x72})
    for (int t = 0; t < 64; ++t) image.PutTile(block, t, PatternTile(block, t));
}

TestImage MakeStageImage(const StageImageSpec& spec) {
  TestImage image;
  PutStageTables(image, spec);
  return image;
}

TestImage MakeStageImage(int stageCount) { return MakeStageImage(StageImageSpec::Standard(stageCount)); }

StageRecord ExpectedStage(const StageSpec& st) {
  StageRecord r;
  r.Map.Width = st.width;
  r.Map.Height = st.height;
  r.Map.Cells = st.cells;
  r.TileSet = st.tileSet;
  r.Icons.LeadBytes = st.leadBytes;
  r.Icons.IconBanks = st.iconBanks;
  for (const ByteSet& u : st.enemy) r.Units.Enemy.append(u);
  for (const ByteSet& u : st.npc) r.Units.Npc.append(u);
  for (const ByteSet& u : st.own) r.Units.Own.append(u);
  r.Title.Position = st.titlePosition;
  r.Title.Code = st.titleCode;
  r.Title.Banks = st.titleBanks;
  for (const ByteSet& e : st.mapEvents) r.MapEvents.append(e);
  // A stage without events is expected to read back as the closing record itself; when there are
  // events, the closing record is not among them.
  if (st.mapEvents.empty()) r.MapEvents.append({0xFF, 0xFF, 0xFF, 0xFF});
  return r;
}

TileAttributeTable ExpectedTileSet(const TileSetSpec& set) {
  TileAttributeTable t;
  t.Block = set.Block();
  t.ColourCodes = set.colourCodes;
  t.DefenceBytes = set.defence;
  t.AirMove = set.air;
  t.LandMove = set.land;
  t.SeaMove = set.sea;
  t.Colours55 = set.colours55;
  t.ChrBank = set.chrBank;
  return t;
}

GbkText TestConfigName(const char* stem, int n) { return Gbk(stem) + std::to_string(n); }

void WriteTestConfig(const std::filesystem::path& dir) {
  std::filesystem::create_directories(dir);
  auto list = [&](const char* file, const char* stem, int count) {
    std::string text;
    // The lines are GBK, while the file name below is read as UTF-8. Every name ends in CR LF, the
    // last one included.
    for (int i = 1; i <= count; ++i) text += TestConfigName(stem, i) + "\r\n";
    WriteText(dir / std::filesystem::u8path(file), text);
  };
  list("关卡标题.ini", "关卡", 32);
  list("我方行动名称.ini", "我方行动", 256);
  list("敌方行动名称.ini", "敌方行动", 256);
  list("地图事件名称.ini", "地图事件", 256);
  list("音乐.ini", "乐曲", 20);
  const std::string glyph(36, '0');
  WriteText(dir / "FontMap.ini", Gbk("啊") + glyph + "\r\n" + Gbk("阿") + glyph + "\r\n");
}

}  // namespace zarq::test
