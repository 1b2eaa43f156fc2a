#pragma once
// taliro --chart-png OUT.png --year YEAR [--size WxH] [--force] [--password-stdin] FILE: the
// yearly diagram's chart of a document as a picture file, without a window or a display server.

#include <optional>
#include <string>

namespace taliro {

// Runs before the application object exists. Nothing when the command line asks for
// something else; otherwise the exit code (taliro-cli's: 0 done, 1 cannot read or write,
// 2 wrong usage, 3 a newer version, 4 protected without the right password).
// The mode's usage lines, for taliro --help.
std::string ChartPictureUsage();

std::optional<int> RunChartPictureIfAsked(int argc, char** argv, const std::string& language);

}  // namespace taliro
