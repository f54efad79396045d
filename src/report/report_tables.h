#pragma once

#include <span>
#include <string>

#include "model/draw_history.h"

// The report's CSV files, each header line first and one row per item, computed from
// the history given. Floats carry ten significant digits. Pure: no file access.

std::string ChanceCsv(std::span<const DrawRow> history);    // 6 spans x 35 numbers
std::string SummaryCsv(std::span<const DrawRow> history);   // 6 spans
std::string PairsCsv(std::span<const DrawRow> history);     // 6 x 35 x 34
std::string GapsCsv(std::span<const DrawRow> history);      // 35 numbers
std::string BacktestCsv(std::span<const DrawRow> history);  // 12 rules

// A float as the CSV files write it: ten significant digits, trailing zeros kept.
std::string CsvFloat(double value);
