#pragma once
// Reading one event block of a bank into the lines of an event list, with
// every jump operand turned from a CPU address into a line index.
#include <cstdint>

#include "core/RomBank.h"
#include "core/Types.h"
#include "model/EventScriptSet.h"

namespace zarq {

constexpr int kEventBlockLineCap = 499;

// A jump whose target could not be made a line index (no bank address, or
// never read because the list was full) keeps its image operand. Its line is
// then the three command bytes followed by this mark, so that it travels with
// the line through every edit; such a line is written back as its first three
// bytes and its operand is never renumbered.
constexpr std::uint8_t kRawJumpMark = 0xFF;

bool IsRawJumpLine(const ByteSet& line);
// A 55/D5/57/D7/58/D8 line whose operand is a line index of its list.
bool IsIndexJumpLine(const ByteSet& line);
// The bytes a line stands for in the image (the raw jump mark left off).
ByteSet EventLineCommand(const ByteSet& line);

// Bytes 2 and 3, low byte first.
int JumpOperand(const ByteSet& line);
void SetJumpOperand(ByteSet& line, int value);

// Reads the block starting at `start` in flow order: the main path first, then
// each pending jump target, smallest address first. At most 499 lines; the
// lines behind them are empty.
EventLines DecodeEventBlock(const RomBank& bank, int start);

}  // namespace zarq
