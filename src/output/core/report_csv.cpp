#include "output/core/report_csv.h"

#include "model/amounts.h"
#include "model/cp1251.h"
#include "model/translate.h"

namespace taliro {

std::string ReportCsv(const CategoryReport& report, CsvFieldRule field) {
  std::string out = "\xEF\xBB\xBF" + field(Tr("ReportCsv", "категория"), false) + "," +
                    field(Tr("ReportCsv", "път"), false);
  for (size_t c = 0; c < report.columns.size(); ++c)
    out += "," + field(Cp1251ToUtf8(ReportColumnTitle(report, c)), false);
  for (const char* head :
       {QT_TRANSLATE_NOOP("ReportCsv", "общо"), QT_TRANSLATE_NOOP("ReportCsv", "средно на месец"),
        QT_TRANSLATE_NOOP("ReportCsv", "дял %")})
    out += "," + field(Translated("ReportCsv", head), false);
  out += "\r\n";
  const auto figure = [&](double value) {
    return "," + field(Cp1251ToUtf8(AmountText(value)), true);
  };
  for (const ReportRow& row : report.rows) {
    out +=
        field(std::string(static_cast<size_t>(row.level) * 2, ' ') + Cp1251ToUtf8(row.name), false);
    out += "," + field(Cp1251ToUtf8(row.path), false);
    for (const double cell : row.cells) out += figure(cell);
    out += figure(row.total) + figure(row.average);
    out += "," + field(ShareText(row.share), true) + "\r\n";
  }
  return out;
}

}  // namespace taliro
