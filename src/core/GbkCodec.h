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

// For literals of our own source, which are known to convert.
GbkText Gbk(std::string_view utf8);

}  // namespace zarq
