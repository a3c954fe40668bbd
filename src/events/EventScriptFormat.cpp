/*
 * Converts event lists to the bytes of their blocks and gives the code words that must receive
 * each category's table address. Jumps are kept as row numbers in a list but need addresses in the
 * image. EventListToBytes therefore measures all used rows first and writes them in a second pass,
 * so a jump can point forward as well as back.
 */
#include "events/EventScriptFormat.h"

#include <span>
#include <vector>

#include "core/Bytes.h"
#include "rom/EventBlock.h"
#include "rom/EventOpcodes.h"

namespace zarq {

Patches EventTablePatches(int category) {
  switch (category) {
    case kInterfaceEventsCategory: return {{0x802E, 0}, {0x8034, 1}};
    case kTurnEventsCategory: return {{0x806A, 0}, {0x8070, 1}};
    case kImmediateEventsCategory: return {{0x809D, 0}, {0x80A3, 1}};
    case kOwnActionEventsCategory: return {{0x80D5, 0}, {0x8C93, 0}, {0x80DB, 1}, {0x8C99, 1}};
    case kEnemyActionEventsCategory: return {{0x8110, 0}, {0x8CDC, 0}, {0x8116, 1}, {0x8CE2, 1}};
    case kPersuasionEventsCategory: return {{0x8143, 0}, {0x8149, 1}};
    case kMapEventsCategory: return {{0x8170, 0}, {0x8176, 1}};
    default: throw IndexError("event category " + std::to_string(category) + " outside 1..7");
  }
}

int EventLineImageLength(const ByteSet& line) {
  if (line.empty()) return 0;
  // A jump is an opcode and a two-byte address; a raw jump line also carries a mark that is not
  // written, so its size would count too much. These lengths must match what EventListToBytes
  // writes, or later jump addresses would be off.
  return IsEventJump(line[0]) ? 3 : static_cast<int>(line.size());
}

ByteSet EventListToBytes(const EventLines& lines, int address) {
  // Rows past the last command add nothing, and a jump to one of them goes to
  // the block's end like a jump past row 499: the walk stops at the last command.
  const std::span<const ByteSet> rows = lines.UsedLines();
  const std::size_t used = rows.size();
  std::vector<int> offsets(used);
  int end = 0;
  for (std::size_t r = 0; r < used; ++r) {
    // An empty row gets the offset of the next command: row lengths 2, 0 and 3 give offsets 0, 2
    // and 2, and end becomes 5.
    offsets[r] = end;
    end += EventLineImageLength(rows[r]);
  }

  ByteSet out;
  out.reserve(static_cast<std::size_t>(end));
  for (std::size_t r = 0; r < used; ++r) {
    const ByteSet& line = rows[r];
    if (line.empty()) continue;
    if (!IsEventJump(line[0])) {
      out.insert(out.end(), line.begin(), line.end());
      continue;
    }
    if (IsRawJumpLine(line)) {
      out.insert(out.end(), line.begin(), line.begin() + 3);  // without its mark
      continue;
    }
    const auto target = static_cast<std::size_t>(JumpOperand(line));
    // In a block at 0x9400 a jump to a row at offset 2 gets 0x9402, written as 02 94.
    const int at = address + (target < used ? offsets[target] : end);
    out.insert(out.end(), {line[0], LowByte(at), HighByte(at)});
  }
  return out;
}

}  // namespace zarq
