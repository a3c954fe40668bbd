#pragma once
// How the person page shows a person: portrait address choices, the battle
// music choice, the spirit marks and which portrait picture is shown.
#include <cstdint>

#include "core/Types.h"
#include "model/PersonRecord.h"

namespace zarq {

// The portrait address combos: one item per portrait of 16 tiles.
int BackAddressIndex(std::uint8_t backAddress);
int FrontAddressIndex(std::uint8_t frontAddress);

// The music combos hold "默认音乐" (0) and then the codes 80-FF in order.
inline constexpr int kFirstComboMusic = 0x80;
// The combo index of a stored music byte; -1 for a code the combo lacks.
int MusicComboIndex(std::uint8_t music);

// Mark k (0-23) of the spirit list: bit 7 - k % 8 of byte k / 8.
bool SpiritMark(const ByteSet& spiritSet, int k);
// Sets or clears mark k; a short set is first filled out to three bytes.
void SetSpiritMark(ByteSet& spiritSet, int k, bool on);

// The picture 图片框_头像 shows for the two check boxes: both the combined
// picture, one of them its own picture, none nothing.
const ByteSet& ShownPortrait(const PersonPortrait& portrait, bool front, bool back);

}  // namespace zarq
