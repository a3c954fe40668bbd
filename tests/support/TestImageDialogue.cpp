/*
 * Builds fonts and dialogue blocks inside synthetic ROM images. A TestFont collects characters
 * with their glyphs; OpenTestImage puts the glyphs into a copy of the image, writes FontMap.ini
 * and hands the copy to ReadRomImage. Separately, PutDialogues walks a DialogueImageSpec and lets
 * the block writers lay out header word, pointer table and texts with a running cursor. Font and
 * texts meet only in the two-byte codes, so SampleFont and SampleDialogues must keep the same
 * ones.
 */
#include "TestImageDialogue.h"

#include <stdexcept>

#include "TestConfig.h"
#include "TestImageFont.h"
#include "core/GbkCodec.h"
#include "model/AppState.h"
#include "rom/RomImage.h"

namespace zarq::test {

// Both checks run before Know adds the entry, so a refused code leaves the font unchanged. C90E,
// for instance, would land on the glyph of C900.
TestFont& TestFont::Bind(const GbkText& character, std::uint16_t code) {
  if ((code & 0x0F) >= 14) throw std::invalid_argument("TestFont: codes ending in E or F have no glyph of their own");
  FontGlyphOffset(Code(code));  // refuses a code outside the regions
  Know(character);
  entries_.back().code = code;
  return *this;
}

TestFont& TestFont::Know(const GbkText& character) {
  if (character.size() != 2) throw std::invalid_argument("TestFont: a character is two GBK bytes");
  // The glyph number is the entry's position counted from 1, so it depends on the order of the
  // Bind and Know calls.
  entries_.push_back({character, TestGlyph(static_cast<int>(entries_.size()) + 1), 0});
  return *this;
}

ByteSet TestFont::Glyph(const GbkText& character) const {
  for (const Entry& e : entries_)
    if (e.character == character) return e.glyph;
  return {};
}

void TestFont::ApplyTo(TestImage& image) const {
  for (const Entry& e : entries_)
    if (e.code) PutFontGlyph(image, Code(e.code), e.glyph);
}

void TestFont::WriteFontMap(const std::filesystem::path& configDir) const {
  std::vector<GlyphLine> lines;
  for (const Entry& e : entries_) lines.emplace_back(e.character, e.glyph);
  // The qualifier is needed: inside the class the plain name finds this member, which hides the
  // free function.
  test::WriteFontMap(configDir, lines);
}

TestFont SampleFont() {
  TestFont font;
  font.Bind(Gbk("甲"), 0xC900)
      .Bind(Gbk("乙"), 0xC901)
      .Bind(Gbk("丙"), 0xC942)
      .Bind(Gbk("丁"), 0xCA10)
      .Bind(Gbk("戊"), 0xD905)
      .Bind(Gbk("己"), 0xDB2D)
      .Know(Gbk("庚"));
  return font;
}

void OpenTestImage(AppState& state, const TestImage& image, const TestFont& font,
                   const std::filesystem::path& configDir) {
  // The glyphs go into a copy, so the caller's image stays as it was. FontMap.ini and ConfigDir
  // are set before ReadRomImage runs.
  TestImage copy = image;
  font.ApplyTo(copy);
  font.WriteFontMap(configDir);
  state.ConfigDir = configDir;
  MemoryFile file;
  file.Open(copy.Bytes());
  ReadRomImage(state, std::move(file));
}

// In the order of DialogueImageSpec::story, since PutDialogues pairs the two by index: story[2] is
// block 06, with its header word at $8004 of bank 7.
const std::array<BlockPlace, 7> kStoryPlaces{
    {{6, 0x8004}, {6, 0x8006}, {7, 0x8004}, {8, 0x8000}, {9, 0x8000}, {10, 0x8000}, {11, 0x8000}}};
const BlockPlace kSystemPlace{11, 0x8002};
const std::array<BlockPlace, 5> kBattlePlaces{{{6, 0x8000}, {6, 0x8002}, {7, 0x8000}, {7, 0x8002}, {7, 0x8006}}};

namespace {

// An empty text still becomes the single byte FF, so its slot has an address of its own.
ByteSet Terminated(const ByteSet& text) {
  ByteSet out = text;
  out.push_back(0xFF);
  return out;
}

}  // namespace

// Six texts at $8800 need a 12-byte table, so the first stands at $880C; if it has 7 bytes and its
// FF, the second starts at $8814. Without texts, `table` itself comes back.
int PutStoryBlock(TestImage& image, BlockPlace place, int table, const std::vector<ByteSet>& texts) {
  image.PutWord(place.bank, place.header, table);
  int cursor = table + 2 * static_cast<int>(texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    image.PutWord(place.bank, table + 2 * static_cast<int>(i), cursor);
    const ByteSet bytes = Terminated(texts[i]);
    image.Put(place.bank, cursor, bytes);
    cursor += static_cast<int>(bytes.size());
  }
  return cursor;
}

// The first sample block shows all forms. Its table at $8100 has three slots, so the F7 record
// stands at $8106 and points to its text at $8109. The plain text follows at $810E. The F8 record
// at $8111 holds the count 3 and three pointers, and its variants start at $8119.
int PutBattleBlock(TestImage& image, BlockPlace place, int table, const std::vector<BattleEntrySpec>& entries) {
  image.PutWord(place.bank, place.header, table);
  int cursor = table + 2 * static_cast<int>(entries.size());
  auto putText = [&](const ByteSet& text) {
    const ByteSet bytes = Terminated(text);
    image.Put(place.bank, cursor, bytes);
    cursor += static_cast<int>(bytes.size());
  };
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const BattleEntrySpec& entry = entries[i];
    image.PutWord(place.bank, table + 2 * static_cast<int>(i), cursor);
    switch (entry.form) {
      case BattleForm::Plain: putText(entry.variants.at(0)); break;
      case BattleForm::F7:
        image.PutByte(place.bank, cursor, 0xF7);
        image.PutWord(place.bank, cursor + 1, cursor + 3);
        cursor += 3;
        putText(entry.variants.at(0));
        break;
      case BattleForm::F8: {
        const int n = static_cast<int>(entry.variants.size());
        // The record's start is kept because putText moves the cursor while the pointers are still
        // being filled in.
        const int record = cursor;
        image.PutByte(place.bank, record, 0xF8);
        image.PutByte(place.bank, record + 1, static_cast<std::uint8_t>(n));
        cursor += 2 + 2 * n;
        for (int k = 0; k < n; ++k) {
          image.PutWord(place.bank, record + 2 + 2 * k, cursor);
          putText(entry.variants[k]);
        }
        break;
      }
    }
  }
  return cursor;
}

void PutDialogues(TestImage& image, const DialogueImageSpec& spec) {
  for (std::size_t i = 0; i < spec.story.size(); ++i)
    if (spec.story[i].table) PutStoryBlock(image, kStoryPlaces[i], spec.story[i].table, spec.story[i].texts);
  if (spec.system.table) PutStoryBlock(image, kSystemPlace, spec.system.table, spec.system.texts);
  for (std::size_t i = 0; i < spec.battle.size(); ++i)
    if (spec.battle[i].table) PutBattleBlock(image, kBattlePlaces[i], spec.battle[i].table, spec.battle[i].entries);
}

ByteSet Code(std::uint16_t code) { return {static_cast<std::uint8_t>(code >> 8), static_cast<std::uint8_t>(code)}; }

DialogueImageSpec SampleDialogues() {
  const ByteSet jia = Code(0xC900), yi = Code(0xC901), bing = Code(0xC942), ding = Code(0xCA10), wu = Code(0xD905),
                ji = Code(0xDB2D);
  auto cat = [](std::initializer_list<ByteSet> parts) {
    ByteSet out;
    for (const ByteSet& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
  };
  // Blocks sharing a bank have their tables at least $300 apart; longer texts must still end
  // before the next table.
  DialogueImageSpec spec;
  spec.story[0] = {0x8800,
                   {cat({jia, yi, {0xF2}, bing}),
                    cat({{0xF9, 0x05}, jia, {0xF6}}),
                    cat({{0xF5, 0x0C, 0xF1}, ding}),
                    {0x9D, 0xAF},
                    cat({{0xC8, 0x05}, wu}),
                    {}}};
  spec.story[1] = {0x8C00, {{0x80, 0x81, 0x30}}};
  spec.story[2] = {0x8800, {ji}};
  spec.story[3] = {0x8010, {jia}};
  spec.story[4] = {0x8010, {yi}};
  spec.story[5] = {0x8010, {bing, {0xF9, 0xFF}}};
  spec.story[6] = {0x8010, {cat({ding, {0xF0, 0x00}})}};
  spec.system = {
      0x8400,
      {cat({{0xF0, 0x12}, jia}), cat({{0xFC, 0x01, 0x02}, yi}), {0x05, 0xAF}, cat({{0xEE, 0x34}, bing, {0x9D}})}};
  spec.battle[0] = {0x8100,
                    {{BattleForm::F7, {cat({jia, yi})}},
                     {BattleForm::Plain, {bing}},
                     {BattleForm::F8, {jia, cat({yi, {0x9A, 0x9A}, bing}), {}}}}};
  // An F8 entry without variants is just the two bytes F8 00, so the plain text starts at $8406.
  spec.battle[1] = {0x8400, {{BattleForm::F8, {}}, {BattleForm::Plain, {ding}}}};
  spec.battle[2] = {0x8100, {{BattleForm::Plain, {{0x9A, 0x9A}}}, {BattleForm::F7, {{0xC8, 0x05}}}}};
  spec.battle[3] = {0x8400, {{BattleForm::F8, {wu, ji}}}};
  spec.battle[4] = {0x8C00, {{BattleForm::Plain, {cat({jia, {0xF2}, yi})}}}};
  return spec;
}

}  // namespace zarq::test
