#pragma once
// Help > "Провери за по-нова версия ...": asks, fetches the newest version's number and, when
// it is newer, its download address, and offers to open it. While a request runs a busy
// progress box keeps the program answering; its "Отказ" ends the check.

#include <QObject>
#include <optional>
#include <string>

#include "accessories/core/update_check.h"

class QWidget;

namespace taliro {

// The object name of the window shown while the check waits for an answer.
inline constexpr const char* kUpdateProgress = "UpdateProgress";

class DesktopServices;
class Prompter;

struct UpdateSources {
  std::string versionAddress;
  std::string downloadAddress;
  int timeoutMs = 10000;
};
// The build's addresses and the ten seconds a request may take.
UpdateSources DefaultUpdateSources();

class UpdateChecker final : public QObject {
  Q_OBJECT
 public:
  UpdateChecker(Prompter& prompter, DesktopServices& desktop, UpdateSources sources,
                QWidget* parent);
  void Run();

 private:
  struct Fetched {
    std::string text;  // the body's first line
    std::optional<FetchFailure> failure;
    bool cancelled = false;
  };
  Fetched Fetch(const std::string& address);

  Prompter& prompter_;
  DesktopServices& desktop_;
  UpdateSources sources_;
  QWidget* parent_;
};

}  // namespace taliro
