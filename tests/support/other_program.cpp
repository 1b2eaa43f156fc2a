/*
 * Forks a child that takes the document's mark and then sleeps on a pipe. A second pipe carries
 * its one-byte answer back, so Taken is settled once the constructor returns.
 */
#include "support/other_program.h"

#include <grp.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "storage/document_mark.h"

namespace taliro {

OtherProgram::OtherProgram(const std::string& document)
    : OtherProgram(document, ::geteuid(), ::getegid()) {}

OtherProgram::OtherProgram(const std::string& document, uid_t user, gid_t group) {
  int ready[2];
  if (::pipe(ready) != 0) return;
  if (::pipe(hold_) != 0) {
    ::close(ready[0]);
    ::close(ready[1]);
    return;
  }
  pid_ = ::fork();
  if (pid_ == 0) {
    // The user id must change last: once superuser rights are gone, the two group calls would be
    // refused.
    if (user != ::geteuid() &&
        (::setgroups(0, nullptr) != 0 || ::setgid(group) != 0 || ::setuid(user) != 0))
      ::_exit(1);
    DocumentMark mark;
    const char taken = mark.Take(document) == DocumentMark::Result::Taken ? 'y' : 'n';
    if (::write(ready[1], &taken, 1) != 1) ::_exit(1);
    char stop;
    // Nothing is ever written to hold_, so this read keeps the child alive, mark in hand, until
    // Kill.
    if (::read(hold_[0], &stop, 1) < 0) ::_exit(1);
    ::_exit(0);
  }
  // A child that ends before it answers must not leave us waiting.
  ::close(ready[1]);
  char taken = 'n';
  if (pid_ > 0 && ::read(ready[0], &taken, 1) != 1) taken = 'n';
  taken_ = taken == 'y';
  ::close(ready[0]);
}

OtherProgram::~OtherProgram() {
  if (pid_ > 0) Kill();
  ::close(hold_[0]);
  ::close(hold_[1]);
}

void OtherProgram::Kill() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGKILL);
  ::waitpid(pid_, nullptr, 0);
  // Makes a second Kill, or the destructor after one, do nothing; a reaped pid may already belong
  // to another process.
  pid_ = -1;
}

}  // namespace taliro
