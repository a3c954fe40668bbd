#pragma once
// The encoder of the system dialogue. Its texts carry, besides the markup of
// EncodeGameText, raw bytes that have no character of their own:
//   "|" + 2 hex digits -> 1 byte    "[" + 4 hex digits -> 2 bytes
//   "{" + 6 hex digits -> 3 bytes
// A character that is no hex digit counts as digit 0, so does a digit missing
// at the end of the text; the characters an escape takes are never markup.
#include "core/CharCodeMap.h"
#include "core/Types.h"

namespace zarq {

// The game bytes of one system text, FF included. A text without "|", "[" and
// "{" gives exactly what EncodeGameText gives.
ByteSet EncodeDialogueMarkup(const CharCodeMap& fontTable, const GbkText& text);

}  // namespace zarq
