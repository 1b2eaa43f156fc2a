// Photographs every dialog of the program (app/program_dialogs.h) on its own, at its opening size
// and, for the resizable ones, made larger, to compare the look before and after a change:
//
//   QT_QPA_PLATFORM=offscreen [TALIRO_LANG=en] taliro-dialog-shots OUTDIR [file.tlr]
//
// Each dialog becomes OUTDIR/<object name>.png (and <object name>-large.png); the standard
// output lists each one's size, its default button, its tab order by object name and the place
// of each named control.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QPushButton>
#include <QTimer>
#include <clocale>
#include <functional>
#include <iostream>
#include <map>
#include <memory>

#include "accessories/core/dir_rules.h"
#include "accessories/core/help_topics.h"
#include "app/program_dialogs.h"
#include "model/clock.h"
#include "model/settings.h"
#include "model/settings_store.h"
#include "model/taliro_doc.h"
#include "storage/file_format.h"
#include "widgets/dialog_runner.h"
#include "widgets/qt_language.h"
#include "widgets/qt_prompter.h"
#include "widgets/qt_text.h"
#include "widgets/sortable_list.h"

namespace taliro {
namespace {

// Never opens anything: a dialog that would open another one stays as it is.
class NoDialogs final : public DialogRunner {
 public:
  // Answering at once with the result of a cancelled dialog means no modal loop starts, and nobody
  // is there to close one.
  int Run(QDialog&) override { return QDialog::Rejected; }
};

// Walks Qt's focus chain, which is a ring through the dialog and its children, and writes down the
// controls that Tab would stop at. A control without an object name appears under its class name.
QString TabOrder(QWidget& dlg) {
  QString order;
  QWidget* first = dlg.nextInFocusChain();
  QWidget* w = first;
  // The walk normally ends on coming back to the dialog itself; the limit of 200 steps ends it in
  // any case.
  for (int i = 0; i < 200 && w != &dlg; ++i, w = w->nextInFocusChain()) {
    // TabFocus is one bit of the policy, so StrongFocus and WheelFocus pass as well, while
    // ClickFocus and NoFocus do not.
    if (w->focusPolicy() & Qt::TabFocus && w->isVisibleTo(&dlg) && w->isEnabled())
      order += (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                          : w->objectName()) +
               QLatin1Char(' ');
    if (w->nextInFocusChain() == first) break;
  }
  return order;
}

// A dialog that opens in two ways (a password set or entered) is named twice: the second
// picture is <object name>-2.png.
void Shoot(QDialog& dlg, const QString& dir, bool resizable, std::map<QString, int>& taken) {
  dlg.show();
  QApplication::processEvents();
  QString name = dlg.objectName();
  if (const int before = taken[name]++; before > 0)
    name += QLatin1Char('-') + QString::number(before + 1);
  dlg.grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
  QString defaults;
  for (QPushButton* b : dlg.findChildren<QPushButton*>())
    if (b->isDefault()) defaults += b->objectName() + QLatin1Char(' ');
  std::cout << Utf8FromQString(name) << " " << dlg.width() << "x" << dlg.height() << " min "
            << dlg.minimumWidth() << "x" << dlg.minimumHeight() << " default "
            << Utf8FromQString(defaults) << "tab " << Utf8FromQString(TabOrder(dlg)) << "\n";
  // The place of every named control, to compare as text too.
  for (QWidget* w : dlg.findChildren<QWidget*>()) {
    if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_"))) continue;
    const QPoint at = w->mapTo(&dlg, QPoint(0, 0));
    std::cout << "  " << Utf8FromQString(w->objectName()) << " " << at.x() << "," << at.y() << " "
              << w->width() << "x" << w->height() << "\n";
  }
  if (resizable) {
    dlg.setWindowState(Qt::WindowNoState);
    dlg.resize(dlg.size() + QSize(240, 160));
    QApplication::processEvents();
    dlg.grab().save(dir + QLatin1Char('/') + name + QStringLiteral("-large.png"));
  }
  dlg.hide();
}

int Run(int argc, char** argv) {
  QApplication app(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  if (argc < 2) {
    std::cerr << "usage: taliro-dialog-shots OUTDIR [file.tlr]\n";
    return 2;
  }
  const QString out = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(out);
  // The dialogs in the language a start with --lang would give them.
  const InterfaceLanguage language(
      qEnvironmentVariable("TALIRO_LANG").toStdString(),
      QStringFromUtf8(ProgramDataDir(Utf8FromQString(QCoreApplication::applicationDirPath()))));
  MemorySettingsStore store;
  FixedClock clock(DateTime::FromCivil(2004, 6, 15));
  CTaliroDoc doc(clock);
  if (argc > 2) {
    FixedAnswer convert(true);
    ReadResult read = ReadDocumentFile(argv[2], convert);
    if (read.status != ReadStatus::Ok) {
      std::cerr << "cannot read " << argv[2] << ": " << read.error << "\n";
      return 1;
    }
    doc.Load(std::move(read.data));
  }
  QtPrompter prompter;
  NoDialogs dialogs;
  Settings settings(store);
  SortClickState clicks;
  PosixDirFileSystem fs;

  DialogParts parts{doc,
                    store,
                    settings,
                    prompter,
                    dialogs,
                    clock,
                    clicks,
                    fs,
                    std::string(TALIRO_SOURCE_DIR) + "/resources/tips.txt",
                    TALIRO_SOURCE_DIR};
  std::map<QString, int> taken;
  for (const ProgramDialog& d : ProgramDialogs()) {
    std::unique_ptr<QDialog> dlg = d.make(parts);
    Shoot(*dlg, out, d.resizable, taken);
  }
  return 0;
}

}  // namespace
}  // namespace taliro

int main(int argc, char** argv) { return taliro::Run(argc, argv); }
