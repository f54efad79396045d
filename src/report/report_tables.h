#pragma once

#include <string>

#include "report/report_figures.h"

// The report's CSV files, each header line first and one row per item, from the
// figures computed once for the report. Floats carry ten significant digits. Pure: no
// file access.

std::string ChanceCsv(const ReportFigures& f);       // 6 spans x 35 numbers
std::string SummaryCsv(const ReportFigures& f);      // 6 spans
std::string PairsCsv(const ReportFigures& f);        // 6 spans x 595 pairs
std::string GapsCsv(const ReportFigures& f);         // 35 numbers
std::string BacktestCsv(const ReportFigures& f);     // 12 rules
std::string DrawTestsCsv(const ReportFigures& f);    // 9 tests
std::string ChangePointCsv(const ReportFigures& f);  // 35 numbers

// A float as the CSV files write it: ten significant digits, trailing zeros kept.
std::string CsvFloat(double value);
