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
// A mark is shared with other computers where the document lies in a folder a sync program
// keeps, and flock() knows nothing of those. So the mark also names the machine
// (/etc/machine-id: host names can coincide) and when it was last changed; its holder writes
// that again every minute (Refresh). A mark of another machine changed less than
// kElsewhereFreshSeconds ago is Result::OpenElsewhere: that computer has the document open,
// and only the user may say to use it all the same (TakeOver). An older one was left behind
// there and is taken over (TakenFrom says whose it was). Marks of this machine, and those of
// older versions that name no machine, follow flock() alone.
//
// Result::NoMark means the folder takes no mark (read-only, a file system without locks):
// the document is used without one. Result::CannotTell means something other than a regular
// file stands at the mark's name (a link, a pipe, a folder: planted, or left by mistake):
// nobody can tell from it whether another program has the document open, and the user decides.
// Result::Unwritable is a mark that could not be written (a full disk): a program that writes
// the document refuses. Code that only reads a document takes no mark.
// taliro-cli's commands use TakeMarkForCommand (cli/open_for_command.h), which words the
// refusal and the exit code.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace taliro {

struct MarkHolder {
  long pid = 0;         // 0 when the mark did not say
  std::string host;     // empty when the mark did not say
  std::string user;     // the mark's owner when that is not this program's user, else empty
  std::string machine;  // its machine id; empty in the marks of older versions
  int64_t changed = 0;  // when the holder last wrote it, seconds since the epoch (0: unknown)
};

// How long another machine's mark counts as its program's, by this machine's clock.
inline constexpr int64_t kElsewhereFreshSeconds = 10 * 60;
// How often the holder writes its mark again.
inline constexpr int kMarkRefreshSeconds = 60;

// Which machine this is and what time it is, as the marks say them. Tests put their own.
struct MarkSystem {
  std::function<std::string()> machineId;  // "" when it cannot be told
  std::function<int64_t()> now;            // seconds since the epoch
};
// The real one: /etc/machine-id (read once, through the file gate) and the system clock.
MarkSystem RealMarkSystem();
const MarkSystem& CurrentMarkSystem();
// For the whole process, before any mark is taken; gives back the one it replaces.
MarkSystem SetMarkSystem(MarkSystem system);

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
    // The fresh mark of another machine: that computer has the document open. Holder() says
    // which and since when; nothing is held.
    OpenElsewhere,
  };
  // What Refresh found at the mark's name.
  enum class Watch {
    Ours,       // our mark, written again with the time
    Elsewhere,  // another machine's mark took its place: Holder() says whose
    None,       // no mark held (or none can be made any more)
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
  // Take, with the fresh mark of another machine taken over too (the user said so).
  Result TakeOver(const std::string& documentPath);
  // Writes the time into the mark held again; a mark that vanished is made again. Another
  // machine's mark at its name (a sync program brought it) is left as it is.
  Watch Refresh();
  // Removes the mark file and drops the lock; nothing when none is held.
  void Release();

  bool Held() const { return fd_ >= 0; }
  // The mark file held; empty when none is.
  const std::string& MarkPath() const { return markPath_; }
  // After Take gave InUse.
  const MarkHolder& Holder() const { return holder_; }
  // After Take gave Unwritable: the system's error number.
  int Error() const { return error_; }
  // After Take gave Taken: the older mark of another machine it took over, if it did.
  const std::optional<MarkHolder>& TakenFrom() const { return takenFrom_; }

  // Where the mark of the document at documentPath lies: beside the file its links lead to,
  // named to fit 255 bytes whatever the document's name.
  static std::string MarkPathFor(const std::string& documentPath);
  // This program's process id, host and machine, as its marks say them (changed: now).
  static MarkHolder Ours();

 private:
  Result TakeMark(const std::string& documentPath, bool overElsewhere);

  int fd_ = -1;
  std::string markPath_;
  std::string documentPath_;
  std::string written_;  // what our mark says but for its time
  MarkHolder holder_;
  std::optional<MarkHolder> takenFrom_;
  int error_ = 0;
};

// "pid\nhost\nmachine\ntime\n": the first two lines are all older versions write and read.
std::string MarkText(const MarkHolder& holder);
MarkHolder ParseMarkText(const std::string& text);

// "процес 1234 на компютъра „host“" (with "на потребителя „user“" before the host for another
// user's program), for the messages of every program (UTF-8 as the host name is).
std::string InUseHolderText(const MarkHolder& holder);
// The same with how long ago another machine's mark changed: "…, преди 3 мин.".
std::string ElsewhereHolderText(const MarkHolder& holder, int64_t now);

}  // namespace taliro
