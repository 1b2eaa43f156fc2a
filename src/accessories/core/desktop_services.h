#pragma once
// What the shell does for the program: open an address in the browser, start a program.
// The desktop program asks the desktop; tests record the requests.

#include <string>

namespace taliro {

class DesktopServices {
 public:
  virtual ~DesktopServices() = default;
  // The result is not looked at: the browser says what went wrong itself.
  virtual void OpenUrl(const std::string& address) = 0;
  // False when the program could not be started.
  virtual bool StartProgram(const std::string& path) = 0;
};

}  // namespace taliro
