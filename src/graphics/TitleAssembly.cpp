/*
 * Moves a stage title between its record and the text fields of the window. Reading tolerates
 * short records, and storing rewrites every field before it renders the picture from the new
 * values.
 */
#include "graphics/TitleAssembly.h"

#include "core/HexText.h"
#include "rom/Stages.h"

namespace zarq {
namespace {

int ByteOr0(const ByteSet& bytes, std::size_t i) { return i < bytes.size() ? bytes[i] : 0; }

}  // namespace

TitleFields TitleFieldsOf(const StageTitlePicture& title) {
  TitleFields f;
  for (std::size_t i = 0; i < f.banks.size(); ++i) f.banks[i] = ByteOr0(title.Banks, i);
  f.x = ByteOr0(title.Position, 0);
  f.y = ByteOr0(title.Position, 1);
  f.width = ByteOr0(title.Position, 2);
  f.codeText = BytesToHexText(title.Code, " ");
  return f;
}

std::uint8_t LeadingDecimalByte(const std::string& text) {
  unsigned value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') break;
    // Masking at each digit keeps long input from overflowing and gives the same low byte as
    // masking once at the end: 3, 30, then 300 & FF = 44.
    value = (value * 10 + static_cast<unsigned>(c - '0')) & 0xFF;
  }
  return static_cast<std::uint8_t>(value);
}

void StoreTitleFields(const TileBank& tiles, StageTitlePicture& title, const std::array<int, 3>& banks,
                      const std::string& xText, const std::string& yText, const std::string& widthText,
                      const std::string& codeText) {
  title.Banks.clear();
  for (const int b : banks) title.Banks.push_back(static_cast<std::uint8_t>(b));
  // Position is replaced as a whole, so afterwards it has its three bytes even if the record was
  // short.
  title.Position = {LeadingDecimalByte(xText), LeadingDecimalByte(yText), LeadingDecimalByte(widthText)};
  title.Code = HexTextToBytes(codeText);
  // Must stay last, because it draws from the width, code and banks stored just above; x and y
  // play no part in it.
  title.Bitmap = RenderTitlePicture(tiles, title.Position[2], title.Code, title.Banks, 2);
}

}  // namespace zarq
