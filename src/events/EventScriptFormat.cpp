#include "events/EventScriptFormat.h"

#include <algorithm>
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
  return IsEventJump(line[0]) ? 3 : static_cast<int>(line.size());
}

ByteSet EventListToBytes(const EventLines& lines, int address) {
  const int rows = std::min(lines.size(), kEventListLines);
  std::vector<int> offsets(static_cast<std::size_t>(rows));
  int end = 0;
  for (int r = 0; r < rows; ++r) {
    offsets[static_cast<std::size_t>(r)] = end;
    end += EventLineImageLength(lines[r + 1]);
  }

  ByteSet out;
  out.reserve(static_cast<std::size_t>(end));
  for (int r = 0; r < rows; ++r) {
    const ByteSet& line = lines[r + 1];
    if (line.empty()) continue;
    if (IsRawJumpLine(line) || !IsEventJump(line[0])) {
      const ByteSet bytes = EventLineCommand(line);
      out.insert(out.end(), bytes.begin(), bytes.end());
      continue;
    }
    const int target = JumpOperand(line);
    const int at = address + (target < rows ? offsets[static_cast<std::size_t>(target)] : end);
    out.insert(out.end(), {line[0], LowByte(at), HighByte(at)});
  }
  return out;
}

}  // namespace zarq
