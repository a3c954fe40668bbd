#include "core/GbkCodec.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <memory>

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

// UTF-8 as iconv writes it (well formed) to UTF-16.
void AppendUtf16(std::u16string& out, std::string_view utf8) {
  for (std::size_t i = 0; i < utf8.size();) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    const int length = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    char32_t c = length == 1 ? b : length == 2 ? b & 0x1F : length == 3 ? b & 0x0F : b & 0x07;
    for (int k = 1; k < length && i + k < utf8.size(); ++k)
      c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    i += static_cast<std::size_t>(length);
    if (c < 0x10000) {
      out += static_cast<char16_t>(c);
    } else {
      out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
      out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    }
  }
}

// What iconv makes of each character of GBK, asked once per character.
class GbkTable {
 public:
  // Appends the character starting at text[i] and steps past it; false when
  // iconv refuses it (or the text ends inside it).
  bool Take(std::string_view text, std::size_t& i, std::u16string& out) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (b < 0x80) {
      out += static_cast<char16_t>(b);
      ++i;
      return true;
    }
    Byte& byte = Classify(b);
    if (byte.kind == Kind::Single) {
      out += byte.single;
      ++i;
      return true;
    }
    if (byte.kind != Kind::Lead || i + 1 >= text.size()) return false;
    const std::u16string& c = (*byte.pairs)[static_cast<unsigned char>(text[i + 1])];
    if (c.empty()) return false;
    out += c;
    i += 2;
    return true;
  }

 private:
  enum class Kind { Unknown, Single, Lead, Refused };
  struct Byte {
    Kind kind = Kind::Unknown;
    std::u16string single;
    // By second byte; empty where iconv refuses the pair.
    std::unique_ptr<std::array<std::u16string, 256>> pairs;
  };

  Byte& Classify(unsigned char b) {
    Byte& byte = bytes_[b - 0x80];
    if (byte.kind != Kind::Unknown) return byte;
    const char one[1] = {static_cast<char>(b)};
    if (const auto utf8 = GbkToUtf8({one, 1})) {
      byte.kind = Kind::Single;
      AppendUtf16(byte.single, *utf8);
      return byte;
    }
    // A lead byte is refused alone but taken with some second byte.
    byte.pairs = std::make_unique<std::array<std::u16string, 256>>();
    byte.kind = ReadPairs(b, *byte.pairs) ? Kind::Lead : Kind::Refused;
    return byte;
  }

  // All 256 pairs starting with `lead` in one pass of iconv to UTF-32: each
  // pair taken gives one code point, and a refused pair is skipped. False
  // when every pair is refused.
  static bool ReadPairs(unsigned char lead, std::array<std::u16string, 256>& pairs) {
    const iconv_t cd = iconv_open("UTF-32LE", "GBK");
    if (cd == reinterpret_cast<iconv_t>(-1)) return false;
    std::array<char, 512> in;
    for (int t = 0; t < 256; ++t) {
      in[2 * t] = static_cast<char>(lead);
      in[2 * t + 1] = static_cast<char>(t);
    }
    bool any = false;
    for (int t = 0; t < 256; ++t) {
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
      char* src = in.data() + 2 * t;
      std::size_t left = 2;
      std::array<unsigned char, 16> out{};
      char* dst = reinterpret_cast<char*>(out.data());
      std::size_t room = out.size();
      if (iconv(cd, &src, &left, &dst, &room) == static_cast<std::size_t>(-1) || left != 0) continue;
      if (out.size() - room != 4) continue;  // not one character
      const char32_t c = out[0] | (out[1] << 8) | (out[2] << 16) | (static_cast<char32_t>(out[3]) << 24);
      std::u16string& text = pairs[static_cast<std::size_t>(t)];
      if (c < 0x10000) {
        text += static_cast<char16_t>(c);
      } else {
        text += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
        text += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
      }
      any = true;
    }
    iconv_close(cd);
    return any;
  }

  std::array<Byte, 128> bytes_;
};

}  // namespace

std::optional<std::u16string> GbkToUtf16(std::string_view gbk) {
  thread_local GbkTable table;
  std::u16string out;
  out.reserve(gbk.size());
  for (std::size_t i = 0; i < gbk.size();)
    if (!table.Take(gbk, i, out)) return std::nullopt;
  return out;
}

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
