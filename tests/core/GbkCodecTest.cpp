/*
 * Checks the conversions between GBK and UTF-8 and the one from GBK to UTF-16, which answer input
 * they cannot convert with an empty optional. Fixed byte strings test the UTF-8 pair in both
 * directions. The UTF-16 decoder is then run beside GbkToUtf8 over all one-byte and two-byte
 * inputs, with Utf8Of turning its result into UTF-8 for the comparison. The plain Chinese literals
 * must be compiled as UTF-8 for the expected values to hold.
 */
#include <gtest/gtest.h>

#include "core/GbkCodec.h"

using namespace zarq;

TEST(GbkCodec, ConvertsBothWays) {
  EXPECT_EQ(Utf8ToGbk("进入"), std::optional<std::string>("\xBD\xF8\xC8\xEB"));
  EXPECT_EQ(GbkToUtf8("\xBD\xF8\xC8\xEB"), std::optional<std::string>("进入"));
  EXPECT_EQ(GbkToUtf8("A\r\nB"), std::optional<std::string>("A\r\nB"));
  EXPECT_EQ(Utf8ToGbk("："), std::optional<std::string>("\xA3\xBA"));
  EXPECT_EQ(GbkToUtf8(""), std::optional<std::string>(""));
}

TEST(GbkCodec, SingleByteEuroAsInTheWindowsCodePage) { EXPECT_EQ(GbkToUtf8("\x80"), std::optional<std::string>("€")); }

TEST(GbkCodec, RefusesWhatItCannotConvert) {
  struct Case {
    const char* name;
    std::string bytes;
  };
  for (const Case& c :
       {Case{"truncated lead byte", "A\xB0"}, Case{"0xFF", "\xFF"}, Case{"bad trail byte", "\xB0\x20"}}) {
    EXPECT_EQ(GbkToUtf8(c.bytes), std::nullopt) << c.name;
  }
  EXPECT_EQ(Utf8ToGbk("😀"), std::nullopt);         // outside GBK
  EXPECT_EQ(Utf8ToGbk("\xE8\xBF"), std::nullopt);  // broken UTF-8
  // Gbk reports the same failure by throwing, where Utf8ToGbk returns nullopt.
  EXPECT_THROW(Gbk("😀"), std::invalid_argument);
}

namespace {

// UTF-16 to UTF-8, written out here so that GbkToUtf16 is checked against
// iconv's UTF-8 and not against its own decoding.
std::string Utf8Of(const std::u16string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    // Joins a surrogate pair and steps over its second half. For D83D DE00 this gives 10000 + (3D
    // << 10) + 200 = 1F600.
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size()) c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | c >> 6);
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      // U+20AC, for example, becomes E2 82 AC: the top four bits, then six, then six.
      out += static_cast<char>(0xE0 | c >> 12);
      out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | c >> 18);
      out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
      out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

}  // namespace

TEST(GbkToUtf16, GivesWhatGbkToUtf8GivesForEveryByteAndPair) {
  int taken = 0;
  for (int first = 0; first < 256; ++first) {
    // -1 stands for no second byte, so each first byte is also tried alone.
    for (int second = -1; second < 256; ++second) {
      std::string gbk(1, static_cast<char>(first));
      if (second >= 0) gbk += static_cast<char>(second);
      const std::optional<std::string> utf8 = GbkToUtf8(gbk);
      const std::optional<std::u16string> utf16 = GbkToUtf16(gbk);
      ASSERT_EQ(utf16.has_value(), utf8.has_value()) << std::hex << first << " " << second;
      if (utf16) {
        ASSERT_EQ(Utf8Of(*utf16), *utf8) << std::hex << first << " " << second;
        ++taken;
      }
    }
  }
  // Every pair of a lead byte 81-FE with a second byte 40-FE but 7F, and more.
  EXPECT_GT(taken, 126 * 190);
}

TEST(GbkToUtf16, TextsOfSeveralCharacters) {
  EXPECT_EQ(GbkToUtf16(""), std::u16string());
  EXPECT_EQ(GbkToUtf16("\xBD\xF8\xC8\xEB"), u"进入");
  EXPECT_EQ(GbkToUtf16("A\r\nB"), u"A\r\nB");
  EXPECT_EQ(GbkToUtf16("A\x80\xBD\xF8\xA3\xBA"), u"A€进：");
  // The explicit length keeps the leading zero byte; a bare literal would end there and give an
  // empty text.
  EXPECT_EQ(GbkToUtf16(std::string("\0\xB0\xA1", 3)), std::u16string(u"\0啊", 2));
}

TEST(GbkToUtf16, RefusesATextWithAnyByteItCannotConvert) {
  struct Case {
    const char* name;
    std::string bytes;
  };
  for (const Case& c : {Case{"truncated lead byte", "A\xB0"}, Case{"lead byte alone", "\xB0"}, Case{"0xFF", "\xFF"},
                        Case{"bad trail byte", "\xB0\x20"}, Case{"line break after a lead byte", "\xB0\r\n"},
                        Case{"bad pair behind good ones", "\xBD\xF8\xC8\xEB\xB0\x20"},
                        Case{"truncated after good ones", "\xBD\xF8\xC8"}}) {
    EXPECT_EQ(GbkToUtf16(c.bytes), std::nullopt) << c.name;
    EXPECT_EQ(GbkToUtf8(c.bytes), std::nullopt) << c.name;
  }
  // A refusal leaves nothing behind for the next text of the same lead byte.
  EXPECT_EQ(GbkToUtf16("\xB0\xA1"), u"啊");
}
