/*
 * Prints the operation list as a report, previews it, and sets the page and the column widths.
 * Printing and preview both build a ReportSource from the list's rows plus callbacks for heading
 * and widths, and leave the drawing to the report painter. Print, preview and page set-up share
 * the printer that Printer() hands out, so a choice made in one carries over to the others.
 */
#include "commands/ui/output_commands.h"

#include <QCoreApplication>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QWidget>

#include "commands/core/command_ids.h"
#include "commands/core/command_router.h"
#include "model/clock.h"
#include "model/cp1251.h"
#include "model/prompter.h"
#include "model/settings.h"
#include "model/translate.h"
#include "output/ui/print_fields_dlg.h"
#include "output/ui/report_painter.h"
#include "storage/document_manager.h"
#include "view/ui/operation_list_model.h"
#include "view/ui/taliro_view.h"
#include "widgets/dialog_runner.h"
#include "widgets/qt_text.h"

namespace taliro {
namespace {

// The rows as the list shows them now, after a search or a header click too.
class ListRows final : public ReportRows {
 public:
  explicit ListRows(const OperationListModel& model) : model_(model) {}
  size_t Count() const override { return static_cast<size_t>(model_.rowCount()); }
  RowTexts Row(size_t index) const override { return model_.Texts(static_cast<int>(index)); }

 private:
  const OperationListModel& model_;
};

// Read from the printer's present layout, so a turn of the page made in a dialog is seen at the
// next call.
bool IsLandscape(const QPrinter& printer) {
  return printer.pageLayout().orientation() == QPageLayout::Landscape;
}

}  // namespace

OutputCommands::OutputCommands(const CommandContext& context) : CommandGroup(context) {
  CommandRouter& r = ctx_.router;
  r.Register(cmd::kFilePrint, CommandOwner::View, [this] { OnPrint(); });
  r.Register(cmd::kFilePrintPreview, CommandOwner::View, [this] { OnPreview(); });
  r.Register(cmd::kFilePrintSetup, CommandOwner::App, [this] { OnPageSetup(); });
  r.Register(cmd::kPrintWidths, CommandOwner::View, [this] { OnPrintWidths(); });
}

// Defined here, where QPrinter is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
OutputCommands::~OutputCommands() = default;

// Made at the first request and kept until the group is destroyed, so a run that never prints
// builds none. Resolution and document name are set this once.
QPrinter& OutputCommands::Printer() {
  if (!printer_) {
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer_->setResolution(kReportResolution);
    printer_->setDocName(QStringLiteral("Taliro"));
  }
  return *printer_;
}

// The values are matched to ReportHeading by position, so their order here must follow its fields.
// The panel's texts are used as shown, while the unit's name is turned from CP1251 into UTF-8.
ReportHeading OutputCommands::Heading() const {
  const ShownPanel panel = ctx_.view.Panel();
  return {panel.typeText,    panel.dateFrom,
          panel.dateTo,      panel.currencyText,
          panel.incomeText,  panel.expenseText,
          panel.balanceText, ctx_.documents.PathName(),
          ctx_.clock.Now(),  Cp1251ToUtf8(ctx_.view.ListModel().Unit().Name())};
}

// The store is read at every call, so changed widths count without a restart.
ReportWidths OutputCommands::Widths() const { return ReadReportWidths(Settings(ctx_.store)); }

void OutputCommands::ShowFailure(const QString& reason) {
  ctx_.prompter.MessageBox(Tr("OutputCommands", "Справката не може да бъде отпечатана: ") +
                               Utf8FromQString(reason) + ".",
                           "", MsgButtons::Ok, MsgIcon::Exclamation);
}

void OutputCommands::OnPrint() {
  QPrinter& printer = Printer();
  // A view onto the live model and not a copy: the count and the texts are read when asked for.
  const ListRows rows(ctx_.view.ListModel());
  QPrintDialog dialog(&printer, ctx_.window);
  dialog.setObjectName(QString::fromLatin1(kPrintDialogName));
  // The range offered is that of the orientation the printer has now.
  dialog.setMinMax(1, PageCount(rows.Count(), RowsPerPage(IsLandscape(printer))));
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
  // Cancelling prints nothing. On acceptance the dialog has put the user's choices into the
  // printer, which is then passed on to PrintReport.
  if (ctx_.dialogs.Run(dialog) != QDialog::Accepted) return;
  const ReportSource source{[this] { return Heading(); }, [this] { return Widths(); }, rows};
  QString error;
  if (!PrintReport(printer, source, error)) ShowFailure(error);
}

void OutputCommands::OnPreview() {
  const ListRows rows(ctx_.view.ListModel());
  // Declared before the preview and therefore destroyed after it. The paint handler holds the
  // source by reference and may run for as long as the preview exists.
  const ReportSource source{[this] { return Heading(); }, [this] { return Widths(); }, rows};
  QPrintPreviewDialog preview(&Printer(), ctx_.window);
  preview.setObjectName(QString::fromLatin1(kPrintPreviewName));
  preview.setWindowTitle(
      QCoreApplication::translate("OutputCommands", "Предпечатен изглед на справката"));
  // Large enough to read a page; the platform's default is a small window.
  if (ctx_.window != nullptr) preview.resize(ctx_.window->size() * 9 / 10);
  // Every repaint counts the pages anew for the orientation shown, so turning the page in the
  // preview loses no row.
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                   [&source](QPrinter* printer) {
                     QString error;
                     PaintReport(*printer, IsLandscape(*printer), source, 0, 0, error);
                   });
  ctx_.dialogs.Run(preview);
}

void OutputCommands::OnPageSetup() {
  // The dialog edits the shared printer directly, so the result of Run needs no handling here.
  QPageSetupDialog dialog(&Printer(), ctx_.window);
  dialog.setObjectName(QString::fromLatin1(kPageSetupName));
  ctx_.dialogs.Run(dialog);
}

void OutputCommands::OnPrintWidths() {
  // A Settings object of its own over the same store that Widths reads, so widths saved there are
  // used by the next print or preview.
  Settings settings(ctx_.store);
  CPrintFieldsDlg dialog(settings, ctx_.prompter, ctx_.window);
  ctx_.dialogs.Run(dialog);
}

}  // namespace taliro
