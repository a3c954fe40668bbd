#pragma once
// The readable line of one event command, as the event editor's lists show
// it: the opcode's pattern of the command table with the operands rendered
// from the current Persons, Robots, Items, MusicNames and DialogueStore.
#include "core/Types.h"

namespace zarq {

struct AppState;

// "空事件" for no bytes; an opcode without a pattern gives its two hex digits
// and "*". Operands past the stored bytes read as 0, bytes past the ones a
// line shows are ignored, and an operand outside its table shows in hex or as
// "未知数据". A jump the loader could not resolve shows its image address
// ("0x" and four hex digits) instead of a line number. Changes nothing.
GbkText DecodeEventCommandStd(const AppState& state, const ByteSet& command);

}  // namespace zarq
