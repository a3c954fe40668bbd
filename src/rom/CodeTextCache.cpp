/*
 * Fills the cache behind CodeTextCache::Text: a code seen for the first time is asked of the map
 * and stored, and later lookups reuse the stored text.
 */
#include "rom/CodeTextCache.h"

namespace zarq {
namespace {

constexpr std::size_t kCodeSlots = 256 + 12 * 256;

}  // namespace

CodeTextCache::CodeTextCache(const CharCodeMap& fontTable) : fontTable_(fontTable), slots_(kCodeSlots, -1) {}

// A returned reference lasts until the next new code, which may reallocate texts_.
const GbkText& CodeTextCache::Ask(std::size_t slot, std::initializer_list<std::uint8_t> code) {
  slots_[slot] = static_cast<std::int16_t>(texts_.size());
  codes_.emplace_back(code);
  texts_.push_back(fontTable_.CodeToText(codes_.back()));
  return texts_.back();
}

bool CodeTextCache::SameAnswers(const CharCodeMap& fontTable) const {
  for (std::size_t i = 0; i < texts_.size(); ++i)
    if (fontTable.CodeToText(codes_[i]) != texts_[i]) return false;
  return true;
}

}  // namespace zarq
