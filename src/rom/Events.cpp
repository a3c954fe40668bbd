/*
 * Reads the event scripts through two levels of pointers in bank 13: a fixed word per category
 * leads to its table, whose entries lead to the blocks. Persuasion records come from bank 14 and
 * are matched to the persuasion lists by position.
 */
#include "rom/Events.h"

#include "rom/BankReads.h"
#include "rom/EventBlock.h"

namespace zarq {

namespace {

// A per-entry table ends where its first block begins; when that lies in
// front of the table, the table is taken as this many pointers.
constexpr int kFallbackEntrySlots = 128;

}  // namespace

int EventTableWord(int category) {
  static constexpr int words[kEventCategories] = {0x802E, 0x806A, 0x809D, 0x80D5, 0x8110, 0x8143, 0x8170};
  if (category < 1 || category > kEventCategories) throw IndexError("event category outside 1..7");
  return words[category - 1];
}

EventScriptSet ReadEventScripts(const RomBank& bank13, const RomBank& bank14, int stageCount) {
  EventScriptSet set;
  for (int c = 1; c <= kEventCategories; ++c) {
    Array1<EventLines>& lists = set.Category(c);
    lists.clear();
    const int table = PointerAt(bank13, EventTableWord(c));
    if (c <= kImmediateEventsCategory) {
      for (int n = 0; n < stageCount; ++n) {
        const int p = PointerAt(bank13, table + 2 * n);
        // An empty list holds the place of its stage, so later lists stay aligned.
        lists.append(p ? DecodeEventBlock(bank13, p) : EmptyEventLines());
      }
      continue;
    }
    const int first = PointerAt(bank13, table);
    // A table at 0x8200 whose first block is at 0x8240 ends with slot 0x823E, giving up to 32
    // entries.
    const int last = first - 2 < table ? table + 2 * (kFallbackEntrySlots - 1) : first - 2;
    for (int slot = table; slot <= last; slot += 2) {
      const int p = PointerAt(bank13, slot);
      if (p == 0) break;
      lists.append(DecodeEventBlock(bank13, p));
    }
  }
  // Runs after the loop because the number of persuasion lists sets the number of records.
  set.PersuasionRecords.clear();
  for (int k = 0; k < set.PersuasionEvents.size(); ++k)
    set.PersuasionRecords.append(BytesAt(bank14, kPersuasionTable + kPersuasionRecordSize * k, kPersuasionRecordSize));
  return set;
}

void LoadEvents(AppState& s) {
  s.EventScripts = ReadEventScripts(LoadedBank(s.RomBanks, 13), LoadedBank(s.RomBanks, 14), s.Stages.size());
}

}  // namespace zarq
