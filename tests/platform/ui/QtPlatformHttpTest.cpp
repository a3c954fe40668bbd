// Downloads against a small HTTP server of the test's own on 127.0.0.1.
#include <gtest/gtest.h>

#include <QElapsedTimer>

#include "LocalHttpServer.h"
#include "platform/ui/QtPlatform.h"

using namespace zarq;

using test::LocalHttpServer;

TEST(QtPlatformHttp, ServedPageArrivesWhole) {
  LocalHttpServer server(QByteArray("<html>最新版本 ZarqHV2.1 </html>"));
  ASSERT_TRUE(server.Listening());
  platform::QtPlatform desktop;
  // The limit of 1 << 20 is 1,048,576 bytes, far above this page, so only the transfer itself can
  // decide the result.
  const platform::HttpResult r = desktop.HttpGet(server.Url(), 5000, 1 << 20);
  EXPECT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.body, "<html>最新版本 ZarqHV2.1 </html>");
  EXPECT_EQ(server.requests, 1);
}

TEST(QtPlatformHttp, ServerThatNeverAnswersEndsAtTheTimeout) {
  LocalHttpServer server(QByteArray(), LocalHttpServer::Mode::NeverAnswer);
  platform::QtPlatform desktop;
  QElapsedTimer clock;
  clock.start();
  const platform::HttpResult r = desktop.HttpGet(server.Url(), 500, 1 << 20);
  EXPECT_FALSE(r.ok);
  EXPECT_FALSE(r.error.empty());
  // One counted request shows that the server was reached, so the failure comes from waiting for
  // the answer and not from a refused connection.
  EXPECT_EQ(server.requests, 1);
  // Not a speed measure: the call must come back instead of hanging.
  EXPECT_LT(clock.elapsed(), 500 + 10000);
}

TEST(QtPlatformHttp, PageOverTheLimitIsRefused) {
  LocalHttpServer server(QByteArray(4096, 'x'));
  platform::QtPlatform desktop;
  // 4096 bytes are served against a limit of 1000. The result carries no partial body, so a caller
  // never gets the first 1000 bytes as if they were the page.
  const platform::HttpResult r = desktop.HttpGet(server.Url(), 5000, 1000);
  EXPECT_FALSE(r.ok);
  EXPECT_TRUE(r.body.empty());
}

TEST(QtPlatformHttp, OnlyWebAddressesAreFetched) {
  platform::QtPlatform desktop;
  // Two schemes other than the web ones, an empty string and a text without a scheme: each has to
  // come back as a failed result.
  for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "", "not an address"}) {
    const platform::HttpResult r = desktop.HttpGet(url, 500, 1000);
    EXPECT_FALSE(r.ok) << url;
  }
}
