#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QIcon>
#include <QMessageBox>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>
#include <optional>
#include <string>
#include <string_view>

#include "accessories/core/help_topics.h"
#include "app/chart_mode.h"
#include "app/print_mode.h"
#include "app/report_mode.h"
#include "app/taliro_app.h"
#include "model/settings.h"
#include "model/version.h"
#include "settings/settings_file.h"
#include "storage/command_opening.h"
#include "storage/memory_settings.h"
#include "widgets/focus_mark_style.h"
#include "widgets/qt_language.h"
#include "widgets/qt_text.h"

namespace {

// Nothing may go on after an exception nobody caught: the user is told, and the program ends
// with exit code 1. The document on disk is whole (saving replaces it in one step).
[[noreturn]] void EndWith(const std::string& text) {
  std::fprintf(stderr, "taliro: %s\n", text.c_str());
  std::fflush(stderr);
  try {
    if (qApp)
      QMessageBox::critical(nullptr, QStringLiteral("Taliro"), QString::fromStdString(text));
  } catch (...) {
  }
  std::_Exit(1);
}

[[noreturn]] void EndWithCurrentException() {
  try {
    throw;
  } catch (const std::bad_alloc&) {
    EndWith("Няма достатъчно памет. Програмата ще бъде затворена.");
  } catch (const std::exception& e) {
    EndWith(std::string("Неочаквана грешка: ") + e.what() + ". Програмата ще бъде затворена.");
  } catch (...) {
    EndWith("Неочаквана грешка. Програмата ще бъде затворена.");
  }
}

// Exceptions thrown in an event handler would otherwise cross Qt's event loop.
class TaliroApplication final : public QApplication {
 public:
  using QApplication::QApplication;
  bool notify(QObject* receiver, QEvent* event) override {
    try {
      return QApplication::notify(receiver, event);
    } catch (...) {
      EndWithCurrentException();
    }
  }
};

int Run(int argc, char** argv);

// Takes "--lang XX" or "--lang=XX" out of the arguments, before "--". Nothing when it is not
// there; an empty text when its value is missing.
std::optional<std::string> TakeLanguageOption(int& argc, char** argv) {
  std::optional<std::string> language;
  int out = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--") {
      while (i < argc) argv[out++] = argv[i++];
      break;
    }
    if (arg == "--lang") {
      language = i + 1 < argc ? argv[++i] : "";
    } else if (arg.starts_with("--lang=")) {
      language = std::string(arg.substr(7));
    } else {
      argv[out++] = argv[i];
    }
  }
  argc = out;
  argv[argc] = nullptr;
  return language;
}

// "--help" or "--version" before "--": they are answered without a display.
std::optional<std::string_view> HelpOrVersionAsked(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--") break;
    if (arg == "--help" || arg == "--help-all" || arg == "-h" || arg == "-?") return "help";
    if (arg == "--version" || arg == "-v") return "version";
  }
  return std::nullopt;
}

std::string HelpText() {
  const QString text = QCoreApplication::translate(
      "Main",
      "Употреба: taliro [--lang bg|en] [ФАЙЛ]\n"
      "Регистър на приходите и разходите\n\n"
      "  ФАЙЛ           документ на Taliro (.tlr) за отваряне (по избор)\n"
      "  --lang bg|en   езикът на интерфейса: bg (по подразбиране) или en\n"
      "  -h, --help     показва тази помощ\n"
      "  -v, --version  показва версията\n\n"
      "Без прозорец (и без дисплей):\n");
  return taliro::Utf8FromQString(text) + taliro::PrintModeUsage() + taliro::ChartPictureUsage() +
         taliro::ReportOutputUsage();
}

int AnswerHelpOrVersion(std::string_view asked, char** argv, const std::string& language) {
  // Translations need an application object; a core one needs no display.
  int qtArgc = 1;
  QCoreApplication app(qtArgc, argv);
  const auto translation = taliro::ModeLanguage(language);
  const std::string text =
      asked == "help" ? HelpText() : std::string("taliro ") + taliro::kReleaseName + '\n';
  std::fwrite(text.data(), 1, text.size(), stdout);
  return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (...) {
    EndWithCurrentException();
  }
}

namespace {

int Run(int argc, char** argv) {
  // Before anything is allocated: a closed document's memory is kept for the next one.
  taliro::TuneMemoryForDocuments();
  // The interface's language: --lang, else the user's setting; never the system's locale.
  const std::optional<std::string> language = TakeLanguageOption(argc, argv);
  if (language && *language != "bg" && *language != "en") {
    std::fprintf(stderr, "taliro: --lang иска bg или en\n");
    return 2;
  }
  // Printing a file or drawing its chart and ending needs no window, and so no display.
  taliro::LeaveDocumentsToTheProcessEnd();
  const std::string modeLanguage = language.value_or("bg");
  if (const std::optional<int> printed = taliro::RunPrintModeIfAsked(argc, argv, modeLanguage))
    return *printed;
  if (const auto code = taliro::RunChartPictureIfAsked(argc, argv, modeLanguage)) return *code;
  if (const auto code = taliro::RunReportOutputIfAsked(argc, argv, modeLanguage)) return *code;
  if (const auto asked = HelpOrVersionAsked(argc, argv))
    return AnswerHelpOrVersion(*asked, argv, modeLanguage);
  TaliroApplication qapp(argc, argv);
  // Qt took the user's locale for everything; numbers are read and written with a point.
  std::setlocale(LC_NUMERIC, "C");
  taliro::UseFocusMarks();
  QApplication::setOrganizationName(QString::fromLatin1(taliro::kOrganizationName));
  QApplication::setApplicationName(QString::fromLatin1(taliro::kApplicationName));
  // Before the first widget: pickers and calendars take the default locale when made.
  // Only read here; the application's own store says why, should the file be left alone.
  taliro::FileSettingsStore userSettings(taliro::UserSettingsPath());
  const taliro::InterfaceLanguage interfaceLanguage(
      language ? *language : taliro::Settings(userSettings).Language(),
      taliro::QStringFromUtf8(
          taliro::ProgramDataDir(taliro::Utf8FromQString(QCoreApplication::applicationDirPath()))));
  QApplication::setApplicationVersion(QString::fromLatin1(taliro::kProgramVersion));
  QApplication::setDesktopFileName(QStringLiteral("taliro"));
  QIcon icon;
  icon.addFile(QStringLiteral(":/icons/taliro-48.png"));
  icon.addFile(QStringLiteral(":/icons/taliro-256.png"));
  QApplication::setWindowIcon(icon);

  // --help and --version were answered and --lang taken before; whatever option is left is
  // wrong usage.
  QCommandLineParser parser;
  if (!parser.parse(QCoreApplication::arguments())) {
    std::fprintf(
        stderr, "taliro: %s\n%s\n", parser.errorText().toLocal8Bit().constData(),
        QCoreApplication::translate("Main", "Вижте „taliro --help“.").toLocal8Bit().constData());
    return 2;
  }
  const QStringList files = parser.positionalArguments();

  taliro::CTaliroApp app;
  // A logout or a shutdown keeps the unsaved changes instead of dropping them; taken before
  // the document is opened, so that no signal finds the program without its answer.
  app.EndOnSignals();
  if (!app.InitInstance(files.isEmpty() ? QString() : files.first())) return app.ExitCode();
  app.OfferTipOfTheDay();
  // Ended by a signal while the tip was open: the event loop would only start again.
  if (app.Ending()) return app.ExitCode();
  return QApplication::exec();
}

}  // namespace
