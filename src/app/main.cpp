#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <clocale>

#include "app/chart_mode.h"
#include "app/print_mode.h"
#include "app/taliro_app.h"
#include "model/version.h"
#include "storage/memory_settings.h"
#include "widgets/qt_language.h"
#include "widgets/qt_settings_store.h"
#include "widgets/qt_text.h"

int main(int argc, char** argv) {
  // Before anything is allocated: a closed document's memory is kept for the next one.
  taliro::TuneMemoryForDocuments();
  // Printing a file or drawing its chart and ending needs no window, and so no display.
  if (const std::optional<int> printed = taliro::RunPrintModeIfAsked(argc, argv)) return *printed;
  if (const auto code = taliro::RunChartPictureIfAsked(argc, argv)) return *code;
  QApplication qapp(argc, argv);
  // Qt took the user's locale for everything; numbers are read and written with a point.
  std::setlocale(LC_NUMERIC, "C");
  // Before the first widget: pickers and calendars take the default locale when made.
  const taliro::BulgarianInterface bulgarian;
  QApplication::setOrganizationName(QString::fromLatin1(taliro::kOrganizationName));
  QApplication::setApplicationName(QString::fromLatin1(taliro::kApplicationName));
  QApplication::setApplicationVersion(QString::fromLatin1(taliro::kProgramVersion));
  QApplication::setDesktopFileName(QStringLiteral("taliro"));
  QIcon icon;
  icon.addFile(QStringLiteral(":/icons/taliro-48.png"));
  icon.addFile(QStringLiteral(":/icons/taliro-256.png"));
  QApplication::setWindowIcon(icon);

  QCommandLineParser parser;
  parser.setApplicationDescription(taliro::QStringFromUtf8("Регистър на приходите и разходите"));
  parser.addHelpOption();
  parser.addVersionOption();
  parser.addPositionalArgument(QStringLiteral("file"),
                               taliro::QStringFromUtf8("Документ на Taliro (.tlr) за отваряне"));
  parser.process(qapp);
  const QStringList files = parser.positionalArguments();

  taliro::CTaliroApp app;
  if (!app.InitInstance(files.isEmpty() ? QString() : files.first())) return app.ExitCode();
  return QApplication::exec();
}
