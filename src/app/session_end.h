#pragma once
// SIGTERM, SIGHUP and SIGINT (a logout, a shutdown, a closed terminal, Ctrl+C) taken in the
// event loop instead of ending the program where it stands: the handler only writes the
// signal's number into a pipe, and the pipe's reading end, watched by the event loop, says
// Ended. Whatever has to be done before the end runs there, as any other event's work does.

#include <QObject>

class QSocketNotifier;

namespace taliro {

class SessionEndSignals final : public QObject {
  Q_OBJECT
 public:
  // Takes the three signals for as long as it lives (one at a time in a program).
  explicit SessionEndSignals(QObject* parent = nullptr);
  ~SessionEndSignals() override;
  SessionEndSignals(const SessionEndSignals&) = delete;
  SessionEndSignals& operator=(const SessionEndSignals&) = delete;

  // False when the pipe could not be made: the signals then end the program as by default.
  bool Taken() const { return notifier_ != nullptr; }

 signals:
  void Ended(int signal);

 private:
  void Read();

  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace taliro
