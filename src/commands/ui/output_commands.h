#pragma once
// The printed report: print (with the print dialog), the preview, the page set-up and the
// widths of the printed columns. One printer serves all of them, so what the set-up chose
// holds for the next print and preview of the run.

#include <memory>

#include "commands/ui/command_context.h"
#include "output/core/report_layout.h"

class QPrinter;
class QString;

namespace taliro {

struct ReportSource;

inline constexpr const char* kPrintDialogName = "print";
inline constexpr const char* kPrintPreviewName = "printPreview";
inline constexpr const char* kPageSetupName = "pageSetup";

class OutputCommands final : public CommandGroup {
 public:
  explicit OutputCommands(const CommandContext& context);
  ~OutputCommands() override;

 private:
  QPrinter& Printer();
  void OnPrint();
  void OnPreview();
  void OnPageSetup();
  void OnPrintWidths();
  ReportHeading Heading() const;
  ReportWidths Widths() const;
  void ShowFailure(const QString& reason);

  std::unique_ptr<QPrinter> printer_;
};

}  // namespace taliro
