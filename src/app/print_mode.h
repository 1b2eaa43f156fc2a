#pragma once
// The desktop program's ways of working without a window: print a document, or write its
// report to a PDF, and end. Each is one line of the table in print_mode.cpp. They are
// recognised before QApplication exists, so that they can run on Qt's offscreen platform
// with no display server, and they never touch the running program, the document's lock,
// "LastFileUsed" or the recent files.

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace taliro {

class FileCalls;
class SettingsStore;
struct CommandIo;

// The modes' usage lines, for the usage text and taliro --help.
std::string PrintModeUsage();

// args[0] is the mode's word ("--print").
bool IsPrintMode(const std::vector<std::string>& args);

// Runs the mode with a Qt application already there; the exit codes are taliro-cli's.
// userStore is only read.
int RunPrintMode(const std::vector<std::string>& args, CommandIo& io, SettingsStore& userStore);
// The same with the output file written through calls (tests make them fail).
int RunPrintMode(const std::vector<std::string>& args, CommandIo& io, SettingsStore& userStore,
                 FileCalls& calls);

// Lifts the refusal of an output that holds a Taliro document.
inline constexpr const char* kForceOption = "--force";

struct ModeOutputRefusal {
  int code;             // wrong usage for the document itself, else "cannot be written"
  std::string message;  // UTF-8, without the program's name
};

// For the modes that write a file made from a document (what: "справката", "картината"):
// nothing when output may be written. Refused are the document itself (also through a link or
// another name), what is not an ordinary file, and, unless force, a file holding a document.
std::optional<ModeOutputRefusal> CheckModeOutput(const std::string& output,
                                                 const std::string& document, bool force,
                                                 const std::string& what);

// For main(): nothing when the command line asks for no print mode; otherwise the mode has
// run, on the offscreen platform unless QT_QPA_PLATFORM says otherwise, and this is its exit
// code.
class InterfaceLanguage;

// The English interface for a window-free mode when --lang asks for it; nothing otherwise, so
// that the Bulgarian modes run as they always have. Needs the application object.
std::unique_ptr<InterfaceLanguage> ModeLanguage(const std::string& language);

// language: the interface language of taliro --lang ("bg" when not given); the report's texts
// follow it.
std::optional<int> RunPrintModeIfAsked(int argc, char** argv, const std::string& language);

}  // namespace taliro
