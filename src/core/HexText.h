#pragma once
// Hex and binary digit texts as the editor shows and parses them. Each helper
// keeps the exact edge behaviour the windows rely on (padding, stray digits).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/Types.h"

namespace zarq {

// Upper-case hex; padded to an even number of digits unless `plain` is given.
std::string ToHexText(std::int32_t value, bool plain = false);
// The same in square brackets, as the number column of the editor's lists.
std::string BracketedHex(std::int32_t value, bool plain = false);
std::string EvenLengthHex(const std::string& text);
// Pads towards a multiple of three digits and writes the result back.
std::string PadHexText(std::string& text);
// Prepends "0" to an odd-length text and writes the result back.
std::string PadHexTextEven(std::string& text);
// Two digits per byte, each followed by the separator (also the last one).
std::string BytesToHexText(const ByteSet& bytes, const std::string& separator);
std::string BytesToHexTextFast(const ByteSet& bytes);
// Any byte that is not a hex digit counts as digit 0 in its place.
std::int64_t HexTextToInt(const std::string& text);
// Spaces (ASCII and full-width) removed first; a last single digit is dropped.
ByteSet HexTextToBytes(const std::string& text);
// No validation: any non-digit byte reads as 0, spaces included.
ByteSet HexTextToBytesFast(std::string_view text);
// Left-padded with "0" to whole bytes; any character but "0" is a 1 bit.
ByteSet BitsToBytes(const std::string& text);
std::string BytesToBinaryText(const ByteSet& bytes);
std::string ByteToBinaryText(std::uint8_t value);

}  // namespace zarq
