// Photographs every dialog on its own, at its opening size and, for the resizable ones, made
// larger, to compare the look before and after a change:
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

#include "accessories/core/dir_rules.h"
#include "accessories/core/help_topics.h"
#include "accessories/ui/about_dlg.h"
#include "accessories/ui/dir_chooser_dlg.h"
#include "accessories/ui/tip_dlg.h"
#include "editors/ui/category_chooser_dlg.h"
#include "editors/ui/category_editor_dlg.h"
#include "editors/ui/currency_desk_dlg.h"
#include "editors/ui/new_category_dlg.h"
#include "editors/ui/new_currency_dlg.h"
#include "editors/ui/operation_dlg.h"
#include "model/clock.h"
#include "model/settings.h"
#include "model/settings_store.h"
#include "model/taliro_doc.h"
#include "output/ui/category_report_wnd.h"
#include "output/ui/print_fields_dlg.h"
#include "output/ui/year_diagram_dlg.h"
#include "storage/file_format.h"
#include "view/ui/amount_filter_dlg.h"
#include "view/ui/password_dlg.h"
#include "view/ui/search_dlg.h"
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
  int Run(QDialog&) override { return QDialog::Rejected; }
};

QString TabOrder(QWidget& dlg) {
  QString order;
  QWidget* first = dlg.nextInFocusChain();
  QWidget* w = first;
  for (int i = 0; i < 200 && w != &dlg; ++i, w = w->nextInFocusChain()) {
    if (w->focusPolicy() & Qt::TabFocus && w->isVisibleTo(&dlg) && w->isEnabled())
      order += (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                          : w->objectName()) +
               QLatin1Char(' ');
    if (w->nextInFocusChain() == first) break;
  }
  return order;
}

void Shoot(QDialog& dlg, const QString& dir, bool resizable) {
  dlg.show();
  QApplication::processEvents();
  const QString name = dlg.objectName();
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
  CTaliroDoc doc(store, clock);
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

  {
    CAboutDlg d;
    Shoot(d, out, false);
  }
  {
    CTipDlg d(store, prompter, std::string(TALIRO_SOURCE_DIR) + "/resources/tips.txt", nullptr);
    Shoot(d, out, false);
  }
  {
    CDirChooserDlg d(TALIRO_SOURCE_DIR, std::string(), fs, prompter, nullptr);
    Shoot(d, out, false);
  }
  {
    CCategoryEditorDlg d(doc, prompter, dialogs, store, nullptr);
    Shoot(d, out, true);
  }
  {
    CNewCategoryDlg d(doc, prompter, CategoryDlgMode::New, -1, nullptr);
    Shoot(d, out, false);
  }
  {
    CCurrencyDeskDlg d(doc, prompter, store, dialogs, clicks, nullptr);
    Shoot(d, out, true);
  }
  {
    CNewCurrencyDlg d(std::string(), nullptr);
    Shoot(d, out, false);
  }
  {
    CYearDiagramDlg d(doc, prompter, store, clock, nullptr);
    Shoot(d, out, true);
  }
  {
    CCategoryReportWnd d(doc, prompter, store, nullptr);
    d.Rebuild();
    Shoot(d, out, true);
  }
  {
    CPrintFieldsDlg d(settings, prompter, nullptr);
    Shoot(d, out, false);
  }
  {
    CSearchDlg d(SearchMemory{}, prompter, nullptr);
    Shoot(d, out, false);
  }
  {
    CAmountFilterDlg d(prompter, nullptr);
    Shoot(d, out, false);
  }
  {
    CPasswordDlg d(PasswordMode::Set, prompter, nullptr);
    Shoot(d, out, false);
  }
  int32_t record = -1;
  int32_t master = 0;
  std::map<int32_t, int> payments;
  for (const Operation& o : doc.Operations()) ++payments[o.masterOpId];
  for (const Operation& o : doc.Operations())
    if (payments[o.masterOpId] > 1) {
      record = o.id;
      master = o.masterOpId;
      break;
    }
  {
    COperationDlg d(doc, prompter, store, dialogs, master, record, 0, nullptr);
    Shoot(d, out, false);
    CCategoryChooserDlg c(doc, 0, d.frameGeometry(), store, nullptr);
    Shoot(c, out, true);
  }
  return 0;
}

}  // namespace
}  // namespace taliro

int main(int argc, char** argv) { return taliro::Run(argc, argv); }
