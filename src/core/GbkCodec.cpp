#include "core/GbkCodec.h"

#include <iconv.h>

#include <cerrno>
#include <vector>

namespace zarq {
namespace {

std::optional<std::string> Convert(const char* to, const char* from, std::string_view in) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::string out;
  std::vector<char> buf(in.size() * 2 + 16);
  char* src = const_cast<char*>(in.data());
  std::size_t left = in.size();
  bool ok = true;
  while (left > 0) {
    char* dst = buf.data();
    std::size_t room = buf.size();
    const std::size_t r = iconv(cd, &src, &left, &dst, &room);
    out.append(buf.data(), dst - buf.data());
    if (r == static_cast<std::size_t>(-1) && errno != E2BIG) {
      ok = false;  // EILSEQ or EINVAL (a truncated sequence at the end)
      break;
    }
  }
  iconv_close(cd);
  if (!ok) return std::nullopt;
  return out;
}

}  // namespace

std::optional<std::string> GbkToUtf8(std::string_view gbk) { return Convert("UTF-8", "GBK", gbk); }

std::optional<GbkText> Utf8ToGbk(std::string_view utf8) { return Convert("GBK", "UTF-8", utf8); }

GbkText Gbk(std::string_view utf8) {
  auto r = Utf8ToGbk(utf8);
  if (!r) throw std::invalid_argument("literal outside GBK");
  return *r;
}

}  // namespace zarq
