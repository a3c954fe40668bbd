/*
 * Decodes an event block by following its control flow and renumbers jump operands from addresses
 * to zero-based line indexes. ReadPath follows one path and appends its lines, leaving jump
 * targets whose index is not yet known in `pending`; SettlePending then resolves these, reading
 * further paths until none is left. Lines are appended and not reordered while reading, so an
 * index once written stays right. Jumps that cannot be renumbered keep their operand and get the
 * raw mark at the end.
 */
#include "rom/EventBlock.h"

#include <vector>

#include "core/Bytes.h"
#include "core/Helpers.h"
#include "rom/EventOpcodes.h"

namespace zarq {

// Jump commands are three bytes long, so a fourth byte tells a raw line from an indexed one.
bool IsRawJumpLine(const ByteSet& line) { return line.size() == 4 && IsEventJump(line[0]) && line[3] == kRawJumpMark; }

bool IsIndexJumpLine(const ByteSet& line) { return line.size() == 3 && IsEventJump(line[0]); }

ByteSet EventLineCommand(const ByteSet& line) {
  return IsRawJumpLine(line) ? ByteSet(line.begin(), line.begin() + 3) : line;
}

int JumpOperand(const ByteSet& line) { return line.size() >= 3 ? line[1] | (line[2] << 8) : 0; }

void SetJumpOperand(ByteSet& line, int value) {
  if (line.size() < 3) return;
  line[1] = LowByte(value);
  line[2] = HighByte(value);
}

namespace {

struct DecodedLine {
  ByteSet bytes;
  int address = 0;
  int pending = 0;  // jump target still to settle, 0 for none
  bool raw = false;
};

class BlockReader {
 public:
  explicit BlockReader(const RomBank& bank) : bank_(bank) {}

  EventLines Read(int start) {
    if (!RomBank::InWindow(start)) return EmptyEventLines();
    lines_.reserve(32);  // most blocks hold a few dozen lines
    ReadPath(start);
    SettlePending();
    std::vector<ByteSet> out;
    out.reserve(lines_.size());
    for (DecodedLine& line : lines_) {
      out.push_back(std::move(line.bytes));
      if (line.raw) out.back().push_back(kRawJumpMark);
    }
    return EventLines::FromLines(std::move(out));
  }

 private:
  int IndexAt(int address) const {
    for (std::size_t i = 0; i < lines_.size(); ++i)
      if (lines_[i].address == address) return static_cast<int>(i);
    return -1;
  }

  bool IsPendingTarget(int address) const {
    for (const DecodedLine& l : lines_)
      if (l.pending == address) return true;
    return false;
  }

  void ReadPath(int p) {
    while (RomBank::InWindow(p) && static_cast<int>(lines_.size()) < kEventBlockLineCap) {
      const std::uint8_t opcode = bank_.Get(p);
      const int length = EventCommandLength(opcode);
      DecodedLine line;
      line.address = p;
      // An opcode without a command becomes a one-byte DF line, which ends the path.
      line.bytes = length == 0 ? ByteSet{0xDF} : bank_.Read(p, length);
      const EventFlow flow = length == 0 ? EventFlow::End : EventOpcodeFlow(opcode);
      const int next = p + (length == 0 ? 1 : length);
      // A jump cut short at the bank's end has no operand to follow.
      const int target = IsIndexJumpLine(line.bytes) ? BankPointer(line.bytes[1], line.bytes[2]) : 0;
      // Taken now because the move below empties `line`.
      const bool hasOperand = line.bytes.size() == 3;
      lines_.push_back(std::move(line));
      DecodedLine& stored = lines_.back();

      switch (flow) {
        case EventFlow::Branch:
          stored.pending = target;
          stored.raw = hasOperand && target == 0;
          p = next;
          break;
        case EventFlow::Jump: {
          if (target == 0) {
            stored.raw = hasOperand;
            return;
          }
          if (const int index = IndexAt(target); index >= 0) {
            SetJumpOperand(stored.bytes, index);
            return;
          }
          // Stays pending even if the target is read next; SettlePending then finds its line by
          // address.
          stored.pending = target;
          // Code that an earlier jump reaches right behind this one is read in place.
          p = IsPendingTarget(next) ? next : target;
          break;
        }
        case EventFlow::Next: p = next; break;
        case EventFlow::End:
        case EventFlow::None: return;
      }
    }
  }

  // Takes the smallest pending address each round and rescans, because ReadPath can add new
  // pending targets.
  void SettlePending() {
    for (;;) {
      int pick = -1;
      for (std::size_t i = 0; i < lines_.size(); ++i)
        if (lines_[i].pending != 0 && (pick < 0 || lines_[i].pending < lines_[pick].pending))
          pick = static_cast<int>(i);
      if (pick < 0) return;
      const int target = lines_[pick].pending;
      lines_[pick].pending = 0;
      if (const int index = IndexAt(target); index >= 0) {
        SetJumpOperand(lines_[pick].bytes, index);
      } else if (static_cast<int>(lines_.size()) < kEventBlockLineCap) {
        // Must precede ReadPath: the target's first line will land at the current size, so with 40
        // lines read the operand becomes 28 00.
        SetJumpOperand(lines_[pick].bytes, static_cast<int>(lines_.size()));
        ReadPath(target);
      } else {
        // Nothing has overwritten the operand, so it still holds the image address.
        lines_[pick].raw = true;  // the list is full: the target was never read
      }
    }
  }

  const RomBank& bank_;
  std::vector<DecodedLine> lines_;
};

}  // namespace

EventLines DecodeEventBlock(const RomBank& bank, int start) { return BlockReader(bank).Read(start); }

}  // namespace zarq
