/*
 * Maps a person's stored bytes to combo positions, spirit marks and the picture to show, with both
 * mark functions working on the set's binary text rather than on its bytes.
 */
#include "database/PersonFields.h"

#include <string>

#include "core/HexText.h"

namespace zarq {

int BackAddressIndex(std::uint8_t backAddress) { return (backAddress - 0xC0) / 16; }

// Both address halves lead to the same items: 0x90 and 0xD0 each give 1.
int FrontAddressIndex(std::uint8_t frontAddress) {
  return frontAddress >= 0xC0 ? (frontAddress - 0xC0) / 16 : (frontAddress - 0x80) / 16;
}

int MusicComboIndex(std::uint8_t music) {
  if (music == 0) return 0;
  return music >= kFirstComboMusic ? music - kFirstComboMusic + 1 : -1;
}

namespace {
constexpr std::size_t kSpiritMarks = 24;
}

bool SpiritMark(const ByteSet& spiritSet, int k) {
  const std::string bits = BytesToBinaryText(spiritSet);
  return k >= 0 && static_cast<std::size_t>(k) < bits.size() && bits[k] != '0';
}

void SetSpiritMark(ByteSet& spiritSet, int k, bool on) {
  if (k < 0 || static_cast<std::size_t>(k) >= kSpiritMarks) return;
  std::string bits = BytesToBinaryText(spiritSet);
  // Only a short text is resized, so the marks of a longer set survive.
  if (bits.size() < kSpiritMarks) bits.resize(kSpiritMarks, '0');
  bits[k] = on ? '1' : '0';
  spiritSet = BitsToBytes(bits);
}

const ByteSet& ShownPortrait(const PersonPortrait& portrait, bool front, bool back) {
  // Static, because the caller receives a reference that has to outlive the call.
  static const ByteSet kNone;
  if (front && back) return portrait.EffectPicture;
  if (front) return portrait.FrontPicture;
  if (back) return portrait.BackPicture;
  return kNone;
}

}  // namespace zarq
