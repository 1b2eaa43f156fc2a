/*
 * Passes UTF-8 addresses and program paths on to the desktop without waiting for either to end;
 * only starting a program reports success.
 */
#include "accessories/ui/qt_desktop_services.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

#include "widgets/qt_text.h"

namespace taliro {

void QtDesktopServices::OpenUrl(const std::string& address) {
  QDesktopServices::openUrl(QUrl(QStringFromUtf8(address)));
}

bool QtDesktopServices::StartProgram(const std::string& path) {
  return QProcess::startDetached(QStringFromUtf8(path), {});
}

}  // namespace taliro
