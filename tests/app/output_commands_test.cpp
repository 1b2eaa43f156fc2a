// The report's commands through the frame: print with the print dialog, the preview, the page
// set-up and the widths dialog.
#include "commands/ui/output_commands.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>

#include "app/main_frame.h"
#include "commands/core/command_ids.h"
#include "model/cp1251.h"
#include "output/ui/print_fields_dlg.h"
#include "support/ui/app_fixture.h"
#include "support/ui/pdf_text.h"

namespace taliro {
namespace {

class OutputCommandsTest : public AppTest {
 protected:
  // The clock stands at 15 March 2023, 12:00. The report's title, thirty days back to 13-02-2023,
  // and its "printed on" line are checked against this moment.
  OutputCommandsTest() : AppTest(DateTime::FromCivil(2023, 3, 15, 12)) {}

  // A document of count expenses in the days before the clock's day, and the program on it.
  CTaliroApp* Start(int count) {
    DocumentData d;
    d.categories = {{1, Cp("Храна"), 0}};
    for (int i = 0; i < count; ++i) {
      // The day runs from 1 to 14 March and starts again, so whatever the count, the records stay
      // before the clock's day and inside the thirty days shown. Each is an expense of 2.00 BGL,
      // so the total is twice the count.
      Operation op(i + 1, DateTime::FromCivil(2023, 3, 1 + i % 14, 10),
                   Cp("покупка ") + std::to_string(i + 1), 2, 1, 2.0, 0, 2.0, Cp("бележка"), 1, 0);
      d.operations.push_back(op);
    }
    // The last ids equal the highest ids used above: one category, and operations numbered 1 to
    // count.
    d.lastCategoryId = 1;
    d.lastOperationId = count;
    path_ = WriteDocument("дом.tlr", d);
    CTaliroApp* app = AppTest::Start(path_);
    // EXPECT rather than ASSERT, because a googletest ASSERT cannot be used in a function that
    // returns a value.
    EXPECT_TRUE(started_);
    return app;
  }

  // Kept after Start() because the report's last line names the file.
  std::string path_;
};

TEST_F(OutputCommandsTest, PrintWritesWhatTheListShowsAfterThePrintDialog) {
  if (!HavePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is missing";
  auto app = Start(51);
  const std::string pdf = dir_.File("печат.pdf");
  int offeredTo = 0;
  // The handler is registered before the command is triggered, since it has to answer the dialog
  // while print->trigger() is running.
  dialogs_.Expect(kPrintDialogName, [&](QDialog& d) {
    auto& dialog = static_cast<QPrintDialog&>(d);
    offeredTo = dialog.maxPage();
    // Accepting comes first, so the settings that follow are the last ones made on the printer
    // before the handler returns.
    dialog.done(QDialog::Accepted);
    // The printer the user would have picked: a file.
    dialog.printer()->setOutputFormat(QPrinter::PdfFormat);
    dialog.printer()->setOutputFileName(QString::fromStdString(pdf));
    // Zero for both ends means no page range in Qt, so the whole report is printed.
    dialog.printer()->setFromTo(0, 0);
  });
  QAction* print = app->Frame().Action(cmd::kFilePrint);
  ASSERT_TRUE(print->isEnabled());
  EXPECT_EQ(print->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
  print->trigger();
  // Fifty-one rows need a second page, while the preview test below fits forty on one.
  EXPECT_EQ(offeredTo, 2);
  ASSERT_EQ(PdfPageCount(pdf), 2);
  const std::string text = PdfText(pdf);
  EXPECT_NE(text.find("СПРАВКА ЗА ПРИХОДИТЕ И РАЗХОДИТЕ ОТ 13-02-2023 ДО 15-03-2023"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("покупка 51"), std::string::npos);
  // 51 expenses of 2.00 make 102.00, negative because there is no income.
  EXPECT_NE(text.find("-102.00 BGL"), std::string::npos);
  // The minute is printed without a leading zero: noon appears as "12:0".
  EXPECT_NE(text.find("отпечатано на: 15-03-2023 12:0 / файл: " + path_), std::string::npos);
}

TEST_F(OutputCommandsTest, CancellingThePrintDialogPrintsNothing) {
  auto app = Start(3);
  dialogs_.ExpectAndClose(kPrintDialogName, QDialog::Rejected);
  app->Frame().Action(cmd::kFilePrint)->trigger();
  // One run shows that the dialog did come up and that cancelling it led to no further one.
  EXPECT_EQ(dialogs_.RunCount(), 1);
}

TEST_F(OutputCommandsTest, ThePreviewCountsThePagesForTheOrientationShown) {
  auto app = Start(40);
  dialogs_.Expect(kPrintPreviewName, [](QDialog& d) {
    auto* preview = d.findChild<QPrintPreviewWidget*>();
    ASSERT_NE(preview, nullptr);
    // Makes the preview lay its pages out now, so that pageCount() speaks of the current
    // orientation.
    preview->updatePreview();
    EXPECT_EQ(preview->pageCount(), 1);
    // Turned, 35 rows a page: the fortieth row goes to a second page rather than being lost.
    preview->setLandscapeOrientation();
    // Laid out again after the turn: forty rows at 35 a page leave five for page two.
    preview->updatePreview();
    EXPECT_EQ(preview->pageCount(), 2);
  });
  app->Frame().Action(cmd::kFilePrintPreview)->trigger();
}

TEST_F(OutputCommandsTest, TheWidthsDialogStoresTenthsOfAMillimetre) {
  auto app = Start(1);
  namespace ids = print_fields_ids;
  dialogs_.Expect(ids::kDialog, [](QDialog& d) {
    d.findChild<QLineEdit*>(QString::fromLatin1(ids::kDateWidth))->setText(QStringLiteral("17.55"));
    d.findChild<QPushButton*>(QString::fromLatin1(ids::kStore))->click();
  });
  app->Frame().Action(cmd::kPrintWidths)->trigger();
  // 17.55 mm is 175.5 tenths; the fraction is dropped, not rounded up to 176.
  EXPECT_EQ(settings_.PrintColumnWidth(PrintWidth::Date), 175);
}

TEST_F(OutputCommandsTest, PageSetupUsesThePrinterOfPrintAndPreview) {
  auto app = Start(1);
  // Closed without accepting as soon as it opens; the count below shows that the command brought
  // the dialog up once.
  dialogs_.Expect(kPageSetupName, [](QDialog& d) { d.done(QDialog::Rejected); });
  app->Frame().Action(cmd::kFilePrintSetup)->trigger();
  EXPECT_EQ(dialogs_.RunCount(), 1);
}

}  // namespace
}  // namespace taliro
