// taliro-cli convert IN OUT: any version read, version 1.4 written, the password as it is.
#include "cli/command.h"
#include "cli/open_for_command.h"
#include "cli/write_document.h"
#include "storage/file_format.h"
#include "storage/safe_file.h"

namespace taliro::cli {

int RunConvert(const CommandLine& line, CliIo& io) {
  OpenedDocument opened;
  const int code = OpenForCommand(line.operands[0], line, io, Access::Summary, opened);
  if (code != kExitOk) return code;
  DocumentMark mark;
  // The mark is for the output path, taken only once the input has opened. It is a local, so it
  // lasts until the function returns, past both uses of the output below.
  if (const int taken = TakeMarkForCommand(line.operands[1], io, mark); taken != kExitOk)
    return taken;
  const DocumentData& data = opened.doc->Data();
  // Captures the data by reference and runs for the file and again for KeepAsBase, so opened must
  // outlive both calls.
  const FileContent content = [&data](ByteSink& sink) { return WriteDocumentFile(data, sink); };
  std::string error;
  WriteFailure failure = WriteFailure::None;
  if (!WriteFileSafely(line.operands[1], content, error, failure)) {
    Complain(io, error);
    return kExitUnreadable;
  }
  // Reached only after a successful write; its outcome doesn't change the exit code.
  KeepAsBase(line.operands[1], content, io);
  return kExitOk;
}

}  // namespace taliro::cli
