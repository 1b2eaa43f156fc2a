/*
 * Carries signals from the handler to the event loop through a pipe shared at file level, since a
 * handler has no object to reach. An instance made while the pipe is open takes nothing and leaves
 * everything as it is.
 */
#include "app/session_end.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <iterator>

namespace taliro {
namespace {

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};
int pipeEnds[2] = {-1, -1};
struct sigaction previous[3];

// Only what is safe in a signal handler: one write, errno kept.
void Handler(int signal) {
  const int saved = errno;
  const unsigned char number = static_cast<unsigned char>(signal);
  [[maybe_unused]] const ssize_t n = ::write(pipeEnds[1], &number, 1);
  errno = saved;
}

}  // namespace

SessionEndSignals::SessionEndSignals(QObject* parent) : QObject(parent) {
  if (pipeEnds[0] >= 0) return;
  // Non-blocking at both ends: the handler cannot hang on a full pipe, and Read's loop stops once
  // it is empty.
  if (::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) {
    pipeEnds[0] = pipeEnds[1] = -1;
    return;
  }
  notifier_ = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &SessionEndSignals::Read);
  struct sigaction action = {};
  action.sa_handler = Handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (size_t i = 0; i < std::size(kSignals); ++i) ::sigaction(kSignals[i], &action, &previous[i]);
}

SessionEndSignals::~SessionEndSignals() {
  if (!notifier_) return;
  // The earlier actions return before the pipe closes, so Handler no longer writes to a closed
  // descriptor.
  for (size_t i = 0; i < std::size(kSignals); ++i) ::sigaction(kSignals[i], &previous[i], nullptr);
  delete notifier_;
  ::close(pipeEnds[0]);
  ::close(pipeEnds[1]);
  pipeEnds[0] = pipeEnds[1] = -1;
}

void SessionEndSignals::Read() {
  unsigned char number = 0;
  int last = 0;
  while (::read(pipeEnds[0], &number, 1) == 1) last = number;
  // Signals waiting together give one Ended, with the last number.
  if (last != 0) emit Ended(last);
}

}  // namespace taliro
