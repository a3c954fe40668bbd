#pragma once
// Decoding many texts through one code map: each distinct code is asked of the
// map once.
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "core/CharCodeMap.h"
#include "core/Types.h"

namespace zarq {

// The code map's character of each code, asked once per distinct code: the
// names and dialogue of a whole image read the same few thousand codes over
// and over.
// Valid while the code map is unchanged.
class CodeTextCache {
 public:
  explicit CodeTextCache(const CharCodeMap& fontTable);
  const GbkText& Text(std::uint8_t code) { return Cached(code, {code}); }
  // `lead` is a two-byte lead (IsTwoByteLead).
  const GbkText& Text(std::uint8_t lead, std::uint8_t second) {
    return Cached(kOneByteSlots + 256 * LeadIndex(lead) + second, {lead, second});
  }
  const CharCodeMap& Map() const { return fontTable_; }
  // Whether `fontTable` gives every text this cache was asked for as it did:
  // the same bytes then decode to the same texts.
  bool SameAnswers(const CharCodeMap& fontTable) const;

 private:
  static constexpr std::size_t kOneByteSlots = 256;
  // 0-11 for the leads B8-BB, C8-CB and D8-DB.
  static std::size_t LeadIndex(std::uint8_t lead) {
    return static_cast<std::size_t>(4 * ((lead >> 4) - 0xB) + (lead & 0x03));
  }
  const GbkText& Cached(std::size_t slot, std::initializer_list<std::uint8_t> code) {
    const std::int16_t at = slots_[slot];
    return at >= 0 ? texts_[static_cast<std::size_t>(at)] : Ask(slot, code);
  }
  const GbkText& Ask(std::size_t slot, std::initializer_list<std::uint8_t> code);

  const CharCodeMap& fontTable_;
  // Slot of each code in `texts_`, -1 until asked: the 256 one-byte codes,
  // then the 12 x 256 two-byte ones.
  std::vector<std::int16_t> slots_;
  std::vector<GbkText> texts_;
  std::vector<ByteSet> codes_;  // the code of each of texts_
};

}  // namespace zarq
