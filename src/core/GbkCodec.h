#pragma once
// The one strict GBK <-> UTF-8 codec. Nothing is substituted: a byte sequence
// that cannot be converted gives no result.
#include <optional>
#include <string>
#include <string_view>

#include "core/Types.h"

namespace zarq {

std::optional<std::string> GbkToUtf8(std::string_view gbk);
std::optional<GbkText> Utf8ToGbk(std::string_view utf8);
// The UTF-16 of GbkToUtf8's result, read through a table of what iconv gives
// for each character (built a lead byte at a time, on first use), so that
// filling thousands of list rows costs no conversion call per row.
std::optional<std::u16string> GbkToUtf16(std::string_view gbk);

// For literals of our own source, which are known to convert.
GbkText Gbk(std::string_view utf8);

}  // namespace zarq
