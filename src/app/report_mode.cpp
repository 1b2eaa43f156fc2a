/*
 * Makes a category report from a document and writes it as a PDF, or its chart as a PNG, from
 * command-line arguments alone. RunReportOutputIfAsked sets up Qt and hands the arguments to
 * RunReportOutput, where Read turns them into an OutputRequest. The output path is then checked,
 * the document opened, its plan read, the report built and the file written, in that order. Each
 * step can end the run with its own exit code, and nothing is written before the report is
 * complete.
 */
#include "app/report_mode.h"

#include <QGuiApplication>
#include <QSize>
#include <charconv>
#include <clocale>
#include <iostream>

#include "app/print_mode.h"
#include "model/taliro_doc.h"
#include "output/core/category_report_pages.h"
#include "output/core/report_options.h"
#include "output/ui/category_report_print.h"
#include "output/ui/report_chart_painter.h"
#include "plans/core/plan_forecast.h"
#include "storage/safe_file.h"
#include "widgets/qt_language.h"
#include "widgets/qt_text.h"

namespace taliro {
namespace {

constexpr const char* kPdfMode = "--report-pdf";
constexpr const char* kPngMode = "--report-png";

// The initial values hold for options left out: a shares chart, 700x400 for the picture. The size
// is used by the PNG mode only.
struct OutputRequest {
  bool pdf = true;
  std::string output;
  std::string document;
  ReportOptions options;
  ReportChartKind chart = ReportChartKind::Shares;
  int width = 700;
  int height = 400;
  bool force = false;
  bool passwordStdin = false;
};

int Usage(CommandIo& io, const std::string& message) {
  Complain(io, message);
  io.err << "Употреба:\n" << ReportOutputUsage();
  return kExitUsage;
}

// Both sides of the first 'x' must be whole numbers from 100 to 10000. "800x600" gives 800 and
// 600; "800x600x2" fails because "600x2" is not used up, and "99x600" because 99 is too small. The
// width may already be changed when the height fails.
bool ReadSize(const std::string& text, int& width, int& height) {
  const size_t x = text.find('x');
  if (x == std::string::npos) return false;
  const auto whole = [](std::string_view t, int& v) {
    const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    return !t.empty() && r.ec == std::errc() && r.ptr == t.data() + t.size() && v >= 100 &&
           v <= 10000;
  };
  return whole(std::string_view(text).substr(0, x), width) &&
         whole(std::string_view(text).substr(x + 1), height);
}

// Empty when read; the complaint (UTF-8) otherwise.
std::string Read(const std::vector<std::string>& args, OutputRequest& r) {
  r.pdf = args[0] == kPdfMode;
  std::vector<std::string> operands;
  bool ended = false;
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // An empty argument, a lone "-" and whatever follows "--" count as operands, so a file name
    // may begin with a dash.
    if (ended || arg.size() < 2 || arg[0] != '-' || arg == "-") {
      operands.push_back(arg);
      continue;
    }
    if (arg == "--") {
      ended = true;
      continue;
    }
    const size_t equals = arg.find('=');
    const std::string name = arg.substr(0, equals);
    // A report option whose spec names no value is a flag too, and "--force=1" is refused like any
    // other flag given a value.
    const bool flag = name == "--force" || name == "--password-stdin" ||
                      (FindReportOption(name) && FindReportOption(name)->value.empty());
    // With --report-pdf, --size is reported as unknown, since a page has no pixel size to set.
    const bool known = flag || FindReportOption(name) != nullptr || name == "--chart" ||
                       (!r.pdf && name == "--size");
    if (!known) return "непозната опция " + arg;
    std::string value;
    if (equals != std::string::npos) {
      if (flag) return "опцията " + name + " не приема стойност";
      value = arg.substr(equals + 1);
    } else if (!flag) {
      if (i + 1 >= args.size()) return "опцията " + name + " иска стойност";
      // The next argument is taken as it stands, even with a leading dash, and skipped by the
      // loop: "--chart trend" equals "--chart=trend".
      value = args[++i];
    }
    std::string reason;
    if (name == "--force") {
      r.force = true;
    } else if (name == "--password-stdin") {
      r.passwordStdin = true;
    } else if (name == "--chart") {
      if (value == "shares")
        r.chart = ReportChartKind::Shares;
      else if (value == "trend")
        r.chart = ReportChartKind::Trend;
      else
        return "неправилна стойност за --chart: \"" + value + "\" (shares или trend)";
    } else if (name == "--size") {
      if (!ReadSize(value, r.width, r.height))
        return "неправилна стойност за --size: \"" + value + "\" (ШxВ, от 100 до 10000)";
    } else if (ReadReportOption(name, value, r.options, reason) && !reason.empty()) {
      return reason;
    }
  }
  if (operands.size() != 2) return std::string(args[0]) + " иска ИЗХОД и ДОКУМЕНТ";
  r.output = operands[0];
  r.document = operands[1];
  return {};
}

}  // namespace

std::string ReportOutputUsage() {
  std::string text =
      "  taliro --report-pdf ИЗХОД.pdf [ОПЦИИ] [--chart shares|trend] [--force] "
      "[--password-stdin] ДОКУМЕНТ\n"
      "  taliro --report-png ИЗХОД.png [ОПЦИИ] [--chart shares|trend] [--size ШxВ] "
      "[--force] [--password-stdin] ДОКУМЕНТ\n"
      "Опции на справката по категории:";
  // Names come from the spec list, so an option added there shows up here by itself.
  for (const ReportOptionSpec& o : ReportOptionSpecs()) text += ' ' + std::string(o.name);
  text += "\n  --chart: дяловете (без нея) или тенденцията\n";
  return text;
}

bool IsReportOutputMode(const std::vector<std::string>& args) {
  return !args.empty() && (args[0] == kPdfMode || args[0] == kPngMode);
}

int RunReportOutput(const std::vector<std::string>& args, CommandIo& io) {
  OutputRequest r;
  if (const std::string problem = Read(args, r); !problem.empty()) return Usage(io, problem);
  // Checked before the document is opened, so a refused output path ends the run before a password
  // is needed.
  if (const std::optional<ModeOutputRefusal> refusal =
          CheckModeOutput(r.output, r.document, r.force, r.pdf ? "справката" : "картината")) {
    if (refusal->code == kExitUsage) return Usage(io, refusal->message);
    Complain(io, refusal->message);
    return refusal->code;
  }
  OpenedDocument opened;
  if (const int code = OpenForCommand(r.document, r.passwordStdin, io, Access::Records, opened);
      code != kExitOk)
    return code;
  const CTaliroDoc& doc = *opened.doc;
  std::string reason;
  const std::optional<ReportRequest> request = ReportRequestOf(doc, r.options, reason);
  if (!request) return Usage(io, reason);
  // The budgets and planned operations of the document's companion, as taliro-cli reads them.
  std::string note;
  const Plan plan = PlanForReading(r.document, note);
  // A note about the plan is only told; the report is still made.
  if (!note.empty()) Complain(io, note);
  ReportPlanInputs inputs;
  inputs.budgets = plan.budgets;
  // Planned operations are worked out only for a forecast, up to the end of the report's period.
  if (request->forecast) inputs.planned = ForecastOperations(plan, doc, request->to);
  const std::optional<CategoryReport> report =
      BuildCategoryReport(doc, *request, r.options.empty, inputs, reason);
  if (!report) return Usage(io, reason);

  // Both branches report failure through this text alone; empty means the file was written.
  std::string error;
  if (r.pdf) {
    CategoryReportHeading heading;
    heading.choices = ReportChoicesLine(*report);
    heading.path = r.document;
    heading.printedAt = doc.GetClock().Now();
    QByteArray bytes;
    QString failure;
    // The whole PDF is made in memory first, so a failed rendering leaves the output file
    // untouched.
    if (!CategoryReportPdf(*report, r.chart, heading, bytes, failure))
      error = Utf8FromQString(failure);
    else
      WriteFileSafely(
          r.output, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())), error);
  } else {
    SaveReportChartPng(*report, r.chart, QSize(r.width, r.height), r.output, error);
  }
  if (!error.empty()) {
    Complain(io, r.output + ": " + error);
    return kExitUnreadable;
  }
  return kExitOk;
}

std::optional<int> RunReportOutputIfAsked(int argc, char** argv, const std::string& language) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (!IsReportOutputMode(args)) return std::nullopt;
  // Must come before the application object, which picks its platform plugin when constructed. A
  // platform the user has set is kept.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt sees only the program's name, so it cannot take any of the mode's options as its own. It
  // keeps a reference to this count, which must outlive app.
  int qtArgc = 1;
  QGuiApplication app(qtArgc, argv);
  // On Unix the application object adopts the user's locale, so the decimal point is restored
  // after it, not before.
  std::setlocale(LC_NUMERIC, "C");
  const auto translation = ModeLanguage(language);
  CommandIo io{std::cin, std::cerr, std::cerr, "taliro"};
  return RunReportOutput(args, io);
}

}  // namespace taliro
