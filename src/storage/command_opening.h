#pragma once
// Opening a document for a command, with the rules every command shares: older versions are
// read without asking, newer ones are refused, and a protected document is opened for a
// command that shows its records only with the right password.

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

#include "model/clock.h"
#include "model/settings_store.h"
#include "model/taliro_doc.h"
#include "storage/document_mark.h"
#include "storage/file_kinds.h"

namespace taliro {

// The exit codes of taliro-cli, which the desktop program's modes without a window share.
enum ExitCode : int {
  kExitOk = 0,
  kExitUnreadable = 1,  // cannot be read, damaged, or cannot be written
  kExitUsage = 2,
  kExitNewerVersion = 3,
  kExitLocked = 4,  // protected and the password was not given or is wrong
};

struct CommandIo {
  std::istream& in;
  std::ostream& out;
  std::ostream& err;
  // The name a complaint starts with: the desktop program's print modes share the opening.
  std::string_view program = "taliro-cli";
  // How much of a pipe or a device is read as a document, and of a bank statement (tests make
  // it small).
  uint64_t streamLimit = uint64_t{1} << 30;
  // A document may be a pipe where taliro-cli was given it; the desktop program's modes read
  // ordinary files only.
  PipeUse documentPipes = PipeUse::Read;
  // The time the commands stamp and count days by; the system's when null (tests fix it).
  const Clock* clock = nullptr;
};

// One line on stderr, the program's name and ": " first.
void Complain(CommandIo& io, const std::string& message);

enum class Access {
  Summary,  // counts and copies: the lock does not apply
  Records,  // shows what the lock hides
};

struct OpenedDocument {
  OpenedDocument() = default;
  OpenedDocument(const OpenedDocument&) = delete;
  OpenedDocument& operator=(const OpenedDocument&) = delete;
  // Frees the document, unless LeaveDocumentsToTheProcessEnd was called.
  ~OpenedDocument();

  double version = 0.0;
  bool converted = false;
  MemorySettingsStore store;
  SystemClock systemClock;
  // The command's clock: CommandIo's, else the system's.
  const Clock* clock = &systemClock;
  std::unique_ptr<CTaliroDoc> doc;
};

// For a program that ends when its command does: the documents it opened are not freed record
// by record, the system takes their memory back with the process in one step (a million
// records took longer to free than to read). Sanitizer builds free them all the same.
void LeaveDocumentsToTheProcessEnd();

// kExitOk with the document in opened, or the exit code after one line on stderr.
// passwordStdin: the password is on the next line of io.in (--password-stdin).
int OpenForCommand(const std::string& path, bool passwordStdin, CommandIo& io, Access access,
                   OpenedDocument& opened);

// The password line of --password-stdin is read up to this many bytes; a longer one is refused.
inline constexpr size_t kLongestPasswordLine = 64 * 1024;

// The next line of standard input (the first or the second) as the password of path's document
// (Windows-1251): kExitOk, or kExitLocked after one line on stderr (too long, or not a text a
// document can hold).
int ReadPassword(const std::string& path, CommandIo& io, std::string& password,
                 bool firstLine = true);

// Every command that writes a document calls this before it writes (and keeps mark until it
// has): kExitOk with the mark taken (or none possible here), or kExitUnreadable after one line
// on stderr naming the process and the host that have the document open, the thing that
// stands at the mark's place, the reason the mark could not be written, or what path is when
// it is not an ordinary file. Commands that only read a document do not call it.
int TakeMarkForCommand(const std::string& path, CommandIo& io, DocumentMark& mark);

// "%g", with "nan" for what is not a number.
std::string FormatVersion(double version);

}  // namespace taliro
