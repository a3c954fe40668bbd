// Stand-ins so the game-text code links before the character map is merged.
// Dropped at merge.
#include "core/CharCodeMap.h"

namespace zarq {

ByteSet CharCodeMap::TextToCode(const GbkText&) const { return {0xAF}; }
ByteSet CharCodeMap::GlyphBitmap(const std::string&) const { return {}; }
int CharCodeMap::GlyphPosition(const ByteSet&) const { return 0; }
bool CharCodeMap::WriteGlyph(const GbkText&, const ByteSet&, MemoryFile&) { return false; }
void CharCodeMap::CopyFontBlocks(const MemoryFile&, ByteSet&) const {}
bool CharCodeMap::Rebind(const GbkText&, const ByteSet&) { return true; }

}  // namespace zarq
