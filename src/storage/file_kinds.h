#pragma once
// What a path names, asked before a file is written there or any file is read from it: a new
// file must never take the place of a device, a pipe or a folder, and reading a pipe nobody
// writes into must not wait. Every reader of the program passes the one gate below.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "storage/system_errors.h"

namespace taliro {

class StreamBytes;

// Through symbolic links. Nothing when path names nothing yet or an ordinary file (also when
// it cannot be told: the writer or the reader then says why).
std::optional<SpecialFile> SpecialFileAt(const std::string& path);

// Whether both paths name one existing file (device and inode, links followed).
bool NamesSameFile(const std::string& a, const std::string& b);

// Whether the ordinary file at path holds a Taliro document: its first 8 bytes are a version
// of the document file from 1.0 on (the older layouts, the current one, a newer program's), or
// the whole file reads as a document.
bool HoldsTaliroDocument(const std::string& path);

// What may stand behind a path a file is read from. A pipe is read only where the user named
// it on taliro-cli's command line (a document, a filter file, a statement, standard input); a
// dialog's choice, or a file the program finds by itself, is read only as an ordinary file.
enum class PipeUse { Refuse, Read };

// The gate itself, for a reader that goes on by itself (a document is read piece by piece):
// path open for reading, or -1 with the reason. A folder, a device, a socket, and a pipe unless
// pipes is Read, are refused before they are opened and again once open (the name may have
// been given to another file in between). pipe: whether what was opened is one.
int OpenThroughGate(const std::string& path, PipeUse pipes, std::string& reason, bool& pipe);

// A pipe the gate let through, read to its end: what is in it at once tells whether anyone
// writes into it (nothing and no writer is the end: NoWriter); with a writer it is read,
// waiting for what is still to come, until more than limit bytes came (TooLong).
enum class PipeEnd { Whole, NoWriter, TooLong, Failed };
PipeEnd ReadGatedPipe(int fd, uint64_t limit, StreamBytes& bytes, int& error);

struct WholeFileRead {
  enum class Status { Ok, CannotOpen, TooLarge };
  Status status = Status::CannotOpen;
  std::string bytes;
  std::string reason;  // for CannotOpen and TooLarge, in the form of SystemErrorReason
};

// The gate every file read whole passes: its bytes read once, up to limit. An ordinary file
// larger than limit is refused before it is read, a pipe as soon as more than limit bytes came
// (pipes: PipeUse::Read). A folder, a device, a socket and a pipe nobody writes into are
// refused at once, unread, so nothing waits for a writer or reads without end. Running out of
// memory is a CannotOpen, never an exception.
WholeFileRead ReadWholeFile(const std::string& path, uint64_t limit, PipeUse pipes);

// An ordinary file's bytes, up to limit: ReadWholeFile without pipes.
using SmallFileRead = WholeFileRead;
SmallFileRead ReadSmallFile(const std::string& path, size_t limit);

}  // namespace taliro
