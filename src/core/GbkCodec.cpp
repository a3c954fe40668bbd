#include "core/GbkCodec.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>

namespace zarq {
namespace {

// One converter per direction and thread, opened on first use: opening one
// costs more than converting a whole name.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (Usable()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // `growth`: output bytes per input byte at most.
  std::optional<std::string> Convert(std::string_view in, std::size_t growth) {
    if (!Usable()) return std::nullopt;
    // Both encodings keep ASCII as it is.
    if (std::all_of(in.begin(), in.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
      return std::string(in);
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);  // a refused text may have left it inside a sequence
    std::string out(in.size() * growth + 4, '\0');
    char* src = const_cast<char*>(in.data());
    std::size_t left = in.size();
    std::size_t used = 0;
    while (left > 0) {
      char* dst = out.data() + used;
      std::size_t room = out.size() - used;
      const std::size_t r = iconv(cd_, &src, &left, &dst, &room);
      used = static_cast<std::size_t>(dst - out.data());
      if (r != static_cast<std::size_t>(-1)) continue;
      if (errno != E2BIG) return std::nullopt;  // EILSEQ or EINVAL (a truncated sequence at the end)
      out.resize(out.size() * 2);
    }
    out.resize(used);
    return out;
  }

 private:
  bool Usable() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
  iconv_t cd_;
};

}  // namespace

std::optional<std::string> GbkToUtf8(std::string_view gbk) {
  thread_local Converter converter("UTF-8", "GBK");
  return converter.Convert(gbk, 3);  // a two-byte character takes three, and so does the one-byte 80 (€)
}

std::optional<GbkText> Utf8ToGbk(std::string_view utf8) {
  thread_local Converter converter("GBK", "UTF-8");
  return converter.Convert(utf8, 1);
}

GbkText Gbk(std::string_view utf8) {
  auto r = Utf8ToGbk(utf8);
  if (!r) throw std::invalid_argument("literal outside GBK");
  return *r;
}

}  // namespace zarq
