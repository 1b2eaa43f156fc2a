// taliro-cli check FILE: the version and the number of records, on one line.
#include <ostream>

#include "cli/command.h"
#include "cli/open_for_command.h"

namespace taliro::cli {

int RunCheck(const CommandLine& line, CliIo& io) {
  OpenedDocument opened;
  const int code = OpenForCommand(line.operands[0], line, io, Access::Summary, opened);
  if (code != kExitOk) return code;
  const CTaliroDoc& doc = *opened.doc;
  io.out << "version=" << FormatVersion(opened.version) << " currencies=" << doc.Currencies().size()
         << " categories=" << doc.Categories().size() << " operations=" << doc.Operations().size()
         << '\n';
  return kExitOk;
}

}  // namespace taliro::cli
