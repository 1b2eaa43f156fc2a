#pragma once
// The yearly diagram: one year's income and expense of each month as pairs of bars, figures
// from the whole document. The drawn chart is kept as a picture, so covering the dialog does
// not lose it; once the chart area's size changes, the hint asks for "обнови", which draws the
// figures already computed at the new size.

#include <QDialog>
#include <QFrame>
#include <QImage>
#include <optional>

#include "model/settings.h"
#include "model/taliro_doc.h"
#include "model/value_unit.h"
#include "output/core/chart_geometry.h"

class QLineEdit;
class QPushButton;
class QToolButton;

namespace taliro {

class Clock;
class Prompter;
class SettingsStore;

namespace diagram_ids {
inline constexpr int kTemplate = 146;  // its placement in "WindowPositions"
inline constexpr const char* kDialog = "146";
inline constexpr const char* kChartArea = "1060";
inline constexpr const char* kYearLabel = "1063";
inline constexpr const char* kYearField = "1062";
inline constexpr const char* kUpDown = "1064";
inline constexpr const char* kUp = "1064.up";
inline constexpr const char* kDown = "1064.down";
inline constexpr const char* kGenerate = "1061";
inline constexpr const char* kRefresh = "1030";
inline constexpr const char* kExit = "1";
inline constexpr const char* kSavePicture = "savePicture";  // the chart area's context menu
}  // namespace diagram_ids

// Control 1060: shows the chart's picture, or the hint when the picture no longer fits.
class ChartArea final : public QFrame {
 public:
  explicit ChartArea(QWidget* parent);
  void SetChart(CChartCtrl chart);
  void ClearChart();
  const CChartCtrl* Chart() const { return chart_ ? &*chart_ : nullptr; }
  // The picture has the area's size, so what is shown is the chart.
  bool PictureCurrent() const;
  QSize ChartSize() const { return contentsRect().size(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Render();
  std::optional<CChartCtrl> chart_;
  QImage picture_;
  bool pictureShown_ = false;
};

class CYearDiagramDlg final : public QDialog {
  Q_OBJECT
 public:
  CYearDiagramDlg(const CTaliroDoc& doc, Prompter& prompter, SettingsStore& store,
                  const Clock& clock, QWidget* parent);

  int Year() const { return year_; }
  const YearStats& Stats() const { return stats_; }
  const CChartCtrl* Chart() const { return area_->Chart(); }
  bool PictureCurrent() const { return area_->PictureCurrent(); }

  void OnGenerate();
  void OnStep(int delta);
  void OnRefresh();
  // "Запиши като картина ...": the chart as a PNG at its size on screen.
  void OnSavePicture();

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Regenerate(bool compute);
  void ShowYear();

  const CTaliroDoc& doc_;
  Settings settings_;
  Prompter& prompter_;
  int year_ = 0;
  YearStats stats_;
  ValueUnit statsUnit_;  // the unit stats_ were computed in
  bool generatedOnce_ = false;

  ChartArea* area_ = nullptr;
  QLineEdit* yearField_ = nullptr;
  QToolButton* up_ = nullptr;
  QToolButton* down_ = nullptr;
};

}  // namespace taliro
