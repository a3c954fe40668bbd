// Downloads against a small HTTP server of the test's own on 127.0.0.1.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>

#include "platform/ui/QtPlatform.h"

using namespace zarq;

namespace {

class LocalServer {
 public:
  // An empty reply keeps every connection open without answering.
  explicit LocalServer(QByteArray body, bool answer = true) : body_(std::move(body)), answer_(answer) {
    EXPECT_TRUE(server_.listen(QHostAddress::LocalHost, 0));
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
      while (QTcpSocket* socket = server_.nextPendingConnection()) {
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { Serve(socket); });
      }
    });
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(server_.serverPort()) + "/update"; }
  int requests = 0;

 private:
  void Serve(QTcpSocket* socket) {
    request_ += socket->readAll();
    if (!request_.contains("\r\n\r\n")) return;
    ++requests;
    if (!answer_) return;
    socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: " +
                  QByteArray::number(body_.size()) + "\r\nConnection: close\r\n\r\n" + body_);
    socket->disconnectFromHost();
  }

  QTcpServer server_;
  QByteArray body_;
  QByteArray request_;
  bool answer_;
};

}  // namespace

TEST(QtPlatformHttp, ServedPageArrivesWhole) {
  LocalServer server(QByteArray("<html>最新版本 ZarqHV2.1 </html>"));
  platform::QtPlatform desktop;
  const platform::HttpResult r = desktop.HttpGet(server.Url(), 5000, 1 << 20);
  EXPECT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.body, "<html>最新版本 ZarqHV2.1 </html>");
  EXPECT_EQ(server.requests, 1);
}

TEST(QtPlatformHttp, ServerThatNeverAnswersEndsAtTheTimeout) {
  LocalServer server(QByteArray(), false);
  platform::QtPlatform desktop;
  QElapsedTimer clock;
  clock.start();
  const platform::HttpResult r = desktop.HttpGet(server.Url(), 500, 1 << 20);
  EXPECT_FALSE(r.ok);
  EXPECT_FALSE(r.error.empty());
  EXPECT_EQ(server.requests, 1);
  // Not a speed measure: the call must come back instead of hanging.
  EXPECT_LT(clock.elapsed(), 500 + 10000);
}

TEST(QtPlatformHttp, PageOverTheLimitIsRefused) {
  LocalServer server(QByteArray(4096, 'x'));
  platform::QtPlatform desktop;
  const platform::HttpResult r = desktop.HttpGet(server.Url(), 5000, 1000);
  EXPECT_FALSE(r.ok);
  EXPECT_TRUE(r.body.empty());
}

TEST(QtPlatformHttp, OnlyWebAddressesAreFetched) {
  platform::QtPlatform desktop;
  for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "", "not an address"}) {
    const platform::HttpResult r = desktop.HttpGet(url, 500, 1000);
    EXPECT_FALSE(r.ok) << url;
  }
}
