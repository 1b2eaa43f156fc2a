#include "app/chart_mode.h"

#include <QGuiApplication>
#include <clocale>
#include <cmath>
#include <iostream>
#include <string>
#include <vector>

#include "cli/command.h"
#include "model/clock.h"
#include "model/cp1251.h"
#include "model/settings_store.h"
#include "model/taliro_doc.h"
#include "output/core/year_diagram.h"
#include "output/ui/chart_painter.h"
#include "storage/file_format.h"

namespace taliro {
namespace {

int Fail(int code, const std::string& message) {
  std::cerr << "taliro: " << message << '\n';
  return code;
}

int Run(const ChartPictureRequest& request) {
  FixedAnswer convert(true);
  ReadResult read = ReadDocumentFile(request.document, convert);
  switch (read.status) {
    case ReadStatus::Ok: break;
    case ReadStatus::NewerVersion:
      return Fail(cli::kExitNewerVersion,
                  request.document + ": документът е създаден от по-нова версия на Taliro");
    default:
      return Fail(cli::kExitUnreadable, read.error.empty()
                                            ? request.document + ": файлът не може да бъде прочетен"
                                            : read.error);
  }
  MemorySettingsStore store;
  SystemClock clock;
  CTaliroDoc doc(store, clock);
  doc.Load(std::move(read.data));
  // The diagram shows what the lock hides.
  if (doc.IsLocked()) {
    if (!request.passwordStdin)
      return Fail(cli::kExitLocked, request.document +
                                        ": документът е защитен с парола; подайте я със "
                                        "--password-stdin");
    std::string typed;
    std::getline(std::cin, typed);
    if (!typed.empty() && typed.back() == '\r') typed.pop_back();
    const std::optional<std::string> password = Utf8ToCp1251(typed);
    if (!password || !doc.CheckPassword(*password, CTaliroDoc::PasswordCheck::Unlock))
      return Fail(cli::kExitLocked, request.document + ": грешна парола");
  }
  YearStats stats;
  doc.GetYearStats(request.year, stats);
  std::string error;
  if (!SaveChartPng(BuildYearChart(request.year, stats), QSize(request.width, request.height),
                    request.output, error))
    return Fail(cli::kExitUnreadable, request.output + ": " + error);
  return cli::kExitOk;
}

}  // namespace

std::optional<int> RunChartPictureIfAsked(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (!WantsChartPicture(args)) return std::nullopt;
  const auto parsed = ParseChartPictureArgs(args);
  if (const auto* reason = std::get_if<std::string>(&parsed))
    return Fail(cli::kExitUsage,
                *reason +
                    "\nупотреба: taliro --chart-png ФАЙЛ.png --year ГОДИНА [--size ШxВ] "
                    "[--password-stdin] ДОКУМЕНТ");
  // Fonts need a GUI application, a screen does not.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  return Run(std::get<ChartPictureRequest>(parsed));
}

}  // namespace taliro
