#pragma once
// Reading the pointer tables and game names of the PRG banks. Every read goes
// through RomBank, so a broken pointer reads zeros and never leaves the bank.
#include <functional>
#include <vector>

#include "core/CharCodeMap.h"
#include "core/RomBank.h"
#include "core/TextSource.h"
#include "core/Types.h"
#include "rom/CodeTextCache.h"

namespace zarq {

struct AppState;

// The bank pointer held in the word at `address`; 0 when it is not $8000-$BFFF.
int TablePointer(const RomBank& bank, int address);

// PRG bank k (1-15) of RomBanks, or an all-zero bank when the image has none.
const RomBank& PrgBank(const AppState& state, int k);

// The character codes of a name from `address` up to its FF. A code is two
// bytes when it starts with C8-CB, B8-BB or D8-DB. A name without FF ends at
// the bank end, where an unfinished two-byte code is dropped.
std::vector<ByteSet> SplitGameName(const RomBank& bank, int address);

// Each code turned into its characters and joined; address 0 gives "".
GbkText DecodeGameName(const RomBank& bank, int address, const std::function<GbkText(const ByteSet&)>& codeToText);
GbkText ReadGameName(const RomBank& bank, int address, const CharCodeMap& map);
// The name with its codes' bytes and FF; no bytes for address 0.
TextSource ReadGameNameSource(const RomBank& bank, int address, const CharCodeMap& map);
// The same through `codes`, for reading a whole table of names.
TextSource ReadGameNameSource(const RomBank& bank, int address, CodeTextCache& codes);

// How many pointer words a record table holds: from its second word up to the
// first record's data, or 257 words when the first record does not lie behind
// them. Gives the address of the first word read and of the last.
struct PointerWords {
  int first = 0;
  int last = 0;
  int Count() const { return (last - first) / 2 + 1; }
};
PointerWords TablePointerWords(const RomBank& bank, int table);

}  // namespace zarq
