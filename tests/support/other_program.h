#pragma once
// Another program with a document open: a child process that holds the document's in-use mark
// until it is killed (as a crash would end it, leaving the mark file behind).

#include <sys/types.h>

#include <string>

namespace taliro {

class OtherProgram {
 public:
  explicit OtherProgram(const std::string& document);
  // The program of another user (only the superuser can start one; the folder must let that
  // user make the mark).
  OtherProgram(const std::string& document, uid_t user, gid_t group);
  ~OtherProgram();
  OtherProgram(const OtherProgram&) = delete;
  OtherProgram& operator=(const OtherProgram&) = delete;

  // True when the child took the mark.
  bool Taken() const { return taken_; }
  long Pid() const { return static_cast<long>(pid_); }
  void Kill();

 private:
  pid_t pid_ = -1;
  int hold_[2] = {-1, -1};
  bool taken_ = false;
};

}  // namespace taliro
