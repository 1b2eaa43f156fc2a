/*
 * Starts the channel that lets a second start of the program pass its file to the one already
 * running, and checks which Role comes out: Primary, HandedOver, Alone or NoAnswer. A started
 * channel listens on a socket in a directory of mode 0700 and emits FileReceived for a path it
 * accepts. Listener and test share one thread, so a hand-over works only while that thread runs
 * its event loop. StartElsewhere therefore puts the second start on another thread and pumps
 * events here until it ends. Raw sockets and QLocalSocket stand in for crashed, hanging and
 * misbehaving programs.
 */
#include "app/instance_channel.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcessEnvironment>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace taliro {
namespace {

// The other program's side runs on a thread of its own: it blocks until this one answers.
InstanceChannel::Role StartElsewhere(const QString& directory, const QString& file,
                                     const QString& name = InstanceChannel::DefaultName(),
                                     int timeoutMs = InstanceChannel::kDefaultTimeoutMs) {
  // Written by the other thread and read here only after wait() has reported its end, so the two
  // never touch it at the same time.
  InstanceChannel::Role role = InstanceChannel::Role::Alone;
  // The lambda captures by reference. The arguments and role stay valid because this function does
  // not return before the thread has finished.
  std::unique_ptr<QThread> thread(QThread::create([&] {
    // Built inside the thread, so that the channel and what it creates belong to the thread that
    // uses them, and destroyed there before the thread ends.
    InstanceChannel other(directory, name);
    other.SetTimeout(timeoutMs);
    role = other.Start(file);
  }));
  // Waits in slices of 5 ms with event processing in between. One long wait would stop the running
  // channel in this thread from accepting and answering, and the start would run into its timeout.
  thread->start();
  while (!thread->wait(5)) QCoreApplication::processEvents();
  return role;
}

// Uses lstat, so a symbolic link is reported as itself and not as the directory it points to.
mode_t ModeOf(const QString& path) {
  // Zeroed, so a path that cannot be read gives mode 0, which fails a comparison with 0700.
  struct stat info {};
  ::lstat(QFile::encodeName(path).constData(), &info);
  // Drops the file type and keeps the permission bits along with setuid, setgid and sticky: a
  // directory's 040700 becomes 0700.
  return info.st_mode & 07777;
}

TEST(InstanceChannel, LaterStartHandsItsFileToTheRunningProgram) {
  QTemporaryDir dir;
  // The subdirectory does not exist yet; Start() has to create it, and the mode checked below is
  // the one it gave.
  const QString channelDir = dir.filePath(QStringLiteral("taliro"));
  InstanceChannel first(channelDir);
  ASSERT_EQ(first.Start(QString()), InstanceChannel::Role::Primary);
  EXPECT_EQ(ModeOf(channelDir), 0700u);

  QSignalSpy received(&first, &InstanceChannel::FileReceived);
  // A space and Cyrillic letters show that the path survives the encoding on both sides of the
  // socket.
  const QString file = QString::fromUtf8("/home/u/домашен бюджет.tlr");
  EXPECT_EQ(StartElsewhere(channelDir, file), InstanceChannel::Role::HandedOver);
  // No events run between the return of StartElsewhere and this count, so the signal must be out
  // by the time the sender is told HandedOver. The assertion also guards the index below.
  ASSERT_EQ(received.count(), 1);
  EXPECT_EQ(received[0][0].toString(), file);

  // Without a file there is nothing to hand over; that start goes on by itself.
  EXPECT_EQ(StartElsewhere(channelDir, QString()), InstanceChannel::Role::Alone);
  EXPECT_EQ(received.count(), 1);
}

TEST(InstanceChannel, SocketLeftByACrashIsTakenOver) {
  QTemporaryDir dir;
  const QString channelDir = dir.filePath(QStringLiteral("taliro"));
  // Made beforehand with a wider mode than 0700, so that the check at the end shows Start()
  // tightening a directory it did not create.
  ASSERT_EQ(::mkdir(QFile::encodeName(channelDir).constData(), 0755), 0);
  {
    // A socket bound and never unlinked, as a killed program leaves it.
    InstanceChannel probe(channelDir);
    // The probe is never started; it only tells which path a channel in this directory uses.
    const QByteArray path = QFile::encodeName(probe.SocketPath());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    // Copies at most one byte less than the array holds. As addr starts zeroed, the path stays
    // terminated.
    std::strncpy(addr.sun_path, path.constData(), sizeof(addr.sun_path) - 1);
    // bind() creates the socket file, and closing the descriptor does not remove it. Without a
    // listen() a later connect is refused, which tells a dead socket from one with a program
    // behind it.
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)), 0);
    ::close(fd);
    ASSERT_TRUE(QFileInfo::exists(probe.SocketPath()));
  }
  // This start carries a file but finds nobody to take it, so it must become Primary instead of
  // HandedOver.
  InstanceChannel second(channelDir);
  EXPECT_EQ(second.Start(QStringLiteral("/tmp/a.tlr")), InstanceChannel::Role::Primary);
  // The directory another program left open to others is closed again.
  EXPECT_EQ(ModeOf(channelDir), 0700u);
  // A hand-over to the new Primary proves that it really listens on the path the dead socket
  // occupied.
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
    // Both ends of this connection live in the same thread, so the loop below moves the sender and
    // the channel forward together.
    QLocalSocket socket;
    socket.connectToServer(first.SocketPath());
    // A connection that never came about counts as a failure, not as being dropped.
    if (!socket.waitForConnected(1000)) return false;
    socket.write(bytes);
    socket.flush();
    // Up to 200 passes of at most 10 ms, so about two seconds, ending early once the channel hangs
    // up.
    for (int i = 0; i < 200 && socket.state() == QLocalSocket::ConnectedState; ++i)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // Any reply from the channel would be left here as unread bytes, so an empty buffer means it
    // hung up without a word.
    return socket.state() != QLocalSocket::ConnectedState && socket.bytesAvailable() == 0;
  };
  QByteArray relative;
  {
    // QDataStream writes a QByteArray as a 32-bit length followed by the bytes. "relative.tlr"
    // becomes 4 + 12 = 16 bytes: a well-formed message whose content is refused.
    QDataStream out(&relative, QIODevice::WriteOnly);
    out << QByteArray("relative.tlr");
  }
  EXPECT_TRUE(droppedBy(relative));
  QByteArray huge;
  {
    QDataStream out(&huge, QIODevice::WriteOnly);
    // Only a length, 2147483647, with no data after it. The channel has to refuse on the length
    // alone, since the announced bytes never come.
    out << quint32(0x7FFFFFFF);
  }
  EXPECT_TRUE(droppedBy(huge));
  EXPECT_EQ(received.count(), 0);
  // And the channel still serves the next start.
  EXPECT_EQ(StartElsewhere(channelDir, QStringLiteral("/tmp/c.tlr")),
            InstanceChannel::Role::HandedOver);
  EXPECT_EQ(received.count(), 1);
}

// Encodes a path as the channel reads it, length first: "/tmp/flood.tlr" gives 4 + 14 = 18 bytes.
QByteArray Message(const QByteArray& path) {
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  out << path;
  return bytes;
}

// Runs the event loop until done() or a few seconds have passed.
template <typename Done>
bool Eventually(Done done) {
  QElapsedTimer timer;
  timer.start();
  while (!done() && timer.elapsed() < 5000)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  // Asked once more after the loop, so a condition met during the last pass still counts.
  return done();
}

TEST(InstanceChannel, IdleFloodingAndOversizedConnectionsAreCutWhileAHandOverStillWorks) {
  QTemporaryDir dir;
  const QString channelDir = dir.filePath(QStringLiteral("taliro"));
  InstanceChannel first(channelDir);
  // Connections are cut after half of this: soon enough for a test to wait for it.
  first.SetTimeout(600);
  ASSERT_EQ(first.Start(QString()), InstanceChannel::Role::Primary);
  QSignalSpy received(&first, &InstanceChannel::FileReceived);

  // Keeps the sockets open until the test ends. Were one destroyed in the loop, it would
  // disconnect by itself and no longer occupy the channel.
  std::vector<std::unique_ptr<QLocalSocket>> idle;
  for (int i = 0; i < 200; ++i) {
    idle.push_back(std::make_unique<QLocalSocket>());
    idle.back()->connectToServer(first.SocketPath());
    // The running program is another process; here it needs the event loop to accept.
    QCoreApplication::processEvents();
  }
  // One message after another on one connection: only the first is taken.
  QLocalSocket flood;
  flood.connectToServer(first.SocketPath());
  ASSERT_TRUE(flood.waitForConnected(1000));
  QByteArray many;
  // 20000 messages of 18 bytes make 360000 bytes in one write, all well formed, so nothing but the
  // rule of one message per connection limits them.
  for (int i = 0; i < 20000; ++i) many += Message("/tmp/flood.tlr");
  flood.write(many);
  // A length far beyond any path.
  QLocalSocket oversized;
  oversized.connectToServer(first.SocketPath());
  ASSERT_TRUE(oversized.waitForConnected(1000));
  QByteArray head;
  // Announces 1073741824 bytes; the 100000 that follow are real data, unlike the bare length in
  // the test above.
  QDataStream(&head, QIODevice::WriteOnly) << quint32(1u << 30);
  oversized.write(head + QByteArray(100000, 'x'));
  QCoreApplication::processEvents();

  // The real start has to get through while the 200 silent connections, the flood and the
  // oversized message compete for the channel.
  EXPECT_EQ(StartElsewhere(channelDir, QStringLiteral("/tmp/real.tlr")),
            InstanceChannel::Role::HandedOver);
  ASSERT_TRUE(Eventually([&] {
    return received.count() >= 1 &&
           received.last()[0].toString() == QStringLiteral("/tmp/real.tlr");
  }));
  // At most one path from the flood plus the real one; the flood may also be cut before its first
  // message is taken.
  EXPECT_LE(received.count(), 2);

  // Every connection is cut within its deadline, and the program still listens.
  const auto allCut = [&] {
    for (const auto& socket : idle)
      if (socket->state() != QLocalSocket::UnconnectedState) return false;
    return flood.state() == QLocalSocket::UnconnectedState &&
           oversized.state() == QLocalSocket::UnconnectedState;
  };
  // Eventually() allows five seconds, far more than the 300 ms deadline, so a slow machine does
  // not fail the test.
  EXPECT_TRUE(Eventually(allCut));
  EXPECT_EQ(StartElsewhere(channelDir, QStringLiteral("/tmp/after.tlr")),
            InstanceChannel::Role::HandedOver);
  // One that says nothing and waits alone is cut by its deadline.
  QLocalSocket silent;
  silent.connectToServer(first.SocketPath());
  ASSERT_TRUE(silent.waitForConnected(1000));
  EXPECT_TRUE(Eventually([&] { return silent.state() == QLocalSocket::UnconnectedState; }));
}

TEST(InstanceChannel, AProgramThatListensButNeverAnswersKeepsTheFile) {
  QTemporaryDir dir;
  const QString channelDir = dir.filePath(QStringLiteral("taliro"));
  // Already at 0700, so the outcome depends on the socket alone.
  ASSERT_EQ(::mkdir(QFile::encodeName(channelDir).constData(), 0700), 0);
  InstanceChannel probe(channelDir);
  // A program that hangs: its socket takes connections into the queue and nothing more.
  const QByteArray path = QFile::encodeName(probe.SocketPath());
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  std::strncpy(addr.sun_path, path.constData(), sizeof(addr.sun_path) - 1);
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)), 0);
  // The kernel completes connections to a listening socket without any accept(), so the start gets
  // through and then waits in vain. That must end in NoAnswer, not in a takeover as with the dead
  // socket, because a program still owns this path.
  ASSERT_EQ(::listen(fd, 8), 0);
  // Nothing will ever answer: a short wait shows it as well as the user's three seconds.
  EXPECT_EQ(
      StartElsewhere(channelDir, QStringLiteral("/tmp/a.tlr"), InstanceChannel::DefaultName(), 200),
      InstanceChannel::Role::NoAnswer);
  ::close(fd);
}

QString NameFor(const char* platform,
                std::initializer_list<std::pair<const char*, const char*>> vars) {
  // Starts empty and holds just the given variables, so the display the tests themselves run on
  // has no influence.
  QProcessEnvironment env;
  for (const auto& [key, value] : vars)
    env.insert(QString::fromLatin1(key), QString::fromLatin1(value));
  return InstanceChannel::ChannelName(QString::fromLatin1(platform), env);
}

TEST(InstanceChannel, EachDisplayHasAChannelOfItsOwn) {
  const char* run = "/run/user/1000";
  // Two names made from different settings, and whether they must be equal. DISPLAY ":0.0" and
  // ":0" differ only in the screen and share a channel; ":1" and ":10" must not, though one begins
  // with the other.
  struct Case {
    const char* how;
    QString a, b;
    bool same;
  } cases[] = {
      {"the screen of a display", NameFor("xcb", {{"DISPLAY", ":0.0"}}),
       NameFor("xcb", {{"DISPLAY", ":0"}}), true},
      {"the local host named", NameFor("xcb", {{"DISPLAY", "unix:0"}}),
       NameFor("xcb", {{"DISPLAY", ":0.1"}}), true},
      {"another display", NameFor("xcb", {{"DISPLAY", ":0"}}), NameFor("xcb", {{"DISPLAY", ":1"}}),
       false},
      {"a display of ten", NameFor("xcb", {{"DISPLAY", ":1"}}),
       NameFor("xcb", {{"DISPLAY", ":10"}}), false},
      {"another host", NameFor("xcb", {{"DISPLAY", "localhost:10.0"}}),
       NameFor("xcb", {{"DISPLAY", ":10"}}), false},
      {"wayland's other variables play no part",
       NameFor("xcb", {{"DISPLAY", ":0"}, {"WAYLAND_DISPLAY", "wayland-1"}}),
       NameFor("xcb", {{"DISPLAY", ":0"}, {"WAYLAND_DISPLAY", "wayland-0"}}), true},
      {"a compositor by name or by path",
       NameFor("wayland", {{"XDG_RUNTIME_DIR", run}, {"WAYLAND_DISPLAY", "wayland-0"}}),
       NameFor("wayland", {{"WAYLAND_DISPLAY", "/run/user/1000/wayland-0"}}), true},
      {"the default compositor", NameFor("wayland", {{"XDG_RUNTIME_DIR", run}}),
       NameFor("wayland", {{"XDG_RUNTIME_DIR", run}, {"WAYLAND_DISPLAY", "wayland-0"}}), true},
      {"another compositor",
       NameFor("wayland", {{"XDG_RUNTIME_DIR", run}, {"WAYLAND_DISPLAY", "wayland-0"}}),
       NameFor("wayland", {{"XDG_RUNTIME_DIR", run}, {"WAYLAND_DISPLAY", "wayland-1"}}), false},
      {"another session's runtime directory",
       NameFor("wayland", {{"XDG_RUNTIME_DIR", run}, {"WAYLAND_DISPLAY", "wayland-0"}}),
       NameFor("wayland",
               {{"XDG_RUNTIME_DIR", "/run/user/1000/s2"}, {"WAYLAND_DISPLAY", "wayland-0"}}),
       false},
      {"wayland and X", NameFor("wayland", {{"XDG_RUNTIME_DIR", run}, {"DISPLAY", ":0"}}),
       NameFor("xcb", {{"XDG_RUNTIME_DIR", run}, {"DISPLAY", ":0"}}), false},
      {"a display-less platform", NameFor("offscreen", {{"DISPLAY", ":0"}}),
       NameFor("offscreen", {{"DISPLAY", ":1"}}), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    EXPECT_EQ(c.a == c.b, c.same) << c.a.toStdString() << " / " << c.b.toStdString();
    // The inputs can hold slashes, as /run/user/1000/wayland-0 does, but the name may not, nor may
    // it grow past 80 characters.
    for (const QString& name : {c.a, c.b}) {
      EXPECT_FALSE(name.contains(QLatin1Char('/'))) << name.toStdString();
      EXPECT_LE(name.size(), 80) << name.toStdString();
    }
  }
  // However long the path of a compositor, the name stays short and tells them apart.
  const QByteArray deep(200, 'd');
  const QString longA = NameFor("wayland", {{"XDG_RUNTIME_DIR", deep.constData()}});
  const QString longB = NameFor("wayland", {{"XDG_RUNTIME_DIR", (deep + "e").constData()}});
  EXPECT_NE(longA, longB);
  EXPECT_LE(longA.size(), 80);
}

// A start on another display opens its own window; one on the same display hands over.
TEST(InstanceChannel, AStartOnAnotherDisplayIsAProgramOfItsOwn) {
  QTemporaryDir dir;
  const QString channelDir = dir.filePath(QStringLiteral("taliro"));
  const QString first = NameFor("xcb", {{"DISPLAY", ":0"}});
  const QString second = NameFor("xcb", {{"DISPLAY", ":1"}});
  InstanceChannel onZero(channelDir, first);
  ASSERT_EQ(onZero.Start(QString()), InstanceChannel::Role::Primary);
  QSignalSpy received(&onZero, &InstanceChannel::FileReceived);

  // Started in this thread without StartElsewhere: no channel of this name is running, so there is
  // no answer to wait for that this thread would have to give.
  InstanceChannel onOne(channelDir, second);
  EXPECT_EQ(onOne.Start(QStringLiteral("/tmp/one.tlr")), InstanceChannel::Role::Primary);
  EXPECT_EQ(received.count(), 0);
  QSignalSpy receivedOnOne(&onOne, &InstanceChannel::FileReceived);
  // ":0.0" must lead to the channel opened for ":0", although a second one now listens in the same
  // directory.
  EXPECT_EQ(StartElsewhere(channelDir, QStringLiteral("/tmp/zero.tlr"),
                           NameFor("xcb", {{"DISPLAY", ":0.0"}})),
            InstanceChannel::Role::HandedOver);
  ASSERT_EQ(received.count(), 1);
  EXPECT_EQ(received[0][0].toString(), QStringLiteral("/tmp/zero.tlr"));
  EXPECT_EQ(StartElsewhere(channelDir, QStringLiteral("/tmp/one-again.tlr"), second),
            InstanceChannel::Role::HandedOver);
  // Each channel has seen exactly one file, so neither hand-over reached the wrong display.
  ASSERT_EQ(receivedOnOne.count(), 1);
  EXPECT_EQ(received.count(), 1);
}

TEST(InstanceChannel, WithoutAUsableRuntimeDirectoryAPrivateOneInTheTemporaryFolder) {
  QTemporaryDir dir;
  const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
  const QString notADirectory = dir.filePath(QStringLiteral("file"));
  // Creates an ordinary file; a runtime directory that names it exists but cannot hold a socket.
  QFile(notADirectory).open(QIODevice::WriteOnly);
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(notADirectory));
  const QString fallback = InstanceChannel::DefaultDirectory();
  // Put back before the checks, so a failing assertion cannot carry the changed value into later
  // tests.
  qputenv("XDG_RUNTIME_DIR", saved);
  // The added slash demands a directory below the temporary folder, not the shared folder itself.
  EXPECT_TRUE(fallback.startsWith(QDir::tempPath() + QStringLiteral("/")))
      << fallback.toStdString();
  InstanceChannel channel(fallback);
  ASSERT_EQ(channel.Start(QString()), InstanceChannel::Role::Primary);
  EXPECT_EQ(ModeOf(fallback), 0700u);
}

}  // namespace
}  // namespace taliro
