/*
 * Writes a category report as one CSV string: a heading line, a line for each row and, when the
 * report has one, a balance line. The same list of figure columns drives all three, so the figures
 * stay under their headings.
 */
#include "output/core/report_csv.h"

#include "model/amounts.h"
#include "model/cp1251.h"
#include "model/translate.h"

namespace taliro {

std::string ReportCsv(const CategoryReport& report, CsvFieldRule field) {
  const std::vector<ReportFigureColumn> figures = ReportFigureColumns(report);
  std::string out = "\xEF\xBB\xBF" + field(Tr("ReportCsv", "категория"), false) + "," +
                    field(Tr("ReportCsv", "път"), false);
  for (const ReportFigureColumn& f : figures)
    out += "," + field(ReportFigureHead(report, f, " "), false);
  // The macro only marks the texts for the translation tools; Translated looks them up when the
  // line is written.
  for (const char* head :
       {QT_TRANSLATE_NOOP("ReportCsv", "средно на месец"), QT_TRANSLATE_NOOP("ReportCsv", "дял %")})
    out += "," + field(Translated("ReportCsv", head), false);
  out += "\r\n";
  for (const ReportRow& row : report.rows) {
    out +=
        field(std::string(static_cast<size_t>(row.level) * 2, ' ') + Cp1251ToUtf8(row.name), false);
    out += "," + field(Cp1251ToUtf8(row.path), false);
    for (const ReportFigureColumn& f : figures) out += "," + field(ReportFigureText(row, f), true);
    out += "," + field(Cp1251ToUtf8(AmountText(row.average)), true);
    out += "," + field(ShareText(row.share), true) + "\r\n";
  }
  if (!report.balance.empty()) {
    out += field(BalanceRowName(), false) + "," + field(BalanceRowName(), false);
    for (const ReportFigureColumn& f : figures)
      out += "," + field(ReportBalanceText(report, f), true);
    // The balance has no average or share, and two empty fields keep its line as long as the
    // others.
    out += ",,\r\n";
  }
  return out;
}

}  // namespace taliro
