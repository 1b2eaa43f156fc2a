#include "app/instance_channel.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDataStream>
#include <QFileInfo>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <cstring>
#include <memory>

namespace taliro {
namespace {

// The other program's side runs on a thread of its own: it blocks until this one answers.
InstanceChannel::Role StartElsewhere(const QString& directory, const QString& file) {
  InstanceChannel::Role role = InstanceChannel::Role::Alone;
  std::unique_ptr<QThread> thread(QThread::create([&] {
    InstanceChannel other(directory);
    role = other.Start(file);
  }));
  thread->start();
  while (!thread->wait(5)) QCoreApplication::processEvents();
  return role;
}

mode_t ModeOf(const QString& path) {
  struct stat info {};
  ::lstat(QFile::encodeName(path).constData(), &info);
  return info.st_mode & 07777;
}

TEST(InstanceChannel, LaterStartHandsItsFileToTheRunningProgram) {
  QTemporaryDir dir;
  const QString channelDir = dir.filePath(QStringLiteral("taliro"));
  InstanceChannel first(channelDir);
  ASSERT_EQ(first.Start(QString()), InstanceChannel::Role::Primary);
  EXPECT_EQ(ModeOf(channelDir), 0700u);

  QSignalSpy received(&first, &InstanceChannel::FileReceived);
  const QString file = QString::fromUtf8("/home/u/домашен бюджет.tlr");
  EXPECT_EQ(StartElsewhere(channelDir, file), InstanceChannel::Role::HandedOver);
  ASSERT_EQ(received.count(), 1);
  EXPECT_EQ(received[0][0].toString(), file);

  // Without a file there is nothing to hand over; that start goes on by itself.
  EXPECT_EQ(StartElsewhere(channelDir, QString()), InstanceChannel::Role::Alone);
  EXPECT_EQ(received.count(), 1);
}

TEST(InstanceChannel, SocketLeftByACrashIsTakenOver) {
  QTemporaryDir dir;
  const QString channelDir = dir.filePath(QStringLiteral("taliro"));
  ASSERT_EQ(::mkdir(QFile::encodeName(channelDir).constData(), 0755), 0);
  {
    // A socket bound and never unlinked, as a killed program leaves it.
    InstanceChannel probe(channelDir);
    const QByteArray path = QFile::encodeName(probe.SocketPath());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strncpy(addr.sun_path, path.constData(), sizeof(addr.sun_path) - 1);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)), 0);
    ::close(fd);
    ASSERT_TRUE(QFileInfo::exists(probe.SocketPath()));
  }
  InstanceChannel second(channelDir);
  EXPECT_EQ(second.Start(QStringLiteral("/tmp/a.tlr")), InstanceChannel::Role::Primary);
  // The directory another program left open to others is closed again.
  EXPECT_EQ(ModeOf(channelDir), 0700u);
  QSignalSpy received(&second, &InstanceChannel::FileReceived);
  EXPECT_EQ(StartElsewhere(channelDir, QStringLiteral("/tmp/b.tlr")),
            InstanceChannel::Role::HandedOver);
  EXPECT_EQ(received.count(), 1);
}

TEST(InstanceChannel, MessagesThatAreNoAbsolutePathAreRefused) {
  QTemporaryDir dir;
  const QString channelDir = dir.filePath(QStringLiteral("taliro"));
  InstanceChannel first(channelDir);
  ASSERT_EQ(first.Start(QString()), InstanceChannel::Role::Primary);
  QSignalSpy received(&first, &InstanceChannel::FileReceived);

  // True when the program hung up on the sender without an answer.
  const auto droppedBy = [&](const QByteArray& bytes) {
    QLocalSocket socket;
    socket.connectToServer(first.SocketPath());
    if (!socket.waitForConnected(1000)) return false;
    socket.write(bytes);
    socket.flush();
    for (int i = 0; i < 200 && socket.state() == QLocalSocket::ConnectedState; ++i)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return socket.state() != QLocalSocket::ConnectedState && socket.bytesAvailable() == 0;
  };
  QByteArray relative;
  {
    QDataStream out(&relative, QIODevice::WriteOnly);
    out << QByteArray("relative.tlr");
  }
  EXPECT_TRUE(droppedBy(relative));
  QByteArray huge;
  {
    QDataStream out(&huge, QIODevice::WriteOnly);
    out << quint32(0x7FFFFFFF);
  }
  EXPECT_TRUE(droppedBy(huge));
  EXPECT_EQ(received.count(), 0);
  // And the channel still serves the next start.
  EXPECT_EQ(StartElsewhere(channelDir, QStringLiteral("/tmp/c.tlr")),
            InstanceChannel::Role::HandedOver);
  EXPECT_EQ(received.count(), 1);
}

}  // namespace
}  // namespace taliro
