#include <gtest/gtest.h>

#include "ScriptedPlatform.h"
#include "platform/ui/QtPlatform.h"

using namespace zarq;

TEST(QtPlatform, FilterBecomesQtNameFilters) {
  EXPECT_EQ(platform::ToQtNameFilters("nes文件(*.nes)|*.nes"),
            QStringList{QString::fromUtf8("nes文件(*.nes) (*.nes)")});
  EXPECT_EQ(platform::ToQtNameFilters("位图|*.bmp|全部|*.*").size(), 2);
  EXPECT_EQ(platform::ToQtNameFilters("x|*.a;*.b").front(), "x (*.a *.b)");
  EXPECT_TRUE(platform::ToQtNameFilters("").isEmpty());
}

TEST(QtPlatform, DefaultExtensionOnlyWhenMissing) {
  EXPECT_EQ(platform::WithDefaultExtension("/t/a", ".nes"), "/t/a.nes");
  EXPECT_EQ(platform::WithDefaultExtension("/t/a", "nes"), "/t/a.nes");
  EXPECT_EQ(platform::WithDefaultExtension("/t/a.bin", ".nes"), "/t/a.bin");
  EXPECT_EQ(platform::WithDefaultExtension("", ".nes"), "");
}

TEST(ScriptedPlatform, RecordsMessagesAndAnswersFromItsQueue) {
  test::ScriptedScope s;
  s.ui.answers.push_back(platform::Answer::No);
  EXPECT_EQ(platform::Current().MessageBox("问", "检查更新", platform::Buttons::YesNo, platform::Icon::Question),
            platform::Answer::No);
  EXPECT_EQ(platform::Current().MessageBox("好", "信息："), platform::Answer::Ok);
  ASSERT_EQ(s.ui.messages.size(), 2u);
  EXPECT_EQ(s.ui.messages[0].title, "检查更新");
  EXPECT_EQ(s.ui.messages[0].icon, platform::Icon::Question);
  EXPECT_EQ(s.ui.messages[1].text, "好");
  EXPECT_EQ(s.ui.messages[1].icon, platform::Icon::None);
}
