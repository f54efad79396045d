#include "platform/qt/raise_server.h"

#include <QLocalSocket>
#include <QPointer>

namespace {

constexpr QByteArrayView Request = "raise\n";
constexpr QByteArrayView Answer = "raised\n";

QString SocketPath(const std::string& directory) {
  return QString::fromStdString(directory + "/" + RaiseSocketName);
}

}  // namespace

bool RaiseServer::Listen(const std::string& directory, std::function<void()> raise) {
  raise_ = std::move(raise);
  const QString path = SocketPath(directory);
  QLocalServer::removeServer(path);
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  if (!server_.listen(path)) return false;
  QObject::connect(&server_, &QLocalServer::newConnection, &server_, [this] { Serve(); });
  return true;
}

void RaiseServer::Serve() {
  while (QLocalSocket* socket = server_.nextPendingConnection()) {
    QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    QPointer<QLocalSocket> guarded(socket);
    QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, guarded] {
      if (!guarded) return;
      // A request longer than the word is not ours: drop it unread.
      if (guarded->bytesAvailable() > Request.size() ||
          !Request.startsWith(guarded->peek(guarded->bytesAvailable()))) {
        guarded->abort();
        return;
      }
      if (guarded->bytesAvailable() < Request.size()) return;
      guarded->readAll();
      ++requests_;
      if (raise_) raise_();
      guarded->write(Answer.data(), Answer.size());
      guarded->disconnectFromServer();
    });
  }
}

bool AskRunningCopyToRaise(const std::string& directory, int timeoutMs) {
  QLocalSocket socket;
  socket.connectToServer(SocketPath(directory));
  if (!socket.waitForConnected(timeoutMs)) return false;
  socket.write(Request.data(), Request.size());
  if (!socket.waitForBytesWritten(timeoutMs)) return false;
  QByteArray answer;
  while (answer.size() < Answer.size() && socket.waitForReadyRead(timeoutMs))
    answer += socket.readAll();
  return answer == Answer;
}
