#pragma once
// One running program per user takes the files the desktop asks it to open: a later start
// with a file hands the path over a local socket and ends. The socket lives in a directory
// only its user can enter; a socket left behind by a crashed program is taken over.

#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;

namespace taliro {

class InstanceChannel final : public QObject {
  Q_OBJECT
 public:
  enum class Role {
    Primary,     // listening: later starts hand their files to this program
    HandedOver,  // a running program took the file; this one should end
    Alone,       // another program runs but there was no file to give it, or no channel
  };

  // The per-user runtime directory, "taliro" inside it.
  static QString DefaultDirectory();
  explicit InstanceChannel(QString directory = DefaultDirectory(), QObject* parent = nullptr);
  ~InstanceChannel() override;

  // file is an absolute path or empty.
  Role Start(const QString& file);
  QString SocketPath() const;

 signals:
  void FileReceived(const QString& path);

 private:
  bool PrepareDirectory() const;
  bool HandOver(QLocalSocket& socket, const QString& file) const;
  void OnNewConnection();
  void OnReadyRead(QLocalSocket* socket);

  QString directory_;
  QLocalServer* server_ = nullptr;
};

}  // namespace taliro
