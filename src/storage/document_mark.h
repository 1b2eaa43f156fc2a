#pragma once
// The in-use mark: one program at a time writes a document. (Not the document's lock: that is
// its password.)
//
// The mark is a small hidden file beside the document, ".NAME.in-use", holding the process id
// and the host of the program that has the document open, and held with flock() for as long
// as it does. The system drops the lock when the process ends however it ends, so a mark left
// by a program that no longer runs is simply taken over. flock() and not a classic fcntl()
// lock: that one goes away when any descriptor of the file is closed.
//
// Every program that changes a document file takes its mark first:
//
//   DocumentMark mark;
//   if (mark.Take(path) == DocumentMark::Result::InUse) {
//     // refuse, naming who holds it: InUseHolderText(mark.Holder())
//   }
//   ... read, change and write the document ...
//   // the destructor (or Release()) gives the mark back
//
// Result::NoMark means the folder takes no mark (read-only, a file system without locks):
// the document is used without one. Result::CannotTell means something other than a regular
// file stands at the mark's name (a link, a pipe, a folder: planted, or left by mistake):
// nobody can tell from it whether another program has the document open, and the user decides.
// Result::Unwritable is a mark that could not be written (a full disk): a program that writes
// the document refuses. Code that only reads a document takes no mark.
// taliro-cli's commands use TakeMarkForCommand (cli/open_for_command.h), which words the
// refusal and the exit code.

#include <string>

namespace taliro {

struct MarkHolder {
  long pid = 0;      // 0 when the mark did not say
  std::string host;  // empty when the mark did not say
  std::string user;  // the mark's owner when that is not this program's user, else empty
};

class DocumentMark {
 public:
  enum class Result {
    Taken,       // ours until Release() or the destructor
    InUse,       // another program holds it: Holder() says which
    NoMark,      // none can be made here; go on without
    CannotTell,  // no regular file at MarkPathFor: left as it is, nothing held
    // Made but not written (a full disk): nobody could tell who holds it, so nothing may be
    // written either. Error() says why; no mark is left behind.
    Unwritable,
  };

  DocumentMark() = default;
  ~DocumentMark() { Release(); }
  DocumentMark(DocumentMark&& other) noexcept;
  // Releases the mark this one held, then takes over other's.
  DocumentMark& operator=(DocumentMark&& other) noexcept;
  DocumentMark(const DocumentMark&) = delete;
  DocumentMark& operator=(const DocumentMark&) = delete;

  // The document need not exist yet (Save As). Holding the mark of the same document already
  // (also through another path or link to it) is Taken; a mark held for another document is
  // released first.
  Result Take(const std::string& documentPath);
  // Removes the mark file and drops the lock; nothing when none is held.
  void Release();

  bool Held() const { return fd_ >= 0; }
  // The mark file held; empty when none is.
  const std::string& MarkPath() const { return markPath_; }
  // After Take gave InUse.
  const MarkHolder& Holder() const { return holder_; }
  // After Take gave Unwritable: the system's error number.
  int Error() const { return error_; }

  // Where the mark of the document at documentPath lies: beside the file its links lead to,
  // named to fit 255 bytes whatever the document's name.
  static std::string MarkPathFor(const std::string& documentPath);
  // This program's process id and host, as its marks say them.
  static MarkHolder Ours();

 private:
  int fd_ = -1;
  std::string markPath_;
  MarkHolder holder_;
  int error_ = 0;
};

// "процес 1234 на компютъра „host“" (with "на потребителя „user“" before the host for another
// user's program), for the messages of every program (UTF-8 as the host name is).
std::string InUseHolderText(const MarkHolder& holder);

}  // namespace taliro
