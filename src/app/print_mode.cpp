/*
 * Prints a document or writes it as a PDF straight from the command line, without a window.
 * RunPrintModeIfAsked returns nothing unless the first argument is a mode of kPrintModes;
 * otherwise it sets up Qt and passes the arguments to RunPrintMode, which parses them into a
 * ModeLine and calls the mode's function. That function settles the printer or the output file
 * first, and PrintDocument then opens the document, filters its rows and gives a ReportSource to
 * the paint callback, which owns the device. The source refers to PrintDocument's locals, so it is
 * good only until the callback returns. Exit codes travel back up the same path to the caller.
 */
#include "app/print_mode.h"

#include <QBuffer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <clocale>
#include <functional>
#include <iostream>
#include <memory>
#include <string_view>

#include "accessories/core/help_topics.h"
#include "lists/row_texts.h"
#include "model/cp1251.h"
#include "model/settings.h"
#include "model/translate.h"
#include "output/ui/report_painter.h"
#include "settings/settings_file.h"
#include "storage/command_opening.h"
#include "storage/file_kinds.h"
#include "storage/safe_file.h"
#include "view/core/filter.h"
#include "view/core/list_request.h"
#include "widgets/qt_language.h"
#include "widgets/qt_text.h"

namespace taliro {
namespace {

// What one command line asked for, after the mode's word.
struct ModeLine {
  // In the order given; the document's path is the last one in all the modes.
  std::vector<std::string> operands;
  std::vector<std::pair<std::string, std::string>> options;  // the mode's own, in order
  bool passwordStdin = false;                                // every mode's
};

// One row of the table that drives parsing, usage text and dispatch alike.
struct PrintMode {
  std::string_view word;
  std::string_view operands;  // for the usage text
  // The exact number: ReadArguments refuses more or fewer, so run may index the operands without
  // checking.
  size_t operandCount;
  // The mode's own options by name; nullptr for one it does not take.
  const FilterOptionSpec* (*findOption)(std::string_view name);
  // Called only once ReadArguments has accepted the line; the result is the exit code.
  int (*run)(const ModeLine&, CommandIo&, SettingsStore&, FileCalls&);
};

// Refuses whatever name it is asked for, so "--print --landscape FILE" ends as an unknown option
// instead of being ignored.
const FilterOptionSpec* NoOptions(std::string_view) { return nullptr; }

// --landscape, --force and the filter options of taliro-cli totals.
constexpr FilterOptionSpec kLandscape = {"--landscape", "", "страниците са положени"};
constexpr FilterOptionSpec kForce = {kForceOption, "", "замества и файл с документ на Taliro"};
constexpr FilterOptionSpec kInEuro = {kInEuroOption, "", kInEuroHelp};
// The PDF mode's own switches are looked up first, then the filter options. RunPrintPdf must pick
// out the same three names again, since what it does not recognise goes to ReadListRequest.
const FilterOptionSpec* PdfOptions(std::string_view name) {
  if (name == kLandscape.name) return &kLandscape;
  if (name == kForce.name) return &kForce;
  if (name == kInEuro.name) return &kInEuro;
  return FindListOption(name);
}

// Declared ahead because the table below holds their addresses.
int RunPrint(const ModeLine& line, CommandIo& io, SettingsStore& store, FileCalls&);
int RunPrintTo(const ModeLine& line, CommandIo& io, SettingsStore& store, FileCalls&);
int RunPrintPdf(const ModeLine& line, CommandIo& io, SettingsStore& store, FileCalls& calls);

// A new mode is one line here and its function below.
constexpr PrintMode kPrintModes[] = {
    {"--print", QT_TRANSLATE_NOOP("PrintMode", "ФАЙЛ"), 1, NoOptions, RunPrint},
    {"--print-to", QT_TRANSLATE_NOOP("PrintMode", "ПРИНТЕР ФАЙЛ"), 2, NoOptions, RunPrintTo},
    {"--print-pdf",
     QT_TRANSLATE_NOOP("PrintMode",
                       "ИЗХОД.pdf [--landscape] [--force] [--in-eur] [ОПЦИИ НА taliro-cli totals] "
                       "ФАЙЛ"),
     2, PdfOptions, RunPrintPdf},
};

const PrintMode* FindMode(const std::string& word) {
  for (const PrintMode& m : kPrintModes)
    if (m.word == word) return &m;
  return nullptr;
}

// Returns the usage exit code, so that a caller can complain and leave in one statement.
int Usage(CommandIo& io, const std::string& message) {
  Complain(io, message);
  io.err << Tr("PrintMode", "Употреба:") << '\n' << PrintModeUsage();
  return kExitUsage;
}

// Empty on success, else the reason. Options go as "--name value" or "--name=value", before
// or after the operands; "--" ends them.
std::string ReadArguments(const PrintMode& mode, const std::vector<std::string>& args,
                          ModeLine& line) {
  bool optionsEnd = false;
  // args[0] is the mode's word, so reading starts after it.
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // An empty argument and a lone "-" count as operands; after "--" so does a name that begins
    // with a dash.
    if (optionsEnd || arg.size() < 2 || arg[0] != '-') {
      line.operands.push_back(arg);
      continue;
    }
    if (arg == "--") {
      optionsEnd = true;
      continue;
    }
    // Without an equals sign find gives npos, and substr then takes the whole argument as the
    // name. "--name=a=b" splits at the first sign: name "--name", value "a=b".
    const size_t equals = arg.find('=');
    const std::string name = arg.substr(0, equals);
    // Taken before the mode's own lookup, so all modes have it. Written with a value it does not
    // match here and goes on to that lookup.
    if (name == "--password-stdin" && equals == std::string::npos) {
      line.passwordStdin = true;
      continue;
    }
    const FilterOptionSpec* spec = mode.findOption(name);
    if (spec == nullptr) return WithArgs(Tr("PrintMode", "непозната опция %1"), {arg});
    std::string value;
    // An empty value text in the spec marks a switch, which must come without "=".
    if (spec->value.empty()) {
      if (equals != std::string::npos)
        return WithArgs(Tr("PrintMode", "опцията %1 не приема стойност"), {name});
    } else if (equals != std::string::npos) {
      value = arg.substr(equals + 1);
    } else if (i + 1 < args.size()) {
      // The next argument is taken whatever it looks like, even if it starts with a dash, and the
      // index moves past it so that it is not read again as an operand.
      value = args[++i];
    } else {
      return WithArgs(Tr("PrintMode", "опцията %1 иска %2"), {name, spec->value});
    }
    // Switches are stored with an empty value, and a repeated option is stored again. "--print-pdf
    // out.pdf --landscape doc.tlr" gives the operands out.pdf and doc.tlr and the one option pair
    // "--landscape", "".
    line.options.emplace_back(name, std::move(value));
  }
  if (line.operands.size() != mode.operandCount)
    return WithArgs(Tr("PrintMode", "%1 иска %2"),
                    {mode.word, Translated("PrintMode", std::string(mode.operands).c_str())});
  return {};
}

// How the report is filtered and turned.
struct ReportRequest {
  bool passwordStdin = false;
  bool landscape = false;
  ListRequest list;  // empty: what the view shows right after opening
};

// The rows left on display, their texts made when a page needs them.
class ResultRows final : public ReportRows {
 public:
  // Keeps references only: the document and the outcome must outlive the rows, as they do in
  // PrintDocument.
  ResultRows(const CTaliroDoc& doc, const ListOutcome& list) : doc_(doc), list_(list) {}
  size_t Count() const override { return list_.shown.size(); }
  // index counts the rows left by the filter, from 0 to Count() - 1, and not the records of the
  // document; Shown makes the step from one to the other.
  RowTexts Row(size_t index) const override {
    return MakeRowTexts(doc_, list_.Shown(doc_, index), list_.result.unit);
  }

 private:
  const CTaliroDoc& doc_;
  const ListOutcome& list_;
};

const char* TypeChoiceText(int typeChoice) {
  switch (typeChoice) {
    case 1: return TrC("TaliroView", "приходи");
    case 2: return TrC("TaliroView", "разходи");
    default: return TrC("TaliroView", "приходи и разходи");
  }
}

// The document opened and filtered as the view would show it, then drawn by paint on the
// device of the mode.
int PrintDocument(const ReportRequest& request, const std::string& path, CommandIo& io,
                  SettingsStore& userStore,
                  const std::function<int(const ReportSource&, bool landscape)>& paint) {
  // Owns the document, its settings store and the clock, so it is declared before everything that
  // refers to them.
  OpenedDocument opened;
  // The document reads the few settings the view would from a copy: nothing is written back.
  const Settings user(userStore);
  // Filled before OpenForCommand is called, so that the user's choices are already in the store
  // when the document is opened.
  Settings own(opened.store);
  own.Set(kShowForTodayOnOpenSetting, user.Get(kShowForTodayOnOpenSetting));
  own.Set(kShowDataForSubCategoriesSetting, user.Get(kShowDataForSubCategoriesSetting));
  for (int i = 0; i < kReportWidthCount; ++i) {
    const auto which = static_cast<PrintWidth>(i);
    own.SetPrintColumnWidth(which, user.PrintColumnWidth(which));
  }
  const int code = OpenForCommand(path, request.passwordStdin, io, Access::Records, opened);
  if (code != kExitOk) return code;
  const CTaliroDoc& doc = *opened.doc;

  std::optional<ListOutcome> list;
  if (request.list.any) {
    std::string reason;
    list = RunListRequest(doc, request.list, reason);
    // A request can also turn out wrong only against the opened document; that is still answered
    // as wrong usage.
    if (!list) return Usage(io, reason);
  } else {
    // What the view shows right after opening the file.
    FilterState initial;
    // Works on the copied settings, so the user's choice about showing today on opening counts
    // here as well.
    InitialFilterState(initial, doc, own);
    list = FilteredList(doc, std::move(initial), IncludeSubcategories(own),
                        request.list.inEuro ? ValueUnit::Euro(doc) : ValueUnit());
  }
  // These refer into list, which must not be assigned again while the report is drawn.
  const FilterState& state = list->state;
  const TotalsTexts& totals = list->totals;
  const ValueUnit& unit = list->result.unit;
  const ResultRows rows(doc, *list);

  // Texts in Windows-1251 are turned into UTF-8 here. The empty braces leave printedAt blank; the
  // source fills it in.
  ReportHeading heading{TypeChoiceText(state.typeChoice),
                        state.dateFrom,
                        state.dateTo,
                        Cp1251ToUtf8(ShownCurrencyChoice(state.currencyChoice, unit)),
                        Cp1251ToUtf8(totals.incomeText),
                        Cp1251ToUtf8(totals.expenseText),
                        Cp1251ToUtf8(totals.balanceText),
                        Utf8FromQString(QFileInfo(QStringFromUtf8(path)).absoluteFilePath()),
                        {},
                        Cp1251ToUtf8(unit.Name())};
  const ReportWidths widths = ReadReportWidths(own);
  // The heading is copied and stamped at each call, so the time is that of the drawing and not of
  // the opening. heading and opened are captured by reference, while the widths travel by value.
  const ReportSource source{[&heading, &opened] {
                              ReportHeading h = heading;
                              h.printedAt = opened.clock->Now();
                              return h;
                            },
                            [widths] { return widths; }, rows};
  return paint(source, request.landscape);
}

// A printer that fails gives the same exit code as one that was not found.
int PrintOn(QPrinter& printer, const ReportSource& source, CommandIo& io) {
  QString error;
  if (!PrintReport(printer, source, error)) {
    Complain(io, WithArgs(Tr("PrintMode", "принтерът %1 не може да бъде използван: %2"),
                          {Utf8FromQString(printer.printerName()), Utf8FromQString(error)}));
    return kExitUnreadable;
  }
  return kExitOk;
}

// Shared by both printer modes: operands.back() is the document whether it is the only operand
// (--print) or follows the printer's name (--print-to).
int PrintOnPrinter(const ModeLine& line, const QPrinterInfo& info, CommandIo& io,
                   SettingsStore& store) {
  ReportRequest request;
  request.passwordStdin = line.passwordStdin;
  return PrintDocument(request, line.operands.back(), io, store,
                       [&](const ReportSource& source, bool) {
                         // Made inside the callback, so a document that cannot be opened or
                         // filtered never gets as far as the printer.
                         QPrinter printer(info, QPrinter::HighResolution);
                         printer.setResolution(kReportResolution);
                         printer.setDocName(QStringLiteral("Taliro"));
                         return PrintOn(printer, source, io);
                       });
}

int RunPrint(const ModeLine& line, CommandIo& io, SettingsStore& store, FileCalls&) {
  // Looked up before the document is opened, so that a missing printer is reported without opening
  // it.
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull()) {
    Complain(io, Tr("PrintMode", "няма принтер по подразбиране"));
    return kExitUnreadable;
  }
  return PrintOnPrinter(line, info, io, store);
}

int RunPrintTo(const ModeLine& line, CommandIo& io, SettingsStore& store, FileCalls&) {
  const std::string& name = line.operands[0];
  const QPrinterInfo info = QPrinterInfo::printerInfo(QStringFromUtf8(name));
  if (info.isNull()) {
    Complain(io, WithArgs(Tr("PrintMode", "няма принтер с името \"%1\""), {name}));
    return kExitUnreadable;
  }
  return PrintOnPrinter(line, info, io, store);
}

// Options and output path are checked before the document is opened, so a refused command neither
// opens it nor draws anything.
int RunPrintPdf(const ModeLine& line, CommandIo& io, SettingsStore& store, FileCalls& calls) {
  ReportRequest request;
  request.passwordStdin = line.passwordStdin;
  bool force = false;
  std::vector<std::pair<std::string, std::string>> given;
  // The mode's switches are taken out here; the rest keep their order and go to the filter's
  // reader.
  for (const auto& [name, value] : line.options) {
    if (name == kLandscape.name)
      request.landscape = true;
    else if (name == kForce.name)
      force = true;
    else if (name == kInEuro.name)
      request.list.inEuro = true;
    else
      given.emplace_back(name, value);
  }
  // A problem with a file is no usage error: it gets its own exit code and no usage text.
  if (const ListRequestProblem problem = ReadListRequest(given, request.list)) {
    if (!problem.fileProblem) return Usage(io, problem.reason);
    Complain(io, problem.reason);
    return kExitUnreadable;
  }
  const std::string& out = line.operands[0];
  if (const std::optional<ModeOutputRefusal> refusal =
          CheckModeOutput(out, line.operands[1], force, Tr("PrintMode", "справката"))) {
    if (refusal->code == kExitUsage) return Usage(io, refusal->message);
    Complain(io, refusal->message);
    return refusal->code;
  }
  return PrintDocument(
      request, line.operands[1], io, store, [&](const ReportSource& source, bool landscape) {
        // Made whole in memory, then written safely: a file that cannot be finished leaves
        // whatever was there before, and the reason comes from the one table.
        QByteArray bytes;
        QString error;
        {
          // The inner block ends the writer first and the buffer after it, both before bytes is
          // read below, so nothing is still writing into the array by then.
          QBuffer buffer(&bytes);
          buffer.open(QIODevice::WriteOnly);
          QPdfWriter writer(&buffer);
          writer.setResolution(kReportResolution);
          writer.setCreator(QStringLiteral("Taliro"));
          writer.setTitle(QStringFromUtf8("Справка"));
          // Size and orientation are set before painting begins, so that they hold from the first
          // page on.
          writer.setPageSize(QPageSize(QPageSize::A4));
          writer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
          // A failed drawing returns from here, before the output file is touched.
          if (!PaintReport(writer, landscape, source, 0, 0, error)) {
            Complain(io, out + ": " + Utf8FromQString(error));
            return int(kExitUnreadable);
          }
        }
        std::string reason;
        // The length goes along because a PDF is binary and may hold zero bytes, at which a plain
        // C string would end.
        if (!WriteFileSafely(out, std::string_view(bytes.constData(), size_t(bytes.size())), reason,
                             calls)) {
          Complain(io, reason);
          return int(kExitUnreadable);
        }
        return int(kExitOk);
      });
}

}  // namespace

std::string PrintModeUsage() {
  std::string text;
  // The operands are copied into a string first, since a string_view does not promise the ending
  // zero that c_str gives. The first line reads "  taliro --print [--password-stdin] ФАЙЛ", in the
  // interface's language.
  for (const PrintMode& m : kPrintModes)
    text += "  taliro " + std::string(m.word) + " [--password-stdin] " +
            Translated("PrintMode", std::string(m.operands).c_str()) + '\n';
  text += Tr("PrintMode", "Опции на филтъра:");
  for (const FilterOptionSpec& o : ListOptionSpecs()) text += ' ' + std::string(o.name);
  text += "\n  --force: " +
          Tr("PrintMode", "ИЗХОД.pdf се заменя и когато в него има документ на Taliro") + '\n';
  return text;
}

// Only the first argument decides: "--print" after a file name does not start a mode.
bool IsPrintMode(const std::vector<std::string>& args) {
  return !args.empty() && FindMode(args[0]) != nullptr;
}

// Nothing means that the output may be written. The caller tells the refusals apart by their code:
// naming the document itself is wrong usage, the other two are not.
std::optional<ModeOutputRefusal> CheckModeOutput(const std::string& output,
                                                 const std::string& document, bool force,
                                                 const std::string& what) {
  // Comes first and does not look at force, so --force cannot replace the document with its own
  // report.
  if (NamesSameFile(output, document))
    return ModeOutputRefusal{
        kExitUsage, WithArgs(Tr("PrintMode", "%1 е самият документ; %2 се записва в друг файл"),
                             {output, what})};
  // This refusal does not depend on force either; only the check for another document below does.
  if (const std::optional<SpecialFile> special = SpecialFileAt(output))
    return ModeOutputRefusal{kExitUnreadable,
                             WithArgs(Tr("PrintMode", "%1: файлът не може да бъде записан: %2"),
                                      {output, SpecialFileReason(*special)})};
  if (!force && HoldsTaliroDocument(output))
    return ModeOutputRefusal{
        kExitUnreadable,
        WithArgs(
            Tr("PrintMode", "%1: във файла има документ на Taliro; за да бъде заменен, дайте %2"),
            {output, kForceOption})};
  return std::nullopt;
}

// Uses a default FileCalls; the overload below lets a caller pass its own for the writing of the
// PDF.
int RunPrintMode(const std::vector<std::string>& args, CommandIo& io, SettingsStore& userStore) {
  FileCalls calls;
  return RunPrintMode(args, io, userStore, calls);
}

int RunPrintMode(const std::vector<std::string>& args, CommandIo& io, SettingsStore& userStore,
                 FileCalls& calls) {
  const PrintMode* mode = args.empty() ? nullptr : FindMode(args[0]);
  if (mode == nullptr) return Usage(io, Tr("PrintMode", "непознат режим"));
  ModeLine line;
  // An empty reason is success, so a mode runs only with a fully read line.
  if (const std::string reason = ReadArguments(*mode, args, line); !reason.empty())
    return Usage(io, reason);
  return mode->run(line, io, userStore, calls);
}

// Null for any language but "en": the texts in the code are already Bulgarian. An application
// object must exist before the call, because applicationDirPath needs one; the caller keeps the
// result for as long as it makes texts.
std::unique_ptr<InterfaceLanguage> ModeLanguage(const std::string& language) {
  if (language != "en") return nullptr;
  return std::make_unique<InterfaceLanguage>(
      language,
      QStringFromUtf8(ProgramDataDir(Utf8FromQString(QCoreApplication::applicationDirPath()))));
}

// Nothing means that no mode was asked for, and the caller goes on with its start. At least the
// program's name must be in argv.
std::optional<int> RunPrintModeIfAsked(int argc, char** argv, const std::string& language) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (!IsPrintMode(args)) return std::nullopt;
  // Must be set before the application is made, since Qt chooses its platform then. A value
  // already in the environment is kept.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt gets no argument of ours: a file named like one of its options stays a file.
  int qtArgc = 1;
  // A GUI application, not a core one, because drawing text needs fonts. Qt keeps a reference to
  // qtArgc, which is therefore declared first and outlives it.
  QGuiApplication app(qtArgc, argv);
  // After the application, whose constructor adopts the user's locale; earlier, the setting would
  // be lost.
  std::setlocale(LC_NUMERIC, "C");
  const auto translation = ModeLanguage(language);
  // Both output streams are standard error, so these messages stay out of standard output.
  CommandIo io{std::cin, std::cerr, std::cerr, "taliro"};
  io.documentPipes = PipeUse::Refuse;
  // The callback holds io by reference, so io is declared before the store and outlives it.
  FileSettingsStore store(UserSettingsPath(),
                          [&io](const std::string& text) { Complain(io, text); });
  return RunPrintMode(args, io, store);
}

}  // namespace taliro
