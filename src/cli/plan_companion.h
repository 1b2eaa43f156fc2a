#pragma once
// The document's plan beside it, for the commands that change it (budget set and remove): read,
// written, with plan's rules.

#include <string>

#include "cli/command.h"
#include "cli/open_for_command.h"
#include "model/plan.h"
#include "storage/document_mark.h"

namespace taliro::cli {

enum class CompanionUse {
  Change,  // a damaged companion stops the command
  Add,     // a damaged companion gives way to an empty plan, as the window's does
};

// kExitOk with the plan read (posting records the document lacks dropped), or the exit code
// after one line on stderr; a companion of a newer program or of another document is never used.
int ReadCompanion(const std::string& path, const CTaliroDoc& doc, CompanionUse use, CliIo& io,
                  Plan& plan);
// kExitOk, or kExitUnreadable after the reason; a damaged companion moved aside and a backup
// copy not written are said on stderr.
int WriteCompanion(const std::string& path, const Plan& plan, CliIo& io);

}  // namespace taliro::cli
