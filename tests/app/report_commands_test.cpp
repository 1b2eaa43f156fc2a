// The report by category through the frame: its window, the drill-down into the main list, and
// the lock.
#include "commands/ui/report_commands.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <fstream>
#include <iterator>

#include "app/main_frame.h"
#include "commands/core/command_ids.h"
#include "commands/ui/output_commands.h"
#include "model/cp1251.h"
#include "model/taliro_doc.h"
#include "output/ui/category_report_wnd.h"
#include "output/ui/report_chart_painter.h"
#include "plans/ui/due_plan_dlg.h"
#include "storage/plan_file.h"
#include "support/document_builder.h"
#include "support/ui/app_fixture.h"
#include "support/ui/pdf_text.h"
#include "view/ui/taliro_view.h"
#include "widgets/qt_text.h"

namespace taliro {
namespace {

class ReportCommandsTest : public AppTest {
 protected:
  ReportCommandsTest() : AppTest(DateTime::FromCivil(2024, 3, 15, 12)) {}

  // Храна > Месо; Bus. January to March 2024, a search hit in March. A plan beside it, if any.
  CTaliroApp* Start(const Plan* plan = nullptr) {
    DocumentBuilder b;
    b.Currency("USD").Category("Храна").Category("Месо", "Храна").Category("Bus");
    b.Record(DateTime::FromCivil(2024, 1, 3), "хляб", kExpense, "Храна", 2.5);
    b.Record(DateTime::FromCivil(2024, 2, 7), "пържоли", kExpense, "Месо", 30);
    b.Record(DateTime::FromCivil(2024, 3, 1), "кайма", kExpense, "Месо", 12.25);
    b.Record(DateTime::FromCivil(2024, 3, 2), "кебапчета", kExpense, "Месо", 10, "USD", 18.1);
    b.Record(DateTime::FromCivil(2024, 3, 5), "заплата", kIncome, "Bus", 900);
    const std::string path = WriteDocument("дом.tlr", b.Build());
    std::string error;
    if (plan != nullptr) {
      EXPECT_TRUE(WritePlanFile(path, *plan, error)) << error;
    }
    CTaliroApp* app = AppTest::Start(path);
    EXPECT_TRUE(started_);
    return app;
  }
  CCategoryReportWnd* Window(CTaliroApp& app) {
    return app.Frame().findChild<CCategoryReportWnd*>(
        QString::fromLatin1(category_report_ids::kDialog));
  }
  static QTreeWidgetItem* Row(CCategoryReportWnd& w, const char* name) {
    return w.Grid()
        ->findItems(QString::fromUtf8(name), Qt::MatchExactly | Qt::MatchRecursive)
        .value(0);
  }
  static std::string Shown(CTaliroApp& app, const char* label) {
    return app.View().findChild<QLabel*>(QString::fromLatin1(label))->text().toStdString();
  }
};

// A double click or Enter on a cell shows its records in the main list, whose total is the cell.
TEST_F(ReportCommandsTest, ADrillDownShowsTheCellsRecordsInTheMainList) {
  auto app = Start();
  Run(cmd::kCategoryReport);
  CCategoryReportWnd* w = Window(*app);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  QTreeWidgetItem* food = Row(*w, "Храна");
  QTreeWidgetItem* meat = Row(*w, "Месо");
  ASSERT_TRUE(food && meat);
  EXPECT_EQ(meat->parent(), food);
  // The columns: the name, twelve months of this year, total, average, share.
  ASSERT_EQ(w->Grid()->columnCount(), 16);
  EXPECT_EQ(meat->text(3).toStdString(), "30.35");
  EXPECT_EQ(meat->textAlignment(3) & Qt::AlignRight, Qt::AlignRight);
  EXPECT_EQ(food->text(13).toStdString(), "62.85");
  EXPECT_EQ(meat->toolTip(3).toStdString(), "Храна / Месо\n01-03-2024 – 31-03-2024\nоперации: 2");

  // A narrowing of the main list (a search keeping one row) ends with the drill-down.
  std::vector<bool> keep(static_cast<size_t>(app->View().RowCount()), false);
  keep[0] = true;
  app->View().KeepRows(keep);
  ASSERT_EQ(app->View().RowCount(), 1);
  emit w->Grid()->itemDoubleClicked(meat, 3);
  EXPECT_EQ(Shown(*app, view_ids::kExpense), "30.35 BGL");
  EXPECT_EQ(app->View().RowCount(), 2);

  // Enter on the parent's total: the whole year, its subcategories in.
  w->Grid()->setCurrentItem(food, 13);
  QTest::keyClick(w->Grid(), Qt::Key_Return);
  EXPECT_EQ(Shown(*app, view_ids::kExpense), "62.85 BGL");
  EXPECT_EQ(app->View().RowCount(), 4);
  EXPECT_TRUE(app->View().IsIncludeSubcategoriesChecked());

  // The total row: every category.
  w->DrillAt(Row(*w, "ОБЩО"), 2);
  EXPECT_EQ(Shown(*app, view_ids::kExpense), "30.00 BGL");
  EXPECT_TRUE(app->View().State().chosenCategories.empty());
}

// The document's plan: a budget of 30 a month on Храна, overspent in March, red and said so to a
// screen reader; a forecast to March 2025 with 25 on the 20th of every month for Месо.
TEST_F(ReportCommandsTest, TheWindowShowsTheBudgetsAndAForecastOfThePlan) {
  Plan plan;
  plan.documentName = "дом.tlr";
  plan.budgets = {{1, false, BudgetPeriod::Month, 30.0}};
  PlanTemplate meat;
  meat.id = 1;
  meat.descr = "x";
  meat.type = kExpense;
  meat.categoryId = 2;
  meat.payments = {{25.0, 0, "BGL", 0.0, true}};
  meat.rule.first = DateTime::FromCivil(2024, 1, 20).DayNumber();
  meat.rule.day = 20;
  plan.templates = {meat};
  plan.lastTemplateId = 1;
  // The occurrences already due are asked about at open; later, so the plan stays as it is.
  dialogs_.ExpectAndClose(due_plan_ids::kDialog);
  auto app = Start(&plan);
  Run(cmd::kCategoryReport);
  CCategoryReportWnd* w = Window(*app);
  ASSERT_NE(w, nullptr);
  QTreeWidgetItem* food = Row(*w, "Храна");
  ASSERT_NE(food, nullptr);
  // Each month's figure, budget, remaining and % used; the whole year's; average and share.
  ASSERT_EQ(w->Grid()->columnCount(), 1 + 13 * 4 + 2);
  EXPECT_EQ(w->Grid()->headerItem()->text(10).toStdString(), "03-2024\nбюджет");
  EXPECT_EQ(food->text(5).toStdString(), "30.00");
  EXPECT_EQ(food->text(8).toStdString(), "100.0");
  EXPECT_EQ(food->text(9).toStdString(), "30.35");
  EXPECT_EQ(food->text(12).toStdString(), "101.2 !");
  EXPECT_EQ(food->foreground(12).color(), QColor(192, 0, 0));
  EXPECT_EQ(food->foreground(9).color(), QColor(192, 0, 0));
  EXPECT_NE(food->foreground(5).color(), QColor(192, 0, 0));
  EXPECT_EQ(food->data(12, Qt::AccessibleTextRole).toString().toStdString(),
            "101.2 !, превишен бюджет");
  EXPECT_TRUE(Row(*w, "Месо")->text(10).isEmpty());

  // The forecast: March has days after today, so it holds the 20th's occurrence too.
  auto* forecast = w->findChild<QCheckBox*>(QString::fromLatin1(category_report_ids::kForecast));
  ASSERT_NE(forecast, nullptr);
  forecast->setChecked(true);
  food = Row(*w, "Храна");
  ASSERT_EQ(w->Report()->columns.size(), 15u);
  EXPECT_EQ(w->Grid()->headerItem()->text(9).toStdString(), "03-2024\nпрогноза");
  EXPECT_TRUE(w->Grid()->headerItem()->font(9).italic());
  EXPECT_FALSE(w->Grid()->headerItem()->font(5).italic());
  EXPECT_EQ(food->text(9).toStdString(), "55.35");
  EXPECT_TRUE(food->font(9).italic());
  EXPECT_EQ(food->text(13).toStdString(), "25.00");
  QTreeWidgetItem* balance = Row(*w, "очакван баланс");
  ASSERT_NE(balance, nullptr);
  EXPECT_EQ(balance->text(9).toStdString(), "812.15");
  EXPECT_EQ(balance->text(13).toStdString(), "787.15");
  forecast->setChecked(false);
  EXPECT_EQ(Row(*w, "Храна")->text(9).toStdString(), "30.35");
  EXPECT_EQ(Row(*w, "очакван баланс"), nullptr);
}

TEST_F(ReportCommandsTest, TheWindowFollowsTheDocumentAndEmptiesWhenLocked) {
  auto app = Start();
  Run(cmd::kCategoryReport);
  CCategoryReportWnd* w = Window(*app);
  ASSERT_NE(w, nullptr);
  app->Doc().AddOperation(Operation(0, DateTime::FromCivil(2024, 3, 9), Cp("баница"), kExpense, 1,
                                    1.65, 0, 1.65, "", 1, 0));
  app->View().RefreshList();
  EXPECT_EQ(Row(*w, "ОБЩО")->text(3).toStdString(), "32.00");

  app->Doc().SetPassword("x");
  app->View().RefreshList();
  EXPECT_EQ(w->Grid()->topLevelItemCount(), 0);
  EXPECT_EQ(
      w->findChild<QLabel*>(QString::fromLatin1(category_report_ids::kNote))->text().toStdString(),
      "Този документ е защитен с парола. Натиснете F12, за да го отключите!");

  w->close();
  prompter_.ExpectMessage("Този документ е защитен с парола. Натиснете F12, за да го отключите!",
                          "Заключен", MsgButtons::Ok, MsgIcon::Stop, MsgResult::Ok);
  Run(cmd::kCategoryReport);
  EXPECT_FALSE(w->isVisible());
}

// The window's outputs: the grid as the list's CSV export writes it and on paper, the chart as a
// PNG.
TEST_F(ReportCommandsTest, TheReportGoesToCsvAndTheChartToAPicture) {
  auto app = Start();
  Run(cmd::kCategoryReport);
  CCategoryReportWnd* w = Window(*app);
  ASSERT_NE(w, nullptr);
  const std::string csv = dir_.File("справка.csv");
  prompter_.ExpectSaveFile(csv);
  w->findChild<QPushButton*>(QString::fromLatin1(category_report_ids::kExportCsv))->click();
  std::ifstream in(csv, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text.substr(0, 3), "\xEF\xBB\xBF");
  EXPECT_NE(text.find("\r\n  Месо,Храна / Месо,0.00,30.00,30.35,"), std::string::npos) << text;

  // The grid on A4 landscape (twelve months do not fit upright), the chart on its own page.
  if (HavePdfToText()) {
    const std::string pdf = dir_.File("справка.pdf");
    prompter_.ExpectSaveFile(pdf);
    w->findChild<QPushButton*>(QString::fromLatin1(category_report_ids::kSavePdf))->click();
    EXPECT_EQ(PdfPageCount(pdf), 3);
    const std::string pages = PdfText(pdf);
    EXPECT_NE(pages.find("СПРАВКА ПО КАТЕГОРИИ: РАЗХОДИ ОТ 01-01-2024 ДО 31-12-2024"),
              std::string::npos)
        << pages;
    EXPECT_NE(pages.find("30.35"), std::string::npos);
    EXPECT_NE(pages.find("страница 3 от 3"), std::string::npos);

    // "Печат ..." after the print dialog, to the printer the user picked: here a file.
    const std::string printed = dir_.File("печат.pdf");
    dialogs_.Expect(kPrintDialogName, [&](QDialog& d) {
      auto& dialog = static_cast<QPrintDialog&>(d);
      dialog.done(QDialog::Accepted);
      dialog.printer()->setOutputFormat(QPrinter::PdfFormat);
      dialog.printer()->setOutputFileName(QString::fromStdString(printed));
    });
    w->findChild<QPushButton*>(QString::fromLatin1(category_report_ids::kPrint))->click();
    EXPECT_EQ(PdfPageCount(printed), 3);
  }

  const std::string png = dir_.File("справка.png");
  prompter_.ExpectSaveFile(png);
  w->OnSavePicture();
  QImage picture;
  ASSERT_TRUE(picture.load(QString::fromStdString(png)));
  EXPECT_EQ(picture.size(), w->Chart()->contentsRect().size());
}

}  // namespace
}  // namespace taliro
