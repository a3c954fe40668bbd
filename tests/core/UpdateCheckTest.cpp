#include <gtest/gtest.h>

#include "ScriptedPlatform.h"
#include "core/UpdateCheck.h"

using namespace zarq;

TEST(UpdateCheck, PublishedVersionIsTheFourBytesBehindTheFirstMarker) {
  struct Case {
    std::string page;
    std::optional<std::string> version;
  } cases[] = {
      {"<p>最新版ZarqHV2.1</p>", "V2.1"},
      {"ZarqHV2.3ZarqHV9.9", "V2.3"},
      {"ZarqHV2", "V2"},  // fewer when the page ends first
      {"ZarqH", ""},
      {"zarqhV2.2", std::nullopt},  // the marker is case-sensitive
      {"V2.1", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(PublishedVersion(c.page), c.version) << c.page;
}

TEST(UpdateCheck, PlainWebAddressesAreTriedOverHttpsFirst) {
  EXPECT_EQ(SecureFormOf("http://example.org/p"), "https://example.org/p");
  EXPECT_EQ(SecureFormOf("HTTP://example.org/p"), "https://example.org/p");
  EXPECT_EQ(SecureFormOf("https://example.org/p"), "https://example.org/p");
  EXPECT_EQ(SecureFormOf("ftp://example.org/p"), "ftp://example.org/p");
  EXPECT_EQ(SecureFormOf("http:/"), "http:/");
}

TEST(UpdateCheck, OffersAnUpdateOnlyForAPageWithTheMarkerAndAnotherVersion) {
  struct Case {
    const char* what;
    platform::HttpResult download;
    bool newer;
  } cases[] = {
      {"same version", {true, "...ZarqHV2.1...", ""}, false},
      {"other version", {true, "...ZarqHV2.2...", ""}, true},
      {"short version", {true, "ZarqHV2", ""}, true},
      {"no marker", {true, "V2.2 is out", ""}, false},
      {"empty page", {true, "", ""}, false},
      {"failed download", {false, "ZarqHV2.2", "timed out"}, false},
  };
  for (const Case& c : cases) {
    test::ScriptedScope s;
    s.ui.downloads.push_back(c.download);
    const UpdateOffer offer = CheckForUpdate("https://example.org/update", "V2.1");
    EXPECT_EQ(offer.newer, c.newer) << c.what;
    EXPECT_EQ(offer.pageUrl, "https://example.org/update") << c.what;
    EXPECT_EQ(s.ui.requestedUrls, std::vector<std::string>{"https://example.org/update"}) << c.what;
  }
}

TEST(UpdateCheck, EmptyAddressSkipsTheDownload) {
  test::ScriptedScope s;
  s.ui.downloads.push_back({true, "ZarqHV9.9", ""});
  EXPECT_FALSE(CheckForUpdate("", "V2.1").newer);
  EXPECT_TRUE(s.ui.requestedUrls.empty());
}

TEST(UpdateCheck, PlainAddressIsReadAsGivenOnlyWhenHttpsFails) {
  {
    test::ScriptedScope s;
    s.ui.downloads.push_back({true, "ZarqHV2.2", ""});
    const UpdateOffer offer = CheckForUpdate("http://example.org/u", "V2.1");
    EXPECT_TRUE(offer.newer);
    EXPECT_EQ(offer.pageUrl, "https://example.org/u");
    EXPECT_EQ(s.ui.requestedUrls, std::vector<std::string>{"https://example.org/u"});
  }
  {
    test::ScriptedScope s;
    s.ui.downloads.push_back({false, "", "no TLS"});
    s.ui.downloads.push_back({true, "ZarqHV2.2", ""});
    const UpdateOffer offer = CheckForUpdate("http://example.org/u", "V2.1");
    EXPECT_TRUE(offer.newer);
    EXPECT_EQ(offer.pageUrl, "http://example.org/u");
    EXPECT_EQ(s.ui.requestedUrls, (std::vector<std::string>{"https://example.org/u", "http://example.org/u"}));
  }
  {
    test::ScriptedScope s;  // both fail: no question
    EXPECT_FALSE(CheckForUpdate("http://example.org/u", "V2.1").newer);
    EXPECT_EQ(s.ui.requestedUrls.size(), 2u);
  }
}
