#pragma once
// The event scripts as bank 13 holds them: where the game's code finds each
// category's pointer table, and one list turned into the bytes of its block,
// with jump operands as CPU addresses.
#include "core/Types.h"
#include "model/EventScriptSet.h"
#include "packing/BankPacker.h"

namespace zarq {

constexpr int kEventBank = 13;
constexpr int kPersuasionBank = 14;
// Category 1's table always starts here; each later one follows the blocks
// of the category before it.
constexpr int kFirstEventTable = 0x93A5;

// The operand words of the game's code that receive category c's table
// address T (offset 0) or T + 1. IndexError outside 1..7.
Patches EventTablePatches(int category);

// The bytes a line takes in the image: 3 for a jump, none for an empty line,
// otherwise the line's own bytes.
int EventLineImageLength(const ByteSet& line);

// Rows 0-499 back to back as they will stand at `address`: empty rows give
// nothing, a jump gets the address of its target row (the next command below
// an empty row; the block's end for a row past the last command or past 499),
// a raw jump line its own operand, every other line its bytes unchanged.
// Lines pushed past row 499 are neither shown nor written.
ByteSet EventListToBytes(const EventLines& lines, int address);

}  // namespace zarq
