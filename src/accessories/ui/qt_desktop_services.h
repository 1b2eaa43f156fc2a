#pragma once
// DesktopServices through the desktop: the browser for addresses, a detached process for
// programs.

#include "accessories/core/desktop_services.h"

namespace taliro {

class QtDesktopServices final : public DesktopServices {
 public:
  void OpenUrl(const std::string& address) override;
  bool StartProgram(const std::string& path) override;
};

}  // namespace taliro
