#pragma once
// The check for a newer version without the network: the texts, the version at the start of
// the fetched text, and which addresses may be opened.

#include <optional>
#include <string>
#include <string_view>

#include "model/prompter.h"
#include "model/version.h"

namespace taliro {

// The version the check compares with (set in CMakeLists.txt with the program's release).
inline constexpr double kOwnVersion = kUpdateCheckVersion;

Message UpdateConnectionQuestion();
Message NewestVersionMessage();
// remote and own with "%.3f", then the address.
Message DownloadQuestion(double remote, double own, const std::string& address);
enum class FetchFailure { Unreachable, TimedOut };
Message FetchFailedMessage(FetchFailure failure);
Message NotAWebAddressMessage(const std::string& address);

// The text's first line, without its line end.
std::string FirstLine(std::string_view text);
// The decimal number at the start of the text (after blanks), 0 when there is none.
double LeadingVersion(std::string_view text);
// Whether the address is one the browser should be handed: http or https with a host.
bool IsWebAddress(std::string_view address);

}  // namespace taliro
