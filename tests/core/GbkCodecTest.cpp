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
  EXPECT_THROW(Gbk("😀"), std::invalid_argument);
}
