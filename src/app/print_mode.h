#pragma once
// The desktop program's ways of working without a window: print a document, or write its
// report to a PDF, and end. Each is one line of the table in print_mode.cpp. They are
// recognised before QApplication exists, so that they can run on Qt's offscreen platform
// with no display server, and they never touch the running program, the document's lock,
// "LastFileUsed" or the recent files.

#include <optional>
#include <string>
#include <vector>

namespace taliro {

class SettingsStore;
namespace cli {
struct CliIo;
}

// args[0] is the mode's word ("--print").
bool IsPrintMode(const std::vector<std::string>& args);

// Runs the mode with a Qt application already there; the exit codes are taliro-cli's.
// userStore is only read.
int RunPrintMode(const std::vector<std::string>& args, cli::CliIo& io, SettingsStore& userStore);

// For main(): nothing when the command line asks for no print mode; otherwise the mode has
// run, on the offscreen platform unless QT_QPA_PLATFORM says otherwise, and this is its exit
// code.
std::optional<int> RunPrintModeIfAsked(int argc, char** argv);

}  // namespace taliro
