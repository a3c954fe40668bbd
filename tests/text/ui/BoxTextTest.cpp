#include "text/ui/BoxText.h"

#include <gtest/gtest.h>

#include "core/GbkCodec.h"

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
  const QString shown = ToBoxText(Gbk("甲") + "\xFF" + "A");  // FF is no GBK byte
  EXPECT_EQ(shown, QString::fromUtf8("甲") + QChar::ReplacementCharacter + "A");
  EXPECT_EQ(FromBoxText(shown), std::nullopt);
  EXPECT_EQ(FromBoxText(QString()), GbkText());
}
