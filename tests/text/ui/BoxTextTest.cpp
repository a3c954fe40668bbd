#include <gtest/gtest.h>

#include "core/GbkCodec.h"
#include "text/ui/BoxText.h"

using namespace zarq;

TEST(BoxText, LineBreaksAreCrLfInsideAndNewlinesInTheBox) {
  EXPECT_EQ(ToBoxText(Gbk("甲\r\n乙\r\n")), QString::fromUtf8("甲\n乙\n"));
  EXPECT_EQ(FromBoxText(QString::fromUtf8("甲\n乙")), Gbk("甲\r\n乙"));
  // A box that hands back CR LF itself does not double the CR.
  EXPECT_EQ(FromBoxText(QString::fromUtf8("甲\r\n乙")), Gbk("甲\r\n乙"));
  const GbkText stored = Gbk("\r\n【005甲】\r\n*012\r\n@");
  EXPECT_EQ(FromBoxText(ToBoxText(stored)), stored);
}

TEST(BoxText, TextsOutsideGbkAreNeverWrittenBack) {
  EXPECT_EQ(FromBoxText(QString::fromUtf8("甲\xF0\x9F\x98\x80")), std::nullopt);  // an emoji
  const QString shown = ToBoxText(Gbk("甲") + "\xFF" + "A");                      // FF is no GBK byte
  EXPECT_EQ(shown, QString::fromUtf8("甲") + QChar::ReplacementCharacter + "A");
  EXPECT_EQ(FromBoxText(shown), std::nullopt);
  EXPECT_EQ(FromBoxText(QString()), GbkText());
}

TEST(BoxText, OneLineControlsShowTheMarkupWithoutTheBreaks) {
  struct Case {
    const char* stored;
    const char* shown;
  } cases[] = {
      {"甲：\\\r\n乙", "甲：\\乙"},  // the break the game makes shows as its marker
      {"甲\\\r\n乙\\\r\n丙", "甲\\乙\\丙"},
      {"\r\n【005甲】\r\n@乙", "【005甲】@乙"},  // the decoder's breaks around the markup only lay it out
      {"甲\r乙\n丙", "甲乙丙"},                  // a stray CR or LF byte as well
      {"甲乙", "甲乙"},
  };
  for (const Case& c : cases) EXPECT_EQ(OneLineText(ToBoxText(Gbk(c.stored))), QString::fromUtf8(c.shown)) << c.shown;
}
