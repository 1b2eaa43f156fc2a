#pragma once
// taliro --report-pdf OUT.pdf [OPTIONS] FILE and taliro --report-png OUT.png [OPTIONS] FILE: the
// report by category on paper, or its chart as a picture, without a window or a display server.
// The options are taliro-cli report's, and the outputs follow --print-pdf's and --chart-png's
// rules: never over the document or a special file, --force only over a file holding a document.

#include <optional>
#include <string>
#include <vector>

#include "storage/command_opening.h"

namespace taliro {

// The modes' usage lines, for taliro --help.
std::string ReportOutputUsage();

bool IsReportOutputMode(const std::vector<std::string>& args);
// args without the program's name.
int RunReportOutput(const std::vector<std::string>& args, CommandIo& io);

// Runs before the application object exists; nothing when the command line asks for something
// else, otherwise the exit code (taliro-cli's).
std::optional<int> RunReportOutputIfAsked(int argc, char** argv, const std::string& language);

}  // namespace taliro
