/*
 * Paints reports on real Qt devices and checks what comes out. Frame measuring and cell drawing
 * are tested on a PDF writer and on images, while whole reports are written to a PDF and read back
 * as text; those tests are skipped where pdftotext is absent. Layout units are tenths of a
 * millimetre, so at 254 dots per inch one unit is one dot.
 */
#include "output/ui/report_painter.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>

#include "model/cp1251.h"
#include "support/temp_dir.h"
#include "support/ui/pdf_text.h"

namespace taliro {
namespace {

// No path is set, so the footer ends after its file label.
ReportHeading Heading() {
  ReportHeading h;
  h.typeChoice = "разходи";
  h.dateFrom = DateTime::FromCivil(2004, 1, 1);
  h.dateTo = DateTime::FromCivil(2004, 3, 31);
  h.currencyChoice = ":: ВСИЧКИ ВАЛУТИ В BGL ::";
  h.incomeText = "0.00 BGL";
  h.expenseText = "637.50 BGL";
  h.balanceText = "-637.50 BGL";
  h.printedAt = DateTime::FromCivil(2024, 5, 6, 14, 7);
  return h;
}

// Descriptions are numbered from 1, which lets a test tell which rows a page holds.
VectorReportRows Rows(size_t count) {
  std::vector<RowTexts> rows;
  for (size_t i = 0; i < count; ++i) {
    RowTexts t;
    t[kColDate] = "05-03-2004";
    // Only the word needs Cp; digits are the same bytes in Windows-1251 as in ASCII.
    t[kColDescr] = Cp("обяд ") + std::to_string(i + 1);
    t[kColType] = Cp("Р");
    t[kColCategory] = Cp("Храна");
    t[kColSum] = "12.50";
    t[kColCurrency] = "BGL";
    t[kColSumBGL] = "12.50";
    t[kColNotes] = Cp("с колеги");
    rows.push_back(t);
  }
  return VectorReportRows(std::move(rows));
}

// A PDF at 254 dots per inch on A4 with Qt's default margins.
bool WritePdf(const std::string& path, const ReportRows& rows, bool landscape) {
  QPdfWriter writer(QString::fromStdString(path));
  writer.setResolution(kReportResolution);
  writer.setPageSize(QPageSize(QPageSize::A4));
  writer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
  const ReportSource source{Heading, [] { return kDefaultReportWidths; }, rows};
  QString error;
  // With 0 and 0 no page is left out: the 51-row report below comes out with both of its pages.
  return PaintReport(writer, landscape, source, 0, 0, error);
}

TEST(ReportPainterTest, TheFrameIsThePrintableAreaInTenthsOfAMillimetre) {
  TempDir dir;
  QPdfWriter writer(QString::fromStdString(dir.File("a.pdf")));
  writer.setResolution(kReportResolution);
  writer.setPageSize(QPageSize(QPageSize::A4));
  const ReportFrame portrait = MeasureReportFrame(writer, false);
  EXPECT_EQ(portrait.width, writer.width());
  EXPECT_EQ(portrait.height, writer.height());
  // A4 is 210 mm or 2100 units wide, and the margins take their part of that.
  EXPECT_GT(portrait.width, 1900);
  EXPECT_LE(portrait.width, 2100);
  // Font metrics depend on the device, so the line height is measured against the writer and not
  // the screen.
  EXPECT_EQ(portrait.lineHeight, QFontMetrics(QFont(), &writer).lineSpacing());

  // At another resolution the units stay tenths of a millimetre.
  QImage image(1000, 1000, QImage::Format_RGB32);
  // 20000 dots per metre are 20 per millimetre, two to a unit, so 1000 dots make 500 units; the
  // checks allow 1 for rounding.
  image.setDotsPerMeterX(20000);
  image.setDotsPerMeterY(20000);
  const ReportFrame doubled = MeasureReportFrame(image, false);
  EXPECT_NEAR(doubled.width, 500, 1);
  EXPECT_NEAR(doubled.height, 500, 1);
}

TEST(ReportPainterTest, CellsHaveABlackBorderAndHeadersAnInsetGreyFill) {
  QImage image(600, 400, QImage::Format_RGB32);
  image.setDotsPerMeterX(10000);  // 254 dots per inch: one unit, one dot
  image.setDotsPerMeterY(10000);
  image.fill(Qt::white);
  ReportPage page;
  page.boxes.push_back({{100, 100, 200, 40}, true});
  page.boxes.push_back({{300, 100, 200, 40}, false});
  {
    // The inner block ends the painter before the image's pixels are read.
    QPainter painter(&image);
    PaintReportPage(painter, image, page);
  }
  const QRgb grey = qRgb(220, 220, 220);
  // Along the box's left edge x = 100 is the border, 101 is still white, and by 103 the fill has
  // begun.
  EXPECT_EQ(image.pixel(100, 120), qRgb(0, 0, 0));        // the border
  EXPECT_EQ(image.pixel(101, 120), qRgb(255, 255, 255));  // the inset
  EXPECT_EQ(image.pixel(103, 120), grey);
  EXPECT_EQ(image.pixel(200, 120), grey);
  // The image was white beforehand, so this shows that a box without the grey flag gets no grey
  // fill.
  EXPECT_EQ(image.pixel(400, 120), qRgb(255, 255, 255));  // a row's cell
}

TEST(ReportPainterTest, APdfReadsBackAsTheReport) {
  if (!HavePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is missing";
  TempDir dir;
  const std::string pdf = dir.File("справка.pdf");
  // 51 rows are one more than a portrait page holds, so page 2 has a single row and the totals.
  ASSERT_TRUE(WritePdf(pdf, Rows(51), false));
  ASSERT_EQ(PdfPageCount(pdf), 2);
  const std::string first = PdfText(pdf, 1);
  EXPECT_NE(first.find("СПРАВКА ЗА РАЗХОДИТЕ ОТ 01-01-2004 ДО 31-03-2004"), std::string::npos);
  EXPECT_NE(first.find("ВАЛУТЕН КРИТЕРИЙ: ВСИЧКИ ВАЛУТИ В BGL"), std::string::npos);
  EXPECT_NE(first.find("обяд 50"), std::string::npos);
  EXPECT_NE(first.find("-12.50"), std::string::npos);
  EXPECT_NE(first.find("1/2"), std::string::npos);
  // The totals stand only on the last page, and portrait has no notes column.
  EXPECT_EQ(first.find("ПРИХОД:"), std::string::npos);
  EXPECT_EQ(first.find("забележки"), std::string::npos);
  const std::string second = PdfText(pdf, 2);
  EXPECT_NE(second.find("обяд 51"), std::string::npos);
  EXPECT_EQ(second.find("обяд 50"), std::string::npos);
  EXPECT_NE(second.find("БАЛАНС:"), std::string::npos);
  EXPECT_NE(second.find("-637.50 BGL"), std::string::npos);
  EXPECT_NE(second.find("отпечатано на: 06-05-2024 14:7 / файл:"), std::string::npos);
  EXPECT_NE(second.find("2/2"), std::string::npos);
}

TEST(ReportPainterTest, LandscapeTakesThirtyFiveRowsAndTheNotes) {
  if (!HavePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is missing";
  TempDir dir;
  const std::string pdf = dir.File("landscape.pdf");
  // 35 rows fill one landscape page exactly, so the last row and the totals share page 1.
  ASSERT_TRUE(WritePdf(pdf, Rows(35), true));
  ASSERT_EQ(PdfPageCount(pdf), 1);
  const std::string text = PdfText(pdf);
  EXPECT_NE(text.find("забележки"), std::string::npos);
  EXPECT_NE(text.find("с колеги"), std::string::npos);
  EXPECT_NE(text.find("обяд 35"), std::string::npos);
  EXPECT_NE(text.find("1/1"), std::string::npos);
}

}  // namespace
}  // namespace taliro
