#include "core/CharCodeMap.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <optional>
#include <vector>

#include "core/Bmp.h"
#include "core/HexText.h"
#include "core/Utf8Path.h"
#include "core/WholeFile.h"
#include "platform/Platform.h"

namespace zarq {
namespace {

const GbkText kUnknown = "_";
constexpr std::uint8_t kUnknownCode = 0xAF;

struct FixedCode {
  ByteSet code;
  std::vector<GbkText> characters;  // bound in this order: the last one decodes
};

// The codes that no font region carries, bound after the regions so they win.
std::vector<FixedCode> MakeFixedCodes() {
  std::vector<FixedCode> codes;
  for (int i = 0; i < 26; ++i)
    codes.push_back({{static_cast<std::uint8_t>(0x80 + i)}, {GbkText(1, static_cast<char>('A' + i))}});
  codes.push_back({{0x2D}, {":", "\xA3\xBA"}});  // ：
  codes.push_back({{0x2E}, {"\xA1\xA4"}});       // ·
  codes.push_back({{0x2F}, {"!", "\xA3\xA1"}});  // ！
  for (int i = 0; i < 10; ++i)
    codes.push_back({{static_cast<std::uint8_t>(0x30 + i)}, {GbkText(1, static_cast<char>('0' + i))}});
  codes.push_back({{0x9A}, {"+"}});
  codes.push_back({{0x9B}, {",", "\xA3\xAC"}});  // ，
  codes.push_back({{0x9C}, {"\xA1\xA3"}});       // 。
  codes.push_back({{0x9E}, {"?", "\xA3\xBF"}});  // ？
  codes.push_back({{0x9F}, {"/"}});
  codes.push_back({{0xA0}, {"%"}});
  codes.push_back({{0xA1}, {"\xA8\x45"}});  // ‥
  codes.push_back({{0xA2}, {"-"}});
  codes.push_back({{0xAF}, {"_"}});
  codes.push_back({{0xF1}, {"@"}});
  codes.push_back({{0xF2}, {"\\"}});
  codes.push_back({{0xF5}, {"*"}});
  codes.push_back({{0xF6}, {"\xA1\xBF"}});        // 】
  codes.push_back({{0xF9}, {"\xA1\xBE"}});        // 【
  codes.push_back({{0xF0, 0x00}, {"\xA3\xA4"}});  // ￥
  return codes;
}

const std::vector<FixedCode>& FixedCodes() {
  static const std::vector<FixedCode> codes = MakeFixedCodes();
  return codes;
}

bool IsFixedCharacter(const GbkText& character) {
  for (const FixedCode& f : FixedCodes())
    if (std::find(f.characters.begin(), f.characters.end(), character) != f.characters.end()) return true;
  return false;
}

// A row's codes ending in E and F share the glyph of the code ending in 0.
bool IsRowAlias(const ByteSet& code) { return code.size() == 2 && (code[1] & 0x0F) >= 0x0E; }

ByteSet RowStartCode(ByteSet code) {
  if (IsRowAlias(code)) code[1] &= 0xF0;
  return code;
}

// Both font regions: 48 rows of 16 codes each.
constexpr std::int32_t kRegionCodes = 2 * 48 * 16;

// FontMap.ini holds a line of some 40 bytes for each character GBK knows.
constexpr std::size_t kMaxFontMapFileSize = std::size_t{8} << 20;

// `failure` is why the file could not be read, empty when it was read but bound nothing.
void ReportFontMap(const std::string& path, const std::string& failure) {
  const std::string what = failure.empty() ? "字库文件中没有可用的文字：" : "无法读取字库文件：";
  const std::string why = failure.empty() ? "" : "\r\n原因：" + failure;
  platform::Current().MessageBox(what + "\r\n" + path + why + "\r\n字库中的文字将全部显示为“_”。", "字库",
                                 platform::Buttons::Ok, platform::Icon::Warning);
}

}  // namespace

void CharCodeMap::Load(const std::filesystem::path& configDir, MemoryFile& romFile) {
  // A new image starts from nothing, so no binding of the last one survives.
  for (HashTable* map : {&charToGlyph_, &glyphToChar_, &codeToChar_, &charToCode_, &codeToGlyphPos_}) map->Create(0, 0);
  // Each region code is a new key of these two, and so is each fixed code of codeToChar_.
  codeToGlyphPos_.Reserve(kRegionCodes);
  codeToChar_.Reserve(kRegionCodes + static_cast<std::int32_t>(FixedCodes().size()));

  const std::filesystem::path fontMap = configDir / "FontMap.ini";
  const WholeFileRead file = ReadWholeFile(fontMap, kMaxFontMapFileSize);
  if (!file.bytes)
    ReportFontMap(PathUtf8(fontMap), file.reason);
  else if (BindFontMap(std::string_view(reinterpret_cast<const char*>(file.bytes->data()), file.bytes->size())) == 0)
    ReportFontMap(PathUtf8(fontMap), {});

  ReadRegion(romFile, kRegion1Offset, 0xC9);
  ReadRegion(romFile, kRegion2Offset, 0xD9);
  for (const FixedCode& fixed : FixedCodes())
    for (const GbkText& character : fixed.characters) Bind(fixed.code, character);
}

int CharCodeMap::BindFontMap(std::string_view text) {
  text = text.substr(0, text.find('\0'));

  int bound = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) end = text.size();
    const std::string_view line(text.data() + start, end - start);
    start = end + 2;
    // Every line counts, the last one too. The glyph is the last 36 digits,
    // never the character's own bytes: a line without a digit pair after
    // its character binds nothing.
    if (line.size() < 4) continue;
    const auto* character = reinterpret_cast<const std::uint8_t*>(line.data());
    const ByteSet glyph = HexTextToBytesFast(line.substr(line.size() - std::min<std::size_t>(line.size() - 2, 36)));
    charToGlyph_.SetBytes(character, 2, glyph.data(), glyph.size());
    glyphToChar_.SetBytes(glyph.data(), glyph.size(), character, 2);
    ++bound;
  }
  return bound;
}

void CharCodeMap::ReadRegion(MemoryFile& romFile, std::size_t offset, std::uint8_t firstLead) {
  // 1,536 codes a load: the maps are filled from the bytes in place, with no
  // value made for each code.
  const ByteSet& file = romFile.Bytes();
  const bool anyGlyph = glyphToChar_.Count() > 0;
  for (int row = 0; row < 48; ++row) {
    const std::size_t rowStart = offset + 0x100 * static_cast<std::size_t>(row);
    std::uint8_t code[2] = {static_cast<std::uint8_t>(firstLead + row / 16),
                            static_cast<std::uint8_t>(16 * (row % 16))};
    for (int c = 0; c < 16; ++c, ++code[1]) {
      // Codes ending in E and F have no glyph of their own: they show glyph 0.
      const std::size_t at = c < 14 ? rowStart + kGlyphSize * static_cast<std::size_t>(c) : rowStart;
      romFile.Seek(at);
      const std::uint8_t* character = reinterpret_cast<const std::uint8_t*>(kUnknown.data());
      std::size_t characterSize = kUnknown.size();
      if (anyGlyph) {
        // A glyph cut by the file's end is looked up as far as it goes.
        const std::size_t from = romFile.Position();
        const std::size_t n = std::min(kGlyphSize, file.size() - from);
        romFile.Seek(from + n);
        std::size_t size = 0;
        if (n > 0) {
          if (const std::uint8_t* known = glyphToChar_.FindBytes(file.data() + from, n, size)) {
            character = known;
            characterSize = size;
          }
        }
      } else {
        // Without FontMap.ini no glyph has a character: only the file position moves on.
        romFile.Seek(at + kGlyphSize);
      }
      const auto word = static_cast<std::int32_t>(at);
      std::uint8_t position[4];
      std::memcpy(position, &word, sizeof word);
      codeToGlyphPos_.SetBytes(code, 2, position, 4);
      codeToChar_.SetBytes(code, 2, character, characterSize);
      charToCode_.SetBytes(character, characterSize, code, 2);
    }
  }
}

void CharCodeMap::Bind(const ByteSet& code, const GbkText& character) {
  codeToChar_.Set(HashValue::Bytes(code), HashValue::Text(character));
  charToCode_.Set(HashValue::Text(character), HashValue::Bytes(code));
}

// Texts and byte sets are boxed as they are, so both maps are looked up by
// their bytes in place.
GbkText CharCodeMap::CodeToText(const ByteSet& code) const {
  std::size_t size = 0;
  const std::uint8_t* text = codeToChar_.FindBytes(code.data(), code.size(), size);
  return text ? GbkText(reinterpret_cast<const char*>(text), size) : kUnknown;
}

ByteSet CharCodeMap::TextToCode(const GbkText& character) const {
  std::size_t size = 0;
  const auto* key = reinterpret_cast<const std::uint8_t*>(character.data());
  const std::uint8_t* code = charToCode_.FindBytes(key, character.size(), size);
  if (!code) return {kUnknownCode};
  return RowStartCode(ByteSet(code, code + size));
}

bool CharCodeMap::CanEncode(const GbkText& character) const {
  std::size_t size = 0;
  return charToCode_.FindBytes(reinterpret_cast<const std::uint8_t*>(character.data()), character.size(), size) !=
         nullptr;
}

ByteSet CharCodeMap::GlyphBitmap(const std::string& hexCode) const {
  const GbkText character = CodeToText(HexTextToBytesFast(hexCode));
  bool found = false;
  const HashValue glyph =
      character == kUnknown ? HashValue{} : charToGlyph_.Get(HashValue::Text(character), HashType::Bytes, found);
  if (!found) return EncodeBmp(Bitmap(24, 24));

  // Each dot 2 x 2 pixels: paper white, ink and the 1-pixel border black.
  Bitmap picture(26, 26);
  for (int k = 0; k < 144; ++k) {
    const std::size_t byte = static_cast<std::size_t>(k / 8);
    const bool ink = byte < glyph.bytes.size() && (glyph.bytes[byte] >> (7 - k % 8)) & 1;
    if (ink) continue;
    const int column = 4 * (k / 48) + k % 4;
    const int row = (k % 48) / 4;
    picture.FillRect(2 * column + 1, 2 * row + 1, 2, 2, 0xFFFFFF);
  }
  return EncodeBmp(picture);
}

int CharCodeMap::GlyphPosition(const ByteSet& code) const {
  bool found = false;
  const HashValue v = codeToGlyphPos_.Get(HashValue::Bytes(code), HashType::Int, found);
  return found ? v.AsInt() : 0;
}

bool CharCodeMap::WriteGlyph(const GbkText& character, const ByteSet& code, MemoryFile& romFile) {
  // Writing through E or F would overwrite the glyph of the row's code 0.
  if (IsRowAlias(code)) return false;
  bool found = false;
  const HashValue glyph = charToGlyph_.Get(HashValue::Text(character), HashType::Bytes, found);
  if (!found || glyph.bytes.size() != kGlyphSize) return false;
  const auto position = static_cast<std::size_t>(GlyphPosition(code));
  if (position == 0 || position > romFile.Size() || romFile.Size() - position < kGlyphSize) return false;
  return romFile.WriteAt(position, glyph.bytes);
}

void CharCodeMap::CopyFontBlocks(const MemoryFile& romFile, ByteSet& target) const {
  const ByteSet& source = romFile.Bytes();
  for (std::size_t offset : {kRegion1Offset, kRegion2Offset}) {
    if (offset >= source.size() || offset >= target.size()) continue;
    const std::size_t n = std::min({kRegionSize, source.size() - offset, target.size() - offset});
    std::copy_n(source.begin() + static_cast<long>(offset), n, target.begin() + static_cast<long>(offset));
  }
}

bool CharCodeMap::Rebind(const GbkText& character, const ByteSet& code) {
  // Only what the text-library editor can write: a region code with a glyph of its own.
  if (character.empty() || IsRowAlias(code) || GlyphPosition(code) == 0) return false;
  const GbkText previous = CodeToText(code);

  codeToChar_.Replace(HashValue::Bytes(code), HashValue::Text(character));
  // The row's codes E and F show the glyph of code 0, which now is this one.
  if ((code[1] & 0x0F) == 0) {
    for (std::uint8_t low : {0x0E, 0x0F})
      codeToChar_.Replace(HashValue::Bytes({code[0], static_cast<std::uint8_t>(code[1] | low)}),
                          HashValue::Text(character));
  }
  // Characters of the fixed table keep their fixed codes, as after a load.
  if (!IsFixedCharacter(character)) charToCode_.Set(HashValue::Text(character), HashValue::Bytes(code));

  // The character that showed here no longer encodes to this code, but to
  // the code a load would give it now, if any still shows it.
  if (previous == character || IsFixedCharacter(previous)) return true;
  bool named = false;
  const HashValue previousCode = charToCode_.Get(HashValue::Text(previous), HashType::Bytes, named);
  if (!named || RowStartCode(previousCode.bytes) != RowStartCode(code)) return true;
  if (const std::optional<ByteSet> other = LastRegionCode(previous))
    charToCode_.Set(HashValue::Text(previous), HashValue::Bytes(*other));
  else
    charToCode_.Remove(HashValue::Text(previous));
  return true;
}

std::optional<ByteSet> CharCodeMap::LastRegionCode(const GbkText& character) const {
  std::optional<ByteSet> last;
  for (std::uint8_t lead : {0xC9, 0xCA, 0xCB, 0xD9, 0xDA, 0xDB}) {
    for (int low = 0; low < 256; ++low) {
      const ByteSet code = {lead, static_cast<std::uint8_t>(low)};
      if (CodeToText(code) == character) last = code;
    }
  }
  return last;
}

}  // namespace zarq
