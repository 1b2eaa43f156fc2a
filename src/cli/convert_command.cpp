// taliro-cli convert IN OUT: any version read, version 1.4 written, the password as it is.
#include "cli/command.h"
#include "cli/open_for_command.h"
#include "storage/file_format.h"
#include "storage/safe_file.h"

namespace taliro::cli {

int RunConvert(const CommandLine& line, CliIo& io) {
  OpenedDocument opened;
  const int code = OpenForCommand(line.operands[0], line, io, Access::Summary, opened);
  if (code != kExitOk) return code;
  DocumentMark mark;
  if (const int taken = TakeMarkForCommand(line.operands[1], io, mark); taken != kExitOk)
    return taken;
  std::string error;
  if (!WriteFileSafely(line.operands[1], SerializeDocument(opened.doc->Data()), error)) {
    Complain(io, error);
    return kExitUnreadable;
  }
  return kExitOk;
}

}  // namespace taliro::cli
