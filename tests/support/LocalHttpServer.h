#pragma once
// A tiny HTTP server on 127.0.0.1 for download tests. It runs in the test's
// own thread, so it serves while the code under test waits in an event loop.
#include <QByteArray>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <string>

namespace zarq::test {

class LocalHttpServer {
 public:
  enum class Mode { Answer, NeverAnswer };

  explicit LocalHttpServer(QByteArray body, Mode mode = Mode::Answer) : body_(std::move(body)), mode_(mode) {
    listening_ = server_.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
      while (QTcpSocket* socket = server_.nextPendingConnection())
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { Serve(socket); });
    });
  }

  bool Listening() const { return listening_; }
  std::string Url(const std::string& path = "/update") const {
    return "http://127.0.0.1:" + std::to_string(server_.serverPort()) + path;
  }
  int requests = 0;

 private:
  void Serve(QTcpSocket* socket) {
    QByteArray request = socket->property("request").toByteArray() + socket->readAll();
    socket->setProperty("request", request);
    // Anything but plain HTTP (a TLS handshake, say) is turned away at once.
    if (request.size() >= 4 && !request.startsWith("GET ")) {
      socket->abort();
      return;
    }
    if (!request.contains("\r\n\r\n")) return;
    ++requests;
    if (mode_ == Mode::NeverAnswer) return;
    socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: " +
                  QByteArray::number(body_.size()) + "\r\nConnection: close\r\n\r\n" + body_);
    socket->disconnectFromHost();
  }

  QTcpServer server_;
  QByteArray body_;
  Mode mode_;
  bool listening_ = false;
};

}  // namespace zarq::test
