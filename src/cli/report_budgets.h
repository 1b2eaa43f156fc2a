#pragma once
// What `report` and `budget show` share: the plan's inputs read beside the document, and the
// columns and a row's budget in the JSON.

#include <string>
#include <vector>

#include "cli/command.h"
#include "output/core/category_report.h"

namespace taliro::cli {

class JsonOut;

// The budgets of the document's companion and, for a forecast, its planned payment lines from
// tomorrow to the period's end; a companion that cannot be read is said on stderr and left out.
ReportPlanInputs ReportPlanOf(const std::string& path, const CTaliroDoc& doc,
                              const ReportRequest& request, CliIo& io);

// [{"title", "from", "to"[, "forecast"]}, ...]: the report's columns.
void WriteReportColumns(JsonOut& j, const CategoryReport& report, bool withForecast);

// {"period", "income", "amountBGL", "cells": [...], "total": {...}}.
void WriteBudget(JsonOut& j, const Budget& budget, const std::vector<ReportBudgetCell>& cells);

}  // namespace taliro::cli
