#include "app/instance_channel.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocalSocket>
#include <QLockFile>
#include <QProcessEnvironment>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <cerrno>
#include <cstring>

namespace taliro {
namespace {

// How long the running program gives one connection for its message: half of what a start
// waits, so that a start that is served in time gets its answer in time.
constexpr int kConnectionDeadlineMs = InstanceChannel::kDefaultTimeoutMs / 2;
constexpr size_t kMaxConnections = 4;
// A path is short; anything longer is not one of ours.
constexpr quint32 kLongestMessage = 16 * 1024;
constexpr char kAck = 'A';
// Longer display names are hashed.
constexpr qsizetype kLongestReadableName = 48;

bool IsPrivateDirectory(const QByteArray& path) {
  struct stat info {};
  return ::lstat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
         info.st_uid == ::getuid() && (info.st_mode & 0077) == 0;
}

}  // namespace

QString InstanceChannel::DefaultDirectory() {
  // Qt makes sure the runtime directory belongs to the user and is 0700; when it cannot,
  // it gives nothing, and "/taliro" must never be the answer.
  const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (!runtime.isEmpty() && IsPrivateDirectory(QFile::encodeName(runtime)) &&
      ::access(QFile::encodeName(runtime).constData(), W_OK | X_OK) == 0)
    return runtime + QStringLiteral("/taliro");
  return QDir::tempPath() + QStringLiteral("/taliro-") + QString::number(::getuid());
}

QString InstanceChannel::ChannelName(const QString& platform, const QProcessEnvironment& env) {
  QString display;
  if (platform == QLatin1String("xcb")) {
    // [host]:number[.screen]: the screens of one server are one display for the user.
    display = env.value(QStringLiteral("DISPLAY"));
    const qsizetype colon = display.lastIndexOf(QLatin1Char(':'));
    if (colon >= 0) {
      QString host = display.left(colon);
      if (host == QLatin1String("unix")) host.clear();
      qsizetype end = colon + 1;
      while (end < display.size() && display[end].isDigit()) ++end;
      display = host + QLatin1Char(':') + display.mid(colon + 1, end - colon - 1);
    }
  } else if (platform.startsWith(QLatin1String("wayland"))) {
    display = env.value(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-0"));
    if (!display.startsWith(QLatin1Char('/')))
      display = env.value(QStringLiteral("XDG_RUNTIME_DIR")) + QLatin1Char('/') + display;
  }
  QString name =
      QStringLiteral("instance-") + QString::fromLatin1(QUrl::toPercentEncoding(platform));
  if (display.isEmpty()) return name;
  const QByteArray readable = QUrl::toPercentEncoding(display, ":");
  // The socket's whole path must fit an address of a few score bytes.
  if (readable.size() <= kLongestReadableName)
    return name + QLatin1Char('-') + QString::fromLatin1(readable);
  return name + QLatin1Char('-') +
         QString::fromLatin1(QCryptographicHash::hash(display.toUtf8(), QCryptographicHash::Sha256)
                                 .toHex()
                                 .left(32));
}

QString InstanceChannel::DefaultName() {
  return ChannelName(QGuiApplication::platformName(), QProcessEnvironment::systemEnvironment());
}

InstanceChannel::InstanceChannel(QString directory, QString name, QObject* parent)
    : QObject(parent), directory_(std::move(directory)), name_(std::move(name)) {}

InstanceChannel::~InstanceChannel() {
  for (QLocalSocket* socket : std::deque(connections_)) Drop(socket, true);
  if (listenFd_ >= 0) {
    delete notifier_;
    ::close(listenFd_);
    ::unlink(QFile::encodeName(SocketPath()).constData());
  }
  if (spareFd_ >= 0) ::close(spareFd_);
}

QString InstanceChannel::SocketPath() const { return directory_ + QLatin1Char('/') + name_; }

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
  QLockFile lock(SocketPath() + QStringLiteral(".lock"));
  if (!lock.tryLock(timeoutMs_)) return Role::Alone;

  QLocalSocket probe;
  probe.connectToServer(SocketPath());
  if (probe.waitForConnected(timeoutMs_)) {
    probe.abort();
    if (file.isEmpty()) return Role::Alone;
    // Somebody listens: opening the file here as well would give it two writers.
    return HandOver(file) ? Role::HandedOver : Role::NoAnswer;
  }
  // Nobody answers: what lies there was left by a program that ended without closing it.
  ::unlink(QFile::encodeName(SocketPath()).constData());
  return Listen() ? Role::Primary : Role::Alone;
}

bool InstanceChannel::Listen() {
  const QByteArray path = QFile::encodeName(SocketPath());
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  if (static_cast<size_t>(path.size()) >= sizeof addr.sun_path) return false;
  std::memcpy(addr.sun_path, path.constData(), static_cast<size_t>(path.size()));
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  if (::bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0 ||
      ::chmod(path.constData(), 0600) != 0 || ::listen(fd, 64) != 0) {
    ::close(fd);
    return false;
  }
  listenFd_ = fd;
  spareFd_ = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  notifier_ = new QSocketNotifier(listenFd_, QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &InstanceChannel::OnAcceptable);
  return true;
}

bool InstanceChannel::HandOver(const QString& file) const {
  QByteArray message;
  QDataStream out(&message, QIODevice::WriteOnly);
  out << file.toUtf8();
  const QDeadlineTimer deadline(timeoutMs_);
  // A connection the running program let go of under a flood is tried again while time is
  // left; one it keeps open without answering is not.
  while (!deadline.hasExpired()) {
    QLocalSocket socket;
    socket.connectToServer(SocketPath());
    if (!socket.waitForConnected(static_cast<int>(deadline.remainingTime()))) return false;
    socket.write(message);
    if (!socket.waitForBytesWritten(static_cast<int>(deadline.remainingTime()))) {
      if (socket.state() == QLocalSocket::ConnectedState) return false;
      continue;
    }
    // The path counts as taken only once the other side says so.
    while (socket.bytesAvailable() < 1 && socket.state() == QLocalSocket::ConnectedState &&
           !deadline.hasExpired())
      socket.waitForReadyRead(static_cast<int>(deadline.remainingTime()));
    char ack = 0;
    if (socket.bytesAvailable() > 0) return socket.getChar(&ack) && ack == kAck;
    if (socket.state() == QLocalSocket::ConnectedState) return false;
    QThread::msleep(50);
  }
  return false;
}

void InstanceChannel::OnAcceptable() {
  for (;;) {
    int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd >= 0) {
      Serve(fd);
      continue;
    }
    if (errno == EINTR || errno == ECONNABORTED) continue;
    if (errno == EAGAIN || errno == EWOULDBLOCK) return;
    if ((errno == EMFILE || errno == ENFILE) && spareFd_ >= 0) {
      // Out of descriptors: the waiting connection is refused, or it would wake us for ever.
      ::close(spareFd_);
      fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
      if (fd >= 0) ::close(fd);
      spareFd_ = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
      continue;
    }
    // Whatever else went wrong, the socket stays; listen again in a moment.
    notifier_->setEnabled(false);
    QTimer::singleShot(100, notifier_, [notifier = notifier_] { notifier->setEnabled(true); });
    return;
  }
}

void InstanceChannel::Serve(int fd) {
  auto* socket = new QLocalSocket(this);
  if (!socket->setSocketDescriptor(fd, QLocalSocket::ConnectedState, QIODevice::ReadWrite)) {
    ::close(fd);
    delete socket;
    return;
  }
  // Qt reads no more than one message's worth; a sender streaming more waits, then is cut.
  socket->setReadBufferSize(sizeof(quint32) + kLongestMessage);
  connections_.push_back(socket);
  while (connections_.size() > kMaxConnections) Drop(connections_.front(), true);

  auto* deadline = new QTimer(socket);
  deadline->setSingleShot(true);
  connect(deadline, &QTimer::timeout, this, [this, socket] { Drop(socket, true); });
  deadline->start(std::min(kConnectionDeadlineMs, timeoutMs_ / 2));
  connect(socket, &QLocalSocket::readyRead, this, [this, socket] { OnReadyRead(socket); });
  connect(socket, &QLocalSocket::disconnected, this, [this, socket] { Drop(socket, true); });
  if (socket->bytesAvailable() > 0) OnReadyRead(socket);
}

void InstanceChannel::OnReadyRead(QLocalSocket* socket) {
  if (socket->bytesAvailable() < static_cast<qint64>(sizeof(quint32))) return;
  quint32 length = 0;
  {
    const QByteArray head = socket->peek(sizeof(quint32));
    QDataStream peek(head);
    peek >> length;
  }
  if (length == 0xFFFFFFFFu || length > kLongestMessage) {
    Drop(socket, true);
    return;
  }
  if (socket->bytesAvailable() < static_cast<qint64>(sizeof(quint32) + length)) return;
  QByteArray bytes;
  QDataStream in(socket);
  in >> bytes;
  const QString path = QString::fromUtf8(bytes);
  if (in.status() != QDataStream::Ok || !QFileInfo(path).isAbsolute()) {
    Drop(socket, true);
    return;
  }
  // One message per connection: whatever follows is never read.
  socket->putChar(kAck);
  socket->flush();
  Drop(socket, false);
  emit FileReceived(path);
}

void InstanceChannel::Drop(QLocalSocket* socket, bool abort) {
  const auto it = std::find(connections_.begin(), connections_.end(), socket);
  if (it == connections_.end()) return;
  connections_.erase(it);
  socket->disconnect(this);
  if (abort)
    socket->abort();
  else
    socket->disconnectFromServer();
  socket->deleteLater();
}

}  // namespace taliro
