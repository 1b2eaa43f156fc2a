#pragma once
// One running program per user and display takes the files the desktop asks it to open: a
// later start on the same display hands its file over a local socket and ends, while a start
// on another display (or in another session) opens its own window, since the user cannot see
// a window on a display they are not sitting at. The socket lives in a directory only its
// user can enter; a socket left behind by a crashed program is taken over.
//
// The listening side cannot be starved or flooded: each connection gets a short deadline
// and carries one message of bounded size, only a few are served at a time (the oldest gives
// way to a new one), and the socket keeps listening whatever a connection does.

#include <QObject>
#include <QString>
#include <deque>

class QLocalSocket;
class QProcessEnvironment;
class QSocketNotifier;

namespace taliro {

class InstanceChannel final : public QObject {
  Q_OBJECT
 public:
  enum class Role {
    Primary,     // listening: later starts hand their files to this program
    HandedOver,  // a running program took the file; this one should end
    NoAnswer,    // a program listens but did not take the file in time; this one should end
    Alone,       // another program runs but there was no file to give it, or no channel
  };

  // "taliro" in the per-user runtime directory; where that cannot be used, a private
  // directory of ours in the temporary folder.
  static QString DefaultDirectory();
  // The channel of the display this program's windows go to, as a file name. xcb: DISPLAY as
  // host:number (the screen plays no part, "unix" is the local host); wayland: the
  // compositor's socket, WAYLAND_DISPLAY within XDG_RUNTIME_DIR; any other platform: its name.
  static QString ChannelName(const QString& platform, const QProcessEnvironment& env);
  // For the platform Qt runs on and this process's environment.
  static QString DefaultName();
  // How long a start waits for the running program to take its file, and each connection
  // may take to deliver it.
  static constexpr int kDefaultTimeoutMs = 3000;
  explicit InstanceChannel(QString directory = DefaultDirectory(), QString name = DefaultName(),
                           QObject* parent = nullptr);
  ~InstanceChannel() override;

  // file is an absolute path or empty.
  Role Start(const QString& file);
  QString SocketPath() const;
  // Tests shorten the wait; a user's program keeps the default.
  void SetTimeout(int milliseconds) { timeoutMs_ = milliseconds; }

 signals:
  void FileReceived(const QString& path);

 private:
  bool PrepareDirectory() const;
  bool Listen();
  bool HandOver(const QString& file) const;
  void OnAcceptable();
  void Serve(int fd);
  void OnReadyRead(QLocalSocket* socket);
  // Ends a connection: at once (abort), or after what was written has gone out.
  void Drop(QLocalSocket* socket, bool abort);

  QString directory_;
  int timeoutMs_ = kDefaultTimeoutMs;
  QString name_;
  int listenFd_ = -1;
  int spareFd_ = -1;  // given up to refuse a connection when we are out of descriptors
  QSocketNotifier* notifier_ = nullptr;
  std::deque<QLocalSocket*> connections_;  // oldest first
};

}  // namespace taliro
