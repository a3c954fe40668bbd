/*
 * Checks the texts around the main window: settings read from an INI file, the about text built
 * from them, and the menu captions. The settings tests write small files into a temporary folder
 * and load them into a UserSettings that the caller owns. LoadUserSettings returns false for a
 * file it cannot read properly, but true for one that is absent, and in the cases tested here the
 * fields it did not find end up empty.
 */
#include <gtest/gtest.h>

#include "TestImage.h"
#include "core/ui/AboutBox.h"
#include "core/ui/MenuText.h"
#include "core/ui/UserSettings.h"

using namespace zarq;

namespace {
QString PathOf(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }
}  // namespace

TEST(UserSettings, ReadsEveryKeyOfTheFile) {
  test::TempDir dir;
  test::WriteText(dir / "settings.ini",
                  "[Links]\nUpdatePageUrl=https://u.example.org/p\nDownloadPageUrl=https://d.example.org/\n"
                  "ForumPageUrl=https://f.example.org/\nMainGroupLink=https://m.example.org/\n"
                  "ModdingGroupLink=https://g.example.org/\n"
                  "[Credits]\nAuthorHandle=作者甲\nAuthorContact=10001\nCompilerHandle=整理乙\nCompilerContact=10002\n"
                  "MainGroupNumber=111\nModdingGroupNumber=222\nDonationPicture=/tmp/pay.png\nAboutYear=2012\n");
  UserSettings s;
  ASSERT_TRUE(LoadUserSettings(PathOf(dir / "settings.ini"), s));
  EXPECT_EQ(s.UpdatePageUrl, "https://u.example.org/p");
  EXPECT_EQ(s.DownloadPageUrl, "https://d.example.org/");
  EXPECT_EQ(s.ForumPageUrl, "https://f.example.org/");
  EXPECT_EQ(s.MainGroupLink, "https://m.example.org/");
  EXPECT_EQ(s.ModdingGroupLink, "https://g.example.org/");
  EXPECT_EQ(s.AuthorHandle, QString::fromUtf8("作者甲"));
  EXPECT_EQ(s.AuthorContact, "10001");
  EXPECT_EQ(s.CompilerHandle, QString::fromUtf8("整理乙"));
  EXPECT_EQ(s.CompilerContact, "10002");
  EXPECT_EQ(s.MainGroupNumber, "111");
  EXPECT_EQ(s.ModdingGroupNumber, "222");
  EXPECT_EQ(s.DonationPicture, "/tmp/pay.png");
  EXPECT_EQ(s.AboutYear, "2012");
}

TEST(UserSettings, MissingFileOrKeysGiveEmptyDefaults) {
  test::TempDir dir;
  UserSettings s;
  // A value from an earlier load, to show that loading clears the fields rather than adding to
  // them.
  s.ForumPageUrl = "left over";
  // A missing file counts as success, so a user without settings sees no error.
  EXPECT_TRUE(LoadUserSettings(PathOf(dir / "none.ini"), s));
  EXPECT_TRUE(s.ForumPageUrl.isEmpty());
  EXPECT_TRUE(s.UpdatePageUrl.isEmpty());

  test::WriteText(dir / "part.ini", "[Links]\nForumPageUrl=https://f.example.org/\n");
  ASSERT_TRUE(LoadUserSettings(PathOf(dir / "part.ini"), s));
  EXPECT_EQ(s.ForumPageUrl, "https://f.example.org/");
  // The same object is loaded again; a key absent from the file reads as empty.
  EXPECT_TRUE(s.UpdatePageUrl.isEmpty());
  EXPECT_TRUE(s.DonationPicture.isEmpty());
}

TEST(UserSettings, ATextWithCommasStaysOneText) {
  test::TempDir dir;
  // In Qt's INI format an unquoted comma separates list items, so the value needs joining or other
  // care to come back with its comma and blank.
  test::WriteText(dir / "s.ini", "[Credits]\nAuthorHandle=甲, 乙\n");
  UserSettings s;
  ASSERT_TRUE(LoadUserSettings(PathOf(dir / "s.ini"), s));
  EXPECT_EQ(s.AuthorHandle, QString::fromUtf8("甲, 乙"));
}

TEST(UserSettings, MalformedFileIsReportedAndGivesDefaults) {
  test::TempDir dir;
  // The first line has no equals sign. The valid key below it must not be taken either, so a bad
  // file gives no half-read settings.
  test::WriteText(dir / "bad.ini", "not a setting\n[Links]\nUpdatePageUrl=https://u.example.org/\n");
  UserSettings s;
  EXPECT_FALSE(LoadUserSettings(PathOf(dir / "bad.ini"), s));
  EXPECT_TRUE(s.UpdatePageUrl.isEmpty());
  // A folder where the file should be.
  std::filesystem::create_directory(dir / "folder.ini");
  // Something exists at this path, so it is a failure and not the harmless case of a missing file.
  EXPECT_FALSE(LoadUserSettings(PathOf(dir / "folder.ini"), s));
}

TEST(UserSettings, FileLivesUnderTheUsersConfigFolder) {
  // Only the end of the path is compared, since the folder before it depends on the user and the
  // system.
  EXPECT_TRUE(UserSettingsPath().endsWith("/zarq-editor/settings.ini"));
}

TEST(AboutBox, ThreeParagraphsWithTheConfiguredDetails) {
  UserSettings s;
  // With nothing configured both breaks remain around an empty middle paragraph, and no blank is
  // left where year and author would have been joined.
  EXPECT_EQ(AboutText(s), "Zarq修改器V2.0\r\n\r\n\r\n\r\n");
  s.AboutYear = "2012";
  s.AuthorHandle = "作者甲";
  s.AuthorContact = "QQ 10001";
  EXPECT_EQ(AboutText(s), "Zarq修改器V2.0\r\n\r\n2012 作者甲\r\n\r\nQQ 10001");
}

TEST(MenuText, AcceleratorMovesOntoItsLetter) {
  struct Case {
    const char* stored;
    const char* shown;
  } cases[] = {
      {"文件&(F)", "文件(&F)"}, {"退出&(X)", "退出(&X)"}, {"Mapper&(M)", "Mapper(&M)"},
      {"转到194", "转到194"},   {"关于", "关于"},         {"坏&(", "坏&("},
  };
  // The ampersand moves from before the bracket to behind it, onto the letter. Captions without
  // one stay as they are, and so does "坏&(", where no letter follows the bracket.
  for (const Case& c : cases) EXPECT_EQ(MenuText(c.stored), QString::fromUtf8(c.shown)) << c.stored;
}
