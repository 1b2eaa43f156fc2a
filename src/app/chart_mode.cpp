#include "app/chart_mode.h"

#include <QGuiApplication>
#include <clocale>
#include <cmath>
#include <iostream>
#include <string>
#include <vector>

#include "app/print_mode.h"
#include "model/taliro_doc.h"
#include "model/translate.h"
#include "output/core/year_diagram.h"
#include "output/ui/chart_painter.h"
#include "storage/command_opening.h"
#include "widgets/qt_language.h"

namespace taliro {
namespace {

std::string Usage() {
  return '\n' +
         WithArgs(Tr("ChartMode",
                     "употреба: taliro --chart-png ФАЙЛ.png --year ГОДИНА [--size ШxВ] [--in-eur] "
                     "[--force] [--password-stdin] ДОКУМЕНТ\n  --size: от %1 (най-малкото, в "
                     "което легендата, месеците и числата се побират) до 10000x10000; без нея "
                     "700x400\n  --force: ФАЙЛ.png се заменя и когато в него има документ на "
                     "Taliro\n  --in-eur: стойностите в EUR по фиксирания курс 1.95583"),
                  {SmallestChartSize()});
}

int Fail(int code, const std::string& message) {
  std::cerr << "taliro: " << message << '\n';
  return code;
}

int Run(const ChartPictureRequest& request) {
  // Opened as taliro-cli opens a document: older versions without the question, streams
  // bounded, the password of a protected one from standard input (the diagram shows what the
  // lock hides).
  CommandIo io{std::cin, std::cerr, std::cerr, "taliro"};
  io.documentPipes = PipeUse::Refuse;
  if (const std::optional<ModeOutputRefusal> refusal = CheckModeOutput(
          request.output, request.document, request.force, Tr("PrintMode", "картината"))) {
    if (refusal->code == kExitUsage) return Fail(refusal->code, refusal->message + Usage());
    return Fail(refusal->code, refusal->message);
  }
  OpenedDocument opened;
  if (const int code =
          OpenForCommand(request.document, request.passwordStdin, io, Access::Records, opened);
      code != kExitOk)
    return code;
  const CTaliroDoc& doc = *opened.doc;
  YearStats stats;
  const ValueUnit unit = request.inEuro ? ValueUnit::Euro(doc) : ValueUnit();
  doc.GetYearStats(request.year, stats, unit);
  if (const auto refusal = YearChartRefusal(request.year, stats))
    return Fail(kExitUnreadable, request.document + ": " + *refusal);
  std::string error;
  if (!SaveChartPng(BuildYearChart(request.year, stats, unit), QSize(request.width, request.height),
                    request.output, error))
    return Fail(kExitUnreadable, request.output + ": " + error);
  return kExitOk;
}

}  // namespace

std::string ChartPictureUsage() {
  // The usage line without its word: taliro --help names the modes under its own heading.
  std::string text = Usage();
  const size_t start = text.find("taliro --chart-png");
  return "  " + (start == std::string::npos ? text : text.substr(start)) + '\n';
}

std::optional<int> RunChartPictureIfAsked(int argc, char** argv, const std::string& language) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (!WantsChartPicture(args)) return std::nullopt;
  // Fonts need a GUI application, a screen does not; the translation is there before the
  // first message.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  const auto translation = ModeLanguage(language);
  const auto parsed = ParseChartPictureArgs(args);
  if (const auto* reason = std::get_if<std::string>(&parsed))
    return Fail(kExitUsage, *reason + Usage());
  return Run(std::get<ChartPictureRequest>(parsed));
}

}  // namespace taliro
