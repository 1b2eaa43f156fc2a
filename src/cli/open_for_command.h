#pragma once
// Opening a document for a command, with the rules every command shares: older versions are
// read without asking, newer ones are refused, and a protected document is opened for a
// command that shows its records only with the right password.

#include <memory>
#include <string>

#include "cli/command.h"
#include "model/clock.h"
#include "model/settings_store.h"
#include "model/taliro_doc.h"
#include "storage/document_mark.h"

namespace taliro::cli {

enum class Access {
  Summary,  // counts and copies: the lock does not apply
  Records,  // shows what the lock hides
};

struct OpenedDocument {
  double version = 0.0;
  bool converted = false;
  MemorySettingsStore store;
  SystemClock clock;
  std::unique_ptr<CTaliroDoc> doc;
};

// kExitOk with the document in opened, or the exit code after one line on stderr.
int OpenForCommand(const std::string& path, const CommandLine& line, CliIo& io, Access access,
                   OpenedDocument& opened);

// The password line of --password-stdin is read up to this many bytes; a longer one is refused.
inline constexpr size_t kLongestPasswordLine = 64 * 1024;

// The next line of standard input (the first or the second) as the password of path's document
// (Windows-1251): kExitOk, or kExitLocked after one line on stderr (too long, or not a text a
// document can hold).
int ReadPassword(const std::string& path, CliIo& io, std::string& password, bool firstLine = true);

// Every command that writes a document calls this before it writes (and keeps mark until it
// has): kExitOk with the mark taken (or none possible here), or kExitUnreadable after one line
// on stderr naming the process and the host that have the document open, the thing that
// stands at the mark's place, the reason the mark could not be written, or what path is when
// it is not an ordinary file. Commands that only read a document do not call it.
int TakeMarkForCommand(const std::string& path, CliIo& io, DocumentMark& mark);

// "%g", with "nan" for what is not a number.
std::string FormatVersion(double version);

}  // namespace taliro::cli
