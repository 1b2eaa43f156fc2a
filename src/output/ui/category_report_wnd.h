#pragma once
// "Справка по категории": a window beside the main one with the report by category and month.
// It follows the document while open (the caller tells it when the document may have changed),
// shows nothing while the document is locked, and asks for a drill-down into the main list by a
// double click or Enter on a cell.

#include <QDialog>
#include <cstdint>
#include <functional>
#include <optional>

#include "model/settings.h"
#include "output/core/category_report.h"
#include "output/core/category_report_pages.h"
#include "output/core/report_chart.h"
#include "output/core/report_csv.h"

class QCheckBox;
class QComboBox;
class QSplitter;
class QLabel;
class QPushButton;
class QSpinBox;
class QTreeWidget;
class QTreeWidgetItem;

namespace taliro {

class CDatePicker;
class CTaliroDoc;
class Prompter;
class ReportChartArea;
class SettingsStore;

namespace category_report_ids {
inline constexpr int kTemplate = 3240;  // its placement in "WindowPositions"
inline constexpr const char* kDialog = "3240";
inline constexpr const char* kFrom = "from";
inline constexpr const char* kTo = "to";
inline constexpr const char* kQuick = "quick";
inline constexpr const char* kColumns = "columns";
inline constexpr const char* kType = "type";
inline constexpr const char* kDepth = "depth";
inline constexpr const char* kForecast = "forecast";
inline constexpr const char* kForecastTo = "forecastTo";
inline constexpr const char* kChoices = "choices";
inline constexpr const char* kGrid = "grid";
inline constexpr const char* kNote = "note";
inline constexpr const char* kChartKind = "chartKind";
inline constexpr const char* kChart = "chart";
inline constexpr const char* kSavePicture = "savePicture";
inline constexpr const char* kExportCsv = "exportCsv";
inline constexpr const char* kSavePdf = "savePdf";
inline constexpr const char* kPrint = "print";
inline constexpr const char* kClose = "1";
}  // namespace category_report_ids

// The main filter's currency and paid choices, which the report takes over.
struct ReportMainChoices {
  std::optional<int32_t> currencyId;  // nothing: all currencies
  int paidChoice = 0;
  std::string currencyText;  // the one currency's code (Windows-1251); empty for all
};

class CCategoryReportWnd final : public QDialog {
  Q_OBJECT
 public:
  CCategoryReportWnd(const CTaliroDoc& doc, Prompter& prompter, SettingsStore& store,
                     QWidget* parent);
  ~CCategoryReportWnd() override;

  void SetMainChoices(std::function<ReportMainChoices()> choices);
  // The plan's budgets and, for a forecast, its planned payment lines up to the request's end:
  // the caller reads them from the document's plan. Without it the report has neither.
  using PlanInputs = std::function<ReportPlanInputs(const ReportRequest&)>;
  void SetPlanInputs(PlanInputs inputs);
  // The list's CSV field rules, which the export follows; the export stays off without them.
  void SetCsvFieldRule(CsvFieldRule rule);
  // The text shown in place of the grid while the document is locked (UTF-8).
  void SetLockedText(const std::string& text);
  // Builds the report again when the document, its lock or the main choices changed since.
  void DocumentMayHaveChanged();
  void Rebuild();

  const CategoryReport* Report() const { return report_ ? &*report_ : nullptr; }
  QTreeWidget* Grid() const { return grid_; }
  // The drill-down of a grid item and column; what a double click or Enter asks for.
  void DrillAt(QTreeWidgetItem* item, int column);
  ReportChartArea* Chart() const { return chart_; }
  // "Запиши като картина ...": the chart as a PNG at its size on screen.
  void OnSavePicture();
  // "Експорт на справката в CSV ...".
  void OnExportCsv();
  // "Запиши като PDF ...": the grid on A4, the chart on its own page.
  void OnSavePdf();
  // "Печат ...": who runs the print dialog and prints the pages; the button stays off without.
  using PrintPages =
      std::function<void(const CategoryReport&, ReportChartKind, const CategoryReportHeading&)>;
  void SetPrintPages(PrintPages print);
  void OnPrint();
  // The document's path for the pages' footer.
  void SetDocumentPath(std::function<std::string()> path);

 signals:
  void DrillRequested(const taliro::ReportDrill& drill);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void OnQuickChosen(int index);
  void FillGrid();
  uint64_t InputsMark() const;
  CategoryReportHeading Heading() const;

  const CTaliroDoc& doc_;
  Settings settings_;
  Prompter& prompter_;
  std::function<ReportMainChoices()> mainChoices_;
  PlanInputs planInputs_;
  std::string lockedText_;
  CsvFieldRule csvField_ = nullptr;
  std::function<std::string()> documentPath_;
  PrintPages print_;
  QPushButton* printButton_ = nullptr;
  QPushButton* exportCsv_ = nullptr;
  std::optional<CategoryReport> report_;
  std::optional<uint64_t> builtFor_;
  CDatePicker* from_ = nullptr;
  CDatePicker* to_ = nullptr;
  QComboBox* quick_ = nullptr;
  QComboBox* columns_ = nullptr;
  QComboBox* type_ = nullptr;
  QSpinBox* depth_ = nullptr;
  QCheckBox* forecast_ = nullptr;
  CDatePicker* forecastTo_ = nullptr;
  QLabel* choices_ = nullptr;
  QTreeWidget* grid_ = nullptr;
  QLabel* note_ = nullptr;
  QComboBox* chartKind_ = nullptr;
  ReportChartArea* chart_ = nullptr;
};

}  // namespace taliro
