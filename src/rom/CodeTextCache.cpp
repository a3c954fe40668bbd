#include "rom/CodeTextCache.h"

namespace zarq {
namespace {

// 0-11 for the leads B8-BB, C8-CB and D8-DB.
std::size_t LeadIndex(std::uint8_t lead) { return static_cast<std::size_t>(4 * ((lead >> 4) - 0xB) + (lead & 0x03)); }

constexpr std::size_t kOneByteSlots = 256;
constexpr std::size_t kCodeSlots = kOneByteSlots + 12 * 256;

}  // namespace

CodeTextCache::CodeTextCache(const CharCodeMap& fontTable) : fontTable_(fontTable), slots_(kCodeSlots, -1) {}

const GbkText& CodeTextCache::Cached(std::size_t slot, std::initializer_list<std::uint8_t> code) {
  std::int16_t& at = slots_[slot];
  if (at < 0) {
    at = static_cast<std::int16_t>(texts_.size());
    texts_.push_back(fontTable_.CodeToText(ByteSet(code)));
  }
  return texts_[static_cast<std::size_t>(at)];
}

const GbkText& CodeTextCache::Text(std::uint8_t code) { return Cached(code, {code}); }

const GbkText& CodeTextCache::Text(std::uint8_t lead, std::uint8_t second) {
  return Cached(kOneByteSlots + 256 * LeadIndex(lead) + second, {lead, second});
}

}  // namespace zarq
