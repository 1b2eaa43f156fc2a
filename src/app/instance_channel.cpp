#include "app/instance_channel.h"

#include <sys/stat.h>
#include <unistd.h>
#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>

namespace taliro {
namespace {

constexpr int kTimeoutMs = 3000;
// A path is short; anything longer is not one of ours.
constexpr quint32 kLongestMessage = 64 * 1024;
constexpr char kAck = 'A';

}  // namespace

QString InstanceChannel::DefaultDirectory() {
  // Qt makes sure the runtime directory belongs to the user and is 0700.
  return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) +
         QStringLiteral("/taliro");
}

InstanceChannel::InstanceChannel(QString directory, QObject* parent)
    : QObject(parent), directory_(std::move(directory)) {}

InstanceChannel::~InstanceChannel() {
  if (server_) server_->close();
}

QString InstanceChannel::SocketPath() const { return directory_ + QStringLiteral("/instance"); }

bool InstanceChannel::PrepareDirectory() const {
  const QByteArray path = QFile::encodeName(directory_);
  if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) return false;
  struct stat info {};
  // Not followed if it is a link: somebody else's link must not lead our socket elsewhere.
  if (::lstat(path.constData(), &info) != 0 || !S_ISDIR(info.st_mode)) return false;
  if (info.st_uid != ::getuid()) return false;
  if ((info.st_mode & 0077) != 0 && ::chmod(path.constData(), 0700) != 0) return false;
  return true;
}

InstanceChannel::Role InstanceChannel::Start(const QString& file) {
  if (!PrepareDirectory()) return Role::Alone;
  // Two programs started at once must not both decide that nobody listens.
  QLockFile lock(directory_ + QStringLiteral("/instance.lock"));
  if (!lock.tryLock(kTimeoutMs)) return Role::Alone;

  QLocalSocket socket;
  socket.connectToServer(SocketPath());
  if (socket.waitForConnected(kTimeoutMs)) {
    if (file.isEmpty()) return Role::Alone;
    return HandOver(socket, file) ? Role::HandedOver : Role::Alone;
  }

  // Nobody answers: what lies there was left by a program that ended without closing it.
  QLocalServer::removeServer(SocketPath());
  server_ = new QLocalServer(this);
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  if (!server_->listen(SocketPath())) {
    delete server_;
    server_ = nullptr;
    return Role::Alone;
  }
  connect(server_, &QLocalServer::newConnection, this, &InstanceChannel::OnNewConnection);
  return Role::Primary;
}

bool InstanceChannel::HandOver(QLocalSocket& socket, const QString& file) const {
  QByteArray message;
  QDataStream out(&message, QIODevice::WriteOnly);
  out << file.toUtf8();
  socket.write(message);
  if (!socket.waitForBytesWritten(kTimeoutMs)) return false;
  // The path counts as taken only once the other side says so.
  while (socket.bytesAvailable() < 1)
    if (!socket.waitForReadyRead(kTimeoutMs)) return false;
  char ack = 0;
  return socket.getChar(&ack) && ack == kAck;
}

void InstanceChannel::OnNewConnection() {
  while (QLocalSocket* socket = server_->nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] { OnReadyRead(socket); });
    if (socket->bytesAvailable() > 0) OnReadyRead(socket);
  }
}

void InstanceChannel::OnReadyRead(QLocalSocket* socket) {
  if (socket->bytesAvailable() < static_cast<qint64>(sizeof(quint32))) return;
  QDataStream in(socket);
  quint32 length = 0;
  {
    const QByteArray head = socket->peek(sizeof(quint32));
    QDataStream peek(head);
    peek >> length;
  }
  if (length == 0xFFFFFFFFu || length > kLongestMessage) {
    socket->abort();
    return;
  }
  if (socket->bytesAvailable() < static_cast<qint64>(sizeof(quint32) + length)) return;
  QByteArray bytes;
  in >> bytes;
  const QString path = QString::fromUtf8(bytes);
  if (in.status() != QDataStream::Ok || !QFileInfo(path).isAbsolute()) {
    socket->abort();
    return;
  }
  socket->putChar(kAck);
  socket->flush();
  emit FileReceived(path);
}

}  // namespace taliro
