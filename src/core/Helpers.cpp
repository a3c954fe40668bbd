#include "core/Helpers.h"

#include "core/HexText.h"

namespace zarq {

int BankPointer(std::uint8_t low, std::uint8_t high) {
  const int value = low | (high << 8);
  return value >= 0x8000 && value < 0xC000 ? value : 0;
}

int BankPointer(const ByteSet& two) { return two.size() == 2 ? BankPointer(two[0], two[1]) : 0; }

std::string ReadRomBytes(MemoryFile& file, int count, std::optional<std::size_t> offset,
                         std::optional<std::string> separator) {
  if (offset) file.Seek(*offset);
  const ByteSet bytes = file.Read(count > 0 ? static_cast<std::size_t>(count) : 0);
  return separator ? BytesToHexText(bytes, *separator) : BytesToHexTextFast(bytes);
}

int SplitTextChars(GbkText& text, Array1<GbkText>& chars) {
  // Walks whole characters, so the second byte of one character and the first
  // of the next are never taken for a full-width space.
  chars.clear();
  GbkText kept;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t len = static_cast<unsigned char>(text[i]) >= 0x80 && i + 1 < text.size() ? 2 : 1;
    const GbkText ch = text.substr(i, len);
    i += len;
    if (ch == " " || ch == "\xA1\xA1") continue;
    kept += ch;
    chars.append(ch);
  }
  text = kept;
  return 1;
}

}  // namespace zarq
